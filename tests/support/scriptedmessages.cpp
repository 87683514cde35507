/*
 * Answers message boxes from a queue of steps, each of which may be pinned to an exact text, and
 * reports through gtest any box shown without a step, any text that differs and any step still
 * left when the object is destroyed. Construction installs it as the message service and
 * destruction restores the previous one.
 */
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

// What a user pressing Enter gets.
platform::MessageButton defaultAnswer(const platform::MessageRequest &request)
{
    // An explicit default button wins; otherwise the answer is Ok if the box offers it, else
    // Cancel, so a Yes/No box with no default answers Cancel.
    if (request.defaultButton != platform::MessageButton::None)
        return request.defaultButton;
    return request.buttons.testFlag(platform::MessageButton::Ok) ? platform::MessageButton::Ok
                                                                 : platform::MessageButton::Cancel;
}

} // namespace

ScriptedMessages::ScriptedMessages()
    : m_previous(platform::installMessageService(this))
{
}

ScriptedMessages::~ScriptedMessages()
{
    platform::installMessageService(m_previous);
    for (const Step &step : m_script) {
        ADD_FAILURE() << "scripted message box never shown: "
                      << (step.text ? '"' + step.text->toStdString() + '"' : std::string("(any text)"));
    }
}

platform::MessageButton ScriptedMessages::show(const platform::MessageRequest &request)
{
    // The step is taken before whileShown runs, so a box opened from inside it takes the next.
    shown.append(request);
    std::optional<Step> step;
    if (!m_script.isEmpty())
        step = m_script.takeFirst();
    if (!step && !m_allowUnscripted)
        ADD_FAILURE() << "unexpected message box: \"" << request.text.toStdString() << '"';
    if (step && step->text && *step->text != request.text) {
        ADD_FAILURE() << "message box \"" << request.text.toStdString() << "\" where \""
                      << step->text->toStdString() << "\" was scripted";
    }
    if (whileShown)
        whileShown(request);
    // A step whose button is None, as expect() leaves it by default, falls back to the default
    // answer, as does a box with no step at all.
    return step && step->button != platform::MessageButton::None ? step->button : defaultAnswer(request);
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
