/*
 * Checks the text rules behind number reading and messages. StrToInt trims only codes up to 32 and
 * refuses anything else with a message quoting the text. TrimRightText trims only the end of a
 * text. MessageQuote cuts a quoted text to MessageQuoteLength and adds "...". LeftWhole cuts
 * without splitting a surrogate pair, and MessageQuote relies on this so that even huge or
 * emoji-laden input gives a short, well-formed message.
 */
#include "framework/textrules.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

#include <optional>

TEST(TextRules, StrToIntTrimsCodesUpTo32Only)
{
    // Blanks and control characters around the number go; Unicode spaces are not blanks in the
    // single-byte files, so a number next to one is no number.
    struct Case { QString text; std::optional<int> value; };
    const QChar nbsp(0x00A0);
    const QChar emSpace(0x2003);
    // Rows with a value must parse to it, and rows with nullopt must throw. The lowest int is
    // written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    // "2147483648", one past the highest int, is refused.
    const Case cases[] = {
        {" 12 ", 12},
        {QStringLiteral("\t12\x1f"), 12},
        {QString(QChar(0)) + "\x01-5\r\n", -5},
        {"+7", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {QString(" 12") + nbsp, std::nullopt},
        {nbsp + QString("12"), std::nullopt},
        {QString("12") + emSpace, std::nullopt},
        {emSpace + QString("12"), std::nullopt},
        {QString(QChar(0x3000)) + "3", std::nullopt},
        {QString("1") + nbsp + "2", std::nullopt},
        {"1 2", std::nullopt},
        {"", std::nullopt},
        {" \t", std::nullopt},
        {"2147483648", std::nullopt},
        {"1x", std::nullopt},
    };
    // A number read where none was expected fails, and so does a refusal where a number was
    // expected. The UTF-8 copy is there only to name the case in failure output.
    for (const Case &c : cases) {
        const QByteArray shown = c.text.toUtf8();
        try {
            const int value = StrToInt(c.text);
            if (c.value)
                EXPECT_EQ(value, *c.value) << shown.constData();
            else
                ADD_FAILURE() << shown.constData() << " read as " << value;
        } catch (const platform::Error &e) {
            if (c.value)
                ADD_FAILURE() << shown.constData() << " refused: " << e.what();
            else // the text is quoted as it was given, untrimmed
                EXPECT_EQ(e.message(), "'" + c.text + "' is not a valid integer value") << shown.constData();
        }
    }
}

// Codes up to 32, NUL included, go only from the end of the text, so the leading tab and blank
// stay. A text made only of such codes becomes empty. A trailing no-break space (U+00A0, code 160)
// is kept.
TEST(TextRules, TrimRightTextKeepsTheFrontAndUnicodeSpaces)
{
    EXPECT_EQ(TrimRightText(QString("\t a b \x1f\r\n") + QChar(0)), "\t a b");
    EXPECT_EQ(TrimRightText(QString(" \x01 ")), "");
    EXPECT_EQ(TrimRightText(QString("a") + QChar(0x00A0)), QString("a") + QChar(0x00A0));
}

// A text of exactly MessageQuoteLength units is quoted whole, while one unit more is cut back to
// that length with "..." added. StrToInt's message uses the same quote, so a megabyte of text
// yields a short message.
TEST(TextRules, AQuotedTextIsCutToAReadableLength)
{
    const QString longest(MessageQuoteLength, u'7');
    const QString longer = longest + u'x';
    EXPECT_EQ(MessageQuote(longest), longest);
    EXPECT_EQ(MessageQuote(longer), longest + "...");
    try {
        StrToInt(longer + QString(1 << 20, u'x'));
        ADD_FAILURE() << "no number";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), "'" + longest + "...' is not a valid integer value");
    }
}

// LeftWhole returns at most the given number of UTF-16 units. If the cut would split a pair, the
// whole pair goes. For example, "ab" plus an emoji, cut at 3, leaves "ab", while a cut at 4 keeps
// all four units.
TEST(TextRules, ACutKeepsACharacterOfTwoUnitsWholeOrDropsIt)
{
    const QString emoji = QStringLiteral("\U0001F600"); // two UTF-16 units
    struct Case { QString text; qsizetype length; QString cut; };
    const Case cases[] = {
        {"abc", 5, "abc"},
        {"abc", 3, "abc"},
        {"abc", 2, "ab"},
        {"abc", 0, ""},
        {"ab" + emoji, 3, "ab"},          // the pair would be split: it goes whole
        {"ab" + emoji, 4, "ab" + emoji},  // it fits
        {"ab" + emoji + "c", 4, "ab" + emoji},
        {emoji, 1, ""},
        {emoji + emoji, 3, emoji},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LeftWhole(c.text, c.length), c.cut) << c.text.toStdString() << " at " << c.length;

    // A quote ends in whole characters as well.
    const QString start(MessageQuoteLength - 1, u'q');
    // The q's take MessageQuoteLength - 1 units, so the emoji would cross the limit. It is dropped
    // and "..." follows the q's.
    EXPECT_EQ(MessageQuote(start + emoji + "tail"), start + "...");
    // The q's and the emoji fill exactly MessageQuoteLength units, so the text is returned without
    // "...".
    const QString fits = QString(MessageQuoteLength - 2, u'q') + emoji;
    EXPECT_EQ(MessageQuote(fits), fits);
}
