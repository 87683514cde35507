/*
 * Builds the device tool bar as one checkable button per device type, then a separator and a
 * remove button, all made by NewButton so they share the same click wiring and event filter. A
 * click goes through ButtonClicked, which raises the other buttons when the clicked one went down
 * and then fires OnClick. Hovering fires OnMouseMove through eventFilter. Tag reads a button's
 * type from its position in fTypeButtons, so the order in which the constructor fills that vector,
 * from type 1 upward, is what ties an index to a type.
 */
#include "ui/devicetoolbar.h"

#include "ui/devicepictures.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

TDeviceToolBar::TDeviceToolBar(int pTypeButtons, QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("DeviceToolBar"));
    setIconSize(QSize(TDeviceImages::Size, TDeviceImages::Size));
    setMovable(false);
    setFloatable(false);
    // Types count from 1: with pTypeButtons = 3 the buttons are ToolButton1 to ToolButton3, held
    // at indices 0 to 2.
    for (int type = 1; type <= pTypeButtons; ++type)
        fTypeButtons.push_back(NewButton(QStringLiteral("ToolButton%1").arg(type)));
    addSeparator();
    fRemove = NewButton(QStringLiteral("ToolButtonRemove"));
}

QToolButton *TDeviceToolBar::NewButton(const QString &pName)
{
    auto *button = new QToolButton(this);
    button->setObjectName(pName);
    // The buttons are checkable but in no button group. ButtonClicked raises the others, and a
    // second click on the button that is down raises it.
    button->setCheckable(true);
    button->setAutoRaise(true);
    // The filter lets eventFilter see Enter and MouseMove on each button.
    button->installEventFilter(this);
    connect(button, &QToolButton::clicked, this, [this, button] { ButtonClicked(button); });
    addWidget(button);
    return button;
}

QToolButton *TDeviceToolBar::ToolButton(int pType) const
{
    // The index is pType - 1. Type 0 and values out of range give null, so the remove button is
    // reached only through ToolButtonRemove.
    return pType >= 1 && pType <= TypeButtonCount() ? fTypeButtons[std::size_t(pType - 1)] : nullptr;
}

int TDeviceToolBar::Tag(const QToolButton *pButton) const
{
    if (!pButton)
        return -1;
    if (pButton == fRemove)
        return 0;
    const auto it = std::find(fTypeButtons.begin(), fTypeButtons.end(), pButton);
    // The position plus one is the type: the button at index 2 is type 3.
    return it == fTypeButtons.end() ? -1 : int(it - fTypeButtons.begin()) + 1;
}

QToolButton *TDeviceToolBar::DownButton() const
{
    // Type buttons are checked first, from type 1 up. If more than one is down the lowest type
    // wins, and the remove button counts only when no type button is down.
    for (QToolButton *button : fTypeButtons)
        if (button->isChecked())
            return button;
    return fRemove->isChecked() ? fRemove : nullptr;
}

void TDeviceToolBar::SetAllUp()
{
    for (QToolButton *button : fTypeButtons)
        button->setChecked(false);
    fRemove->setChecked(false);
}

void TDeviceToolBar::SetVisibleTypes(const std::vector<int> &pTypes)
{
    // Types missing from pTypes are hidden, so an empty list hides every type button; the remove
    // button is never touched here.
    for (int type = 1; type <= TypeButtonCount(); ++type) {
        const bool visible = std::find(pTypes.begin(), pTypes.end(), type) != pTypes.end();
        // A tool bar shows its widgets through their actions.
        for (QAction *action : actions())
            if (widgetForAction(action) == ToolButton(type))
                action->setVisible(visible);
    }
}

void TDeviceToolBar::SetImages(const TDeviceImages &pImages)
{
    for (int type = 1; type <= TypeButtonCount(); ++type)
        ToolButton(type)->setIcon(QIcon(pImages.Image(type)));
    // The cross is painted on a local pixmap, and painting detaches it from the images' own
    // picture. painter.end() comes before the pixmap becomes an icon.
    QPixmap remove = pImages.EmptyImage();
    QPainter painter(&remove);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(13, 13), QPointF(37, 37));
    painter.drawLine(QPointF(37, 13), QPointF(13, 37));
    painter.end();
    fRemove->setIcon(QIcon(remove));
}

void TDeviceToolBar::ButtonClicked(QToolButton *pButton)
{
    // A click that raised the button leaves the others as they are, so OnClick then gets a button
    // that is up.
    if (pButton->isChecked()) {
        for (QToolButton *button : fTypeButtons)
            if (button != pButton)
                button->setChecked(false);
        if (fRemove != pButton)
            fRemove->setChecked(false);
    }
    // This fires for clicks that press and for clicks that raise; handlers tell them apart by
    // isChecked.
    Fire(OnClick, pButton);
}

bool TDeviceToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        auto *button = qobject_cast<QToolButton *>(watched);
        // Tag >= 0 limits this to this bar's own buttons. The event then still goes on to the base
        // filter and to the button.
        if (button && Tag(button) >= 0)
            Fire(OnMouseMove, button);
    }
    return QToolBar::eventFilter(watched, event);
}
