#include "support/scriptedmessages.h"

namespace testing_support {

ScriptedMessages::ScriptedMessages()
    : m_previous(platform::installMessageService(this))
{
}

ScriptedMessages::~ScriptedMessages()
{
    platform::installMessageService(m_previous);
}

platform::MessageButton ScriptedMessages::show(const platform::MessageRequest &request)
{
    shown.append(request);
    if (whileShown)
        whileShown(request);
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    if (request.defaultButton != platform::MessageButton::None)
        return request.defaultButton;
    return request.buttons.testFlag(platform::MessageButton::Ok) ? platform::MessageButton::Ok
                                                                 : platform::MessageButton::Cancel;
}

void ScriptedMessages::beep(unsigned type)
{
    beeps.append(type);
}

QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const auto &r : shown)
        result.append(r.text);
    return result;
}

} // namespace testing_support
