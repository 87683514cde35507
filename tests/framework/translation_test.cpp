// The translation table: exact lookup, learning unknown texts, and its block in a file.

#include "propertytree.h"

#include "framework/translation.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

// Fixture: a root named "Cfg" holding a translation table named "Lumetra". The raw table pointer
// is used only while the root is alive.
struct Table
{
    tPropertyPtr<tTestRoot> root = NewRootProperty<tTestRoot>("Cfg", nullptr);
    TPexTranslation *table = NewProperty<TPexTranslation>("Lumetra", root.get());

    // Shows each entry as English=translation, with the English text taken from Index and the
    // translation from Value, in table order.
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < table->Count(); ++i)
            entries << table->Entry(i)->Index() + "=" + table->Entry(i)->Value();
        return entries;
    }
};

// Joins the errors as "line:text" separated by " | ". The result is empty when there are no
// errors, which is how a clean load is checked.
QString ErrorLines(const tErrorList &pErrors)
{
    QStringList lines;
    for (int i = 0; i < pErrors.Count(); ++i)
        lines << QString("%1:%2").arg(pErrors.Error(i)->ErrorLine()).arg(pErrors.Error(i)->ErrorText());
    return lines.join(" | ");
}

} // namespace

TEST(Translation, LookupIsExactAndLearnsEachUnknownTextOnce)
{
    Table t;
    t.table->Add("Cancel", "Abbrechen");
    t.table->Add("Yes", "");
    // Dirty is cleared here, so the lookups below show that finding known texts does not mark the
    // tree.
    t.root->SetIsDirty(false);

    EXPECT_EQ(t.table->Translate("Cancel"), "Abbrechen");
    // "Yes" has an empty translation, so the English text comes back.
    EXPECT_EQ(t.table->Translate("Yes"), "Yes");
    EXPECT_EQ(t.table->Translate(""), "");
    EXPECT_FALSE(t.root->IsDirty());

    // Lookup matches case and blanks exactly, so "cancel" and "Cancel " are unknown. Each is
    // learned once as an entry named "Item" with an empty translation. The second "cancel" finds
    // the learned entry, so the table ends with four entries and is dirty.
    EXPECT_EQ(t.table->Translate("cancel"), "cancel");
    EXPECT_EQ(t.table->Translate("cancel"), "cancel");
    EXPECT_EQ(t.table->Translate("Cancel "), "Cancel ");
    EXPECT_EQ(t.Entries(), QStringList({"Cancel=Abbrechen", "Yes=", "cancel=", "Cancel ="}));
    EXPECT_EQ(t.table->Entry(2)->PropertyName(), "Item");
    EXPECT_TRUE(t.table->IsDirty());
    EXPECT_TRUE(t.root->IsDirty());

    // A condensed table still returns the English text, but it learns nothing: the count stays 4.
    t.table->Condensed = true;
    EXPECT_EQ(t.table->Translate("No"), "No");
    EXPECT_EQ(t.table->Count(), 4);
}

TEST(Translation, DuplicateEnglishTextIsRefused)
{
    Table t;
    t.table->Add("Cancel", "Abbrechen");
    try {
        t.table->Add("Cancel", "Annuler");
        FAIL() << "no exception";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), "Duplicate Translation Entry");
    }
    // The duplicate check is as exact as lookup, so "CANCEL" differs from "Cancel" and is
    // accepted.
    t.table->Add("CANCEL", "x");
    EXPECT_EQ(t.Entries(), QStringList({"Cancel=Abbrechen", "CANCEL=x"}));
}

TEST(Translation, ReadsItsBlockAndWritesItBack)
{
    Table t;
    tErrorList errors;
    const QStringList lines = {"File Cfg",
                               "  Translator Lumetra",
                               "    Active Child = 0",
                               "    Max = 7",
                               "    Item( Cancel (Esc) ) = Abbrechen",
                               "",
                               "    Item( Yes ) =",
                               "    Word( No ) = Nein// a comment",
                               "  end translator",
                               "End Object"};
    // "Active Child" and "Max" do not become entries, and the lower-case "end translator" still
    // closes the block. Loading leaves the table clean.
    ASSERT_TRUE(t.root->LoadLines(lines, &errors));
    EXPECT_EQ(ErrorLines(errors), "");
    // Whatever a line is named, it is an entry; a blank line is one without English text.
    EXPECT_EQ(t.Entries(), QStringList({"Cancel (Esc)=Abbrechen", "=", "Yes=", "No=Nein"}));
    EXPECT_FALSE(t.table->IsDirty());
    EXPECT_FALSE(t.table->ChildMustExist());

    // The entry from the blank line has empty English text, so deleting by "" removes it before
    // saving.
    ASSERT_TRUE(t.table->Delete(""));
    // On saving, the header is "Object Cfg" and every entry is named "Item". An empty translation
    // ends in "= " and the comment is not written back. The "Active Child" and "Max" lines are not
    // written, and the block closes with "End Translator".
    EXPECT_EQ(t.root->SaveLines(), QStringList({"Object Cfg", "  Translator Lumetra", "    Item( Cancel (Esc) ) = Abbrechen",
                                                "    Item( Yes ) = ", "    Item( No ) = Nein", "  End Translator",
                                                "End Object"}));
}

// In a condensed table, the line with an empty translation ("Yes") is dropped on load and "No" is
// kept.
TEST(Translation, CondensedTableSkipsEmptyTranslationsWhenLoading)
{
    Table t;
    t.table->Condensed = true;
    ASSERT_TRUE(t.root->LoadLines({"File Cfg", "  Translator Lumetra", "    Item( Yes ) =", "    Item( No ) = Nein",
                                   "  End Translator", "End Object"},
                                  nullptr));
    EXPECT_EQ(t.Entries(), QStringList({"No=Nein"}));
}

// A repeated English text in the file throws out of LoadLines rather than being added to the error
// list.
TEST(Translation, DuplicateLineInTheFileRaisesOutOfTheLoad)
{
    Table t;
    tErrorList errors;
    try {
        t.root->LoadLines({"File Cfg", "  Translator Lumetra", "    Item( Yes ) = Ja", "    Item( Yes ) = Oui",
                           "  End Translator", "End Object"},
                          &errors);
        FAIL() << "no exception";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), "Duplicate Translation Entry");
    }
    // The entry read before the duplicate stays in the table.
    EXPECT_EQ(t.Entries(), QStringList({"Yes=Ja"}));
}

TEST(Translation, BadLineEndsTheTableAndTheEnclosingListReportsTheRest)
{
    Table t;
    tErrorList errors;
    const QStringList lines = {"File Cfg",
                               "  Translator Lumetra",
                               "    Item( Yes ) = Ja",
                               "    Item( a < b ) = x",
                               "    Item( No ) = Nein",
                               "  End Translator",
                               "End Object"};
    EXPECT_FALSE(t.root->LoadLines(lines, &errors));
    EXPECT_EQ(t.Entries(), QStringList({"Yes=Ja"}));
    EXPECT_EQ(ErrorLines(errors), "3:Syntax error | 5:Unexpected \"Item( No )\" | 6:Unexpected \"End Translator\"");
}

TEST(Translation, BlockWithoutEndLine)
{
    Table t;
    tErrorList errors;
    // Loading starts at the table's own header line, position 1 of the list, which the table reads
    // first. Here the list ends after the entry at position 2.
    int line = 2;
    EXPECT_FALSE(t.table->Load({"File Cfg", "  Translator Lumetra", "    Item( Yes ) = Ja"}, line, false, false, &errors));
    // With no end line, the error is placed one past the last line and has error severity. Entries
    // read before the end of the list are kept.
    EXPECT_EQ(ErrorLines(errors), "3:Unexpected end of file");
    EXPECT_EQ(errors.Error(0)->Severity(), es_Error);
    EXPECT_EQ(t.Entries(), QStringList({"Yes=Ja"}));
}

// Delete matches exactly: "c" can be deleted only once, and "A" does not find "a".
TEST(Translation, DeleteSortAndCreateChild)
{
    Table t;
    for (const char *english : {"b", "c", "a"})
        t.table->Add(english, "");
    EXPECT_TRUE(t.table->Delete("c"));
    EXPECT_FALSE(t.table->Delete("c"));
    EXPECT_FALSE(t.table->Delete("A"));
    t.root->SetIsDirty(false);
    // Sort orders the entries by English text and marks the table dirty. The earlier deletion of
    // "c" is still counted by DeletedCount.
    t.table->Sort();
    EXPECT_EQ(t.Entries(), QStringList({"a=", "b="}));
    EXPECT_TRUE(t.table->IsDirty());
    EXPECT_EQ(t.table->Children()->DeletedCount(), 1);

    // A child named "ITEM" is accepted as an entry with index "x" and translation "y", added at
    // the end. A child named "Other" is refused with nullptr.
    tPexBaseProperty *created = t.table->CreateChild("ITEM", "x", "y", "", nullptr, 0, 0);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(t.Entries().last(), "x=y");
    EXPECT_EQ(t.table->CreateChild("Other", "x", "y", "", nullptr, 0, 0), nullptr);
}
