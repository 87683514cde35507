#include "platform/qtmessageservice.h"

#include <QApplication>
#include <QMessageBox>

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

} // namespace

MessageButton QtMessageService::show(const MessageRequest &request)
{
    QMessageBox box(iconOf(request.kind),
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
