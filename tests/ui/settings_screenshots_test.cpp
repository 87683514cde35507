// Renders the settings sheets and dialogs to PNG files in the folder LUMETRA_SCREENSHOTS names,
// for looking at them; without it there is nothing to do.

#include "settingsfixture.h"

#include "ui/aboutbox.h"
#include "ui/commselectform.h"
#include "ui/guicfgform.h"

namespace {

using SettingsScreenshots = settings_testing::WindowFixture;

TEST_F(SettingsScreenshots, RenderEachSheetAndDialog)
{
    const QString folder = qEnvironmentVariable("LUMETRA_SCREENSHOTS");
    // Without the variable the test is skipped, so ordinary runs write no files.
    if (folder.isEmpty())
        GTEST_SKIP() << "LUMETRA_SCREENSHOTS names no folder";
    form->show();
    // Each shot first lets pending events run so that layout and painting finish before the grab.
    // A failed save fails the expectation, but the remaining shots are still taken.
    const auto shoot = [&](QWidget *pWidget, const QString &pName) {
        QApplication::processEvents();
        EXPECT_TRUE(pWidget->grab().save(folder + u'/' + pName + QStringLiteral(".png")));
    };
    form->ShowSheet(form->tabSiteCfg());
    shoot(form.get(), QStringLiteral("site"));
    form->ShowSheet(form->TabSheetPagerConfig());
    shoot(form.get(), QStringLiteral("paging"));
    Site().SetPagingMode(pmDECT);
    Paging().RefreshPagingPage();
    shoot(form.get(), QStringLiteral("paging-dect"));
    form->ShowSheet(form->TabSheetCallerIDConfig());
    shoot(form.get(), QStringLiteral("callerid"));
    // The version changes only after the shots taken under the sample's version, so only the files
    // named 08A00 show the older firmware.
    SetVersion(QStringLiteral("08A00"));
    form->ShowSheet(form->TabSheetPagerConfig());
    shoot(form.get(), QStringLiteral("paging-08A00"));
    form->ShowSheet(form->tabSiteCfg());
    shoot(form.get(), QStringLiteral("site-08A00"));

    TCommSelectForm &port = form->CommSelectForm();
    port.Initialise();
    port.show();
    shoot(&port, QStringLiteral("port"));
    TFormGUICfg options(form.get());
    options.show();
    shoot(&options, QStringLiteral("options"));
    TAboutBox about(form.get());
    about.show();
    shoot(&about, QStringLiteral("about"));
}

} // namespace
