#include "platform/qtmessageservice.h"

#include "platform/qtwindowplacement.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

namespace platform {

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Question: return QMessageBox::Question;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

constexpr struct { MessageButton ours; QMessageBox::StandardButton qt; } kButtons[] = {
    {MessageButton::Ok, QMessageBox::Ok},         {MessageButton::Cancel, QMessageBox::Cancel},
    {MessageButton::Yes, QMessageBox::Yes},       {MessageButton::No, QMessageBox::No},
    {MessageButton::Abort, QMessageBox::Abort},   {MessageButton::Retry, QMessageBox::Retry},
    {MessageButton::Ignore, QMessageBox::Ignore},
};

// A message box held inside the free area of its screen. QMessageBox grows with its text
// however tall that makes it, and a list of a damaged file's faults would put the box's buttons
// below the screen: such a text scrolls instead, in a box as tall as the screen leaves room for.
class tHeldMessageBox final : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *pEvent) override
    {
        // Sizes the box to the whole text, then places it.
        QMessageBox::showEvent(pEvent);
        if (!pEvent->spontaneous())
            HoldOnScreen();
    }

    bool event(QEvent *pEvent) override
    {
        // QMessageBox sizes itself again at each layout request, from the text's label alone; a
        // held box keeps the size that holds it.
        if (fHeld && pEvent->type() == QEvent::LayoutRequest)
            return QDialog::event(pEvent);
        return QMessageBox::event(pEvent);
    }

private:
    void HoldOnScreen()
    {
        const QScreen *shown = screen() ? screen() : QGuiApplication::primaryScreen();
        if (!shown)
            return;
        const QRect free = shown->availableGeometry();
        QMargins frame = platform::ExpectedFrameMargins(*this);
        // With no window to tell, the decoration Qt's own placement of dialogs assumes.
        if (frame.isNull())
            frame = QMargins(5, 35, 5, 5);
        const QSize room = free.size().shrunkBy(frame);
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (height() <= room.height() || !label || !layout())
            return;
        auto *scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        fHeld = true;
        delete layout()->replaceWidget(label, scroll);
        scroll->setWidget(label);
        // As wide as before and the scroll bar, so the text wraps where it did.
        const int wide = width() + scroll->verticalScrollBar()->sizeHint().width();
        setFixedSize(qMin(wide, room.width()), room.height());
        adjustPosition(parentWidget());
    }

    bool fHeld = false;
};

} // namespace

MessageButton QtMessageService::show(const MessageRequest &request)
{
    tHeldMessageBox box(iconOf(request.kind),
                        request.title.isEmpty() ? QApplication::applicationDisplayName() : request.title,
                        request.text, QMessageBox::NoButton, QApplication::activeWindow());
    for (const auto &b : kButtons) {
        if (request.buttons.testFlag(b.ours)) {
            box.addButton(b.qt);
            if (request.defaultButton == b.ours)
                box.setDefaultButton(b.qt);
        }
    }
    const auto answer = QMessageBox::StandardButton(box.exec());
    for (const auto &b : kButtons) {
        if (b.qt == answer)
            return b.ours;
    }
    // Closed with the window's close button: the box's escape answer.
    return request.buttons.testFlag(MessageButton::Cancel) ? MessageButton::Cancel
           : request.buttons.testFlag(MessageButton::No)   ? MessageButton::No
                                                           : MessageButton::Ok;
}

void QtMessageService::beep(unsigned)
{
    QApplication::beep();
}

} // namespace platform
