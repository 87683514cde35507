// The report selection dialog: its controls and their dependent options, the version rules,
// the choices handed to the layout, preview, print, and a layout failure that keeps it open.

#include "reportfixture.h"

#include "controls/choicecontrols.h"
#include "reports/formsettings.h"
#include "reports/pagesetupform.h"
#include "reports/printdialog.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessages.h"

#include "model/populatedsite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QSettings>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

using namespace report_testing;
using testing_support::ScriptedDialogs;
using testing_support::ScriptedMessages;

namespace {

class PrintDialog : public ReportFixture
{
protected:
    PrintDialog()
    {
        // ShowPreview is replaced so that a preview opens no window; instead it records each
        // preview's page count in previewed, which later tests read.
        dialog.ShowPreview = [this](TPreviewPrinter &pp) { previewed.push_back(pp.LastAvailPage()); };
    }

    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    // Built over the fixture's data and its 100-dpi fake printer.
    TfrmPrint dialog{data, &printer};
    std::vector<int> previewed;
};

} // namespace

TEST_F(PrintDialog, StartsWithTheDesignedChoices)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    // Every kind but device pages and the log is chosen at first. The default order gives
    // ppLoopCfg, while index 1 of radgrpOrder gives ppDeviceCfg, as a later test shows.
    EXPECT_EQ(dialog.ChosenPages(), ppSummary | ppLoopCfg | ppZoneCfg | ppGroupCfg | ppPagerCfg | ppCallerIDs | ppComments);
    TfrmReports report(data, &printer);
    // ApplyOptions copies the radio groups and check boxes onto the report's flags. By default the
    // report prints fitted devices only, not all zone routing data, all group routing data and not
    // all caller IDs, and it groups similar pager areas.
    dialog.ApplyOptions(report);
    EXPECT_TRUE(report.fPrintOnlyFitted);
    EXPECT_FALSE(report.fPrintAllZoneRoutingData);
    EXPECT_TRUE(report.fPrintAllGroupRoutingData);
    EXPECT_FALSE(report.fPrintAllCallerIDs);
    EXPECT_TRUE(report.fGroupSimilarPagerAreas);
    const std::pair<const char *, const char *> captions[] = {
        {"chkPrintSite", "Site information"},    {"chkPrintLoop", "Device information"},
        {"chkPrintZone", "Zone Routing Table"},  {"chkPrintGroup", "Group Routing Table"},
        {"CheckBoxPagerCfg", "Pager Configuration"}, {"CheckBoxGroupSimilarAreas", "Group Similar Areas"},
        {"CheckBoxCallerIDs", "Caller IDs"},     {"chkComments", "Comments Page"},
        {"chkPrintLog", "Log"},
    };
    for (const auto &[name, caption] : captions) {
        // Controls are found by object name, so renaming one breaks these lookups.
        auto *box = dialog.findChild<QCheckBox *>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), QLatin1String(caption));
    }
    EXPECT_EQ(dialog.radgrpOrder->Items(),
              (QStringList{QStringLiteral("Order by device number"), QStringLiteral("Order by device type")}));
    for (const char *name : {"BitBtnSetup", "btnPreviewButton", "btnPrint", "BitBtnCancel"})
        EXPECT_NE(dialog.findChild<QPushButton *>(QLatin1String(name)), nullptr) << name;
}

TEST_F(PrintDialog, LaysItsChoicesOutAtItsNaturalSize)
{
    dialog.adjustSize();
    EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
    // A screenshot is saved only when LUMETRA_SHOTS names a folder; otherwise only the size is
    // checked.
    const QString folder = qEnvironmentVariable("LUMETRA_SHOTS");
    if (!folder.isEmpty())
        dialog.grab().save(folder + QStringLiteral("/printdialog.png"));
}

TEST_F(PrintDialog, CheckBoxesEnableTheirOptionsWhileChecked)
{
    // Each check box is listed with the option widgets it enables.
    const std::vector<std::pair<QCheckBox *, std::vector<QWidget *>>> rows = {
        {dialog.chkPrintLoop, {dialog.radgrpLoopInfo, dialog.radgrpOrder}},
        {dialog.chkPrintZone, {dialog.RadioGroupZoneTable}},
        {dialog.chkPrintGroup, {dialog.RadioGroupGroupTable}},
        {dialog.CheckBoxPagerCfg, {dialog.CheckBoxGroupSimilarAreas}},
        {dialog.CheckBoxCallerIDs, {dialog.RadioGroupCallerIDs}},
    };
    for (const auto &[check, options] : rows) {
        // Off then on: both states are set, so each is a real change from the checked default.
        for (const bool on : {false, true}) {
            check->setChecked(on);
            for (QWidget *option : options)
                EXPECT_EQ(option->isEnabled(), on) << check->objectName().toStdString();
        }
    }
}

TEST_F(PrintDialog, FirmwareVersionEnablesPagerAndCallerIDChoices)
{
    struct Case
    {
        const char *version;
        bool pager;
        bool callerIDs;
    };
    // An empty version enables everything. 09A00 keeps the pager pages but not caller IDs, and
    // 08A00 or older keeps neither.
    const Case cases[] = {{"", true, true}, {"10A00", true, true}, {"09A00", true, false},
                          {"08A00", false, false}, {"07A99", false, false}};
    for (const Case &c : cases) {
        Site().SetMainVersion(QString::fromLatin1(c.version));
        // EnableVersionControls rereads the site's version, so it follows SetMainVersion.
        dialog.EnableVersionControls();
        EXPECT_EQ(dialog.CheckBoxPagerCfg->isEnabled(), c.pager) << c.version;
        EXPECT_EQ(dialog.CheckBoxCallerIDs->isEnabled(), c.callerIDs) << c.version;
        EXPECT_EQ(dialog.RadioGroupCallerIDs->isEnabled(), c.callerIDs) << c.version;
        // Only the enabled state changes: the check marks stay.
        EXPECT_TRUE(dialog.CheckBoxPagerCfg->isChecked());
        // A disabled caller-ID box still counts towards ChosenPages.
        EXPECT_TRUE(dialog.ChosenPages() & ppCallerIDs);
    }
}

TEST_F(PrintDialog, ChoicesBecomePageKindsAndOptions)
{
    // Index 1 of the order group turns loop pages into device pages. Index 0 of the loop, zone and
    // caller-ID groups asks for every entry.
    dialog.radgrpOrder->SetItemIndex(1);
    dialog.radgrpLoopInfo->SetItemIndex(0);
    dialog.RadioGroupZoneTable->SetItemIndex(0);
    dialog.RadioGroupCallerIDs->SetItemIndex(0);
    dialog.chkPrintSite->setChecked(false);
    dialog.chkPrintLog->setChecked(true);
    dialog.CheckBoxPagerCfg->setChecked(false);
    // With site and pager unchecked and log checked, ppSummary and ppPagerCfg drop out, ppLog
    // joins, and ppDeviceCfg replaces ppLoopCfg.
    EXPECT_EQ(dialog.ChosenPages(), ppDeviceCfg | ppZoneCfg | ppGroupCfg | ppCallerIDs | ppComments | ppLog);
    TfrmReports report(data, &printer);
    dialog.ApplyOptions(report);
    EXPECT_FALSE(report.fPrintOnlyFitted);
    EXPECT_TRUE(report.fPrintAllZoneRoutingData);
    EXPECT_TRUE(report.fPrintAllCallerIDs);
    // Grouping similar areas counts only with the pager pages.
    EXPECT_FALSE(report.fGroupSimilarPagerAreas);
}

TEST_F(PrintDialog, PreviewShowsTheReportAndClosesWithOK)
{
    // A populated site gives more than five pages.
    model_testing::Populate(&Site());
    dialog.btnPreviewButton->click();
    ASSERT_EQ(previewed.size(), 1u);
    EXPECT_GT(previewed[0], 5);
    // Previewing closes the dialog accepted, without printing.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(PrintDialog, PrintSendsEveryPageWithoutADialog)
{
    model_testing::Populate(&Site());
    dialog.btnPrint->click();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_GT(printer.jobs[0].sheets.size(), 5u);
    EXPECT_TRUE(previewed.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PrintDialog, APrinterThatRefusesTheJobIsReportedAndTheDialogStays)
{
    // The printer's refusal message must be shown, and the dialog is not accepted.
    printer.refuseJob = true;
    messages.expect(QStringLiteral("no paper"));
    dialog.btnPrint->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(PrintDialog, ALayoutFailureShowsItsMessageAndKeepsTheChoices)
{
    model_testing::Populate(&Site());
    // A 120-pixel sheet is too narrow for the device table, whose message is expected.
    printer.metrics.sizex = 120;
    dialog.chkPrintSite->setChecked(false);
    // The caller IDs would fail first, while the pages are counted.
    dialog.CheckBoxCallerIDs->setChecked(false);
    messages.expect(QStringLiteral("Page width too narrow to print device report"));
    dialog.btnPreviewButton->click();
    EXPECT_TRUE(previewed.empty());
    // The dialog stays open, and the site box stays unchecked for another try.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.chkPrintSite->isChecked());
}

TEST_F(PrintDialog, SetUpRunsThePrinterSetUp)
{
    // The scripted printer set-up is confirmed and counted.
    dialogs.confirmPrinterSetup();
    dialog.BitBtnSetup->click();
    EXPECT_EQ(dialogs.printerSetups, 1);
}

// Execute answers how the modal dialog closed; the choices stay for the next use.
TEST_F(PrintDialog, ExecuteAnswersTheCloseAndKeepsTheChoices)
{
    // A zero-delay timer clicks once Execute's modal loop is running; Cancel makes Execute return
    // false.
    QTimer::singleShot(0, dialog.BitBtnCancel, &QPushButton::click);
    EXPECT_FALSE(dialog.Execute());
    dialog.chkPrintLog->setChecked(true);
    QTimer::singleShot(0, dialog.btnPreviewButton, &QPushButton::click);
    // Preview closes the dialog with true, and the log box checked between the two runs is still
    // checked.
    EXPECT_TRUE(dialog.Execute());
    EXPECT_TRUE(dialog.chkPrintLog->isChecked());
    EXPECT_EQ(previewed.size(), 1u);
}

// The preview and the printer set-up open above the dialog, so neither falls beneath it.
TEST_F(PrintDialog, ThePreviewAndThePrinterSetUpOpenAboveTheDialog)
{
    QWidget window;
    // A dialog with a parent window, so the set-up's parent can differ between the window and the
    // dialog.
    TfrmPrint own(data, &printer, &window);
    QWidget *previewParent = nullptr;
    Qt::WindowFlags previewFlags;
    // Runs once the preview's modal loop starts: it records the preview's parent and flags, then
    // closes the preview so the click returns.
    QTimer::singleShot(0, [&] {
        QWidget *preview = QApplication::activeModalWidget();
        ASSERT_NE(preview, nullptr);
        previewParent = preview->parentWidget();
        previewFlags = preview->windowFlags();
        preview->close();
    });
    own.btnPreviewButton->click();
    EXPECT_EQ(previewParent, &own);
    EXPECT_FALSE(previewFlags & Qt::WindowStaysOnTopHint);

    // From the main window's command the dialog is hidden: the set-up opens above the window.
    own.btnPropertiesClick();
    own.show();
    own.btnPropertiesClick();
    EXPECT_EQ(dialogs.printerSetupParents, (QList<QWidget *>{&window, &own}));
}

TEST_F(PrintDialog, PrintingToAFileAsksForTheFileEveryTime)
{
    testing_support::TempFolder folder;
    // With writesFile set, the dialog asks for a target file before printing.
    printer.writesFile = true;
    dialogs.choose(folder.file(QStringLiteral("first.pdf")));
    dialog.btnPrint->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    const platform::FileDialogRequest &asked = dialogs.shown[0];
    EXPECT_EQ(asked.kind, platform::FileDialogKind::Save);
    EXPECT_EQ(asked.title, QStringLiteral("Print To File"));
    // The first request has no file name, and the chosen file becomes the printer's output file.
    EXPECT_EQ(asked.fileName, QString());
    EXPECT_EQ(asked.filter, QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    EXPECT_EQ(asked.defaultExt, QStringLiteral("pdf"));
    // The file dialog asks before a file that exists is replaced.
    EXPECT_TRUE(asked.overwritePrompt);
    EXPECT_EQ(asked.parent, &dialog);
    EXPECT_EQ(printer.outputFile, folder.file(QStringLiteral("first.pdf")));
    EXPECT_EQ(printer.jobs.size(), 1u);

    // The second print offers the first file again; cancelling prints nothing and keeps the
    // dialog open.
    dialog.setResult(QDialog::Rejected);
    dialogs.cancel();
    dialog.btnPrint->click();
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].fileName, folder.file(QStringLiteral("first.pdf")));
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // A real printer is not asked about, and a preview never asks.
    printer.writesFile = false;
    dialog.btnPrint->click();
    dialog.btnPreviewButton->click();
    // Still two file requests: the real printer and the preview asked for none, while one more job
    // was printed.
    EXPECT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(printer.jobs.size(), 2u);
}

TEST_F(PrintDialog, StoredPageSetupDefaultsReachEveryReportsPrinter)
{
    QString key = TPageSetupForm().FormSettings1->Key();
    {
        // Backslashes in the form's key are turned into slashes before the key names the stored
        // settings.
        QSettings stored(QSettings::NativeFormat, QSettings::UserScope, key.replace(u'\\', u'/'));
        stored.setValue(QStringLiteral("Values/CentBut"), true);
        stored.setValue(QStringLiteral("Values/InchBut"), false);
        // Stored as text in the current locale with three decimals: "2.500" under the fixture's UK
        // English locale.
        stored.setValue(QStringLiteral("Values/LeftEdit"), QLocale().toString(2.5, 'f', 3));
        stored.setValue(QStringLiteral("Values/HeaderEdit"), QStringLiteral("Ward 7"));
    }
    std::vector<std::pair<double, TUnits>> seen;
    // Each preview reports its left margin and units, and both previews must read the stored
    // values.
    dialog.ShowPreview = [&](TPreviewPrinter &pp) { seen.emplace_back(pp.TextOptions().MarginLeft, pp.Units()); };
    dialog.btnPreviewButton->click();
    dialog.btnPreviewButton->click();
    ASSERT_EQ(seen.size(), 2u);
    for (const auto &[margin, units] : seen) {
        EXPECT_DOUBLE_EQ(margin, 2.5);
        EXPECT_EQ(units, TUnits::unCentimeters);
    }
    // The dialog's own printer starts its page set-up from the stored margins: 25 mm on the
    // left, the usual 6 mm where nothing is stored.
    TfrmPrint own(data);
    // Read in millimetres, so the stored 2.5 in centimetres comes back as 25.
    const QMarginsF margins = own.Port().Printer()->pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(margins.left(), 25.0, 0.01);
    EXPECT_NEAR(margins.top(), 6.0, 0.01);
}
