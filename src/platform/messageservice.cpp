/*
 * Builds requests for the convenience calls and sends every box through one process-wide service
 * pointer. Until a service is installed, a logging service writes each box as a warning and
 * answers at once with its default button, so no call waits for the user. installMessageService
 * swaps the pointer and reports the built-in default as nullptr.
 */
#include "platform/messageservice.h"

#include <QDebug>

namespace platform {

namespace {

MessageButton defaultAnswer(const MessageRequest &request)
{
    if (request.defaultButton != MessageButton::None)
        return request.defaultButton;
    // Without an explicit default, the first button present in this order wins; for example Yes|No
    // gives Yes and Abort|Retry|Ignore gives Retry.
    for (MessageButton b : {MessageButton::Ok, MessageButton::Yes, MessageButton::Retry,
                            MessageButton::Ignore, MessageButton::No, MessageButton::Abort,
                            MessageButton::Cancel}) {
        if (request.buttons.testFlag(b))
            return b;
    }
    // An empty button set still answers Ok.
    return MessageButton::Ok;
}

class LogMessageService final : public MessageService
{
public:
    MessageButton show(const MessageRequest &request) override
    {
        qWarning().noquote() << "message:" << request.title << request.text;
        return defaultAnswer(request);
    }
    void beep(unsigned) override {}
};

LogMessageService g_logService;
MessageService *g_service = &g_logService;

} // namespace

MessageButton MessageService::error(const QString &text, const QString &title)
{
    return show({MessageKind::Error, title, text, MessageButton::Ok, MessageButton::Ok});
}

MessageButton MessageService::warning(const QString &text, const QString &title)
{
    return show({MessageKind::Warning, title, text, MessageButton::Ok, MessageButton::Ok});
}

MessageButton MessageService::information(const QString &text, const QString &title)
{
    return show({MessageKind::Information, title, text, MessageButton::Ok, MessageButton::Ok});
}

MessageButton MessageService::question(const QString &text, MessageButtons buttons, const QString &title)
{
    // Questions name no default, so the log service picks from the buttons given.
    return show({MessageKind::Question, title, text, buttons, MessageButton::None});
}

MessageService &messages()
{
    return *g_service;
}

MessageService *installMessageService(MessageService *service)
{
    // The built-in service reads back as nullptr, so installing that answer again restores the
    // default.
    MessageService *previous = g_service == &g_logService ? nullptr : g_service;
    g_service = service ? service : &g_logService;
    return previous;
}

} // namespace platform
