#pragma once

class QWidget;

// One sheet of the main window's page control, as the window drives it: the widget on its
// tab, its refill while active, and the steps when the active sheet changes.
class tConfigSheet
{
public:
    virtual ~tConfigSheet() = default;

    // The widget the window puts on the sheet's tab.
    virtual QWidget &Widget() = 0;
    // Shown again from the model while it is the active sheet.
    virtual void Refresh() = 0;
    // The active sheet is about to change (every sheet is told, whichever is left).
    virtual void PageChanging() {}
    // It became the active sheet; its Refresh follows.
    virtual void Activated() {}
    // It was the active sheet and another one takes its place.
    virtual void Left() {}
};
