#include "platform/qtdialogservice.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFileDialog>

#include <gtest/gtest.h>

using platform::FileDialogKind;
using platform::FileDialogRequest;
using platform::QtDialogService;

TEST(QtDialogService, SaveDialogIsSetUpFromTheRequest)
{
    testing_support::TempFolder folder;
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.title = QStringLiteral("Save site");
    request.filter = QStringLiteral("New Lumetra Files (*.NLF)|*.NLF|All|*.*");
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("NLF");
    request.initialDir = folder.path();
    request.fileName = QStringLiteral("site");

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QtDialogService::configure(dialog, request);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save site"));
    EXPECT_EQ(dialog.nameFilters(), QStringList({QStringLiteral("New Lumetra Files (*.NLF)"), QStringLiteral("All (*.*)")}));
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("All (*.*)"));
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("NLF"));
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());

    const auto result = QtDialogService::resultOf(dialog, request);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(QFileInfo(result.fileName).fileName(), QStringLiteral("site.NLF"));
    EXPECT_EQ(result.filterIndex, 2);
}

TEST(QtDialogService, OpenDialogWantsAnExistingFileAndFallsBackToTheFirstFilter)
{
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.filter = QStringLiteral("Logs|*.log");
    request.filterIndex = 5;

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QtDialogService::configure(dialog, request);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Logs (*.log)"));
}
