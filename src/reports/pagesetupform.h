#pragma once

#include <QDialog>
#include <QMarginsF>

class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TFontDialogSetting;
class TFormSettings;
class TPreviewPrinter;
class TTextOptions;

// Edits a preview printer's page options, units and orientation; "Set Default" stores what the
// controls show so that every preview printer set up afterwards starts from it.
class TPageSetupForm : public QDialog
{
    Q_OBJECT

public:
    explicit TPageSetupForm(QWidget *parent = nullptr);
    ~TPageSetupForm() override;

    // Neither is owned.
    TTextOptions *TextOpt = nullptr;
    TPreviewPrinter *pp = nullptr;

    bool Execute();
    // Stored defaults override the options; with none stored the options come back unchanged.
    void GetDefaults();
    void OptionsToControls();
    // A value that cannot be read (a margin that is no number, a group with no button checked)
    // leaves its option as it was, with a warning.
    void ControlsToOptions();

    void OKButClick();
    void SetDefaultButClick();
    void PrinterSetupButClick();
    void PortButClick();
    void FontButClick(TFontDialogSetting *dialog, QPushButton *button);

    // Radio buttons carry the value they stand for as their tag.
    static void SetRadioByTag(QWidget *container, int tag);
    static int GetRadioTag(QWidget *container);

    QGroupBox *PageMarginGroup;
    QRadioButton *InchBut;
    QRadioButton *CentBut;
    QLineEdit *LeftEdit;
    QLineEdit *RightEdit;
    QLineEdit *TopEdit;
    QLineEdit *BotEdit;
    QGroupBox *PageOrientGroup;
    QRadioButton *PortBut;
    QRadioButton *LandBut;
    QFrame *PortShape;
    QFrame *LandShape;
    QGroupBox *PageNumGroup;
    QWidget *Panel1;
    QRadioButton *PageBotBut;
    QRadioButton *PageTopBut;
    QRadioButton *PageNoneBut;
    QWidget *Panel2;
    QRadioButton *PageLeftBut;
    QRadioButton *PageCenterBut;
    QRadioButton *PageRightBut;
    QLineEdit *PageNumEdit;
    QPushButton *PageNumFontBut;
    QGroupBox *HeaderGroup;
    QLineEdit *HeaderEdit;
    QLineEdit *HdrMarginEdit;
    QRadioButton *HdrLeftBut;
    QRadioButton *HdrCenterBut;
    QRadioButton *HdrRightBut;
    QPushButton *HdrFontBut;
    QGroupBox *FooterGroup;
    QLineEdit *FooterEdit;
    QLineEdit *FtrMarginEdit;
    QRadioButton *FtrLeftBut;
    QRadioButton *FtrCenterBut;
    QRadioButton *FtrRightBut;
    QPushButton *FtrFontBut;
    QPushButton *PrinterSetupBut;
    QPushButton *OKBut;
    QPushButton *CancelBut;
    QPushButton *SetDefaultBut;
    TFontDialogSetting *HeaderFontDialog;
    TFontDialogSetting *FooterFontDialog;
    TFontDialogSetting *PageNumFontDialog;
    TFormSettings *FormSettings1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *BuildMargins();
    QWidget *BuildOrientation();
    QWidget *BuildPageNumbers();
    QGroupBox *BuildTextGroup(bool header);
    QWidget *BuildButtons();
};

// What a preview printer read from a form description does: the stored page-setup defaults
// are applied to its options through a hidden page set-up dialog.
void ApplyPageSetupDefaults(TPreviewPrinter &printer);
// The page margins stored as page-setup defaults, in millimetres; a side with nothing stored
// keeps pUnstored.
QMarginsF StoredPageMargins(double pUnstored);
// The page set-up dialog on a preview printer; true when confirmed.
bool PageSetupDlg(TPreviewPrinter &printer);
