#pragma once

#include "platform/windowplacement.h"

#include <QPointer>

class QWidget;

namespace platform {

// A top-level widget seen as a window placement: top and left are the frame's position, width
// and height the window's size without its frame, so that a stored placement restores the
// same window.
class QtWindowPlacement final : public WindowPlacement
{
public:
    explicit QtWindowPlacement(QWidget *window);

    WindowState State() const override;
    int Top() const override;
    int Left() const override;
    int Width() const override;
    int Height() const override;

    void SetState(WindowState state) override;
    void SetTop(int value) override;
    void SetLeft(int value) override;
    void SetWidth(int value) override;
    void SetHeight(int value) override;

private:
    QPointer<QWidget> m_window;
};

// Centres a window on the free area of its screen. Before its first showing the window first
// takes the size showing would give it; its frame, which the window manager adds only once the
// window is shown, is taken to be the frame of the window that owns it.
void CentreOnScreen(QWidget &window);

} // namespace platform
