#pragma once

#include <QFlags>
#include <QString>

namespace platform {

enum class MessageKind { Information, Question, Warning, Error };

enum class MessageButton : unsigned {
    None = 0,
    Ok = 0x01,
    Cancel = 0x02,
    Yes = 0x04,
    No = 0x08,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

// Everything a message box shows; the scripted service records these so tests can pin the
// exact texts the user would read.
struct MessageRequest
{
    MessageKind kind = MessageKind::Information;
    QString title;
    QString text;
    MessageButtons buttons = MessageButton::Ok;
    MessageButton defaultButton = MessageButton::None;
};

// The one way the system talks to the user through message boxes and beeps. Lower layers call
// it without knowing whether a real box, a test script or nothing at all answers.
class MessageService
{
public:
    virtual ~MessageService() = default;

    // Shows a modal box and answers the button that closed it.
    virtual MessageButton show(const MessageRequest &request) = 0;
    // The system beep of the given type (0, 16, 32, 48 or 64 as the beep call takes them).
    virtual void beep(unsigned type) = 0;

    MessageButton error(const QString &text, const QString &title = QString());
    MessageButton warning(const QString &text, const QString &title = QString());
    MessageButton information(const QString &text, const QString &title = QString());
    MessageButton question(const QString &text, MessageButtons buttons, const QString &title = QString());
};

// The service the process uses. A program installs the widget-backed one at start; tests
// install a scripted one. With none installed, boxes are written to the log and answered with
// their default button, so core code never blocks.
MessageService &messages();

// Installs a service (not owned) and answers the one it replaces; nullptr restores the default.
MessageService *installMessageService(MessageService *service);

} // namespace platform
