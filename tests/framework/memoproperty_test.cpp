/*
 * Tests a memo property that holds a list of text lines plus an optional value. MemoTree puts one
 * memo named Comments under a tValueTree root. The tests save and load it through the root and
 * change it with AssignFrom, Add, SetStrings and Clear. They then read back the recorded actions,
 * the dirty flag and the undo history kept by the tree's link.
 */
#include "valuetree.h"

#include "framework/memoproperty.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

struct MemoTree : tValueTree
{
    tMemoProperty *memo = NewProperty<tMemoProperty>("Comments", root.get());

    MemoTree()
    {
        WatchChanges();
        // Settle runs after the memo exists, and the checks below expect the action list to be
        // empty from here on.
        Settle();
    }
};

} // namespace

TEST(MemoProperty, LinesAreWrittenAsCommentsAndReadBack)
{
    MemoTree t;
    // The empty middle line and the padded last line test how blanks are written: each line
    // becomes a comment one level below the header, with its text after the slashes.
    t.memo->AssignFrom({"first line", "", "  indented  "});
    const QStringList saved = t.root->SaveLines();
    EXPECT_EQ(saved, QStringList({"Object Root", "  Memo Comments", "    // first line", "    // ", "    //   indented  ",
                                  "  End Memo", "End Object"}));
    // Saving leaves the memo not dirty, even though AssignFrom above changed it.
    EXPECT_FALSE(t.memo->IsDirty());

    MemoTree fresh;
    tErrorList errors;
    ASSERT_TRUE(fresh.root->LoadLines(saved, &errors));
    EXPECT_EQ(errors.Count(), 0);
    // Leading blanks survive; trailing ones do not.
    EXPECT_EQ(fresh.memo->Lines(), QStringList({"first line", "", "  indented"}));
    // Loading records nothing, so the fresh tree's undo stack stays empty.
    EXPECT_TRUE(fresh.link.history.UndoStack.IsEmpty());
}

TEST(MemoProperty, ValueIsWrittenOnTheHeaderAndLineBreaksNeverSplitALine)
{
    MemoTree t;
    t.memo->SetValue("v");
    t.memo->AssignFrom({"one"});
    // The carriage return and the line feed are each saved as one space, so this entry stays a
    // single comment line, a b c.
    t.memo->Add("a\rb\nc");
    EXPECT_EQ(t.root->SaveLines(),
              QStringList({"Object Root", "  Memo Comments = v", "    // one", "    // a b c", "  End Memo", "End Object"}));
    // The structure string names only the kind and the property, without the value.
    EXPECT_EQ(t.memo->PrintStructureString(), "Memo Comments");
}

TEST(MemoProperty, AssignFromRecordsOnceAndOnlyForADifferentText)
{
    MemoTree t;
    t.memo->AssignFrom({"a"});
    t.Settle();

    // Assigning the same lines again records no action and leaves the memo clean.
    t.memo->AssignFrom({"a"});
    EXPECT_TRUE(t.actions.isEmpty());
    EXPECT_FALSE(t.memo->IsDirty());

    t.memo->AssignFrom({"a", "b"});
    // Each record holds the text as every line followed by a CR LF pair: {a} gives a\r\n and {a,
    // b} gives a\r\nb\r\n. Prepare and the undoable entry carry the old text, complete carries the
    // new text, and the dirty and change notices come between them.
    EXPECT_EQ(t.actions, QStringList({"prepare Comments undoValue a\r\n", "undoable Comments undoValue a\r\n",
                                      "dirty 1", "change Comments", "complete Comments undoValue a\r\nb\r\n"}));
    EXPECT_TRUE(t.memo->IsDirty());

    QStringList copy;
    t.memo->AssignTo(copy);
    EXPECT_EQ(copy, QStringList({"a", "b"}));
}

TEST(MemoProperty, UndoAndRedoRestoreTheTextMarkDirtyAndAnnounce)
{
    MemoTree t;
    t.memo->AssignFrom({"old"});
    t.memo->AssignFrom({"new", "text"});
    t.root->SetIsDirty(false);
    t.actions.clear();

    // Undo sends a redoable record holding the text it replaces, then the dirty and change
    // notices. Redo below does the same with an undoable record of the older text.
    t.link.history.Undo();
    EXPECT_EQ(t.memo->Lines(), QStringList({"old"}));
    EXPECT_TRUE(t.memo->IsDirty());
    EXPECT_EQ(t.actions, QStringList({"redoable Comments undoValue new\r\ntext\r\n", "dirty 1", "change Comments"}));

    t.root->SetIsDirty(false);
    t.actions.clear();
    t.link.history.Redo();
    EXPECT_EQ(t.memo->Lines(), QStringList({"new", "text"}));
    EXPECT_TRUE(t.memo->IsDirty());
    EXPECT_EQ(t.actions, QStringList({"undoable Comments undoValue old\r\n", "dirty 1", "change Comments"}));

    // Emptied and back: an empty memo and one holding a single empty line stay apart.
    t.memo->AssignFrom({""});
    // In the CR LF form a single empty line is \r\n, while no lines at all is an empty text, so
    // undo can tell the two apart.
    t.memo->AssignFrom({});
    t.link.history.Undo();
    EXPECT_EQ(t.memo->Lines(), QStringList({""}));
}

TEST(MemoProperty, AddAndSetStringsAreUndoableButNotAnnounced)
{
    MemoTree t;
    EXPECT_EQ(t.memo->Add("x"), 0);
    EXPECT_EQ(t.memo->Add("y"), 1);
    t.memo->SetStrings(1, "z");
    // Four calls give three history entries: the repeated SetStrings with an unchanged line adds
    // none.
    t.memo->SetStrings(1, "z");
    EXPECT_EQ(t.actions.filter("change").size(), 0);
    EXPECT_EQ(t.link.history.UndoStack.Count(), 3);
    EXPECT_EQ(t.memo->Strings(1), "z");

    // Each undo takes back one step, newest first: first z, then y, then x.
    t.link.history.Undo();
    EXPECT_EQ(t.memo->Lines(), QStringList({"x", "y"}));
    t.link.history.Undo();
    t.link.history.Undo();
    EXPECT_TRUE(t.memo->Lines().isEmpty());

    // Indexes are checked: 0 on an empty memo throws, and so does -1.
    EXPECT_THROW(t.memo->Strings(0), platform::Error);
    EXPECT_THROW(t.memo->SetStrings(-1, "q"), platform::Error);
}

TEST(MemoProperty, ClearEmptiesValueAndLines)
{
    MemoTree t;
    t.memo->SetValue("v");
    t.memo->AssignFrom({"a"});
    t.root->SetIsDirty(false);
    // One call empties both the value and the lines and marks the memo dirty.
    t.memo->Clear();
    EXPECT_TRUE(t.memo->Lines().isEmpty());
    EXPECT_EQ(t.memo->Value(), "");
    EXPECT_TRUE(t.memo->IsDirty());
}

TEST(MemoProperty, BadLinesAndAMissingEndAreReported)
{
    MemoTree t;
    tErrorList errors;
    const QStringList lines{"  Memo Comments", "    // kept", "    x( ", "    // after", "  End Memo", "next"};
    // Load starts at index 1, the line after the header, and counts lines from zero.
    int line = 1;
    // The bad line at index 2 is reported and skipped. The comments on either side of it are kept,
    // and reading goes on up to End Memo.
    EXPECT_FALSE(t.memo->Load(lines, line, false, false, &errors));
    // On return, line points past End Memo, at next.
    EXPECT_EQ(line, 5);
    EXPECT_EQ(t.memo->Lines(), QStringList({"kept", "after"}));
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.Error(0)->ErrorText(), "Syntax error");
    EXPECT_EQ(errors.Error(0)->ErrorLine(), 2);
    EXPECT_EQ(errors.Error(0)->Severity(), es_Default);

    tErrorList cutErrors;
    line = 1;
    // Without End Memo, the lines read so far are kept. The missing end is reported at index 2,
    // one past the last line, with error severity instead of the default.
    EXPECT_FALSE(t.memo->Load({"  Memo Comments", "    // only"}, line, false, false, &cutErrors));
    EXPECT_EQ(t.memo->Lines(), QStringList({"only"}));
    ASSERT_EQ(cutErrors.Count(), 1);
    EXPECT_EQ(cutErrors.Error(0)->ErrorText(), "Unexpected end of file");
    EXPECT_EQ(cutErrors.Error(0)->ErrorLine(), 2);
    EXPECT_EQ(cutErrors.Error(0)->Severity(), es_Error);
}
