/*
 * Tests the dialog helpers: '|'-separated filter pairs become Qt filter entries, and a default
 * extension is added only when needed. platform::dialogs() cancels every dialog unless a
 * ScriptedDialogs is alive, which answers from its script in turn and records each request.
 */
#include "platform/dialogservice.h"
#include "support/scripteddialogs.h"

#include <gtest/gtest.h>

using platform::FileDialogKind;
using platform::FileDialogRequest;
using testing_support::ScriptedDialogs;

TEST(DialogService, FilterTakesTheQtForm)
{
    struct Case { const char *given; QStringList expected; };
    // ';' between patterns becomes a space. A description already naming its patterns in
    // parentheses is not given them twice, while one with other parenthesized text is.
    const Case cases[] = {
        {"Desc|*.NLF", {"Desc (*.NLF)"}},
        {"New Lumetra Files (*.NLF)|*.NLF", {"New Lumetra Files (*.NLF)"}},
        {"Text|*.txt;*.log|All files|*.*", {"Text (*.txt *.log)", "All files (*.*)"}},
        {"Logs (*.log;*.txt)|*.log;*.txt", {"Logs (*.log *.txt)"}},
        {"Logs (*.log *.txt)|*.log;*.txt", {"Logs (*.log *.txt)"}},
        {"Other (old)|*.old", {"Other (old) (*.old)"}},
        {"|*.x", {"(*.x)"}},
        {"A|*.a|B", {"A (*.a)"}}, // a description without patterns is left out
        {"Lonely", {}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::ConvertFilter(QString::fromLatin1(c.given)), c.expected) << c.given;
}

TEST(DialogService, DefaultExtensionOnlyForANameWithoutOne)
{
    struct Case { const char *name; const char *ext; const char *expected; };
    // Only a last path segment without any dot gets the extension, with or without its leading
    // dot; an empty name or extension leaves the name as it is.
    const Case cases[] = {
        {"/sites/site", "NLF", "/sites/site.NLF"},
        {"/sites/site", ".NLF", "/sites/site.NLF"},
        {"/sites/site.txt", "NLF", "/sites/site.txt"},
        {"/sites/site.", "NLF", "/sites/site."},
        {"/sites.d/site", "NLF", "/sites.d/site.NLF"},
        {"/sites/site", "", "/sites/site"},
        {"", "NLF", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(platform::ApplyDefaultExt(QString::fromLatin1(c.name), QString::fromLatin1(c.ext)),
                  QString::fromLatin1(c.expected)) << c.name << " " << c.ext;
}

TEST(DialogService, WithoutAServiceEveryDialogIsCancelled)
{
    // A cancelled dialog still hands back the request's filter index, here 2.
    const auto result = platform::dialogs().saveFile({FileDialogKind::Open, {}, QStringLiteral("a.NLF"), {}, {}, {}, 2});
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.fileName, QString());
    EXPECT_EQ(result.filterIndex, 2);
}

TEST(DialogService, ScriptedDialogsRecordAndAnswerInTurn)
{
    ScriptedDialogs scripted;
    scripted.choose(QStringLiteral("/sites/b.NLF"));
    // The first answer keeps the request's filter index 1, the second overrides it with 3, and a
    // third call finds the script empty.
    scripted.choose(QStringLiteral("/sites/c.NLF"), 3);

    FileDialogRequest request;
    request.filter = QStringLiteral("New Lumetra Files (*.NLF)|*.NLF");
    request.defaultExt = QStringLiteral("NLF");
    request.filterIndex = 1;
    auto first = platform::dialogs().saveFile(request);
    auto second = platform::dialogs().openFile(request);
    auto third = platform::dialogs().openFile(request);

    EXPECT_TRUE(first.accepted);
    EXPECT_EQ(first.fileName, QStringLiteral("/sites/b.NLF"));
    EXPECT_EQ(first.filterIndex, 1);
    EXPECT_EQ(second.fileName, QStringLiteral("/sites/c.NLF"));
    EXPECT_EQ(second.filterIndex, 3);
    EXPECT_FALSE(third.accepted) << "an empty script cancels";

    // The cancelled call is recorded too; each kind follows the method called, since the request
    // is the same.
    ASSERT_EQ(scripted.shown.size(), 3);
    EXPECT_EQ(scripted.shown[0].kind, FileDialogKind::Save);
    EXPECT_EQ(scripted.shown[1].kind, FileDialogKind::Open);
    EXPECT_EQ(scripted.shown[0].filter, request.filter);

    {
        // A newer ScriptedDialogs takes over while it lives, and the outer one returns once it is
        // destroyed.
        ScriptedDialogs inner;
        EXPECT_EQ(&platform::dialogs(), &inner);
    }
    EXPECT_EQ(&platform::dialogs(), &scripted);
}
