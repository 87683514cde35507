/*
 * Drives the time spin control through its setters, button steps, simulated key clicks and
 * focus-out events. After each action it checks the shown text, the value in seconds, the infinity
 * state and how often OnChange fired. RunSteps plays a row of up and down presses and checks the
 * control after each one. LeaveControl sends the focus-out that makes the control validate typed
 * text. ScriptedMessages records message boxes and beeps, so error paths can be checked without a
 * dialog.
 */
#include "controls/timespinbutton.h"
#include "platform/exception.h"
#include "support/scriptedmessages.h"

#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

using testing_support::ScriptedMessages;

namespace {

// Each step: a button press, then what the control shows and answers.
struct Step
{
    // Only 'u' is tested for, so any other character counts as a down press.
    char button; // 'u' up, 'd' down
    const char *text;
    int value;
};

void RunSteps(TTimeSpinButton &spin, std::initializer_list<Step> steps, const char *label)
{
    for (const Step &s : steps) {
        if (s.button == 'u')
            spin.stepUp();
        else
            spin.stepDown();
        // The label names the case on each failure, since one RunSteps call covers several steps.
        EXPECT_EQ(spin.Text(), QString::fromLatin1(s.text)) << label;
        EXPECT_EQ(spin.Value(), s.value) << label;
        // The two must agree: with the default Infinity of -1, a step that shows "--" must answer
        // -1 and report IsInfinity true.
        EXPECT_EQ(spin.IsInfinity(), s.value == spin.Infinity()) << label;
    }
}

void LeaveControl(TTimeSpinButton &spin)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // sendEvent delivers the focus-out at once, so the validation has run before the caller's next
    // check.
    QApplication::sendEvent(&spin, &out);
}

} // namespace

TEST(TimeSpinButton, Defaults)
{
    TTimeSpinButton spin;
    EXPECT_EQ(spin.Text(), QStringLiteral("00:00"));
    EXPECT_EQ(spin.Format(), tsbMM_SS);
    EXPECT_EQ(spin.Value(), 0);
    EXPECT_EQ(spin.MaxValue(), QStringLiteral("01:00"));
    EXPECT_EQ(spin.MinValue(), QStringLiteral("00:00"));
    EXPECT_EQ(spin.Infinity(), -1);
    EXPECT_FALSE(spin.IsInfinity());
    EXPECT_TRUE(spin.IsInfinityAllowed());
    EXPECT_EQ(spin.InfinityText(), QStringLiteral("--"));
    EXPECT_EQ(spin.Increment(), 1);

    // Showing the control and leaving it keep the text as it is.
    spin.SetText(QStringLiteral("0:5"));
    spin.show();
    // Pending show and focus events run here, and the check below proves they leave "0:5" as typed
    // instead of turning it into "00:05".
    QApplication::processEvents();
    EXPECT_EQ(spin.Text(), QStringLiteral("0:5"));
}

TEST(TimeSpinButton, ButtonsWrapOrFallIntoInfinityAtTheLimits)
{
    {
        TTimeSpinButton spin; // 0 to 60 seconds, infinity allowed
        // From 59, up reaches the max 60, the next up passes into infinity (-1, "--"), and up from
        // infinity wraps to the min 0. Down retraces the cycle: 0 to infinity, then to the max.
        spin.SetValue(59);
        RunSteps(spin, {{'u', "01:00", 60}, {'u', "--", -1}, {'u', "00:00", 0}, {'d', "--", -1},
                        {'d', "01:00", 60}, {'d', "00:59", 59}}, "defaults");
    }
    {
        TTimeSpinButton spin;
        spin.SetIsInfinityAllowed(false);
        // With step 25 and no infinity: 0, 25, 50, then 75 is past the max 60, so the value wraps
        // to 0. Down from 0 wraps to 60, then 60 - 25 gives 35.
        spin.SetIncrement(25);
        RunSteps(spin, {{'u', "00:25", 25}, {'u', "00:50", 50}, {'u', "00:00", 0}, {'d', "01:00", 60},
                        {'d', "00:35", 35}}, "no infinity");
    }
    {
        // The pager repeat interval of the paging page.
        TTimeSpinButton spin;
        spin.SetEditorEnabled(false);
        // Limits are given as text and decoded. With format tsbS the range 1..59 shows as bare
        // seconds.
        spin.SetMaxValue(QStringLiteral("59"));
        spin.SetMinValue(QStringLiteral("1"));
        spin.SetFormat(tsbS);
        spin.SetInfinityText(QStringLiteral("Disabled"));
        spin.SetValue(58);
        RunSteps(spin, {{'u', "59", 59}, {'u', "Disabled", -1}, {'u', "1", 1}, {'d', "Disabled", -1},
                        {'d', "59", 59}}, "repeat interval");
    }
}

TEST(TimeSpinButton, ArrowKeysAreTheButtons)
{
    TTimeSpinButton spin;
    spin.SetValue(60);
    // Up from the max enters infinity, just as the up button does.
    QTest::keyClick(&spin, Qt::Key_Up);
    EXPECT_TRUE(spin.IsInfinity());
    QTest::keyClick(&spin, Qt::Key_Down);
    EXPECT_EQ(spin.Value(), 60);
}

TEST(TimeSpinButton, ValueWritesAndTheirEvents)
{
    TTimeSpinButton spin;
    QStringList events;
    spin.OnChange = [&](QObject *sender) {
        EXPECT_EQ(sender, &spin);
        events.append(spin.Text());
    };

    spin.SetValue(75);
    EXPECT_EQ(spin.Text(), QStringLiteral("01:15"));
    EXPECT_EQ(spin.Minutes(), 1);
    EXPECT_EQ(spin.Seconds(), 15);
    // An equal value fires no OnChange, so "01:15" appears only once in the events below.
    spin.SetValue(75); // unchanged: nothing happens
    spin.SetValue(-1);
    EXPECT_TRUE(spin.IsInfinity());
    EXPECT_EQ(spin.Text(), QStringLiteral("--"));
    // 3725 = 1 h 2 min 5 s. Past an hour the MM:SS format widens to H:MM:SS.
    spin.SetValue(3725);
    EXPECT_EQ(spin.Text(), QStringLiteral("1:02:05"));
    EXPECT_EQ(spin.Hours(), 1);
    spin.SetFormat(tsbHH_MM_SS);
    // The repeated equal format adds no second "01:02:05" event.
    spin.SetFormat(tsbHH_MM_SS);
    EXPECT_EQ(spin.Text(), QStringLiteral("01:02:05"));
    spin.SetInfinity(9999);
    // With the sentinel moved to 9999, this value is infinity and Value answers 9999, not -1. The
    // last "--" event comes from this write.
    spin.SetValue(9999);
    EXPECT_TRUE(spin.IsInfinity());
    EXPECT_EQ(spin.Value(), 9999);
    EXPECT_EQ(events, QStringList({QStringLiteral("01:15"), QStringLiteral("--"), QStringLiteral("1:02:05"),
                                   QStringLiteral("01:02:05"), QStringLiteral("--")}));

    // Leaving infinity shows the earlier finite value 3725 again.
    spin.SetIsInfinity(false);
    EXPECT_EQ(spin.Text(), QStringLiteral("01:02:05"));
    spin.SetMaxValue(QStringLiteral("2:00:00"));
    // The range text comes back re-encoded in the current HH:MM:SS format.
    EXPECT_EQ(spin.MaxValue(), QStringLiteral("02:00:00"));
    try {
        spin.SetMaxValue(QStringLiteral("1h"));
        ADD_FAILURE() << "a bad range text must raise";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Illegal Value"));
    }
}

TEST(TimeSpinButton, TextIsTakenWhileItDecodes)
{
    TTimeSpinButton spin;
    int events = 0;
    spin.OnChange = [&](QObject *) { ++events; };

    spin.SetText(QStringLiteral("0:4"));
    EXPECT_EQ(spin.Value(), 4);
    // The value stays 4 and no event fires, so only the first SetText has counted.
    spin.SetText(QStringLiteral("0:4x"));
    EXPECT_EQ(spin.Value(), 4) << "text that does not decode changes nothing";
    EXPECT_EQ(events, 1);
    spin.SetInfinityText(QStringLiteral("Disabled"));
    // The infinity text is matched without regard to case, and the text is kept as given.
    spin.SetText(QStringLiteral("disabled"));
    EXPECT_TRUE(spin.IsInfinity());
    EXPECT_EQ(spin.Text(), QStringLiteral("disabled")) << "the text is not reformatted";
    spin.SetText(QStringLiteral("1:30"));
    EXPECT_FALSE(spin.IsInfinity());
    spin.SetText(QStringLiteral("DISABLED"));
    EXPECT_TRUE(spin.IsInfinity());
    // The four events come from "0:4", "disabled", "1:30" and "DISABLED".
    EXPECT_EQ(events, 4);

    // The infinity text enters infinity even where the buttons may not reach it.
    spin.SetIsInfinityAllowed(false);
    spin.SetText(QStringLiteral("--"));
    EXPECT_TRUE(spin.IsInfinity());
}

TEST(TimeSpinButton, EnterAndLeavingValidateTheTypedText)
{
    ScriptedMessages messages;
    TTimeSpinButton spin;
    int events = 0;
    spin.OnChange = [&](QObject *) { ++events; };

    // The text is emptied first so the typed keys build it from scratch, and the counter is reset
    // after that SetText.
    spin.SetText(QString());
    events = 0;
    QTest::keyClicks(&spin, QStringLiteral("0:45"));
    EXPECT_EQ(spin.Text(), QStringLiteral("0:45"));
    QTest::keyClick(&spin, Qt::Key_Return);
    EXPECT_EQ(spin.Text(), QStringLiteral("00:45"));
    EXPECT_EQ(spin.Value(), 45);
    // Four keystrokes plus Return, which reformats "0:45" to "00:45", make five events.
    EXPECT_EQ(events, 5);
    EXPECT_TRUE(messages.shown.isEmpty());

    spin.SetText(QString());
    QTest::keyClicks(&spin, QStringLiteral("2:00"));
    // "2:00" is 120 s, above the default max of 60. Enter reports a range error and leaves the
    // text as typed.
    messages.expect(QStringLiteral("Range Error "));
    QTest::keyClick(&spin, Qt::Key_Enter);
    EXPECT_EQ(spin.Text(), QStringLiteral("2:00"));
    // The '.' does not decode, so leaving the control reports "Illegal Value".
    spin.SetText(QStringLiteral("1.5"));
    messages.expect(QStringLiteral("Illegal Value"));
    LeaveControl(spin);
    EXPECT_EQ(messages.texts(), QStringList({QStringLiteral("Range Error "), QStringLiteral("Illegal Value")}));
    EXPECT_EQ(messages.shown[0].kind, platform::MessageKind::Error);

    // The infinity text is taken only while infinity is allowed, and then shown as the control's.
    messages.shown.clear();
    spin.SetInfinityText(QStringLiteral("Disabled"));
    // "--" is taken on leaving without a message, and the control then shows its own infinity text
    // "Disabled".
    spin.SetText(QStringLiteral("--"));
    LeaveControl(spin);
    EXPECT_EQ(spin.Text(), QStringLiteral("Disabled"));
    spin.SetIsInfinityAllowed(false);
    spin.SetText(QStringLiteral("disabled"));
    // With infinity forbidden, Return neither reformats "disabled" nor shows a message.
    QTest::keyClick(&spin, Qt::Key_Return);
    EXPECT_EQ(spin.Text(), QStringLiteral("disabled"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(TimeSpinButton, KeyFilter)
{
    ScriptedMessages messages;
    TTimeSpinButton spin;
    spin.SetText(QString());
    // 'a' and '+' are dropped with a beep each, recorded as two zero beeps. Digits, ':', '-', '.'
    // and space pass.
    QTest::keyClicks(&spin, QStringLiteral("1a:-. 2+"));
    EXPECT_EQ(spin.Text(), QStringLiteral("1:-. 2"));
    EXPECT_EQ(messages.beeps, QList<unsigned>({0, 0}));

    QTest::keyClick(&spin, Qt::Key_Backspace);
    EXPECT_EQ(spin.Text(), QStringLiteral("1:-. "));
    spin.SetEditorEnabled(false);
    // With the editor disabled, Backspace is refused with a third beep, while digits below still
    // get through.
    QTest::keyClick(&spin, Qt::Key_Backspace);
    EXPECT_EQ(spin.Text(), QStringLiteral("1:-. "));
    QTest::keyClick(&spin, Qt::Key_7, Qt::NoModifier);
    EXPECT_EQ(spin.Text(), QStringLiteral("1:-. 7")) << "digits pass while the editor is disabled";
    EXPECT_EQ(messages.beeps.size(), 3);

    // A key handler may drop every key, as the paging page does.
    spin.OnKeyPress = [](QObject *, QChar &key) { key = QChar(0); };
    QTest::keyClicks(&spin, QStringLiteral("12"));
    EXPECT_EQ(spin.Text(), QStringLiteral("1:-. 7"));
    EXPECT_EQ(messages.beeps.size(), 3);
}
