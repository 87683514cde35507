#pragma once

#include "platform/windowplacement.h"

#include <QMargins>
#include <QPointer>

class QDialog;
class QWidget;

namespace platform {

// A top-level widget seen as a window placement: top and left are the frame's position, width
// and height the window's size without its frame, so that a stored placement restores the
// same window.
//
// Set the place before the window is first shown. Until the window system has made the window,
// Qt takes a position as the frame's and asks the window manager to put the frame there; a
// window already made but not yet framed (as it is inside its first show event) would take it
// as its client area's and open lower and further right by the frame's size.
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
    void KeepOnScreen() override;

private:
    QPointer<QWidget> m_window;
};

// The frame round a window: its own once the window manager has put one round it; until then
// the frame of the window that owns it, or of the active window, as the one it will most likely
// get; none when no window tells.
QMargins ExpectedFrameMargins(const QWidget &window);

// Centres a window on the free area of its screen, made smaller where it would not fit. Before
// its first showing the window first takes the size showing would give it; its frame, which the
// window manager adds only once the window is shown, is taken to be the frame of the window that
// owns it, or of the active window.
void CentreOnScreen(QWidget &window);

// Moves a window, and makes it smaller where it would not fit, so that its frame lies inside the
// free area of the screen it is mostly on; a window off every screen comes to the primary one.
void KeepOnScreen(QWidget &window);

// Makes a dialog that is kept and shown again open where it was last, where it first opened
// unless the user moved it. QDialog centres a dialog over its owner at every showing; from the
// second one on, the window manager's frame is known and the same centring puts the client area
// where the frame was the first time, a title bar lower (and a border to the right).
void KeepPlaceBetweenShowings(QDialog &dialog);

} // namespace platform
