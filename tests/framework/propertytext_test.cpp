// Writing a property tree as text and reading it back.

#include "propertytree.h"

#include "framework/textrules.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

// A block that also writes its size, as the arrays do.
class tSizedBlock : public tPexCompoundProperty
{
public:
    using tPexCompoundProperty::tPexCompoundProperty;
    void SaveOthers(QStringList &pSaveFile, int pIndent) override
    {
        tPexCompoundProperty::SaveOthers(pSaveFile, pIndent);
        SaveMaxLine(pSaveFile, pIndent);
    }
};

// The tree a site-like file is read into: every name the file may use exists beforehand.
struct Site
{
    tPropertyPtr<tTestRoot> root = NewRootProperty<tTestRoot>("Site", nullptr);
    tPexSimpleProperty *name = NewProperty<tPexSimpleProperty>("Name", root.get());
    tPexSimpleProperty *item = NewProperty<tPexSimpleProperty>("Item", "Cancel (Esc)", root.get());
    tPexSimpleProperty *empty = NewProperty<tPexSimpleProperty>("Empty", root.get());
    tPexSimpleProperty *note = NewProperty<tPexSimpleProperty>("Note", root.get());
    tSizedBlock *zones = NewProperty<tSizedBlock>("Zones", root.get());
    tPexCompoundProperty *zone0 = NewProperty<tPexCompoundProperty>("Zone", "0", zones);
    tPexSimpleProperty *text0 = NewProperty<tPexSimpleProperty>("Text", zone0);
    tPexCompoundProperty *zone1 = NewProperty<tPexCompoundProperty>("Zone", "1", zones);
    tPexSimpleProperty *text1 = NewProperty<tPexSimpleProperty>("Text", zone1);
    tPexSimpleProperty *hidden = NewProperty<tPexSimpleProperty>("Hidden", root.get());

    Site() { hidden->SetSaveWithFile(false); }

    void Fill()
    {
        name->SetValue("Ward 3");
        item->SetValue("x");
        note->SetValue("v");
        note->SetComment("why");
        zones->SetMax(1);
        zones->SetActiveChild(1);
        text0->SetValue("A");
        zone1->SetValue("z1");
        text1->SetValue("B");
        hidden->SetValue("never written");
    }
};

const QStringList kGolden = {
    "Object Site",
    "  Name = Ward 3",
    "  Item( Cancel (Esc) ) = x",
    "  Empty = ",
    "  Note = v// why",
    "  Object Zones",
    "    Active Child = 1",
    "    Max = 1",
    "    Object Zone( 0 )",
    "      Text = A",
    "    End Object",
    "    Object Zone( 1 ) = z1",
    "      Text = B",
    "    End Object",
    "  End Object",
    "End Object",
};

QStringList ErrorTexts(const tErrorList &errors)
{
    QStringList texts;
    for (int i = 0; i < errors.Count(); ++i) {
        const tError *e = errors.Error(i);
        texts << QStringLiteral("%1 %2 %3").arg(e->ErrorLine()).arg(int(e->Severity())).arg(e->ErrorText());
    }
    return texts;
}

} // namespace

TEST(PropertyText, WritesTheGoldenTextAndMarksClean)
{
    Site site;
    site.Fill();
    ASSERT_TRUE(site.text1->IsDirty());
    EXPECT_EQ(site.root->SaveLines(), kGolden);
    EXPECT_FALSE(site.root->IsDirty());
    EXPECT_FALSE(site.text1->IsDirty());
    EXPECT_FALSE(site.zones->Children()->IsDirty());

    QStringList shortForm;
    site.zone0->Save(shortForm, true, 2);
    EXPECT_EQ(shortForm, QStringList({"  Zone( 0 )", "    Text = A", "  End Object"}));
}

TEST(PropertyText, RoundTripIsIdenticalAndRecordsNothing)
{
    Site written;
    written.Fill();
    const QStringList text = written.root->SaveLines();

    Site read;
    int actions = 0;
    read.root->OnUndoableAction = [&](tPexBaseProperty *, tPexFileUndoAction, const QString &) { ++actions; };
    tErrorList errors;
    EXPECT_TRUE(read.root->LoadLines(text, &errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(read.root->IsDirty());
    EXPECT_EQ(read.zones->ActiveChild(), 1);
    EXPECT_EQ(read.zone1->Value(), "z1");
    // A line's comment is not stored in the property it names.
    EXPECT_EQ(read.note->Comment(), "");
    read.note->SetComment("why");
    read.zones->SetMax(1); // a plain compound does not read its size
    EXPECT_EQ(read.root->SaveLines(), text);
}

TEST(PropertyText, UnexpectedChildIsReportedOnceSkippedAndNotWrittenBack)
{
    Site site;
    const QStringList text = {
        "Object Site",                // 0
        "  NAME = n",                 // 1: letter case does not matter
        "  Object Extra",             // 2
        "    Inner = 1",              // 3
        "    Object Nested",          // 4
        "      Object Deeper",        // 5
        "      End Object",           // 6
        "    End Object",             // 7
        "  End Object",               // 8
        "  Bogus( 7 ) = b",           // 9
        "",                           // 10
        "  Object Zones",             // 11
        "    Max = 5",                // 12: read by arrays, ignored here
        "    Active Child = 0",       // 13
        "    Item( a<b ) = 1",        // 14
        "  End Object",               // 15
        "End Object",                 // 16
        "after the end is ignored",   // 17
    };
    tErrorList errors;
    EXPECT_FALSE(site.root->LoadLines(text, &errors));
    EXPECT_EQ(ErrorTexts(errors), QStringList({
                                      "3 0 Unexpected \"Object Extra\"",
                                      "10 0 Unexpected \"Bogus( 7 )\"",
                                      "14 0 Syntax error",
                                  }));
    EXPECT_EQ(site.name->Value(), "n");
    EXPECT_EQ(site.zones->ActiveChild(), 0);
    EXPECT_EQ(site.zones->Max(), 0);

    // The skipped block and the stray line stay in the tree but are never written.
    EXPECT_EQ(ChildNames(site.root.get()), "Name Item Empty Note Zones Hidden Extra Bogus");
    const QStringList saved = site.root->SaveLines();
    EXPECT_TRUE(saved.filter("Extra").isEmpty());
    EXPECT_TRUE(saved.filter("Bogus").isEmpty());
    EXPECT_TRUE(saved.filter("Inner").isEmpty());
}

TEST(PropertyText, AnUnexpectedLineIsQuotedCutToAReadableLength)
{
    // A line without end in a damaged file can be megabytes long.
    const QString start(MessageQuoteLength - 3, u'n');
    Site site;
    tErrorList errors;
    site.root->LoadLines({"Object Site", start + "( 12345 ) = " + QString(1 << 20, u'v'), "End Object"}, &errors);
    site.root->LoadLines({"Object Site", start + QString(1 << 20, u'n'), "End Object"}, &errors);
    EXPECT_EQ(ErrorTexts(errors), QStringList({"2 0 Unexpected \"" + start + "( 1...\"",
                                               "2 0 Unexpected \"" + start + "nnn...\""}));
}

TEST(PropertyText, CutFileReportsEveryOpenBlock)
{
    struct Case
    {
        QStringList text;
        int reports;
    };
    const Case cases[] = {
        {{"Object Site", "  Object Zones", "    Object Zone( 0 )", "      Text = A"}, 3},
        {{"Object Site", "  Object Zones", "    Object Zone( 0 )"}, 3}, // ends inside a header scan
        {{"Object Site", "  Object Zones"}, 2},
        {{"Object Site", "  Object Unknown", "    Object Inside"}, 2}, // inside a skipped block
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.join('|').toStdString());
        Site site;
        tErrorList errors;
        EXPECT_FALSE(site.root->LoadLines(c.text, &errors));
        const QString eof = QStringLiteral("%1 1 Unexpected end of file").arg(c.text.size());
        EXPECT_EQ(ErrorTexts(errors).filter(eof).size(), c.reports);
        EXPECT_EQ(errors.ErrorCount(), c.reports);
    }
}

TEST(PropertyText, UnknownLinesOfAnOpenBlockAreCreatedByKeyword)
{
    // A block whose owner creates some children itself and lets the list create the others.
    class tOpenBlock : public tPexCompoundProperty
    {
    public:
        using tPexCompoundProperty::tPexCompoundProperty;
        bool ChildMustExist() const override { return false; }
        tPexBaseProperty *CreateChild(const QString &pName, const QString &, const QString &, const QString &pComment,
                                      tErrorList *, int, int) override
        {
            if (pName != "Own")
                return nullptr;
            auto *own = NewProperty<tPexSimpleProperty>(pName, this);
            own->SetComment(pComment);
            return own;
        }
    };
    auto root = NewRootProperty<tTestRoot>("Root", nullptr);
    auto *open = NewProperty<tOpenBlock>("Open", root.get());
    const QStringList text = {
        "Object Root",     "  Object Open", "    object New  ", "      Plain( 2 ) = v", "    End Object",
        "    Own = o// c", "    Line = l",  "  End Object",     "End Object",
    };
    tErrorList errors;
    // A problem inside a nested block is reported but leaves the answer alone.
    EXPECT_TRUE(root->LoadLines(text, &errors));
    EXPECT_EQ(ErrorTexts(errors), QStringList({"4 0 Unexpected \"Plain( 2 )\""}));
    EXPECT_EQ(ChildNames(open), "New Own Line");
    auto *created = dynamic_cast<tPexCompoundProperty *>(open->Entry(0));
    ASSERT_NE(created, nullptr);
    // Inside the new compound nothing is known: its line is unexpected there.
    EXPECT_EQ(ChildNames(created), "Plain");
    EXPECT_EQ(created->Entry(0)->Index(), "2");
    EXPECT_EQ(static_cast<tPexSimpleProperty *>(open->Entry(1))->Comment(), "c");
    EXPECT_EQ(open->Entry(2)->Value(), "l");
}

TEST(PropertyText, BlocksNestedTooDeeplyAreSkippedOnTheirLine)
{
    // Deep enough to run the reader out of stack, were every level read. An array takes any
    // block it does not know, so each level is read into a new one.
    constexpr int Depth = 20000;
    class tOpenBlock : public tPexCompoundProperty
    {
    public:
        using tPexCompoundProperty::tPexCompoundProperty;
        bool ChildMustExist() const override { return false; }
    };
    auto root = NewRootProperty<tTestRoot>("Root", nullptr);
    auto *open = NewProperty<tOpenBlock>("Open", root.get());
    QStringList text{"Object Root", "  Object Open"};
    for (int i = 0; i < Depth; ++i)
        text << "ObjectArray Level";
    for (int i = 0; i < Depth; ++i)
        text << "End ObjectArray";
    text << "    After = read" << "  End Object" << "End Object";

    tErrorList errors;
    EXPECT_TRUE(root->LoadLines(text, &errors));
    // "Root" is the first level and "Open" the second, so the Level block on line n is the
    // (n + 1)th: the first one past the limit starts on line MaxBlockNesting.
    // Beside it, each array read tells that its size came from its items.
    EXPECT_EQ(ErrorTexts(errors).filter("nested"),
              QStringList({QStringLiteral("%1 1 Blocks nested more than %2 deep are skipped: \"ObjectArray Level\"")
                               .arg(MaxBlockNesting)
                               .arg(MaxBlockNesting)}));
    int levels = 0;
    for (tPexCompoundProperty *block = open; block->Count() > 0;
         block = dynamic_cast<tPexCompoundProperty *>(block->Entry(0)))
        ++levels;
    EXPECT_EQ(levels, MaxBlockNesting - 2);
    EXPECT_EQ(open->Entry(1)->PropertyName(), "After");
    EXPECT_EQ(open->Entry(1)->Value(), "read");
}
