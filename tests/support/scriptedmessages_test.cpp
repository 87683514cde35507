/*
 * Checks the scripted message service through the platform's messages() calls: an unscripted box,
 * ordered answers with text checks, a step that never shows, and the allowUnscripted switch.
 * EXPECT_NONFATAL_FAILURE catches each intended failure, so the test itself still passes.
 */
#include "support/scriptedmessages.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using platform::MessageButton;
using platform::messages;
using testing_support::ScriptedMessages;

TEST(ScriptedMessages, AnUnexpectedBoxFailsTheTest)
{
    ScriptedMessages scripted;
    MessageButton answer = MessageButton::None;
    EXPECT_NONFATAL_FAILURE(answer = messages().warning(QStringLiteral("Disk full")),
                            "unexpected message box: \"Disk full\"");
    // Still recorded and closed the way a user pressing Enter would.
    EXPECT_EQ(scripted.texts(), QStringList({QStringLiteral("Disk full")}));
    // A box that fails the test is still answered by the fallback, which the test expects to be Ok
    // for this warning.
    EXPECT_EQ(answer, MessageButton::Ok);
}

TEST(ScriptedMessages, ScriptedBoxesAreAnsweredInOrderAndTheirTextsChecked)
{
    ScriptedMessages scripted;
    scripted.expect(QStringLiteral("Save Now?"), MessageButton::No);
    scripted.answer(MessageButton::Yes);
    scripted.expect(QStringLiteral("Done"));
    const auto yesNo = MessageButton::Yes | MessageButton::No;
    // The three steps are used in order: the first pins both text and button, the second takes any
    // text, and the third pins the text but keeps the default answer, expected here as Ok.
    EXPECT_EQ(messages().question(QStringLiteral("Save Now?"), yesNo), MessageButton::No);
    EXPECT_EQ(messages().question(QStringLiteral("any text"), yesNo), MessageButton::Yes);
    EXPECT_EQ(messages().information(QStringLiteral("Done")), MessageButton::Ok);

    scripted.expect(QStringLiteral("Save Now?"), MessageButton::Yes);
    MessageButton answer = MessageButton::None;
    EXPECT_NONFATAL_FAILURE(answer = messages().question(QStringLiteral("Save now?"), yesNo),
                            "message box \"Save now?\" where \"Save Now?\" was scripted");
    // A text that differs still takes the step's button, so the answer is Yes despite the failure.
    EXPECT_EQ(answer, MessageButton::Yes);
}

TEST(ScriptedMessages, AScriptedBoxThatNeverShowsFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessages scripted;
            scripted.expect(QStringLiteral("Cannot open serial port"));
        },
        "scripted message box never shown: \"Cannot open serial port\"");
}

TEST(ScriptedMessages, UnscriptedBoxesPassOnlyWhenAllowed)
{
    ScriptedMessages scripted;
    scripted.allowUnscripted();
    EXPECT_EQ(messages().error(QStringLiteral("Range Error ")), MessageButton::Ok);
    EXPECT_EQ(scripted.texts(), QStringList({QStringLiteral("Range Error ")}));
}
