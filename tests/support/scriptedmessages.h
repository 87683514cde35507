#pragma once

#include "platform/messageservice.h"

#include <QList>

#include <functional>

namespace testing_support {

// Stands in for the message boxes: records every box and beep, answers from a queue (the
// box's default button once the queue is empty), and installs itself for its lifetime.
class ScriptedMessages final : public platform::MessageService
{
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;

    platform::MessageButton show(const platform::MessageRequest &request) override;
    void beep(unsigned type) override;

    void answer(platform::MessageButton button) { m_answers.append(button); }

    // Runs while a box is "open", before it is answered: the place to look at state that only
    // holds while a modal box is up.
    std::function<void(const platform::MessageRequest &)> whileShown;

    QList<platform::MessageRequest> shown;
    QList<unsigned> beeps;

    QStringList texts() const;

private:
    QList<platform::MessageButton> m_answers;
    platform::MessageService *m_previous;
};

} // namespace testing_support
