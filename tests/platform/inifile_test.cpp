/*
 * Checks IniFile, which keeps a file's lines and reads and writes values by section and key. Most
 * tests build one with setLines from literal text, then compare what readString, readInteger,
 * readBool, valueExists and lineNumber give back, or compare lines() after writes. The reading
 * rules are these: names match without regard to case, the first matching section and the first
 * matching key in it win, blanks around names and values are dropped, and one matching pair of
 * quotes around a value is removed. Writes change the first match in place and keep every other
 * line, and save and load go through Latin-1 files with CR LF.
 */
#include "platform/inifile.h"
#include "support/tempenv.h"

#include <QFile>

#include <gtest/gtest.h>

using platform::IniFile;

namespace {

// Splits on LF alone, so a text without '\n' becomes a single line, and a trailing '\n' would add
// an empty last line.
IniFile fromText(const char *text)
{
    IniFile ini;
    ini.setLines(QString::fromLatin1(text).split(u'\n'));
    return ini;
}

// One row of the read table; name becomes the test's name, so it must be unique and made of
// letters, digits or underscores.
struct ReadCase
{
    const char *name;
    const char *file;
    const char *section;
    const char *key;
    const char *expected; // nullptr: missing, the default comes back
};

// A value that no row's file holds, so getting it back shows that readString fell back to its
// default.
const char kDefault[] = "<default>";

class IniReadRules : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(IniReadRules, ReadsAsTheProfileFunctionsDo)
{
    const ReadCase &c = GetParam();
    const IniFile ini = fromText(c.file);
    const QString value = ini.readString(QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                                         QString::fromLatin1(kDefault));
    EXPECT_EQ(value, QString::fromLatin1(c.expected ? c.expected : kDefault));
    // A row counts as missing exactly when expected is null; for emptyValueIsNotMissing, "K="
    // reads as "" and valueExists is still true.
    EXPECT_EQ(ini.valueExists(QString::fromLatin1(c.section), QString::fromLatin1(c.key)), c.expected != nullptr);
}

// In the rows, a value loses one pair of like quotes only: ""v"" reads as "v", while "v' and a
// lone " stay as written. A line starting with ';' holds no key, a line without '=' is passed
// over, and "[S" and "[S] trailing" still open section S. Keys before the first header belong to
// no section, and a later header of the same name adds nothing to the first.
INSTANTIATE_TEST_SUITE_P(
    Table, IniReadRules,
    ::testing::Values(
        ReadCase{"plain", "[S]\nK=v", "S", "K", "v"},
        ReadCase{"sectionCase", "[Site Config]\nK=v", "SITE config", "K", "v"},
        ReadCase{"keyCase", "[S]\nDay Mode Time=07:30", "S", "day mode TIME", "07:30"},
        ReadCase{"blanksAroundEverything", "  [ S ]  \n  K  =  v w  \t", "S", "K", "v w"},
        ReadCase{"firstKeyWins", "[S]\nK=1\nk=2", "S", "K", "1"},
        ReadCase{"firstSectionWins", "[S]\nA=1\n[s]\nA=2\nB=3", "S", "A", "1"},
        ReadCase{"laterDuplicateSectionUnseen", "[S]\nA=1\n[s]\nB=3", "S", "B", nullptr},
        ReadCase{"emptyValueIsNotMissing", "[S]\nK=", "S", "K", ""},
        ReadCase{"missingKey", "[S]\nK=v", "S", "L", nullptr},
        ReadCase{"missingSection", "[S]\nK=v", "T", "K", nullptr},
        ReadCase{"keyOfAnotherSection", "[S]\n[T]\nK=v", "S", "K", nullptr},
        ReadCase{"beforeAnySection", "K=v\n[S]", "S", "K", nullptr},
        ReadCase{"doubleQuotes", "[S]\nK=\" v \"", "S", "K", " v "},
        ReadCase{"singleQuotes", "[S]\nK='v'", "S", "K", "v"},
        ReadCase{"unmatchedQuotes", "[S]\nK=\"v'", "S", "K", "\"v'"},
        ReadCase{"oneQuoteAlone", "[S]\nK=\"", "S", "K", "\""},
        ReadCase{"onlyOnePairGoes", "[S]\nK=\"\"v\"\"", "S", "K", "\"v\""},
        ReadCase{"equalsInValue", "[S]\nK=a=b", "S", "K", "a=b"},
        ReadCase{"commentLine", "[S]\n;K=v", "S", ";K", nullptr},
        ReadCase{"lineWithoutEquals", "[S]\nK\nK=v", "S", "K", "v"},
        ReadCase{"headerWithoutClose", "[S\nK=v", "S", "K", "v"},
        ReadCase{"textAfterHeader", "[S] trailing\nK=v", "S", "K", "v"}),
    [](const ::testing::TestParamInfo<ReadCase> &param) { return std::string(param.param.name); });

// readInteger takes decimal, '$' or '0x' hex and blanks around the digits; anything that does not
// parse whole, is empty or is missing gives the default.
TEST(IniFile, IntegersAndBooleansFallBackToTheirDefault)
{
    const IniFile ini = fromText("[S]\nDec=-42\nHex=$1F\nHex2=0x10\nAll=$FFFFFFFF\nBad=12a\nEmpty=\n"
                                 "Big=4294967296\nOne=1\nTwo=2\nZero=0\nSpaced=  7  ");
    const QString s = QStringLiteral("S");
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Dec"), 5), -42);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Hex"), 5), 31);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Hex2"), 5), 16);
    // $FFFFFFFF fills 32 bits and comes back as -1.
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("All"), 5), -1);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Bad"), 5), 5);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Empty"), 5), 5);
    // 4294967296 is 2^32, one past what 32 bits hold, so the default 5 comes back rather than a
    // wrapped 0.
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Big"), 5), 5);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Missing"), 5), 5);
    EXPECT_EQ(ini.readInteger(s, QStringLiteral("Spaced"), 5), 7);
    EXPECT_TRUE(ini.readBool(s, QStringLiteral("One"), false));
    // Any nonzero number reads as true, not only 1.
    EXPECT_TRUE(ini.readBool(s, QStringLiteral("Two"), false));
    EXPECT_FALSE(ini.readBool(s, QStringLiteral("Zero"), true));
    // "12a" is no number, so readBool returns its default true instead of false.
    EXPECT_TRUE(ini.readBool(s, QStringLiteral("Bad"), true));
    EXPECT_FALSE(ini.readBool(s, QStringLiteral("Missing"), false));
}

// Writes must find sections and keys without regard to case and leave comments, stray lines and
// blank lines where they are.
TEST(IniFile, WritesInPlaceKeepingEveryOtherLine)
{
    IniFile ini = fromText("; kept comment\n[A]\nx=1\nY = old ; not a comment\nstray line\n\n[b]\nz=3");
    // The whole line "Y = old ; not a comment" is replaced, so text after ';' counts as value, and
    // the new line takes the key's case as written: "y=new".
    ini.writeString(QStringLiteral("a"), QStringLiteral("y"), QStringLiteral("new"));
    // A new key goes after the section's last non-blank line, "stray line", ahead of the blank
    // line that parts [A] from [b].
    ini.writeInteger(QStringLiteral("A"), QStringLiteral("w"), 7);
    // [b] is the last section, so its new key lands at the file's end; true is written as 1.
    ini.writeBool(QStringLiteral("B"), QStringLiteral("flag"), true);
    // A missing section is appended as a blank line, the header and the key.
    ini.writeString(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("v"));
    const QStringList expected = {QStringLiteral("; kept comment"), QStringLiteral("[A]"), QStringLiteral("x=1"),
                                  QStringLiteral("y=new"), QStringLiteral("stray line"), QStringLiteral("w=7"),
                                  QString(), QStringLiteral("[b]"), QStringLiteral("z=3"),
                                  QStringLiteral("flag=1"), QString(), QStringLiteral("[C]"),
                                  QStringLiteral("k=v")};
    EXPECT_EQ(ini.lines(), expected);
    EXPECT_EQ(ini.readInteger(QStringLiteral("a"), QStringLiteral("W"), 0), 7);
    // lineNumber counts from 1: "w=7" is the sixth line, "k=v" the thirteenth, and 0 means not
    // found.
    EXPECT_EQ(ini.lineNumber(QStringLiteral("A"), QStringLiteral("W")), 6);
    EXPECT_EQ(ini.lineNumber(QStringLiteral("c"), QStringLiteral("K")), 13);
    EXPECT_EQ(ini.lineNumber(QStringLiteral("c"), QStringLiteral("missing")), 0);
    EXPECT_EQ(ini.readString(QStringLiteral("b"), QStringLiteral("Z"), QString()), QStringLiteral("3"));
}

// A damaged or hostile file may put any number of sections before the ones a reader wants;
// finding a key must not scan them all each time.
TEST(IniFile, ManySectionsBeforeTheRealOnesKeepLookupsFastAndTheFirstMatchWinning)
{
    // There are 200000 headers ahead of the real sections; index kJunk holds [Site Config], and
    // its Name is line kJunk + 2, counting from 1.
    constexpr int kJunk = 200000;
    QStringList lines;
    lines.reserve(kJunk + 16);
    for (int i = 0; i < kJunk; ++i)
        lines << QStringLiteral("[Junk %1]").arg(i);
    lines << QStringLiteral("[Site Config]") << QStringLiteral("Name=first") << QString()
          << QStringLiteral("[junk 7]") << QStringLiteral("Name=not the first junk 7")
          << QStringLiteral(" [ SITE CONFIG ] ") << QStringLiteral("Name=second") << QStringLiteral("Other=2");
    IniFile ini;
    ini.setLines(lines);

    // As many lookups as an import makes, each its own section and key; how fast they are is
    // the legacy-file benchmark's business (an import behind 700,000 sections).
    for (int i = 0; i < 5000; ++i) {
        // There are three lookups per round, 15000 in all; if each walked all 200000 sections,
        // that would be three billion comparisons.
        ASSERT_EQ(ini.readString(QStringLiteral("site config"), QStringLiteral("NAME"), QString()), "first");
        // Junk sections hold no keys, so each of these lookups reports missing.
        ASSERT_FALSE(ini.valueExists(QStringLiteral("Junk %1").arg(i), QStringLiteral("Name")));
        ASSERT_EQ(ini.lineNumber(QStringLiteral("Site Config"), QStringLiteral("Name")), kJunk + 2);
    }
    // Only the first [Junk 7] counts, so the later [junk 7] holding Name is never seen; the same
    // goes for Other in the second Site Config.
    EXPECT_FALSE(ini.valueExists(QStringLiteral("Junk 7"), QStringLiteral("Name")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("Site Config"), QStringLiteral("Other")));

    // Writes land in the first match, in place; a new section goes at the end and is found.
    ini.writeString(QStringLiteral("SITE CONFIG"), QStringLiteral("name"), QStringLiteral("changed"));
    ini.writeInteger(QStringLiteral("Junk 3"), QStringLiteral("K"), 3);
    ini.writeInteger(QStringLiteral("New"), QStringLiteral("K"), 4);
    EXPECT_EQ(ini.readString(QStringLiteral("Site Config"), QStringLiteral("Name"), QString()), "changed");
    EXPECT_EQ(ini.lineNumber(QStringLiteral("Site Config"), QStringLiteral("Name")), kJunk + 3);
    EXPECT_EQ(ini.lineNumber(QStringLiteral("junk 3"), QStringLiteral("k")), 5);
    EXPECT_EQ(ini.readInteger(QStringLiteral("new"), QStringLiteral("k"), 0), 4);
    const QStringList written = ini.lines();
    // Four more lines: K=3 in [Junk 3], then a blank line, [New] and K=4 at the end.
    EXPECT_EQ(written.size(), lines.size() + 4);
    // Index kJunk + 2 counts from 0 and includes the inserted line; the rewritten line takes the
    // key's case as written.
    EXPECT_EQ(written.mid(kJunk + 2, 4), QStringList({"name=changed", "", "[junk 7]", "Name=not the first junk 7"}));
    EXPECT_EQ(written.mid(written.size() - 3), QStringList({"", "[New]", "K=4"}));
}

// Each value must read back exactly, including leading or trailing blanks, quotes, a lone quote,
// '=' and ';' and a non-ASCII letter; an empty value must not bring back the default "?".
TEST(IniFile, WrittenValuesReadBackUnchanged)
{
    const QStringList values = {QString(), QStringLiteral("plain"), QStringLiteral(" lead"), QStringLiteral("trail "),
                                QStringLiteral("\"quoted\""), QStringLiteral("'x'"), QStringLiteral("\""),
                                QStringLiteral("a=b;c"), QStringLiteral("caf\u00e9")};
    IniFile ini;
    for (int i = 0; i < values.size(); ++i)
        ini.writeString(QStringLiteral("S"), QStringLiteral("K%1").arg(i), values[i]);
    // A fresh IniFile parsed from lines() shows that the written text itself carries the values.
    IniFile reread;
    reread.setLines(ini.lines());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(reread.readString(QStringLiteral("S"), QStringLiteral("K%1").arg(i), QStringLiteral("?")), values[i]);
}

TEST(IniFile, LineBreaksInAValueCannotAddKeysOrSections)
{
    IniFile ini;
    // Each CR and each LF becomes a blank, so "a\r\n[Evil]\nK=1" reads back as "a", two blanks,
    // "[Evil]", one blank and "K=1", all on the one key line.
    ini.writeString(QStringLiteral("S"), QStringLiteral("Name"), QStringLiteral("a\r\n[Evil]\nK=1"));
    // Only "[S]" and the key line exist.
    EXPECT_EQ(ini.lines().size(), 2);
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("Evil")));
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("Name"), QString()), QStringLiteral("a  [Evil] K=1"));
}

TEST(IniFile, FilesAreLatin1WithCrLfAndAnUnreadableFileReadsEmpty)
{
    testing_support::TempFolder folder;
    IniFile ini;
    // é has a Latin-1 code, 0xE9; the euro sign has none and is saved as '?'.
    ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("\u00e9\u20ac"));
    QString error;
    ASSERT_TRUE(ini.save(folder.file(QStringLiteral("a.ini")), &error)) << error.toStdString();
    QFile file(folder.file(QStringLiteral("a.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every line ends with CR LF, the last one too.
    EXPECT_EQ(file.readAll(), QByteArray("[S]\r\nK=\xe9?\r\n"));

    IniFile reread;
    ASSERT_TRUE(reread.load(folder.file(QStringLiteral("a.ini"))));
    EXPECT_EQ(reread.readString(QStringLiteral("s"), QStringLiteral("k"), QString()), QStringLiteral("\u00e9?"));

    // A failed load reports a message and leaves reread with no lines, though it held the loaded
    // file before.
    EXPECT_FALSE(reread.load(folder.file(QStringLiteral("missing.ini")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(reread.lines().isEmpty());
    // A path whose folders do not exist makes save fail.
    EXPECT_FALSE(ini.save(folder.file(QStringLiteral("no/such/folder/a.ini")), &error));
}

} // namespace
