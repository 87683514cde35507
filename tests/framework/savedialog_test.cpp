// The save dialog wrapper: saving, opening and the unsaved-changes question with scripted
// dialogs and answers, on its own and bound to a file's property tree.

#include "scriptedquestion.h"

#include "framework/fileproperty.h"
#include "framework/registry.h"
#include "framework/savedialog.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessages.h"
#include "support/tempenv.h"

#include <QFile>

#include <gtest/gtest.h>

using property_testing::tScriptedQuestion;
using Answer = tPexNotSavedQuestion::tAnswer;

namespace {

constexpr Answer Yes = tPexNotSavedQuestion::nsYes;
constexpr Answer No = tPexNotSavedQuestion::nsNo;
constexpr Answer Cancel = tPexNotSavedQuestion::nsCancel;

const QString kFilter = QStringLiteral("New Lumetra Files (*.NLF)|*.NLF");

QByteArray ReadBytes(const QString &pPath)
{
    QFile file(pPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The wrapper as the data module sets it up, with a scripted question.
void SetUpAsTheDataModule(TPexSaveDialog &pWrapper, TPexRegistry &pRegistry, tScriptedQuestion &pQuestion)
{
    pRegistry.SetKey(QStringLiteral("Lumetra PC Tools"));
    pWrapper.SetDefaultExt(QStringLiteral("NLF"));
    pWrapper.SetFilter(kFilter);
    pWrapper.SetPexRegistry(&pRegistry);
    pWrapper.SetQuestionFactory(pQuestion.Factory());
}

// The wrapper with its handlers writing what they are asked
// into a log.
class SaveDialogTest : public ::testing::Test
{
protected:
    testing_support::TempSettings settings;
    testing_support::TempFolder dir;
    testing_support::ScriptedDialogs dialogs;
    tScriptedQuestion question;
    TPexRegistry registry;
    TPexSaveDialog wrapper;
    QStringList log;
    // What the next OnSave and OnLoad calls answer, first to last; True once it runs out.
    QList<bool> results;

    SaveDialogTest()
    {
        SetUpAsTheDataModule(wrapper, registry, question);
        wrapper.SetOnSave([this](tPexSender pSender, bool &pOK, const QString &pName) {
            EXPECT_EQ(pSender, &wrapper);
            log << "save " + pName;
            pOK = results.isEmpty() || results.takeFirst();
        });
        wrapper.SetOnLoad([this](tPexSender, bool &pOK, const QString &pName) {
            log << "load " + pName;
            pOK = results.isEmpty() || results.takeFirst();
        });
        wrapper.SetOnHistoryChange([this](tPexSender) { log << "history " + registry.History(0); });
    }

    QString File(const char *pName) const { return dir.file(QLatin1String(pName)); }
};

} // namespace

TEST_F(SaveDialogTest, SaveRecordsTheNameInTheHistoryOnlyWhenTheHandlerSucceeds)
{
    registry.SetHistory(File("older.nlf"));
    results << false;
    EXPECT_FALSE(wrapper.Save(File("a.nlf")));
    EXPECT_EQ(log, QStringList({"save " + File("a.nlf")}));
    EXPECT_EQ(registry.History(0), File("older.nlf"));
    // The name is kept all the same, and both dialogs start from it.
    EXPECT_EQ(wrapper.FullFileName(), File("a.nlf"));
    EXPECT_EQ(wrapper.FileName(), "a.nlf");
    EXPECT_EQ(wrapper.InitialDir(), dir.path());
    EXPECT_EQ(wrapper.OpenDialog().fileName, "a.nlf");
    EXPECT_EQ(wrapper.OpenDialog().initialDir, dir.path());

    log.clear();
    EXPECT_TRUE(wrapper.Save());
    EXPECT_EQ(log, QStringList({"save " + File("a.nlf"), "history " + File("a.nlf")}));
    EXPECT_EQ(registry.History(1), File("older.nlf"));
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Without a registry store there is no history to change and no event.
    wrapper.SetPexRegistry(nullptr);
    log.clear();
    EXPECT_TRUE(wrapper.Save(File("b.nlf")));
    EXPECT_EQ(log, QStringList({"save " + File("b.nlf")}));
}

TEST_F(SaveDialogTest, SaveWithoutANameAsksForOneThroughTheSaveDialog)
{
    wrapper.SetFilterIndex(1);
    dialogs.cancel();
    EXPECT_FALSE(wrapper.Save(QString()));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(registry.History(0).isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 1);
    const platform::FileDialogRequest &request = dialogs.shown.first();
    EXPECT_EQ(request.kind, platform::FileDialogKind::Save);
    EXPECT_EQ(request.filter, kFilter);
    EXPECT_EQ(request.defaultExt, "NLF");
    EXPECT_EQ(request.filterIndex, 1);

    // SaveAs presets the dialog with the name it is given, folder and file apart.
    dialogs.choose(File("chosen.nlf"), 1);
    EXPECT_TRUE(wrapper.SaveAs(File("preset.nlf")));
    EXPECT_EQ(dialogs.shown.last().fileName, "preset.nlf");
    EXPECT_EQ(dialogs.shown.last().initialDir, dir.path());
    EXPECT_EQ(log, QStringList({"save " + File("chosen.nlf"), "history " + File("chosen.nlf")}));
    EXPECT_EQ(wrapper.FullFileName(), File("chosen.nlf"));
}

TEST_F(SaveDialogTest, LoadRecordsTheHistoryOnlyForAFileThatWasRead)
{
    EXPECT_TRUE(wrapper.Load(File("a.nlf")));
    EXPECT_EQ(log, QStringList({"load " + File("a.nlf"), "history " + File("a.nlf")}));
    EXPECT_EQ(wrapper.FullFileName(), File("a.nlf"));

    log.clear();
    results << false;
    EXPECT_FALSE(wrapper.Load(File("broken.nlf")));
    EXPECT_EQ(log, QStringList({"load " + File("broken.nlf")}));
    EXPECT_EQ(registry.History(0), File("a.nlf"));
    // Nothing is left for a later save to write over the file that did not read.
    EXPECT_TRUE(wrapper.FullFileName().isEmpty());
    log.clear();
    dialogs.cancel();
    EXPECT_FALSE(wrapper.Save());
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(SaveDialogTest, OpeningAsksAboutUnsavedChangesFirst)
{
    wrapper.SetDirty(true);
    question.answers << Cancel;
    EXPECT_FALSE(wrapper.Load());
    EXPECT_EQ(question.asked, 1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(wrapper.Dirty());

    // A clean wrapper goes straight to the open dialog, which takes the save dialog's settings.
    wrapper.SetDirty(false);
    dialogs.cancel();
    EXPECT_FALSE(wrapper.Load());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.first().kind, platform::FileDialogKind::Open);
    EXPECT_EQ(dialogs.shown.first().filter, kFilter);
    EXPECT_EQ(dialogs.shown.first().defaultExt, "NLF");

    // A chosen file counts, whatever its reading answers.
    dialogs.choose(File("a.nlf"));
    results << false;
    EXPECT_TRUE(wrapper.Load());
    EXPECT_EQ(log, QStringList({"load " + File("a.nlf")}));
    EXPECT_EQ(question.asked, 1);
}

TEST_F(SaveDialogTest, TheQuestionAndItsAnswers)
{
    struct Case
    {
        const char *name;
        QList<Answer> answers;
        QList<bool> saveResults;
        bool expected;
        int asked;
        QStringList saved;
    };
    const QString a = File("a.nlf");
    const QList<Case> cases = {
        {"yes, saved", {Yes}, {true}, true, 1, {"save " + a, "history " + a}},
        {"yes, failed, then no", {Yes, No}, {false}, true, 2, {"save " + a}},
        {"yes, failed twice, then cancel", {Yes, Yes, Cancel}, {false, false}, false, 3, {"save " + a, "save " + a}},
        {"yes, failed, then saved", {Yes, Yes}, {false, true}, true, 2, {"save " + a, "save " + a, "history " + a}},
        {"no", {No}, {}, true, 1, {}},
        {"cancel", {Cancel}, {}, false, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        wrapper.SetFullFileName(a);
        wrapper.SetDirty(true);
        question.asked = 0;
        question.answers = c.answers;
        results = c.saveResults;
        log.clear();
        EXPECT_EQ(wrapper.SaveIfDirty(), c.expected);
        EXPECT_EQ(question.asked, c.asked);
        EXPECT_EQ(log, c.saved);
        // Only the bound tree's save makes the wrapper clean; the answer No leaves it dirty.
        EXPECT_TRUE(wrapper.Dirty());
    }

    // Nothing unsaved: nothing asked.
    wrapper.SetDirty(false);
    question.asked = 0;
    EXPECT_TRUE(wrapper.SaveIfDirty());
    EXPECT_EQ(question.asked, 0);
    EXPECT_EQ(question.formsMade, 1);
}

TEST_F(SaveDialogTest, YesWithoutAFileNameAsksForOneAndAsksAgainWhenThatIsCancelled)
{
    wrapper.SetDirty(true);
    question.answers << Yes << Yes;
    dialogs.cancel();
    dialogs.choose(File("new.nlf"));
    EXPECT_TRUE(wrapper.SaveIfDirty());
    EXPECT_EQ(question.asked, 2);
    EXPECT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(log, QStringList({"save " + File("new.nlf"), "history " + File("new.nlf")}));
}

TEST_F(SaveDialogTest, QuestionTextsFollowTheCaptionProperties)
{
    wrapper.Set_Cancel(QStringLiteral("Abbrechen"));
    EXPECT_EQ(question.formsMade, 0);
    wrapper.SetDirty(true);
    wrapper.SaveIfDirty();
    ASSERT_EQ(question.formsMade, 1);
    EXPECT_EQ(question.texts.Caption, "File Not Saved");
    EXPECT_EQ(question.texts.Label, "The file has not been save. Save Now?");
    EXPECT_EQ(question.texts.Yes, "&Yes");
    EXPECT_EQ(question.texts.No, "&No");
    EXPECT_EQ(question.texts.Cancel, "Abbrechen");

    // A form that exists takes a change at once; an emptied property shows the default again.
    wrapper.SetNotSavedCaption(QStringLiteral("Datei"));
    EXPECT_EQ(question.texts.Caption, "Datei");
    wrapper.Set_Cancel(QString());
    EXPECT_EQ(question.texts.Cancel, "Cancel");
    wrapper.SaveIfDirty();
    EXPECT_EQ(question.formsMade, 1);
}

TEST_F(SaveDialogTest, WithoutAFormTheQuestionGoesToTheMessageService)
{
    testing_support::ScriptedMessages messages;
    TPexSaveDialog plain;
    plain.SetDirty(true);
    messages.answer(platform::MessageButton::No);
    EXPECT_TRUE(plain.SaveIfDirty());
    // Closed with its default button, it keeps the changes.
    messages.expect("The file has not been save. Save Now?");
    EXPECT_FALSE(plain.SaveIfDirty());
    ASSERT_EQ(messages.shown.size(), 2);
    const platform::MessageRequest &box = messages.shown.first();
    EXPECT_EQ(box.title, "File Not Saved");
    EXPECT_EQ(box.text, "The file has not been save. Save Now?");
    EXPECT_EQ(box.buttons, platform::MessageButton::Yes | platform::MessageButton::No | platform::MessageButton::Cancel);
}

// --- bound to a file's property tree ---------------------------------------------------------

namespace {

struct SiteTree
{
    tPropertyPtr<tPexFileProperty> file = NewRootProperty<tPexFileProperty>("Site", nullptr);
    tPexSimpleProperty *name = NewProperty<tPexSimpleProperty>("Name", file.get());
    tPexCompoundProperty *block = NewProperty<tPexCompoundProperty>("Block", file.get());
    tPexSimpleProperty *note = NewProperty<tPexSimpleProperty>("Note", block);
};

class BoundSaveDialogTest : public ::testing::Test
{
protected:
    testing_support::TempSettings settings;
    testing_support::TempFolder dir;
    testing_support::ScriptedMessages messages;
    testing_support::ScriptedDialogs dialogs;
    tScriptedQuestion question;
    TPexRegistry registry;
    TPexSaveDialog wrapper;
    SiteTree t;

    BoundSaveDialogTest()
    {
        SetUpAsTheDataModule(wrapper, registry, question);
        t.file->SetSaveDialog(&wrapper);
        t.file->SetIsDirty(false);
    }
    ~BoundSaveDialogTest() override { t.file->SetSaveDialog(nullptr); }

    QString File(const char *pName) const { return dir.file(QLatin1String(pName)); }
};

} // namespace

TEST_F(BoundSaveDialogTest, SaveAsThenSaveIfDirtySavesUnderTheNewName)
{
    dialogs.choose(File("a.nlf"));
    t.name->SetValue("first");
    ASSERT_TRUE(t.file->SaveAs(QString(), false));
    const QByteArray a = ReadBytes(File("a.nlf"));
    ASSERT_TRUE(a.contains("Name = first"));
    ASSERT_TRUE(t.file->Load(File("a.nlf")));
    EXPECT_EQ(wrapper.FullFileName(), File("a.nlf"));

    dialogs.choose(File("b.nlf"));
    ASSERT_TRUE(t.file->SaveAs(QString(), false));
    EXPECT_EQ(dialogs.shown.last().fileName, "a.nlf");
    t.name->SetValue("second");
    EXPECT_TRUE(wrapper.Dirty());
    question.answers << Yes;
    EXPECT_TRUE(wrapper.SaveIfDirty());
    EXPECT_TRUE(ReadBytes(File("b.nlf")).contains("Name = second"));
    EXPECT_EQ(ReadBytes(File("a.nlf")), a);
    EXPECT_FALSE(wrapper.Dirty());
    EXPECT_FALSE(t.file->IsDirty());
    EXPECT_EQ(registry.History(0), File("b.nlf"));
    EXPECT_EQ(registry.History(1), File("a.nlf"));
}

TEST_F(BoundSaveDialogTest, AChangeAfterTheAnswerNoIsAskedAboutAgain)
{
    t.note->SetValue("typed");
    question.answers << No;
    EXPECT_TRUE(wrapper.SaveIfDirty());
    // Say a load from the panel follows and writes into the tree that is already dirty: the
    // change climbs no further than the dirty block.
    t.note->SetValue("from the panel");
    question.answers << Cancel;
    EXPECT_FALSE(wrapper.SaveIfDirty());
    EXPECT_EQ(question.asked, 2);

    // The same at the open dialog.
    question.answers << No << Cancel;
    dialogs.cancel();
    EXPECT_FALSE(t.file->Load(QString()));
    t.note->SetValue("typed again");
    EXPECT_FALSE(t.file->Load(QString()));
    EXPECT_EQ(question.asked, 4);
    EXPECT_EQ(t.note->Value(), "typed again");
}

TEST_F(BoundSaveDialogTest, TheLoadThatNoMadeWayForAsksOnlyOnce)
{
    dialogs.choose(File("a.nlf"));
    t.name->SetValue("on disk");
    ASSERT_TRUE(t.file->SaveAs(QString(), false));
    t.name->SetValue("unsaved");

    // From the history list: the main window asks, then loads the name.
    question.answers << No;
    ASSERT_TRUE(wrapper.SaveIfDirty());
    EXPECT_TRUE(t.file->Load(File("a.nlf")));
    EXPECT_EQ(question.asked, 1);
    EXPECT_EQ(t.name->Value(), "on disk");
    EXPECT_FALSE(wrapper.Dirty());

    // Through the open dialog.
    t.name->SetValue("unsaved");
    question.answers << No;
    dialogs.choose(File("a.nlf"));
    EXPECT_TRUE(t.file->Load(QString()));
    EXPECT_EQ(question.asked, 2);
    EXPECT_EQ(t.name->Value(), "on disk");

    // A file that fails to read is refused: the tree, its unsaved change and its name stay, and
    // the refused file stays out of the history.
    QFile(File("empty.nlf")).open(QIODevice::WriteOnly);
    t.name->SetValue("unsaved");
    question.answers << No;
    dialogs.choose(File("empty.nlf"));
    t.file->Load(QString());
    EXPECT_EQ(question.asked, 3);
    EXPECT_EQ(t.name->Value(), "unsaved");
    EXPECT_TRUE(wrapper.Dirty());
    EXPECT_EQ(registry.History(0), File("a.nlf"));
    EXPECT_EQ(wrapper.FullFileName(), File("a.nlf"));
}
