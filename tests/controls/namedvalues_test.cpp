/*
 * Tests tSpecialValuesList, a list of "name=number" lines, and TryStrToInt. Names match trimmed
 * and without regard to case, and a number looks up the first line holding it. CheckValid rejects
 * a line without an equals sign, or with a number that does not parse or does not fit an int.
 * Look-ups parse lines only as they reach them, so a bad line raises an error only when searching
 * gets to it. MessageOf turns each raised platform error into its message for comparison.
 */
#include "controls/controltext.h"
#include "controls/namedvalues.h"
#include "messageof.h"

#include <gtest/gtest.h>

TEST(SpecialValues, NamesMatchTrimmedWithoutRegardToCase)
{
    // The spaced line and the repeated number 0 are both accepted.
    const tSpecialValuesList list{QStringLiteral(" Off = 0"), QStringLiteral("Auto=-1"), QStringLiteral("Again=0")};
    list.CheckValid();
    for (const char *text : {"Off", "off", "OFF", "  oFf \t", "auto"})
        EXPECT_TRUE(list.IsValid(QString::fromLatin1(text))) << text;
    // A number is not a name, so "0" fails even though a line holds 0.
    for (const char *text : {"Of", "Off0", "", "0"})
        EXPECT_FALSE(list.IsValid(QString::fromLatin1(text))) << text;

    EXPECT_EQ(list.ValueToInt(QStringLiteral(" off ")), 0);
    EXPECT_EQ(list.ValueToInt(QStringLiteral("AUTO")), -1);
    // Number look-ups test the numbers, not the names.
    EXPECT_TRUE(list.IsValid(-1));
    EXPECT_FALSE(list.IsValid(1));
    // The first line with the number gives the name, trimmed.
    EXPECT_EQ(list.IntToValue(0), QStringLiteral("Off"));
}

TEST(SpecialValues, FailedLookUpsAndBadLines)
{
    const tSpecialValuesList list{QStringLiteral("Off=0")};
    // A failed look-up in either direction raises ExceptionSpecialValuesList with the same
    // message.
    EXPECT_THROW(list.ValueToInt(QStringLiteral("On")), ExceptionSpecialValuesList);
    EXPECT_EQ(MessageOf([&] { list.ValueToInt(QStringLiteral("On")); }), QStringLiteral("Special Value not found"));
    EXPECT_EQ(MessageOf([&] { list.IntToValue(5); }), QStringLiteral("Special Value not found"));
    // An empty list answers false rather than raising.
    EXPECT_FALSE(tSpecialValuesList().IsValid(QStringLiteral("Off")));
    EXPECT_FALSE(tSpecialValuesList().IsValid(0));

    EXPECT_EQ(MessageOf([] { tSpecialValuesList{QStringLiteral("Off=0"), QStringLiteral("Off0")}.CheckValid(); }),
              QStringLiteral("Invalid String \"Off0\" in Special values table"));
    // The message shows the value trimmed but quotes the whole line.
    EXPECT_EQ(MessageOf([] { tSpecialValuesList{QStringLiteral("Off= zero ")}.CheckValid(); }),
              QStringLiteral("Invalid Value \"zero\" in \"Off= zero \" in Special values table"));
    // 99999999999 does not fit an int, so it is refused like text.
    EXPECT_EQ(MessageOf([] { tSpecialValuesList{QStringLiteral("Off=99999999999")}.CheckValid(); }),
              QStringLiteral("Invalid Value \"99999999999\" in \"Off=99999999999\" in Special values table"));

    // Searching meets a bad line only when no earlier line answered.
    const tSpecialValuesList bad{QStringLiteral("Off=0"), QStringLiteral("Broken"), QStringLiteral("On=x")};
    // The first line answers "off", so the broken second line is never read.
    EXPECT_TRUE(bad.IsValid(QStringLiteral("off")));
    // Reaching "Broken" during a search reports Invalid Value, where CheckValid reports Invalid
    // String for such a line.
    EXPECT_EQ(MessageOf([&] { bad.IsValid(QStringLiteral("on")); }),
              QStringLiteral("Invalid Value \"Broken\" in Special values table"));
    EXPECT_EQ(MessageOf([&] { bad.ValueToInt(QStringLiteral("on")); }),
              QStringLiteral("Invalid Value \"Broken\" in Special values table"));
    const tSpecialValuesList badNumber{QStringLiteral("On=x"), QStringLiteral("Off=0")};
    // Number look-ups must parse "x" in the first line and fail, while the name look-up below
    // finds Off without parsing it.
    EXPECT_EQ(MessageOf([&] { badNumber.IsValid(0); }), QStringLiteral("'x' is not a valid integer value"));
    EXPECT_EQ(MessageOf([&] { badNumber.ValueToInt(QStringLiteral("on")); }), QStringLiteral("'x' is not a valid integer value"));
    EXPECT_TRUE(badNumber.IsValid(QStringLiteral("off"))) << "name look-ups read no numbers";
}

TEST(SpecialValues, NumberIsTheFirst255CharactersAfterTheEquals)
{
    // 254 spaces and the digit make exactly 255 characters after the equals sign, so the 7 is read
    // and an added x, the 256th, is ignored.
    const QString digits = QString(254, QLatin1Char(' ')) + QStringLiteral("7");
    EXPECT_EQ(tSpecialValuesList{QStringLiteral("Seven=") + digits}.ValueToInt(QStringLiteral("seven")), 7);
    EXPECT_EQ(tSpecialValuesList{QStringLiteral("Seven=") + digits + QStringLiteral("x")}.ValueToInt(QStringLiteral("seven")), 7);
    // The name ends at the first equals sign, so "a" matches.
    EXPECT_EQ(tSpecialValuesList{QStringLiteral("a=b=3")}.IsValid(QStringLiteral("a")), true);
}

TEST(ControlText, IntegersWithoutAnException)
{
    struct Case { const char *text; bool ok; int value; };
    const Case cases[] = {
        {"0", true, 0},     {"64", true, 64},  {"-5", true, -5},  {"+7", true, 7},
        {" 12 ", true, 12}, {"", false, 0},    {"-", false, 0},   {"x", false, 0},
        {"1.5", false, 0},  {"$10", false, 0}, {"2147483648", false, 0},
    };
    for (const Case &c : cases) {
        // On failure the output is left untouched, which the -99 start value shows.
        int value = -99;
        EXPECT_EQ(TryStrToInt(QString::fromLatin1(c.text), value), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
    }
}
