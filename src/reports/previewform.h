#pragma once

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QToolButton;
class TGoPageForm;
class TPageBox;
class TPreviewPrinter;

// Shows the recorded pages of a preview printer: one or two pages, fitted or zoomed, with page
// navigation, a one-inch grid, zoom and hand tools, and printing.
class TPreviewForm : public QDialog
{
    Q_OBJECT

public:
    explicit TPreviewForm(QWidget *parent = nullptr);
    ~TPreviewForm() override;

    // Not owned.
    TPreviewPrinter *PrevPrinter = nullptr;

    int CurPage() const { return FCurPage; }
    double CurrentZoom() const { return Zoom; }

    // Runs the go-to-page dialog; tests answer it instead of a user.
    std::function<int(TGoPageForm &)> ExecuteGoPage;

    QPushButton *PrintBut;
    QPushButton *PrevPageBut;
    QPushButton *NextPageBut;
    QComboBox *ZoomBox;
    QToolButton *FitPageBut;
    QToolButton *FitWidthBut;
    QToolButton *GridBut;
    QToolButton *ZoomCursorBut;
    QToolButton *HandCursorBut;
    QToolButton *OnePageBut;
    QToolButton *TwoPageBut;
    QPushButton *AboutBut;
    QPushButton *CloseBut;
    QToolButton *FirstPageSpeed;
    QToolButton *PrevPageSpeed;
    QToolButton *NextPageSpeed;
    QToolButton *LastPageSpeed;
    QToolButton *PageNumSpeed;
    QLabel *CurPageLabel;
    QLabel *ZoomLabel;
    QLabel *HintLabel;
    QScrollArea *ScrollBox1;
    QWidget *ContainPanel;
    QFrame *PagePanel;
    QFrame *PagePanel2;
    TPageBox *PB1;
    TPageBox *PB2;

    // The handlers, callable as the buttons and the list call them.
    void ScrollBox1Resize();
    void OnePageButMouseUp();
    void TwoPageButClick();
    void ZoomBoxChange();
    void FitPageButClick();
    void FitWidthButClick();
    void GridButClick();
    void ZoomCursorButClick();
    void HandCursorButClick();
    void NextPageButClick();
    void PrevPageButClick();
    void FirstPageSpeedClick();
    void LastPageSpeedClick();
    void PageNumSpeedClick();
    void PrintButClick();
    void PB1MouseDown(QMouseEvent *event);
    void PB1MouseMove(QMouseEvent *event);
    void PB1MouseUp(QMouseEvent *event);

    // Selects a zoom list entry as code does, without running the list's change handler.
    void SelectZoom(const QString &entry);
    // "Custom" at the given scale.
    void SetCustomZoom(double zoom);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildToolBar();
    QWidget *BuildStatusBar();
    void BuildPages();
    void SetCurPage(int n);
    void UpdateButtons();
    void ShowPages();
    int PageCount() const;

    int FCurPage = 0;
    int DownX = 0;
    int DownY = 0;
    bool Moving = false;
    double Zoom = 1.0;
};

// The window for a preview printer's pages, opened as its options say, above parent. Asking
// for it while the printer still records is an assertion failure.
std::unique_ptr<TPreviewForm> GetPreviewForm(TPreviewPrinter &printer, QWidget *parent = nullptr);
// Shows the pages modally above parent.
void Preview(TPreviewPrinter &printer, QWidget *parent = nullptr);
