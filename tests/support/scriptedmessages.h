#pragma once

#include "platform/messageservice.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace testing_support {

// Stands in for the message boxes: records every box and beep, answers from a script, and
// installs itself for its lifetime. A box the script does not hold fails the test, so a box
// that nobody looked at cannot pass unseen; a scripted box that never shows fails it too.
class ScriptedMessages final : public platform::MessageService
{
public:
    ScriptedMessages();
    ~ScriptedMessages() override;
    ScriptedMessages(const ScriptedMessages &) = delete;
    ScriptedMessages &operator=(const ScriptedMessages &) = delete;

    platform::MessageButton show(const platform::MessageRequest &request) override;
    void beep(unsigned type) override;

    // The next box, whatever it says, is closed with button.
    void answer(platform::MessageButton button) { m_script.append({std::nullopt, button}); }
    // The next box must show exactly text; it is closed with button, or by default with the
    // box's default button.
    void expect(const QString &text, platform::MessageButton button = platform::MessageButton::None)
    {
        m_script.append({text, button});
    }
    // For tests that do not care which boxes appear: boxes beyond the script are closed with
    // their default button instead of failing the test.
    void allowUnscripted() { m_allowUnscripted = true; }

    // Runs while a box is "open", before it is answered: the place to look at state that only
    // holds while a modal box is up.
    std::function<void(const platform::MessageRequest &)> whileShown;

    QList<platform::MessageRequest> shown;
    QList<unsigned> beeps;

    QStringList texts() const;

private:
    struct Step
    {
        std::optional<QString> text;
        platform::MessageButton button;
    };

    QList<Step> m_script;
    bool m_allowUnscripted = false;
    platform::MessageService *m_previous;
};

} // namespace testing_support
