/*
 * Checks the small helpers of the common module: naming control and high single-byte characters,
 * turning text into printable form, using a 32-bit word as a set of bit members, taking the first
 * character off a string, and the ErrorMessageShowing flag. ScriptedMessages records each message
 * shown and calls whileShown while that message is on screen.
 */
#include "framework/common.h"
#include "support/scriptedmessages.h"

#include <gtest/gtest.h>

TEST(Common, ControlCharNameAndPrintableText)
{
    // Codes below 32 and code 127 expect their name in angle brackets, and 32 to 126 expect
    // themselves. Codes 128 to 255 expect "<#" plus two upper-case hex digits, so 165 gives
    // "<#A5>".
    struct Case { char16_t code; const char *printable; };
    const Case cases[] = {
        {0, "<NUL>"},   {1, "<SOH>"},   {6, "<ACK>"},   {13, "<CR>"},   {21, "<NAK>"},
        {31, "<US>"},   {32, " "},      {65, "A"},      {126, "~"},     {127, "<DEL>"},
        {128, "<#80>"}, {165, "<#A5>"}, {171, "<#AB>"}, {255, "<#FF>"},
    };
    // The code is streamed into a failing expectation, so the report names the character that
    // broke.
    for (const Case &c : cases)
        EXPECT_EQ(ControlCharName(QChar(c.code)), QString::fromLatin1(c.printable)) << int(c.code);
    // Above the single-byte range a character is itself.
    EXPECT_EQ(ControlCharName(QChar(256)), QString(QChar(256)));
    EXPECT_EQ(ControlCharName(QChar(0x20AC)), QString(QChar(0x20AC)));

    // PrintableText names each character in turn, so CR LF becomes "<CR><LF>". An empty string
    // stays empty.
    EXPECT_EQ(PrintableText(QStringLiteral("OK\r\n")), QStringLiteral("OK<CR><LF>"));
    EXPECT_EQ(PrintableText(QString()), QString());
    EXPECT_EQ(PrintableText(QString(QChar(0)) + QChar(0xFF) + u' '), QStringLiteral("<NUL><#FF> "));
}

TEST(Common, SetWordOperations)
{
    // IsBitSet reads the member index modulo 32, so index 32 tests bit 0.
    EXPECT_TRUE(IsBitSet(1u, 0));
    EXPECT_FALSE(IsBitSet(1u, 1));
    EXPECT_TRUE(IsBitSet(0x80000000u, 31));
    EXPECT_TRUE(IsBitSet(1u, 32)); // member indexes fold modulo 32

    // IncludeBit(33) folds to bit 1, giving 0x2. Including 31 adds the top bit for 0x80000002, and
    // excluding 1 leaves 0x80000000.
    tSetWord word = 0;
    IncludeBit(word, 33);
    EXPECT_EQ(word, 0x2u);
    IncludeBit(word, 31);
    EXPECT_EQ(word, 0x80000002u);
    ExcludeBit(word, 1);
    EXPECT_EQ(word, 0x80000000u);

    // SetBitState includes or excludes by its flag. Index 32 folds to bit 0, so setting it gives
    // 0x80000001.
    SetBitState(word, 5, false); // not a member: unchanged
    EXPECT_EQ(word, 0x80000000u);
    SetBitState(word, 32, true);
    EXPECT_EQ(word, 0x80000001u);
    SetBitState(word, 31, false);
    EXPECT_EQ(word, 0x1u);
}

TEST(Common, ExtractFirstChar)
{
    // ExtractFirstChar returns the first character and removes it from the string. On an empty
    // string it returns QChar(0) and the string stays empty.
    QString text = QStringLiteral("AB");
    EXPECT_EQ(ExtractFirstChar(text), QChar(u'A'));
    EXPECT_EQ(text, QStringLiteral("B"));
    EXPECT_EQ(ExtractFirstChar(text), QChar(u'B'));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(ExtractFirstChar(text), QChar(0));
    EXPECT_TRUE(text.isEmpty());
}

TEST(Common, ErrorMessageShowingOnlyWhileTheBoxIsOpen)
{
    testing_support::ScriptedMessages messages;
    bool showingInside = false;
    // The handler copies the flag at the moment the box is open. Before and after that call the
    // flag is false.
    messages.whileShown = [&](const platform::MessageRequest &) { showingInside = ErrorMessageShowing; };

    EXPECT_FALSE(ErrorMessageShowing);
    messages.expect(QStringLiteral("Cannot open serial port"));
    ShowErrorMessage(QStringLiteral("Cannot open serial port"));
    EXPECT_TRUE(showingInside);
    EXPECT_FALSE(ErrorMessageShowing);

    // The recorded request shows an error kind with a single OK button.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Cannot open serial port"));
    EXPECT_EQ(messages.shown[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons(platform::MessageButton::Ok));
}
