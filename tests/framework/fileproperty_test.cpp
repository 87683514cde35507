// A property tree bound to a text file: reading, writing, the header check, the save dialog
// binding, and what failed reads and writes leave behind.

#include "historylink.h"
#include "propertytree.h"
#include "scriptedsavedialog.h"

#include "framework/fileproperty.h"
#include "framework/translation.h"
#include "framework/typedproperties.h"
#include "platform/exception.h"
#include "support/filesizelimit.h"
#include "support/scriptedmessages.h"
#include "support/tempenv.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

// Writes raw bytes with no conversion, so a test controls line ends and encoding exactly.
void WriteBytes(const QString &pPath, const QByteArray &pBytes)
{
    QFile file(pPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pBytes);
}

// "<missing>" marks a file that could not be opened, so it never compares equal to empty expected
// bytes.
QByteArray ReadBytes(const QString &pPath)
{
    QFile file(pPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Collects the error texts in order, so a test can compare the whole list at once.
QStringList ErrorTexts(tPexFileProperty *pFile)
{
    QStringList texts;
    for (int i = 0; i < pFile->ErrorList()->Count(); ++i)
        texts << pFile->ErrorList()->Error(i)->ErrorText();
    return texts;
}

// These are the exact bytes SiteTree::Fill writes. Lines end in CR LF with two blanks of indent
// per level. The compound is an Object block with Active Child first, and the child with an extra
// name is written "Text( 0 )". Empty values are still written as "Name = ", and translator items
// appear in the order they were added.
const QByteArray kGolden = "File Site\r\n"
                           "  Name = Lumetra Site\r\n"
                           "  Object Block\r\n"
                           "    Active Child = 1\r\n"
                           "    Text( 0 ) = first\r\n"
                           "    Note = \r\n"
                           "  End Object\r\n"
                           "  Translator Words\r\n"
                           "    Item( Cancel ) = Abbrechen\r\n"
                           "    Item( Cancel (Esc) ) = \r\n"
                           "  End Translator\r\n"
                           "End File\r\n";

// The tree of a small site file.
struct SiteTree
{
    // The root is named Site, so its header is "File Site". Text is created with the extra name
    // "0".
    tPropertyPtr<tPexFileProperty> file = NewRootProperty<tPexFileProperty>("Site", nullptr);
    tPexSimpleProperty *name = NewProperty<tPexSimpleProperty>("Name", file.get());
    tPexCompoundProperty *block = NewProperty<tPexCompoundProperty>("Block", file.get());
    tPexSimpleProperty *text = NewProperty<tPexSimpleProperty>("Text", "0", block);
    tPexSimpleProperty *note = NewProperty<tPexSimpleProperty>("Note", block);
    TPexTranslation *words = NewProperty<TPexTranslation>("Words", file.get());

    // Fill puts every kind of line from kGolden into the tree: a plain value, an active child, an
    // indexed child, an empty value and two translator items, one of them empty.
    void Fill()
    {
        name->SetValue("Lumetra Site");
        text->SetValue("first");
        block->SetActiveChild(1);
        words->Add("Cancel", "Abbrechen");
        words->Add("Cancel (Esc)", "");
    }
};

// Counts the root's OnLoad calls and remembers the answer each one carried.
struct LoadLog
{
    QList<bool> answers;
    void Hook(tPexFileProperty *pFile)
    {
        // Only the pOK flag is kept, so an empty list means OnLoad never ran.
        pFile->OnLoad = [this](tPexSender, bool &pOK, const QString &) { answers << pOK; };
    }
};

} // namespace

TEST(FileProperty, WritesTheTreeByteForByteAndReadsItBackUnchanged)
{
    testing_support::TempFolder dir;
    SiteTree written;
    written.Fill();
    EXPECT_EQ(written.file->ClassType(), "File");
    // SaveAs writes the golden bytes and binds the tree to the new name.
    ASSERT_TRUE(written.file->SaveAs(dir.file("a.nlf"), false));
    EXPECT_EQ(ReadBytes(dir.file("a.nlf")), kGolden);
    EXPECT_EQ(written.file->FileName(), dir.file("a.nlf"));

    // A separate tree reads the file and writes it again. Getting kGolden a second time shows the
    // read lost nothing, and the read leaves the tree clean.
    SiteTree read;
    ASSERT_TRUE(read.file->Load(dir.file("a.nlf")));
    EXPECT_EQ(ErrorTexts(read.file.get()), QStringList());
    EXPECT_EQ(read.name->Value(), "Lumetra Site");
    EXPECT_EQ(read.block->ActiveChild(), 1);
    EXPECT_EQ(read.words->Translate("Cancel"), "Abbrechen");
    EXPECT_EQ(read.words->Count(), 2);
    EXPECT_FALSE(read.file->IsDirty());
    ASSERT_TRUE(read.file->SaveAs(dir.file("b.nlf"), false));
    EXPECT_EQ(ReadBytes(dir.file("b.nlf")), kGolden);
}

TEST(FileProperty, HeaderVariantsAndUnreadableFiles)
{
    struct Case
    {
        const char *what;
        QByteArray bytes; // "<none>" leaves the file missing
        bool answer;
        QStringList errors;
        QList<bool> onLoad;
        const char *name; // the value of Name afterwards
    };
    // Every case uses the same body, so only the header line or a cut-off end decides the outcome.
    const QByteArray body = "  Name = new\r\nEnd File\r\n";
    const QString shortWarning = "Warning - Short format. May not be backwards compatible";
    // Header matching ignores letter case. A header without the File keyword reads with a warning,
    // and one that cannot be split reads with a syntax error. Another tree's name, the keyword
    // alone, and an empty or missing file are refused before reading, so OnLoad never runs and
    // Name stays "old". A file cut before End File reads Name but answers false, and OnLoad gets
    // false.
    const Case cases[] = {
        {"header", "File Site\r\n" + body, true, {}, {true}, "new"},
        {"letter case", "fILE sITE\r\n" + body, true, {}, {true}, "new"},
        {"short format", "Site\r\n" + body, true, {shortWarning}, {true}, "new"},
        {"unsplittable", "File Site( \r\n" + body, true, {"Syntax Error"}, {true}, "new"},
        {"wrong file", "File Other\r\n" + body, false, {"Error - wrong file"}, {}, "old"},
        {"keyword only", "File\r\n" + body, false, {"Error - wrong file"}, {}, "old"},
        {"empty", "", false, {"Empty File"}, {}, "old"},
        {"missing", "<none>", false, {"No such file or directory"}, {}, "old"},
        {"cut off", "File Site\r\n  Name = new\r\n", false, {"Unexpected end of file"}, {false}, "new"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder dir;
        const QString path = dir.file("site.nlf");
        if (c.bytes != "<none>")
            WriteBytes(path, c.bytes);
        SiteTree t;
        // Saving first gives the tree a name to lose or keep, and the edit after it makes the tree
        // dirty.
        ASSERT_TRUE(t.file->SaveAs(dir.file("before.nlf"), false));
        t.name->SetValue("old");
        LoadLog log;
        log.Hook(t.file.get());

        EXPECT_EQ(t.file->Load(path), c.answer);
        EXPECT_EQ(ErrorTexts(t.file.get()), c.errors);
        EXPECT_EQ(log.answers, c.onLoad);
        EXPECT_EQ(t.name->Value(), c.name);
        // The loading flag is back to false after every outcome, refusals and failures included.
        EXPECT_FALSE(t.file->LoadingFromFile());
        // A refusal shows as OnLoad never having run. The file cut off part-way is read but binds
        // an empty name, and every file that was read leaves the tree clean.
        const bool refused = c.onLoad.isEmpty();
        // A refused file leaves the tree its name and its unsaved changes; of the files that
        // were read, only one that read whole becomes the tree's file.
        EXPECT_EQ(t.file->FileName(), refused ? dir.file("before.nlf") : c.answer ? path : QString());
        EXPECT_EQ(t.file->IsDirty(), refused);
    }
}

TEST(FileProperty, AFolderIsRefusedWithTheSystemsReason)
{
    testing_support::TempFolder dir;
    SiteTree t;
    // A folder is refused with the system's reason and no name is bound.
    EXPECT_FALSE(t.file->Load(dir.path()));
    EXPECT_EQ(ErrorTexts(t.file.get()), QStringList({"file to open is a directory"}));
    EXPECT_TRUE(t.file->FileName().isEmpty());
}

TEST(FileProperty, AfterLoadActionsRunOnceBeforeOnLoad)
{
    // tLate logs the value it holds during AfterLoad, which shows the value was already read by
    // then.
    struct tLate : tPexSimpleProperty
    {
        using tPexSimpleProperty::tPexSimpleProperty;
        QStringList *events = nullptr;
        void AfterLoad() override { *events << "after load " + Value(); }
    };
    testing_support::TempFolder dir;
    WriteBytes(dir.file("a.nlf"), "File Site\r\n  Late = x\r\nEnd File\r\n");
    auto file = NewRootProperty<tPexFileProperty>("Site", nullptr);
    auto *late = NewProperty<tLate>("Late", file.get());
    QStringList events;
    late->events = &events;
    file->OnLoad = [&](tPexSender pSender, bool &pOK, const QString &pName) {
        // The entry records pOK as 0 or 1 and whether pName is the loaded path.
        events << QString("on load %1 %2").arg(int(pOK)).arg(int(pName == dir.file("a.nlf")));
        EXPECT_EQ(pSender, file.get());
    };
    // Only the first Load logs an AfterLoad entry, so one registration serves a single load, and
    // it runs before that load's OnLoad.
    file->RegisterAfterLoadEntry(late);
    ASSERT_TRUE(file->Load(dir.file("a.nlf")));
    ASSERT_TRUE(file->Load(dir.file("a.nlf")));
    EXPECT_EQ(events, QStringList({"after load x", "on load 1 1", "on load 1 1"}));
}

TEST(FileProperty, ExceptionDuringALoadReachesTheCallerAfterCleanUp)
{
    testing_support::TempFolder dir;
    WriteBytes(dir.file("good.nlf"), "File Site\r\n  Name = good\r\nEnd File\r\n");
    // The Active Child value "x" is no integer, and the resulting platform::Error leaves Load.
    WriteBytes(dir.file("bad.nlf"), "File Site\r\n  Object Block\r\n    Active Child = x\r\n  End Object\r\nEnd File\r\n");
    SiteTree t;
    tHistoryLink link(t.file.get());
    ASSERT_TRUE(t.file->Load(dir.file("good.nlf")));
    // The edit gives the history a step that the failed load has to drop.
    t.name->SetValue("edited");
    ASSERT_TRUE(link.history.CanUndo());

    try {
        t.file->Load(dir.file("bad.nlf"));
        FAIL() << "no exception";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), "'x' is not a valid integer value");
    }
    // After the exception, the loading flag is reset, the tree is clean and has no name, and the
    // undo history is empty.
    EXPECT_FALSE(t.file->LoadingFromFile());
    EXPECT_FALSE(t.file->IsDirty());
    EXPECT_TRUE(t.file->FileName().isEmpty());
    EXPECT_FALSE(link.history.CanUndo());
}

TEST(FileProperty, AValueNoIntegerIsReportedOnItsLineAndTheDefaultKept)
{
    testing_support::TempFolder dir;
    // "0M" is no integer, and Spare has an empty value.
    WriteBytes(dir.file("bad.nlf"), "File Site\r\n  Count = 0M\r\n  Other = 7\r\n  Spare =\r\nEnd File\r\n");
    tPropertyPtr<tPexFileProperty> file = NewRootProperty<tPexFileProperty>("Site", nullptr);
    auto *count = NewProperty<tPexIntegerProperty>("Count", file.get());
    auto *other = NewProperty<tPexIntegerProperty>("Other", file.get());
    auto *spare = NewProperty<tPexIntegerProperty>("Spare", file.get());
    // With this flag set, an unreadable value is reported as an error, and the property keeps its
    // default 0. The empty value also reads as 0, without an error.
    file->SetRefusesUnreadableValues(true);

    // Every reader can then convert every value; the top-level list is not whole, so the load
    // answers False and binds no name.
    EXPECT_FALSE(file->Load(dir.file("bad.nlf")));
    ASSERT_EQ(file->ErrorList()->Count(), 1);
    EXPECT_EQ(file->ErrorList()->Error(0)->ErrorLine(), 1);
    EXPECT_EQ(file->ErrorList()->Error(0)->ErrorText(), "'0M' is not a valid integer value");
    EXPECT_EQ(count->ValueAsInt(), 0);
    EXPECT_EQ(other->ValueAsInt(), 7);
    EXPECT_EQ(spare->ValueAsInt(), 0);
    EXPECT_TRUE(file->FileName().isEmpty());
    EXPECT_FALSE(file->LastReadWhole());

    // A tree that reads such values with fallbacks of its own keeps the text.
    file->SetRefusesUnreadableValues(false);
    EXPECT_TRUE(file->Load(dir.file("bad.nlf")));
    EXPECT_TRUE(file->LastReadWhole());
    EXPECT_EQ(count->Value(), "0M");
}

TEST(FileProperty, ALineCutAtTheLimitIsReportedOnItsLineAndTheRestReads)
{
    // A damaged file's endless line costs no more than the limit; the file did not read whole,
    // so a later Save must not overwrite it under its name.
    testing_support::TempFolder dir;
    // The limit is 2 MiB, the 2097152 named in the message.
    const qsizetype limit = 2 * 1024 * 1024;
    // Name's line runs 100 characters past the limit, and a block follows that must still be read.
    WriteBytes(dir.file("long.nlf"), "File Site\r\n  Name = " + QByteArray(limit + 100, 'v')
                                         + "\r\n  Object Block\r\n    Note = kept\r\n  End Object\r\nEnd File\r\n");
    SiteTree t;
    EXPECT_FALSE(t.file->Load(dir.file("long.nlf")));
    ASSERT_EQ(t.file->ErrorList()->Count(), 1);
    const tError *error = t.file->ErrorList()->Error(0);
    // The second line, counted as the message of an unexpected line counts it.
    EXPECT_EQ(error->ErrorLine(), 2);
    EXPECT_EQ(error->Severity(), es_Error);
    // The message quotes 60 characters of the trimmed line, "Name = " plus 53 value characters,
    // then "...".
    EXPECT_EQ(error->ErrorText(), QStringLiteral("Lines longer than 2097152 characters are cut: \"Name = ")
                                      + QString(53, u'v') + QStringLiteral("...\""));
    // The cut keeps limit characters of the line, and "  Name = " takes 9 of them. That leaves
    // 2097152 - 9 = 2097143 for the value.
    EXPECT_EQ(t.name->Value(), QString(limit - 9, u'v'));
    EXPECT_EQ(t.note->Value(), "kept");
    // The file was not read whole, so no name is bound.
    EXPECT_TRUE(t.file->FileName().isEmpty());
    EXPECT_FALSE(t.file->LastReadWhole());
}

TEST(FileProperty, TextASaveCannotKeepIsReportedOnceOnItsFirstLine)
{
    // ISO 8859-1 bytes behind a UTF-8 mark, and a character above code 255: each would be
    // saved as "?". The file read whole; the user hears of the first line before saving.
    testing_support::TempFolder dir;
    // After the mark, Name's bytes do not decode and each shows as U+FFFD. Note's bytes decode to
    // a character above code 255 followed by one below it.
    WriteBytes(dir.file("marked.nlf"), "\xEF\xBB\xBF" "File Site\r\n  Name = Caf\xE9 \x80\x92\r\n  Object Block\r\n"
                                       "    Note = \xC5\x81\xC3\xBC\r\n  End Object\r\nEnd File\r\n");
    SiteTree t;
    EXPECT_TRUE(t.file->Load(dir.file("marked.nlf")));
    EXPECT_TRUE(t.file->LastReadWhole());
    ASSERT_EQ(t.file->ErrorList()->Count(), 1);
    const tError *error = t.file->ErrorList()->Error(0);
    // Only one warning is given, on Name's line, although Note's line would lose a character as
    // well. The quoted text is the line as it was read.
    EXPECT_EQ(error->Severity(), es_Warning);
    EXPECT_EQ(error->DetailedErrorText(),
              QStringLiteral("Line 2:").leftJustified(19)
                  + QStringLiteral("Warning - unreadable bytes and characters above code 255 are saved as \"?\": "
                                   "\"Name = Caf\uFFFD \uFFFD\uFFFD\""));
    EXPECT_EQ(t.note->Value(), QStringLiteral("\u0141\u00FC"));

    // Without a mark every byte is a character of its own: nothing to say.
    WriteBytes(dir.file("plain.nlf"), "File Site\r\n  Name = Caf\xE9 \x80\x92\r\nEnd File\r\n");
    // Without the mark, each byte becomes the character of the same code. Every code stays within
    // 255, so nothing is reported.
    EXPECT_TRUE(t.file->Load(dir.file("plain.nlf")));
    EXPECT_EQ(t.file->ErrorList()->Count(), 0);
    EXPECT_EQ(t.name->Value(), QStringLiteral("Caf\u00E9 \u0080\u0092"));
}

TEST(FileProperty, AFileWithUnexpectedLinesReadsTheSameEveryTime)
{
    // The reader keeps a child for an unexpected line only to pass over its block; a later read
    // that found it would take the line as expected and call the file whole.
    testing_support::TempFolder dir;
    WriteBytes(dir.file("odd.nlf"), "File Site\r\n"
                                    "  Stray = 1\r\n"
                                    "  Object Block\r\n"
                                    "    Object Extra\r\n"
                                    "      Inner = 2\r\n"
                                    "    End Object\r\n"
                                    "  End Object\r\n"
                                    "End File\r\n");
    SiteTree site;
    const QStringList expected = {"Unexpected \"Stray\"", "Unexpected \"Object Extra\""};
    // The same tree reads the file twice, and both reads must report the same two unexpected lines
    // and fail the same way.
    for (int read = 0; read < 2; ++read) {
        SCOPED_TRACE(read);
        EXPECT_FALSE(site.file->Load(dir.file("odd.nlf")));
        EXPECT_EQ(ErrorTexts(site.file.get()), expected);
        // The file grows from 3 children to 4 and Block from 2 to 3: the reader added one child
        // for Stray and one for Extra.
        EXPECT_EQ(site.file->Count(), 4);
        EXPECT_EQ(site.block->Count(), 3);
    }
    // New drops those added children again, so the counts go back to 3 and 2.
    ASSERT_TRUE(site.file->New());
    EXPECT_EQ(site.file->Count(), 3);
    EXPECT_EQ(site.block->Count(), 2);
}

TEST(FileProperty, UndoHistoryIsEmptiedByEveryOpenThatReplacesTheTreeAndByNew)
{
    testing_support::TempFolder dir;
    WriteBytes(dir.file("good.nlf"), "File Site\r\n  Name = good\r\nEnd File\r\n");
    WriteBytes(dir.file("wrong.nlf"), "File Other\r\nEnd File\r\n");
    SiteTree t;
    tHistoryLink link(t.file.get());
    tScriptedSaveDialog dialog;
    // Each edit leaves one undo step and then cleans the tree. Because the tree is clean, an open
    // through the wrapper asks no save question first.
    const auto edit = [&] {
        t.name->SetValue(t.name->Value() + "+");
        t.file->SetIsDirty(false);
        ASSERT_TRUE(link.history.CanUndo());
    };

    edit();
    EXPECT_TRUE(t.file->Load(dir.file("good.nlf")));
    EXPECT_FALSE(link.history.CanUndo());
    edit();
    // A refused file replaces nothing, so the edits stay undoable.
    EXPECT_FALSE(t.file->Load(dir.file("wrong.nlf")));
    EXPECT_TRUE(link.history.CanUndo());
    EXPECT_TRUE(t.file->New());
    EXPECT_FALSE(link.history.CanUndo());
    EXPECT_EQ(t.name->Value(), "");

    t.file->SetSaveDialog(&dialog);
    edit();
    EXPECT_TRUE(t.file->Load(dir.file("good.nlf")));
    EXPECT_FALSE(link.history.CanUndo());
    edit();
    // With an empty name the wrapper's open dialog supplies the path. Another tree's file is
    // refused there, yet Load answers true, and the edit stays undoable.
    dialog.openChoices << dir.file("wrong.nlf");
    EXPECT_TRUE(t.file->Load(QString()));
    EXPECT_TRUE(link.history.CanUndo());
    EXPECT_EQ(t.name->Value(), "good+");
    t.file->SetSaveDialog(nullptr);
}

TEST(FileProperty, AFailedLoadLeavesNoFileForALaterSaveToOverwrite)
{
    testing_support::TempFolder dir;
    // The three files are one that reads, one with another tree's header, and one cut before its
    // end.
    const QByteArray good = "File Site\r\n  Name = good\r\nEnd File\r\n";
    const QByteArray wrong = "File Other\r\n  Name = keep me\r\nEnd File\r\n";
    const QByteArray cut = "File Site\r\n  Name = half\r\n";
    WriteBytes(dir.file("good.nlf"), good);
    WriteBytes(dir.file("wrong.nlf"), wrong);
    WriteBytes(dir.file("cut.nlf"), cut);

    // A refused file leaves the tree with its own file, which a later Save writes.
    SiteTree t;
    ASSERT_TRUE(t.file->Load(dir.file("good.nlf")));
    EXPECT_FALSE(t.file->Load(dir.file("wrong.nlf")));
    EXPECT_EQ(t.file->FileName(), dir.file("good.nlf"));
    t.name->SetValue("still good");
    // Save goes to good.nlf, the name kept through the refusal, and wrong.nlf is left untouched.
    EXPECT_TRUE(t.file->Save(false));
    EXPECT_EQ(ReadBytes(dir.file("wrong.nlf")), wrong);
    EXPECT_TRUE(ReadBytes(dir.file("good.nlf")).contains("  Name = still good\r\n"));

    // A file that failed part-way keeps what was read but is nobody's file.
    EXPECT_FALSE(t.file->Load(dir.file("cut.nlf")));
    EXPECT_EQ(t.name->Value(), "half");
    t.name->SetValue("typed after the failure");
    // The failed read left the tree without a name, so Save answers true but cut.nlf keeps its
    // bytes.
    EXPECT_TRUE(t.file->Save(false));
    EXPECT_EQ(ReadBytes(dir.file("cut.nlf")), cut);

    // Through the wrapper the save has to ask for a name.
    tScriptedSaveDialog dialog;
    t.file->SetSaveDialog(&dialog);
    EXPECT_FALSE(t.file->Load(dir.file("cut.nlf")));
    t.name->SetValue("typed again");
    // Through the wrapper, Save has no name and opens the save dialog with an empty name. The
    // script cancels it, so Save answers false and nothing is written.
    EXPECT_FALSE(t.file->Save(false));
    EXPECT_EQ(dialog.log.last(), "save dialog ");
    EXPECT_EQ(ReadBytes(dir.file("cut.nlf")), cut);
    EXPECT_TRUE(dialog.FullFileName.isEmpty());
    t.file->SetSaveDialog(nullptr);
}

TEST(FileProperty, ARefusedFileKeepsTheTreeAndItsUnsavedChangesWithAWrapper)
{
    testing_support::TempFolder dir;
    WriteBytes(dir.file("good.nlf"), "File Site\r\n  Name = good\r\nEnd File\r\n");
    WriteBytes(dir.file("wrong.nlf"), "File Other\r\nEnd File\r\n");
    tScriptedSaveDialog dialog;
    SiteTree t;
    t.file->SetSaveDialog(&dialog);
    t.file->SetIsDirty(false);
    ASSERT_TRUE(t.file->Load(dir.file("good.nlf")));
    t.name->SetValue("unsaved");

    // The user discards the changes for a file that then turns out to be another tree's.
    dialog.questionAnswers << tScriptedSaveDialog::No;
    dialog.openChoices << dir.file("wrong.nlf");
    // Answering No discards nothing yet. After the refusal, Name, the dirty state of both tree and
    // wrapper, and the file name are all as before.
    t.file->Load(QString());
    EXPECT_EQ(ErrorTexts(t.file.get()), QStringList({"Error - wrong file"}));
    EXPECT_EQ(t.name->Value(), "unsaved");
    EXPECT_TRUE(t.file->IsDirty());
    EXPECT_TRUE(dialog.Dirty());
    EXPECT_EQ(t.file->FileName(), dir.file("good.nlf"));
    t.file->SetSaveDialog(nullptr);
}

TEST(FileProperty, SaveMarksEveryPropertyCleanAndKeepsLinesWhole)
{
    testing_support::TempFolder dir;
    SiteTree t;
    tEventLog events;
    events.Hook(t.file.get(), "root");
    // Each line-break character is written as one blank, keeping every value on one line.
    // "two\r\nlines" becomes "two  lines" and "a\nb" becomes "a b".
    t.name->SetValue("two\r\nlines");
    t.text->SetValue("a\nb");
    events.entries.clear();

    ASSERT_TRUE(t.file->SaveAs(dir.file("a.nlf"), false));
    // The hook on the root sees a single change, to clean, although every property below it is
    // cleaned too.
    EXPECT_EQ(events.entries, QStringList({"root dirty Site 0"}));
    for (tPexBaseProperty *p : {static_cast<tPexBaseProperty *>(t.name), static_cast<tPexBaseProperty *>(t.block),
                                static_cast<tPexBaseProperty *>(t.text), static_cast<tPexBaseProperty *>(t.words)})
        EXPECT_FALSE(p->IsDirty()) << p->PropertyName().toStdString();
    // Words has no items, so only its opening and closing lines are written.
    EXPECT_EQ(ReadBytes(dir.file("a.nlf")), "File Site\r\n"
                                            "  Name = two  lines\r\n"
                                            "  Object Block\r\n"
                                            "    Text( 0 ) = a b\r\n"
                                            "    Note = \r\n"
                                            "  End Object\r\n"
                                            "  Translator Words\r\n"
                                            "  End Translator\r\n"
                                            "End File\r\n");
}

TEST(FileProperty, FailedWriteKeepsTheOldFileAndTheTreeDirty)
{
    testing_support::TempFolder dir;
    testing_support::ScriptedMessages messages;
    const QString path = dir.file("site.nlf");
    SiteTree t;
    tScriptedSaveDialog dialog;
    t.file->SetSaveDialog(&dialog);
    // The first save has no name, so the wrapper's save-as choice supplies the path.
    dialog.saveAsChoices << path;
    ASSERT_TRUE(t.file->Save(false));
    const QByteArray old = ReadBytes(path);
    ASSERT_FALSE(dialog.Dirty());

    tEventLog events;
    events.Hook(t.file.get(), "root");
    t.name->SetValue(QString(100, u'x'));
    events.entries.clear();

    // Both saves tell why the file could not be written.
    const QString refused = "Cannot create file \"" + path + "\". " + QString::fromLocal8Bit(std::strerror(EFBIG));
    messages.expect(refused);
    messages.expect(refused);
    bool saveAnswer = true;
    bool saveIfDirtyAnswer = true;
    {
        // The disk fills up after a few bytes.
        testing_support::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.active());
        saveAnswer = t.file->Save(false);
        // Without a wrapper the same failure reaches SaveIfDirty's answer.
        t.file->SetSaveDialog(nullptr);
        saveIfDirtyAnswer = t.file->SaveIfDirty(false);
    }
    EXPECT_FALSE(saveAnswer);
    EXPECT_FALSE(saveIfDirtyAnswer);
    // The old bytes survive the failed write.
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_TRUE(t.file->IsDirty());
    // Name stays dirty, while Block, untouched since the first save, stays clean. The failed save
    // cleaned nothing.
    EXPECT_TRUE(t.name->IsDirty());
    EXPECT_FALSE(t.block->IsDirty());
    EXPECT_TRUE(dialog.Dirty());
    // The root never looked clean on the way.
    EXPECT_EQ(events.entries, QStringList());
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.texts().first().startsWith("Cannot create file \"" + path + "\". "));

    // With the limit gone, the same Save succeeds and cleans the tree.
    EXPECT_TRUE(t.file->Save(false));
    EXPECT_FALSE(t.file->IsDirty());
    EXPECT_TRUE(ReadBytes(path).contains(QByteArray(100, 'x')));
}

TEST(FileProperty, BindingToASaveDialog)
{
    testing_support::TempFolder dir;
    SiteTree t;
    tScriptedSaveDialog dialog;
    QStringList calls;
    const TOnSave former = [&](tPexSender, bool &, const QString &pName) { calls << "former " + pName; };
    // The wrapper has its own OnSave handler before any tree is bound.
    dialog.SetOnSave(former);

    t.file->SetSaveDialog(&dialog);
    // Binding copies the wrapper's OnSave into the file and assigns the wrapper's OnLoad and
    // OnHistoryChange. From then on the wrapper's Dirty follows the tree.
    EXPECT_TRUE(t.file->OnSave == former);
    EXPECT_TRUE(dialog.OnLoad().Assigned());
    EXPECT_TRUE(dialog.OnHistoryChange().Assigned());
    EXPECT_TRUE(dialog.Dirty());
    t.file->SetIsDirty(false);
    EXPECT_FALSE(dialog.Dirty());
    // The wrapper follows every request, also one that changes nothing in the tree.
    dialog.SetDirty(true);
    t.file->SetIsDirty(false);
    EXPECT_FALSE(dialog.Dirty());

    // SaveIfDirty on a clean tree asks nothing.
    EXPECT_TRUE(t.file->SaveIfDirty(false));
    EXPECT_TRUE(dialog.log.isEmpty());

    // The wrapper's save runs the file's writer, which calls the former handler first.
    t.file->SetDefaultExtension("NLF");
    dialog.saveAsChoices << dir.file("a.nlf");
    EXPECT_TRUE(t.file->SaveAs(QString(), false));
    EXPECT_EQ(dialog.FilterIndex, 1);
    EXPECT_EQ(dialog.DefaultExt, "NLF");
    EXPECT_EQ(calls, QStringList({"former " + dir.file("a.nlf")}));
    EXPECT_EQ(t.file->FileName(), dir.file("a.nlf"));
    EXPECT_TRUE(t.file->Save(false));
    // The log shows the dialog once, then one save for SaveAs and one for Save, which reuses the
    // bound name.
    EXPECT_EQ(dialog.log, QStringList({"save dialog ", "save " + dir.file("a.nlf"), "save " + dir.file("a.nlf")}));

    // A tree that goes away hands the wrapper back what it had.
    t.file.reset();
    // Destroying the tree gives the wrapper back its former OnSave and leaves the two handlers the
    // binding assigned unassigned.
    EXPECT_TRUE(dialog.OnSave() == former);
    EXPECT_FALSE(dialog.OnLoad().Assigned());
    EXPECT_FALSE(dialog.OnHistoryChange().Assigned());
}

TEST(FileProperty, OpeningThroughTheWrapperKeepsUnsavedChangesUnlessAFileIsRead)
{
    testing_support::TempFolder dir;
    WriteBytes(dir.file("good.nlf"), "File Site\r\n  Name = good\r\nEnd File\r\n");
    SiteTree t;
    tHistoryLink link(t.file.get());
    tScriptedSaveDialog dialog;
    t.file->SetSaveDialog(&dialog);
    t.file->SetIsDirty(false);
    t.name->SetValue("unsaved");

    // Cancel at the question: nothing was opened, the changes are still unsaved and undoable.
    EXPECT_FALSE(t.file->Load(QString()));
    EXPECT_TRUE(t.file->IsDirty());
    EXPECT_TRUE(dialog.Dirty());
    EXPECT_TRUE(link.history.CanUndo());

    // No (discard) and then cancelling the open dialog: still nothing opened.
    dialog.questionAnswers << tScriptedSaveDialog::No;
    EXPECT_FALSE(t.file->Load(QString()));
    EXPECT_TRUE(t.file->IsDirty());
    EXPECT_TRUE(dialog.Dirty());
    EXPECT_EQ(t.name->Value(), "unsaved");

    // No and a chosen file: the file replaces the tree.
    dialog.questionAnswers << tScriptedSaveDialog::No;
    dialog.openChoices << dir.file("good.nlf");
    // FilterIndex is set to 0 so the test can see the open set it to 1.
    dialog.FilterIndex = 0;
    EXPECT_TRUE(t.file->Load(QString()));
    EXPECT_EQ(dialog.FilterIndex, 1);
    EXPECT_EQ(t.name->Value(), "good");
    EXPECT_FALSE(t.file->IsDirty());
    EXPECT_FALSE(dialog.Dirty());
    EXPECT_EQ(t.file->FileName(), dir.file("good.nlf"));
    // Every Load asks the question first because the tree is dirty. Only the third Load gets past
    // both dialogs to a load.
    EXPECT_EQ(dialog.log, QStringList({"question", "question", "open dialog", "question", "open dialog",
                                       "load " + dir.file("good.nlf")}));

    // A named load through the wrapper answers what the reading found.
    WriteBytes(dir.file("empty.nlf"), "");
    // A named load through the wrapper opens no dialog. The empty file is refused, and the tree,
    // clean since the previous load, stays clean.
    EXPECT_FALSE(t.file->Load(dir.file("empty.nlf")));
    EXPECT_EQ(ErrorTexts(t.file.get()), QStringList({"Empty File"}));
    EXPECT_FALSE(dialog.Dirty());
    t.file->SetSaveDialog(nullptr);
}

TEST(FileProperty, FileBlocksAreCreatedByTheirKeyword)
{
    SiteTree t;
    // Keyword matching ignores letter case and surrounding blanks. The new file property is owned
    // by Site but is its own OwnerFile.
    tPexBaseProperty *child = CreatePropertyByKeyword("file  Nested ", t.file.get());
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->AsFileProperty(), nullptr);
    EXPECT_EQ(child->PropertyName(), "Nested");
    EXPECT_EQ(child->Owner(), t.file.get());
    EXPECT_EQ(child->OwnerFile(), child);
}

TEST(FileProperty, DeviceLoadingCounterFollowsStartAndEnd)
{
    SiteTree t;
    EXPECT_EQ(t.text->LoadingFromDevice(), laNone);
    // Each Start raises the file's counter, and every property in the tree reports
    // laLoadingFromDevice while the counter is above zero. That includes Block, which never
    // started. Once both Ends have run, laNone is reported again.
    t.text->StartLoadingFromDevice();
    t.name->StartLoadingFromDevice();
    EXPECT_EQ(t.file->DevLoadingCount(), 2);
    EXPECT_EQ(t.text->LoadingFromDevice(), laLoadingFromDevice);
    t.text->EndLoadingFromDevice();
    EXPECT_EQ(t.block->LoadingFromDevice(), laLoadingFromDevice);
    t.name->EndLoadingFromDevice();
    EXPECT_EQ(t.text->LoadingFromDevice(), laNone);
}
