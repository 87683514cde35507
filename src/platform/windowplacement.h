#pragma once

class QRect;

namespace platform {

enum class WindowState { Normal, Minimized, Maximized };

// The placement of a top-level window as the registry store keeps it: state, then the frame's
// top-left corner and the window's size. The store sees windows only through this, so it stays
// free of widgets; the widget layer adapts a real window (QtWindowPlacement).
class WindowPlacement
{
public:
    virtual ~WindowPlacement() = default;

    virtual WindowState State() const = 0;
    virtual int Top() const = 0;
    virtual int Left() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void SetState(WindowState state) = 0;
    virtual void SetTop(int value) = 0;
    virtual void SetLeft(int value) = 0;
    virtual void SetWidth(int value) = 0;
    virtual void SetHeight(int value) = 0;

    // Brings the frame inside the free area of a screen: a stored place may come from another
    // screen set-up or a hand-edited store, and a title bar off the screen cannot be dragged back.
    virtual void KeepOnScreen() = 0;
};

// The frame moved, and where it is larger than the area made smaller, so that it lies inside
// the area; a frame already inside stays as it is.
QRect KeepInside(const QRect &pFrame, const QRect &pArea);

} // namespace platform
