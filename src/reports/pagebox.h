#pragma once

#include <QWidget>

#include <functional>

class TPreviewPrinter;

// One page of the preview: the recorded page scaled to the box, and the one-inch grid over it.
// Mouse presses, moves and releases go to the window's handlers.
class TPageBox : public QWidget
{
    Q_OBJECT

public:
    explicit TPageBox(QWidget *parent = nullptr);

    void SetPage(const TPreviewPrinter *printer, int page, bool grid);
    // The page shown, or -1 for an empty box.
    int ShownPage() const;
    bool Grid() const { return fGrid; }

    std::function<void(QMouseEvent *)> OnMouseDown;
    std::function<void(QMouseEvent *)> OnMouseMove;
    std::function<void(QMouseEvent *)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const TPreviewPrinter *fPrinter = nullptr;
    int fPage = -1;
    bool fGrid = false;
};
