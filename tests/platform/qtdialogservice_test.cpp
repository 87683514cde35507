/*
 * Checks QtDialogService's static helpers on real Qt dialogs that are never shown. configure
 * copies a request onto a QFileDialog or QPrintDialog, and resultOf reads the dialog back into a
 * result. toFont and toDescription convert between FontDescription and QFont.
 */
#include "platform/qtdialogservice.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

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
    // The filter text is description|pattern pairs, and each becomes a Qt name filter "description
    // (pattern)". The first pair's description already names its pattern and is kept as it stands.
    // filterIndex counts from 1, so 2 picks the second pair.
    request.filter = QStringLiteral("New Lumetra Files (*.NLF)|*.NLF|All|*.*");
    request.filterIndex = 2;
    request.defaultExt = QStringLiteral("NLF");
    request.initialDir = folder.path();
    request.fileName = QStringLiteral("site");

    QFileDialog dialog;
    // The Qt-drawn dialog keeps its settings readable without a native window.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QtDialogService::configure(dialog, request);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save site"));
    EXPECT_EQ(dialog.nameFilters(), QStringList({QStringLiteral("New Lumetra Files (*.NLF)"), QStringLiteral("All (*.*)")}));
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("All (*.*)"));
    EXPECT_EQ(dialog.defaultSuffix(), QStringLiteral("NLF"));
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());

    // On the dialog that was never run, resultOf gives the preset name with the default suffix,
    // site.NLF, and hands the filter index back counting from 1.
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
    // Index 5 is past the one filter, so the first is selected.
    request.filterIndex = 5;

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QtDialogService::configure(dialog, request);
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Logs (*.log)"));
}

TEST(QtDialogService, PrintDialogOffersPageNumbersAndReadsRangeAndCopies)
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    platform::PrintDialogRequest request;
    request.minPage = 1;
    request.maxPage = 7;
    request.fromPage = 1;
    request.toPage = 7;
    request.copies = 2;
    // configure turns on page ranges only; with from and to spanning min to max, the range stays
    // AllPages.
    QtDialogService::configure(dialog, request);
    EXPECT_TRUE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintCurrentPage));
    EXPECT_EQ(dialog.minPage(), 1);
    EXPECT_EQ(dialog.maxPage(), 7);
    EXPECT_EQ(dialog.printRange(), QAbstractPrintDialog::AllPages);

    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    dialog.setFromTo(2, 3);
    // resultOf reports a page range with the pages set on the dialog; copies is the 2 that the
    // request gave.
    const auto result = QtDialogService::resultOf(dialog);
    EXPECT_TRUE(result.pageRange);
    EXPECT_EQ(result.fromPage, 2);
    EXPECT_EQ(result.toPage, 3);
    EXPECT_EQ(result.copies, 2);
}

TEST(QtDialogService, FontDescriptionRoundTripsThroughAQFont)
{
    // The color goes to toDescription separately, as a QFont holds none.
    const platform::FontDescription given{QStringLiteral("Liberation Serif"), 18, 0x0000ff, true, true, true, false};
    EXPECT_EQ(QtDialogService::toDescription(QtDialogService::toFont(given), given.color), given);
}
