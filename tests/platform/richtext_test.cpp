#include "platform/richtext.h"
#include "platform/textreader_p.h"
#include "support/tempenv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(RichText, DocumentPinsTheWrittenForm)
{
    const QStringList document = richTextDocument({QStringLiteral("12|C|{x}\\"), QStringLiteral("\tcaf\u00e9 \u20ac")});
    const QStringList expected = {
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}"),
        QStringLiteral("\\viewkind4\\uc1\\pard\\f0\\fs18"),
        QStringLiteral("12|C|\\{x\\}\\\\\\par"),
        QStringLiteral("\\tab caf\\'e9 \\u8364?\\par"),
        QStringLiteral("}"),
    };
    EXPECT_EQ(document, expected);
}

TEST(RichText, EveryLineSurvivesARoundTrip)
{
    const QStringList cases[] = {
        {},
        {QString()},
        {QString(), QString()},
        {QStringLiteral("  leading blanks"), QStringLiteral("trailing  "), QString(), QStringLiteral("par\\par")},
        {QStringLiteral("<CR><LF><#A5>"), QStringLiteral("\u00ff\u0001\u007f"), QStringLiteral("x\u4e2d\u0100y")},
        {QStringLiteral("ab"), QStringLiteral("\\'41"), QStringLiteral("{\\*\\x}")},
    };
    for (const QStringList &lines : cases) {
        const QString text = richTextDocument(lines).join(QStringLiteral("\r\n"));
        EXPECT_EQ(richTextLines(text), lines) << text.toStdString();
    }
}

TEST(RichText, ReadsTheTextOfOtherWritersFiles)
{
    // As a rich edit control or a word processor writes it: tables, hidden groups, Unicode with
    // a fallback of its own, a line break inside a paragraph and no final \par.
    const QString text = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Courier New;}}{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\*\\generator Riched20 10.0;}\\viewkind4\\uc1 \\pard\\cf1\\f0\\fs24 one\\par\r\n"
        "{\\b two}\\line three\\uc2\\u8364\\'80\\'80 four\\par\r\n"
        "{\\info{\\author someone}}last}");
    EXPECT_EQ(richTextLines(text),
              (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three\u20ac four"),
                           QStringLiteral("last")}));
}

TEST(RichText, DamagedDocumentsGiveWhatTextThereWas)
{
    EXPECT_EQ(richTextLines(QStringLiteral("{\\rtf1 cut")), QStringList{QStringLiteral("cut")});
    EXPECT_EQ(richTextLines(QStringLiteral("}}}{\\rtf1 a\\")), QStringList{QStringLiteral("a")});
    EXPECT_EQ(richTextLines(QStringLiteral("{\\rtf1 a\\'4")), QStringList{QStringLiteral("a4")});
    EXPECT_EQ(richTextLines(QStringLiteral("{\\rtf1 \\bin99999 x}")), QStringList());
    EXPECT_EQ(richTextLines(QStringLiteral("{\\rtf1 \\u-10179?\\u99999999999 z}")).size(), 1);
}

// Each open group costs the reader its state; a hostile file may open millions. Groups nested
// deeper than the limit are passed over whole, and the reading goes on after them.
TEST(RichText, GroupsNestedPastTheLimitArePassedOverWhole)
{
    const auto nested = [](int pDepth, const QString &pText) {
        return QString(pDepth, u'{') + pText + QString(pDepth, u'}');
    };
    // The document's own group is the first level.
    const QString document = QStringLiteral("{\\rtf1 a") + nested(kRichTextMaxGroupDepth - 1, QStringLiteral("b"))
                           + nested(kRichTextMaxGroupDepth, QStringLiteral("lost\\par{\\*\\uc9{x}}\\}\\{"))
                           + QStringLiteral("c\\par d}");
    EXPECT_EQ(richTextLines(document), (QStringList{QStringLiteral("abc"), QStringLiteral("d")}));
    // The state of the deepest group read is the one the text after the passed-over groups has.
    EXPECT_EQ(richTextLines(QStringLiteral("{\\rtf1") + QString(kRichTextMaxGroupDepth - 1, u'{')
                            + QStringLiteral("\\uc0{{\\uc2}}\\u65xy") + QString(kRichTextMaxGroupDepth, u'}')),
              QStringList{QStringLiteral("Axy")});
    // Unclosed groups past the limit leave the text before them.
    EXPECT_EQ(richTextLines(QStringLiteral("{\\rtf1 kept") + QString(3 * kRichTextMaxGroupDepth, u'{') + QStringLiteral("x")),
              QStringList{QStringLiteral("kept")});
}

TEST(RichText, FilesAreReadAsRtfOrAsPlainText)
{
    testing_support::TempFolder folder;
    const QString rtf = folder.file(QStringLiteral("a.log"));
    QString error;
    ASSERT_TRUE(writeRichTextFile(rtf, {QStringLiteral("first"), QStringLiteral("second")}, &error));
    TextReadResult read = readRichTextFile(rtf);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.lines, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));

    const QString plain = folder.file(QStringLiteral("b.log"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not {\\rtf\r\nplain \\par text\n");
    file.close();
    read = readRichTextFile(plain);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.lines, (QStringList{QStringLiteral("not {\\rtf"), QStringLiteral("plain \\par text")}));

    read = readRichTextFile(folder.file(QStringLiteral("missing.log")));
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.isEmpty());
    EXPECT_FALSE(writeRichTextFile(folder.file(QStringLiteral("none/a.log")), {}, &error));
}

// A paragraph longer than the limit keeps its first characters and is listed, as a plain line
// is; text in hidden groups counts for nothing, and a line of exactly the limit is whole.
TEST(RichText, LinesLongerThanTheLimitAreCutAndListed)
{
    testing_support::TempFolder folder;
    struct Case { const char *name; QByteArray contents; QStringList lines; QList<qsizetype> cut; };
    const Case cases[] = {
        {"rtf", "{\\rtf1 abcdef\\par ab{\\*\\x hidden}cd\\par\r\nijklmnop}", {"abcd", "abcd", "ijkl"}, {0, 2}},
        {"rtf without par", "{\\rtf1\\ansi " + QByteArray(100000, 'x') + "}", {"xxxx"}, {0}},
        {"plain", "abcdef\r\nabcd\r\nijklmnop", {"abcd", "abcd", "ijkl"}, {0, 2}},
    };
    for (const Case &c : cases) {
        const QString path = folder.file(QStringLiteral("cut.log"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.contents);
        file.close();
        const TextReadResult read = readRichTextFile(path, 4);
        ASSERT_TRUE(read.ok) << c.name;
        EXPECT_EQ(read.lines, c.lines) << c.name;
        EXPECT_EQ(read.cutLines, c.cut) << c.name;
    }
}

// The file comes a chunk at a time; what the reader sees is the file's lines joined by LF, so a
// backslash before CR LF is one paragraph, and \bin counts a line end as one character.
TEST(RichText, AFileReadsTheSameWhereverItsChunksEnd)
{
    struct Case { const char *name; QByteArray before; QByteArray after; QStringList lines; };
    const Case cases[] = {
        {"backslash cr | lf", "a\\\r", "\nb}", {"a", "b"}},
        {"backslash | cr lf", "a\\", "\r\nb}", {"a", "b"}},
        {"backslash cr cr lf", "a\\\r", "\r\nb}", {"a", "b"}},
        {"control word", "a\\pa", "r b}", {"a", "b"}},
        {"hex escape", "a\\'e", "9b}", {QStringLiteral("a\u00e9b")}},
        {"unicode", "\\u83", "64?x}", {QStringLiteral("\u20acx")}},
        {"bin over cr lf", "\\bin2\r", "\nxy}", {"y"}},
    };
    testing_support::TempFolder folder;
    const QString path = folder.file(QStringLiteral("chunks.log"));
    // The first chunk ends with before; a hidden group fills it up.
    const QByteArray head = "{\\rtf1{\\*\\x ";
    for (const Case &c : cases) {
        const QByteArray filler(detail::kReadChunkSize - head.size() - 1 - c.before.size(), 'f');
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head + filler + "}" + c.before + c.after);
        file.close();
        const TextReadResult read = readRichTextFile(path);
        ASSERT_TRUE(read.ok) << c.name;
        EXPECT_EQ(read.lines, c.lines) << c.name;
    }
}

} // namespace
