/*
 * Checks tErrorList in four parts. It covers the location prefix of DetailedErrorText and
 * translation of the word "Line", then the Add overloads with their severities and counters. It
 * also checks the list of distinct error objects, and Assign and LocateError working against a
 * tErrorMemo. FakeMemo implements that interface by recording visibility, lines and selection.
 */
#include "framework/errorlist.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

TEST(ErrorList, DetailedErrorTextPadsTheLocationTo18)
{
    struct Case { int line; int pos; const char *expected; };
    const Case cases[] = {
        {0, 0, "Syntax error"},
        {12, 0, "Line 12:           Syntax error"},
        {0, 7, "7:                 Syntax error"},
        {3, 7, "Line 3, 7:         Syntax error"},
        {12345678, 89, "Line 12345678, 89: Syntax error"},    // 17 characters: one blank
        {123456789, 89, "Line 123456789, 89:Syntax error"},   // exactly 18: no blank
        {123456789, 123, "Line 123456789, 123:Syntax error"}, // longer: no blank
    };
    // Each case appends to the same list and checks only the newest entry.
    tErrorList list;
    for (const Case &c : cases) {
        list.Add(c.line, c.pos, QStringLiteral("Syntax error"), nullptr);
        EXPECT_EQ(list.GetError(list.Count() - 1)->DetailedErrorText(), QString::fromLatin1(c.expected))
            << c.line << "," << c.pos;
    }
}

TEST(ErrorList, TranslatesTheWordLine)
{
    tErrorList list;
    // OnTranslate is applied only to the word "Line", and the padding is measured on the
    // translated text. "Zeile 2:" is 8 characters, so 11 blanks reach 19.
    list.OnTranslate = [](const QString &t) { return t == QStringLiteral("Line") ? QStringLiteral("Zeile") : t; };
    list.Add(2, QStringLiteral("x"), nullptr);
    EXPECT_EQ(list.Error(0)->DetailedErrorText(), QStringLiteral("Zeile 2:") + QString(11, u' ') + u'x');
}

TEST(ErrorList, OverloadsCountsAndClear)
{
    tErrorList list;
    int object = 0;
    // The overloads without a severity add es_Default, and those without a position leave it at 0.
    // The counters split the five entries by severity, two of them default.
    list.Add(1, 4, QStringLiteral("a"), nullptr);
    list.Add(es_Error, 2, QStringLiteral("b"), &object);
    list.Add(es_Warning, 3, 5, QStringLiteral("c"), nullptr);
    list.Add(es_Hint, 4, QStringLiteral("d"), &object);
    list.Add(5, QStringLiteral("e"), nullptr);

    EXPECT_EQ(list.DefaultCount(), 2);
    EXPECT_EQ(list.ErrorCount(), 1);
    EXPECT_EQ(list.WarningCount(), 1);
    EXPECT_EQ(list.HintCount(), 1);
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list.Error(0)->ErrorPos(), 4);
    EXPECT_EQ(list.Error(0)->Severity(), es_Default);
    EXPECT_EQ(list.Error(1)->ErrorPos(), 0);
    EXPECT_EQ(list.Error(1)->Severity(), es_Error);
    EXPECT_EQ(list.Error(1)->ErrorObject(), &object);
    EXPECT_EQ(list.Error(2)->ErrorLine(), 3);
    EXPECT_EQ(list.Error(2)->ErrorPos(), 5);
    EXPECT_EQ(list.Error(3)->ErrorText(), QStringLiteral("d"));
    EXPECT_EQ(list.Error(4)->ErrorList(), &list);
    // The object passed twice is held once.
    EXPECT_EQ(list.ErrorObjects().Count(), 1);

    // GetError throws for any index outside 0 to Count() - 1.
    EXPECT_THROW(list.GetError(5), platform::Error);
    EXPECT_THROW(list.GetError(-1), platform::Error);

    // Clear empties the list and resets every severity counter to zero.
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.DefaultCount() + list.ErrorCount() + list.WarningCount() + list.HintCount(), 0);
}

TEST(ErrorList, ErrorObjectsAreDistinct)
{
    tErrorObjects objects;
    int a = 0, b = 0;
    QList<const void *> added;
    objects.OnNewAdd = [&](const void *sender) { added.append(sender); };
    // Add returns the index of the object, and for a duplicate that is the index already held.
    // OnNewAdd fires only for a pointer not yet in the list.
    EXPECT_EQ(objects.Add(&a), 0);
    EXPECT_EQ(objects.Add(&b), 1);
    EXPECT_EQ(objects.Add(&a), 0);
    EXPECT_EQ(added, (QList<const void *>{&a, &b}));
}

namespace {

struct FakeMemo : tErrorMemo
{
    bool visible = true;
    QStringList lines{"untouched"};
    int selStart = -1, selLength = -1;
    void SetVisible(bool v) override { visible = v; }
    QStringList Lines() const override { return lines; }
    void SetLines(const QStringList &l) override { lines = l; }
    void Select(int s, int l) override { selStart = s; selLength = l; }
};

} // namespace

TEST(ErrorList, AssignToStringsAndMemo)
{
    tErrorList list;
    FakeMemo memo;
    memo.visible = true;
    // With no errors, Assign hides the memo and leaves its lines as they were.
    list.Assign(memo);
    EXPECT_FALSE(memo.visible);
    EXPECT_EQ(memo.lines, QStringList{"untouched"});

    list.Add(1, QStringLiteral("first"), nullptr);
    list.Add(0, QStringLiteral("second"), nullptr);
    QStringList strings{"old"};
    QList<tError *> objects;
    // Assign replaces the old strings with one DetailedErrorText per error. It also fills the
    // optional list with the matching tError pointers in the same order.
    list.Assign(strings, &objects);
    EXPECT_EQ(strings, QStringList({QStringLiteral("Line 1:") + QString(12, u' ') + "first", "second"}));
    EXPECT_EQ(objects, (QList<tError *>{list.Error(0), list.Error(1)}));

    // With errors present, the memo is shown and receives the same lines.
    list.Assign(memo);
    EXPECT_TRUE(memo.visible);
    EXPECT_EQ(memo.lines, strings);
}

TEST(ErrorList, LocateErrorSelectsLineOrPosition)
{
    tErrorList list;
    list.Add(1, QStringLiteral("whole line"), nullptr);
    list.Add(2, 3, QStringLiteral("at position"), nullptr);
    FakeMemo memo;
    memo.lines = {"abc", "defgh", "ijklmn"};

    // Error line n selects memo line n, with offsets counted across lines plus one separator each.
    // "defgh" starts at 3 + 1 = 4, and with no position all 5 characters are selected. The next
    // line starts at 4 + 5 + 1 = 10, and position 3 puts an empty selection at 13.
    list.LocateError(memo, 0);
    EXPECT_EQ(memo.selStart, 4);
    EXPECT_EQ(memo.selLength, 5);
    list.LocateError(memo, 1);
    EXPECT_EQ(memo.selStart, 10 + 3);
    EXPECT_EQ(memo.selLength, 0);
}
