/*
 * Tests TPexSpinEdit: validity from MinValue, MaxValue and special values, the font switch on each
 * change, the conversion between value and text, the key filter, and arrow stepping. Keys go
 * through QTest, and ScriptedMessages records beeps so refused keys can be counted. TextColour
 * reads the colour from the inner QLineEdit's palette, which shows whether the normal or the error
 * font is in use.
 */
#include "controls/pexspinedit.h"
#include "messageof.h"
#include "support/scriptedmessages.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using testing_support::ScriptedMessages;

namespace {

QColor TextColour(TPexSpinEdit &edit)
{
    return edit.findChild<QLineEdit *>()->palette().color(QPalette::Text);
}

} // namespace

TEST(PexSpinEdit, IsValidFollowsRangeAndSpecialValues)
{
    // special holds one special-values line, or is empty for none.
    struct Case { int min, max; const char *special; const char *text; bool valid; };
    const Case cases[] = {
        {1, 64, "", "64", true},     {1, 64, "", "1", true},       {1, 64, "", "65", false},
        {1, 64, "", "0", false},     {1, 64, "", "", false},       {1, 64, "", "x", false},
        {1, 64, "", "-3", false},    {1, 64, "", "6 4", false},   {1, 64, "", " 7 ", true},
        {0, 0, "", "123456", true},  {0, 0, "", "-7", true},       {0, 0, "", "x", false},
        {0, 0, "", "", false},
        {1, 64, "Off=0", "off", true},   {1, 64, "Off=0", " OFF ", true},
        {1, 64, "Off=0", "0", false},    {1, 64, "Off=0", "Of", false},
        {1, 64, "Off=0", "12", true},
    };
    for (const Case &c : cases) {
        TPexSpinEdit edit;
        edit.SetMinValue(c.min);
        edit.SetMaxValue(c.max);
        if (*c.special)
            edit.SetSpecialValues({QString::fromLatin1(c.special)});
        edit.SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit.IsValid(), c.valid) << c.min << ".." << c.max << " " << c.special << " '" << c.text << "'";
    }
}

TEST(PexSpinEdit, FontFollowsEveryKeystroke)
{
    ScriptedMessages messages;
    TPexSpinEdit edit;
    edit.SetMinValue(1);
    edit.SetMaxValue(64);
    const QColor normal = edit.NormalFont().color;
    const QColor error = edit.ErrorFont().color;
    // The colour checks below mean nothing unless the two fonts differ in colour.
    ASSERT_NE(normal, error);

    QStringList seen;
    int changes = 0;
    edit.OnChange = [&](QObject *sender) {
        EXPECT_EQ(sender, &edit);
        ++changes;
    };
    // Empty text is invalid and shows the error colour.
    edit.SetText(QString());
    EXPECT_EQ(TextColour(edit), error);
    struct Step { Qt::Key key; char text; const char *shown; bool valid; };
    const Step steps[] = {
        {Qt::Key_6, '6', "6", true},     {Qt::Key_5, '5', "65", false},
        {Qt::Key_Backspace, 0, "6", true}, {Qt::Key_4, '4', "64", true},
        {Qt::Key_A, 'a', "64", true}, // refused by the key filter, with a beep
    };
    for (const Step &s : steps) {
        if (s.text)
            QTest::keyClick(&edit, s.key, Qt::NoModifier);
        else
            QTest::keyClick(&edit, s.key);
        EXPECT_EQ(edit.Text(), QString::fromLatin1(s.shown));
        EXPECT_EQ(TextColour(edit), s.valid ? normal : error) << s.shown;
    }
    EXPECT_EQ(changes, 5);
    // The refused 'a' gave the only beep.
    EXPECT_EQ(messages.beeps, QList<unsigned>({0}));

    platform::Font bold{QFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold), QColor(Qt::blue)};
    // The whole error font is used, not only its colour: bold and blue while invalid, back to the
    // normal font once "9" is valid.
    edit.SetErrorFont(&bold);
    edit.SetText(QStringLiteral("99"));
    EXPECT_EQ(TextColour(edit), QColor(Qt::blue));
    EXPECT_TRUE(edit.font().bold());
    edit.SetText(QStringLiteral("9"));
    EXPECT_EQ(TextColour(edit), normal);
    EXPECT_FALSE(edit.font().bold());
}

TEST(PexSpinEdit, SpecialValuesNameNumbersAndOpenTheKeyFilter)
{
    ScriptedMessages messages;
    TPexSpinEdit edit;
    edit.SetMinValue(1);
    edit.SetMaxValue(64);
    edit.SetSpecialValues({QStringLiteral("Off=0")});

    // Value reads a special name, trimmed and without regard to case, as its number.
    edit.SetText(QStringLiteral(" oFF "));
    EXPECT_EQ(edit.Value(), 0);
    edit.SetValue(0);
    EXPECT_EQ(edit.Text(), QStringLiteral("Off"));
    edit.SetValue(7);
    EXPECT_EQ(edit.Text(), QStringLiteral("7"));
    // A number with no special name is clamped to the range, so 100 shows as 64.
    edit.SetValue(100);
    EXPECT_EQ(edit.Text(), QStringLiteral("64")) << "a plain number is limited to the range";
    edit.SetText(QStringLiteral("abc"));
    EXPECT_EQ(edit.Value(), 1) << "unreadable text reads as the minimum";

    // Every key is accepted while the list is not empty.
    edit.SetText(QString());
    QTest::keyClicks(&edit, QStringLiteral("Off!"));
    EXPECT_EQ(edit.Text(), QStringLiteral("Off!"));
    EXPECT_TRUE(messages.beeps.isEmpty());

    // Setting an invalid list raises CheckValid's error.
    EXPECT_EQ(MessageOf([&] { edit.SetSpecialValues({QStringLiteral("On=1"), QStringLiteral("Off0")}); }),
              QStringLiteral("Invalid String \"Off0\" in Special values table"));
}

TEST(PexSpinEdit, ArrowKeysStepWithinTheRangeUnlessReadOnly)
{
    ScriptedMessages messages;
    TPexSpinEdit edit;
    edit.SetMinValue(1);
    edit.SetMaxValue(64);
    edit.SetValue(63);
    // Up stops at the maximum of 64 instead of passing it.
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.Text(), QStringLiteral("64"));
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.Text(), QStringLiteral("64"));
    edit.stepDown();
    EXPECT_EQ(edit.Text(), QStringLiteral("63"));

    // Read-only hides the arrow buttons and refuses Down with a beep; clearing it brings the
    // arrows back.
    edit.SetReadOnly(true);
    EXPECT_EQ(edit.buttonSymbols(), QAbstractSpinBox::NoButtons);
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.Text(), QStringLiteral("63"));
    EXPECT_EQ(messages.beeps, QList<unsigned>({0}));
    edit.SetReadOnly(false);
    EXPECT_EQ(edit.buttonSymbols(), QAbstractSpinBox::UpDownArrows);
}
