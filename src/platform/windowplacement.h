#pragma once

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
};

} // namespace platform
