/*
 * Checks the text format's line parser against a table of lines, then covers the resetting of
 * parts, blank characters, a long run of "=" inside an index, the operator texts and the ASCII
 * text rules. For each row, SplitLine runs on the trimmed line and must give the row's operator.
 * ParseLine runs on the raw line and must give the row's answer. The name, index, value and
 * comment are compared only when ParseLine accepts the line. The same four output strings are
 * reused from row to row, so each accepted row also shows that ParseLine rewrites every part.
 */
#include "framework/textformat.h"
#include "framework/textrules.h"

#include <gtest/gtest.h>


namespace {

// One row of the parse table. The operator column is checked on every row, including rows
// ParseLine refuses. For example, "Item( a ) =< 5" is refused, yet SplitLine still reports
// loAtMost.
struct LineCase
{
    const char *line;
    bool ok;             // ParseLine's answer
    tLineOperator op;    // SplitLine's answer on the trimmed line
    const char *name;    // ParseLine's parts; not checked when ok is false
    const char *index;
    const char *value;
    const char *comment;
};

// Traced examples: "Name = a//b" splits at the first "=", so the value is "a" and the comment is
// "b". A "//" starts a comment even with no blank before it. "Zone>5// c" has no index, so its
// relation joins the name, rebuilt with one blank on each side as "Zone > 5". A relation after an
// index, as in "Item( 1 ) > 5", is refused by ParseLine.
const LineCase kLines[] = {
    // values
    {"Name = a = b", true, loEquals, "Name", "", "a = b", ""},
    {"Name =value", true, loEquals, "Name", "", "value", ""},
    {"  Long  Name  =   a  b  c   ", true, loEquals, "Long  Name", "", "a  b  c", ""},
    {"Name =", true, loEquals, "Name", "", "", ""},
    {"Name = a/b", true, loEquals, "Name", "", "a/b", ""},
    {"Name = a//b", true, loEquals, "Name", "", "a", "b"},
    {"Name = v// note", true, loEquals, "Name", "", "v", "note"},
    {"Name = v //  two blanks", true, loEquals, "Name", "", "v", " two blanks"},
    {"Name", true, loNone, "Name", "", "", ""},
    {"End Object", true, loNone, "End Object", "", "", ""},
    {"Object Site = v", true, loEquals, "Object Site", "", "v", ""},
    {"Na/me = v", true, loEquals, "Na/me", "", "v", ""},
    // indexes
    {"Item( 3 ) = x", true, loEquals, "Item", "3", "x", ""},
    {"Item( Cancel (Esc) ) = x", true, loEquals, "Item", "Cancel (Esc)", "x", ""},
    {"Item( (a) ) ) = v", true, loEquals, "Item", "(a)", "v", ""},
    {"Item( a=b ) = x", true, loEquals, "Item", "a=b", "x", ""},
    {"Item( a=b", false, loUnbalanced, nullptr, nullptr, nullptr, nullptr},
    {"Item( a<b ) = x", false, loUnbalanced, nullptr, nullptr, nullptr, nullptr},
    {"Item( a>b ) = x", false, loUnbalanced, nullptr, nullptr, nullptr, nullptr},
    {"Item( a / b ) = c", true, loEquals, "Item", "a / b", "c", ""},
    // the closing parenthesis drops out; what follows it still joins the index
    {"Item( a ) b = v", true, loEquals, "Item", "a  b", "v", ""},
    {"Item( x ) ) y z // c", true, loNone, "Item", "x   y z", "", "c"},
    {"Item( a )/b = c", false, loUnbalanced, nullptr, nullptr, nullptr, nullptr},
    {"Name(   ", false, loUnbalanced, nullptr, nullptr, nullptr, nullptr},
    {"Item( abc", true, loNone, "Item", "abc", "", ""},
    {"Item( abc ) // note", true, loNone, "Item", "abc", "", "note"},
    {"Item( abc // note", true, loNone, "Item", "abc", "", "note"},
    {"Item( a ) =< 5", false, loAtMost, nullptr, nullptr, nullptr, nullptr},
    // relations without index become the name
    {"Zone > 5", true, loGreater, "Zone > 5", "", "", ""},
    {"Zone>5// c", true, loGreater, "Zone > 5", "", "", "c"},
    {"Zone < 5", true, loLess, "Zone < 5", "", "", ""},
    {"Zone<5 // c", true, loLess, "Zone < 5", "", "", "c"},
    {"Zone >= 5", true, loAtLeast, "Zone >= 5", "", "", ""},
    {"Zone=>5 // c", true, loAtLeast, "Zone >= 5", "", "", "c"},
    {"Zone <= 5", true, loAtMost, "Zone <= 5", "", "", ""},
    {"Zone=<5 // c", true, loAtMost, "Zone <= 5", "", "", "c"},
    {"Zone <> 5", true, loNotEqual, "Zone <> 5", "", "", ""},
    {"Zone >< 5 // c", true, loNotEqual, "Zone <> 5", "", "", "c"},
    {"Zone >> 5", true, loGreater, "Zone >> 5", "", "", ""},
    {"Zone >> 5 // c", true, loGreater, "Zone > > 5", "", "", "c"},
    {"Item( 1 ) > 5", false, loGreater, nullptr, nullptr, nullptr, nullptr},
    {"Item( 1 ) < 5 // c", false, loLess, nullptr, nullptr, nullptr, nullptr},
    {"Item( 1 ) >= 5", false, loAtLeast, nullptr, nullptr, nullptr, nullptr},
    {"Item( 1 ) <> 5", false, loNotEqual, nullptr, nullptr, nullptr, nullptr},
    // comments
    {"// text", true, loNone, "", "", "", "text"},
    {"//  text", true, loNone, "", "", "", " text"},
    {"//text", true, loNone, "", "", "", "text"},
    {"//", true, loNone, "", "", "", ""},
    // tabs are ordinary characters inside a line and trimmed at its ends
    {"\tName\t=\tv\tw\t", true, loEquals, "Name\t", "", "\tv\tw", ""},
    {"Na\tme = v", true, loEquals, "Na\tme", "", "v", ""},
};

// The table holds only ASCII texts. Null fields belong only to refused rows, and the loop skips
// those rows before reading their parts, so a null pointer never reaches this function.
QString text(const char *s)
{
    return QString::fromLatin1(s);
}

} // namespace

// SplitLine gets TrimText of the line, so the operator column describes the trimmed text.
// ParseLine gets the raw line, so its rows also cover surrounding blanks and tabs.
TEST(TextFormat, ParseLineTable)
{
    for (const LineCase &c : kLines) {
        SCOPED_TRACE(c.line);
        QString name, index, value, comment;
        // EXPECT rather than ASSERT, so a wrong operator is reported and ParseLine is still
        // checked for the same row.
        EXPECT_EQ(SplitLine(TrimText(text(c.line)), name, index, value, comment), c.op);
        // ASSERT stops the loop at the first row whose answer differs, because the parts of a
        // wrongly refused or accepted line would only add noise.
        ASSERT_EQ(ParseLine(text(c.line), name, index, value, comment), c.ok);
        if (!c.ok)
            continue;
        EXPECT_EQ(name, text(c.name));
        EXPECT_EQ(index, text(c.index));
        EXPECT_EQ(value, text(c.value));
        EXPECT_EQ(comment, text(c.comment));
    }
}

// SplitLine empties all four outputs before it reads. An empty line leaves each of the "old"
// strings empty and gives loNone.
TEST(TextFormat, SplitLineStartsEveryPartEmpty)
{
    QString name = "old", index = "old", value = "old", comment = "old";
    EXPECT_EQ(SplitLine("", name, index, value, comment), loNone);
    EXPECT_TRUE(name.isEmpty() && index.isEmpty() && value.isEmpty() && comment.isEmpty());

    // Blanks are 7, 10, 13 and 32; a comment keeps everything after the first blank.
    EXPECT_EQ(SplitLine(QString("A\r\n= b\a c//\a x "), name, index, value, comment), loEquals);
    // The CR and LF after "A" are blanks, so they are trimmed from the end of the name.
    EXPECT_EQ(name, "A");
    // The text between "=" and "//" is " b\a c". Only its ends are trimmed, so the "\a" between
    // "b" and "c" stays in the value.
    EXPECT_EQ(value, "b\a c");
    EXPECT_EQ(comment, " x "); // only the first blank goes
}

TEST(TextFormat, EqualsInsideAnOpenIndexIsReadInLinearTime)
{
    // Each "=" of an open index asks whether a ")" follows; a crafted line must not stall a load
    // (quadratic, this line would hold the test past its time limit; the figure is benchmarked).
    const QString equals(400000, u'=');
    QString name, index, value, comment;
    // Once the index is closed by ")", all 400000 "=" belong to the index. The "=" after the ")"
    // then starts the value "1".
    EXPECT_EQ(SplitLine("A( " + equals + " ) = 1", name, index, value, comment), loEquals);
    EXPECT_EQ(index, equals);
    EXPECT_EQ(value, "1");
    // With no ")", the index never closes and the line is unbalanced, as in the "Item( a=b" row.
    // The scan must still cross the same 400000 characters only once.
    EXPECT_EQ(SplitLine("A( " + equals, name, index, value, comment), loUnbalanced);
}

// Each relation text is its operator with one blank on each side, and loEquals gives an empty
// text. This is how "Zone" + " > " + "5" rebuilds the name "Zone > 5" in the table.
TEST(TextFormat, RelationTexts)
{
    EXPECT_EQ(RelationText(loGreater), " > ");
    EXPECT_EQ(RelationText(loLess), " < ");
    EXPECT_EQ(RelationText(loAtLeast), " >= ");
    EXPECT_EQ(RelationText(loAtMost), " <= ");
    EXPECT_EQ(RelationText(loNotEqual), " <> ");
    EXPECT_EQ(RelationText(loEquals), "");
}

// SameText and StartsText ignore case, but only for ASCII letters. StartsText compares the prefix
// including its trailing blank, so "Object " does not match "ObjectList". TrimText removes codes
// up to 32 at both ends, including tab, 1, 31, CR and LF.
TEST(TextRules, AsciiCaseAndTrimming)
{
    EXPECT_TRUE(SameText("End Object", "END object"));
    EXPECT_FALSE(SameText(QString::fromUtf8("\xc3\xa9"), QString::fromUtf8("\xc3\x89"))); // only ASCII folds
    EXPECT_TRUE(StartsText("object ", "Object Site"));
    EXPECT_FALSE(StartsText("Object ", "ObjectList Site"));
    EXPECT_EQ(TrimText(QString("\t\x01 a b \x1f\r\n")), "a b");
    EXPECT_EQ(StrToInt(" -12 "), -12);
    // Text that is not a number makes StrToInt throw, and the message quotes the text. The
    // exception is caught here as a std::exception.
    try {
        StrToInt("1x");
        FAIL() << "no exception";
    } catch (const std::exception &e) {
        EXPECT_STREQ(e.what(), "'1x' is not a valid integer value");
    }
}
