#pragma once

#include "framework/event.h"

#include <QToolBar>

#include <vector>

class QToolButton;
class TDeviceImages;

// The device tool bar of both device sheets: check buttons ToolButton1 to ToolButtonN for the
// device types 1 to N (their Tag), a separator and ToolButtonRemove (Tag 0). The buttons are
// grouped and all may be up: pressing one raises the others, pressing the one that is down
// raises it.
class TDeviceToolBar : public QToolBar
{
public:
    TDeviceToolBar(int pTypeButtons, QWidget *parent = nullptr);

    int TypeButtonCount() const { return int(fTypeButtons.size()); }
    // ToolButton1 to ToolButtonN; null outside.
    QToolButton *ToolButton(int pType) const;
    QToolButton *ToolButtonRemove() const { return fRemove; }
    // The device type of a button, 0 for ToolButtonRemove, -1 for none of them.
    int Tag(const QToolButton *pButton) const;
    // The button that is down, or null.
    QToolButton *DownButton() const;
    // Raises every button.
    void SetAllUp();

    // Only the type buttons listed are shown.
    void SetVisibleTypes(const std::vector<int> &pTypes);
    // The buttons' pictures: each type button its type's, the remove button a struck-out socket.
    void SetImages(const TDeviceImages &pImages);

    // A button was clicked by the user (after the group rule was applied).
    tEvent<void(QToolButton *)> OnClick;
    // The mouse entered a button.
    tEvent<void(QToolButton *)> OnMouseMove;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *NewButton(const QString &pName);
    void ButtonClicked(QToolButton *pButton);

    std::vector<QToolButton *> fTypeButtons;
    QToolButton *fRemove = nullptr;
};
