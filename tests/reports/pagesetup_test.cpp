/*
 * Checks the page setup form and ApplyPageSetupDefaults against values stored in the user's native
 * settings under one key. The fixture swaps in an application name for each test and restores the
 * old one on destruction, with TempSettings around it, and wires a preview printer to a fake
 * printer whose text options the tests change directly. Store and Stored reach the same settings
 * the form uses, so a test can plant values before the form or ApplyPageSetupDefaults reads them,
 * and check what was written afterwards. Message boxes and dialogs are scripted, so no test waits
 * on a user.
 */
#include "fakeprinter.h"
#include "reports/fontdialogsetting.h"
#include "reports/formsettings.h"
#include "reports/pagesetupform.h"
#include "reports/previewprinter.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessages.h"
#include "support/tempenv.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// The settings path the form reads and writes; Store and Stored open it directly to set or check
// values without the form.
const QString kKey = QStringLiteral("Software/Lumetra PC Tools/PageSetupForm");

class PageSetup : public ::testing::Test
{
protected:
    PageSetup()
        : m_name(QCoreApplication::applicationName())
    {
        // The settings key that ControlsShowTheOptions expects contains this name, so every test
        // runs under it.
        QCoreApplication::setApplicationName(QStringLiteral("Lumetra PC Tools"));
    }
    ~PageSetup() override { QCoreApplication::setApplicationName(m_name); }

    static void Store(const QString &section, const QString &name, const QVariant &value)
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kKey);
        // Values are kept as "section/name", with sections such as Values and Position.
        settings.setValue(section + QLatin1Char('/') + name, value);
    }
    static QVariant Stored(const QString &section, const QString &name)
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kKey);
        return settings.value(section + QLatin1Char('/') + name);
    }
    static QString Margin(const char *digits)
    {
        // Margins are shown with the locale's decimal point, so "1.750" becomes "1,750" where a
        // comma is used; both stored values and expected edit texts go through this.
        return QString::fromLatin1(digits).replace(QLatin1Char('.'), QLocale().decimalPoint());
    }

    testing_support::TempSettings settings;
    FakePrinter printer;
    TPreviewPrinter pp{&printer};
    // A reference into pp, so a test's changes to opt are the options pp itself holds.
    TTextOptions &opt = pp.TextOptions();

private:
    QString m_name;
};

} // namespace

TEST_F(PageSetup, WithNothingStoredTheOptionsComeBackAsTheyWere)
{
    opt.MarginLeft = 1.23456;
    opt.MarginBottom = 0.25;
    opt.Header = QStringLiteral("Site survey");
    opt.Footer = QStringLiteral("Confidential");
    opt.HeaderAlign = TAlignment::taLeftJustify;
    opt.FooterAlign = TAlignment::taRightJustify;
    opt.PrintPageNumber = TPrintPageNumber::pnTop;
    opt.PageNumAlign = TAlignment::taCenter;
    opt.PageNumText = QStringLiteral("Sheet %d");
    opt.HeaderFont = SansFont(14);
    pp.SetUnits(TUnits::unCentimeters);
    pp.SetOrientation(TPrinterOrientation::poLandscape);
    // A copy taken before the call, so each field can be compared afterwards.
    const TTextOptions before = opt;

    // With nothing stored, the fields set above come back unchanged apart from rounding, and the
    // unset margins read 1.0, 0.5 and 0.75.
    ApplyPageSetupDefaults(pp);
    EXPECT_DOUBLE_EQ(opt.MarginLeft, 1.235); // rounded to three decimals on the way
    EXPECT_DOUBLE_EQ(opt.MarginBottom, 0.25);
    EXPECT_DOUBLE_EQ(opt.MarginTop, 1.0);
    EXPECT_DOUBLE_EQ(opt.HeaderMargin, 0.5);
    EXPECT_DOUBLE_EQ(opt.FooterMargin, 0.75);
    EXPECT_EQ(opt.Header, before.Header);
    EXPECT_EQ(opt.Footer, before.Footer);
    EXPECT_EQ(opt.HeaderAlign, before.HeaderAlign);
    EXPECT_EQ(opt.FooterAlign, before.FooterAlign);
    EXPECT_EQ(opt.PrintPageNumber, before.PrintPageNumber);
    EXPECT_EQ(opt.PageNumAlign, before.PageNumAlign);
    EXPECT_EQ(opt.PageNumText, before.PageNumText);
    // Fonts are compared only by family, point size and the four style flags.
    const auto same = [](const QFont &a, const QFont &b) {
        return a.family() == b.family() && a.pointSize() == b.pointSize() && a.bold() == b.bold()
            && a.italic() == b.italic() && a.underline() == b.underline() && a.strikeOut() == b.strikeOut();
    };
    EXPECT_TRUE(same(opt.HeaderFont, before.HeaderFont));
    EXPECT_TRUE(same(opt.FooterFont, before.FooterFont));
    EXPECT_TRUE(same(opt.PageNumFont, before.PageNumFont));
    EXPECT_EQ(pp.Units(), TUnits::unCentimeters);
    EXPECT_EQ(pp.Orientation(), TPrinterOrientation::poLandscape);
}

TEST_F(PageSetup, ControlsShowTheOptions)
{
    pp.SetOrientation(TPrinterOrientation::poLandscape);
    TPageSetupForm form;
    form.TextOpt = &opt;
    form.pp = &pp;
    // The controls are filled from the options given through TextOpt and pp, which must both be
    // set before this call.
    form.OptionsToControls();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Page Setup"));
    // Margins are shown with three decimals.
    EXPECT_EQ(form.LeftEdit->text(), Margin("1.000"));
    EXPECT_EQ(form.HdrMarginEdit->text(), Margin("0.500"));
    EXPECT_EQ(form.FtrMarginEdit->text(), Margin("0.750"));
    EXPECT_TRUE(form.InchBut->isChecked());
    EXPECT_TRUE(form.LandBut->isChecked());
    EXPECT_TRUE(form.LandShape->isVisibleTo(&form));
    EXPECT_FALSE(form.PortShape->isVisibleTo(&form));
    EXPECT_TRUE(form.PageBotBut->isChecked());
    EXPECT_TRUE(form.PageRightBut->isChecked());
    EXPECT_TRUE(form.HdrCenterBut->isChecked());
    EXPECT_EQ(form.PageNumEdit->text(), QStringLiteral("Page %d"));
    EXPECT_EQ(form.HdrFontBut->text(), QStringLiteral("Liberation Serif 18 pt"));
    EXPECT_EQ(form.PageNumFontBut->text(), QStringLiteral("Liberation Serif 10 pt"));
    EXPECT_EQ(form.FormSettings1->Key(), QStringLiteral("Software\\Lumetra PC Tools\\PageSetupForm"));
}

TEST_F(PageSetup, StoredValuesOverrideTheOptions)
{
    // Stored values come in mixed forms: a bool, the text "True" and the number 1 all count as a
    // checked button.
    Store(QStringLiteral("Values"), QStringLiteral("InchBut"), false);
    Store(QStringLiteral("Values"), QStringLiteral("CentBut"), true);
    Store(QStringLiteral("Values"), QStringLiteral("LandBut"), QStringLiteral("True"));
    Store(QStringLiteral("Values"), QStringLiteral("TopEdit"), Margin("2.500"));
    Store(QStringLiteral("Values"), QStringLiteral("HeaderEdit"), QStringLiteral("Ward B"));
    // Checking the no-page-number button maps to pnNone.
    Store(QStringLiteral("Values"), QStringLiteral("PageNoneBut"), 1);
    Store(QStringLiteral("Values"), QStringLiteral("HdrLeftBut"), true);
    Store(QStringLiteral("Values"), QStringLiteral("HeaderFontDialog_Name"), QStringLiteral("Liberation Mono"));
    Store(QStringLiteral("Values"), QStringLiteral("HeaderFontDialog_Size"), 12);
    Store(QStringLiteral("Values"), QStringLiteral("HeaderFontDialog_Bold"), false);
    Store(QStringLiteral("Values"), QStringLiteral("HeaderFontDialog_Italic"), true);
    ApplyPageSetupDefaults(pp);
    EXPECT_EQ(pp.Units(), TUnits::unCentimeters);
    EXPECT_EQ(pp.Orientation(), TPrinterOrientation::poLandscape);
    EXPECT_DOUBLE_EQ(opt.MarginTop, 2.5);
    EXPECT_EQ(opt.Header, QStringLiteral("Ward B"));
    EXPECT_EQ(opt.PrintPageNumber, TPrintPageNumber::pnNone);
    EXPECT_EQ(opt.HeaderAlign, TAlignment::taLeftJustify);
    EXPECT_EQ(opt.HeaderFont.family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(opt.HeaderFont.pointSize(), 12);
    EXPECT_FALSE(opt.HeaderFont.bold());
    EXPECT_TRUE(opt.HeaderFont.italic());
}

TEST_F(PageSetup, UnreadableStoredValuesLeaveTheirOptionAlone)
{
    opt.MarginLeft = 0.5;
    // This text is not a number, so MarginLeft keeps 0.5.
    Store(QStringLiteral("Values"), QStringLiteral("LeftEdit"), QStringLiteral("half an inch"));
    Store(QStringLiteral("Values"), QStringLiteral("RightEdit"), Margin("0.800"));
    Store(QStringLiteral("Values"), QStringLiteral("CentBut"), QStringLiteral("perhaps"));
    Store(QStringLiteral("Values"), QStringLiteral("HeaderFontDialog_Size"), QStringLiteral("big"));
    ApplyPageSetupDefaults(pp);
    EXPECT_DOUBLE_EQ(opt.MarginLeft, 0.5);
    EXPECT_DOUBLE_EQ(opt.MarginRight, 0.8); // the values after it still apply
    // "perhaps" is not a readable bool, so the units stay inches, and "big" leaves the header font
    // at 18 pt.
    EXPECT_EQ(pp.Units(), TUnits::unInches);
    EXPECT_EQ(opt.HeaderFont.pointSize(), 18);

    // A group without a checked button keeps its option.
    TPageSetupForm form;
    form.TextOpt = &opt;
    form.pp = &pp;
    opt.FooterAlign = TAlignment::taRightJustify;
    form.OptionsToControls();
    for (QRadioButton *b : {form.FtrLeftBut, form.FtrCenterBut, form.FtrRightBut}) {
        // An auto-exclusive checked radio button cannot be unchecked with setChecked(false), so
        // exclusivity is turned off first to leave the group empty.
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
    // -1 is what GetRadioTag gives for a group with nothing checked; ControlsToOptions then leaves
    // FooterAlign alone.
    EXPECT_EQ(TPageSetupForm::GetRadioTag(form.FooterGroup), -1);
    form.ControlsToOptions();
    EXPECT_EQ(opt.FooterAlign, TAlignment::taRightJustify);
}

TEST_F(PageSetup, SetDefaultStoresWhatTheControlsShowAfterAYes)
{
    testing_support::ScriptedMessages messages;
    testing_support::ScriptedDialogs dialogs;
    {
        TPageSetupForm form;
        form.TextOpt = &opt;
        form.pp = &pp;
        form.OptionsToControls();
        form.FooterEdit->setText(QStringLiteral("Lumetra"));
        form.CentBut->setChecked(true);
        form.BotEdit->setText(Margin("1.750"));
        // The scripted font dialog hands this font back when the footer font button is clicked.
        dialogs.chooseFont({QStringLiteral("Liberation Sans"), 9, 0xff0000, false, true, false, true});
        form.FtrFontBut->click();
        EXPECT_EQ(form.FtrFontBut->text(), QStringLiteral("Liberation Sans 9 pt"));

        // The confirmation is a warning; answering No stores nothing, as the invalid FooterEdit
        // value below shows.
        messages.expect(QStringLiteral("Are you sure you want to save these values as the Default Settings?"),
                        platform::MessageButton::No);
        form.SetDefaultBut->click();
        EXPECT_FALSE(Stored(QStringLiteral("Values"), QStringLiteral("FooterEdit")).isValid());
        EXPECT_EQ(messages.shown.at(0).kind, platform::MessageKind::Warning);

        messages.expect(QStringLiteral("Are you sure you want to save these values as the Default Settings?"),
                        platform::MessageButton::Yes);
        // Only after Yes are the controls written out, including the font colour chosen above.
        form.SetDefaultBut->click();
        EXPECT_EQ(Stored(QStringLiteral("Values"), QStringLiteral("FooterEdit")).toString(), QStringLiteral("Lumetra"));
        EXPECT_EQ(Stored(QStringLiteral("Values"), QStringLiteral("FooterFontDialog_Color")).toInt(), 0xff0000);
        // The test expects SaveValues to be false after defaults have been saved.
        EXPECT_FALSE(form.FormSettings1->SaveValues);
    }

    // Every preview printer set up later starts from them.
    FakePrinter other;
    // A fresh preview printer on a different fake printer reads the same stored values, so the
    // defaults are not tied to one printer.
    TPreviewPrinter next(&other);
    ApplyPageSetupDefaults(next);
    EXPECT_EQ(next.TextOptions().Footer, QStringLiteral("Lumetra"));
    EXPECT_EQ(next.Units(), TUnits::unCentimeters);
    EXPECT_DOUBLE_EQ(next.TextOptions().MarginBottom, 1.75);
    EXPECT_EQ(next.TextOptions().FooterFont.family(), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(next.TextOptions().FooterFont.italic());
    EXPECT_TRUE(next.TextOptions().FooterFont.strikeOut());
}

TEST_F(PageSetup, OkAppliesTheControlsAndPrinterSetupAsksTheDialogService)
{
    testing_support::ScriptedDialogs dialogs;
    TPageSetupForm form;
    form.TextOpt = &opt;
    form.pp = &pp;
    form.OptionsToControls();
    form.HeaderEdit->setText(QStringLiteral("Ground floor"));
    // Clicking Landscape shows the landscape shape at once, before OK.
    form.LandBut->click();
    EXPECT_TRUE(form.LandShape->isVisibleTo(&form));
    // OK copies the controls into the options and the orientation into pp, and accepts the dialog.
    form.OKBut->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(opt.Header, QStringLiteral("Ground floor"));
    EXPECT_EQ(pp.Orientation(), TPrinterOrientation::poLandscape);

    // Printer setup goes to the scripted dialog service, which counts each call.
    form.PrinterSetupBut->click();
    EXPECT_EQ(dialogs.printerSetups, 1);
}

TEST_F(PageSetup, PlacementIsStoredAndRestored)
{
    Store(QStringLiteral("Position"), QStringLiteral("Left"), 40);
    Store(QStringLiteral("Position"), QStringLiteral("Top"), 50);
    Store(QStringLiteral("Position"), QStringLiteral("Width"), 600);
    // A state name the form does not know leaves the form neither maximized nor minimized; Height
    // is not stored, so only the given bounds are checked.
    Store(QStringLiteral("Position"), QStringLiteral("WindowState"), QStringLiteral("Sideways"));
    {
        TPageSetupForm form;
        EXPECT_FALSE(form.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
        EXPECT_EQ(form.pos(), QPoint(40, 50));
        EXPECT_EQ(form.width(), 600);
        form.move(120, 130);
        form.resize(700, 500);
        // Saving writes the current bounds and the state as "NORMAL" in upper case.
        form.FormSettings1->SaveSettings();
        EXPECT_EQ(Stored(QStringLiteral("Position"), QStringLiteral("Left")).toInt(), 120);
        EXPECT_EQ(Stored(QStringLiteral("Position"), QStringLiteral("Height")).toInt(), 500);
        EXPECT_EQ(Stored(QStringLiteral("Position"), QStringLiteral("WindowState")).toString(), QStringLiteral("NORMAL"));
    }

    // The lowercase "maximized" is read, and is written back as "MAXIMIZED".
    Store(QStringLiteral("Position"), QStringLiteral("WindowState"), QStringLiteral("maximized"));
    TPageSetupForm form;
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    // A maximized form keeps the stored bounds and writes only its state.
    Store(QStringLiteral("Position"), QStringLiteral("Left"), 7);
    form.FormSettings1->SaveSettings();
    EXPECT_EQ(Stored(QStringLiteral("Position"), QStringLiteral("Left")).toInt(), 7);
    EXPECT_EQ(Stored(QStringLiteral("Position"), QStringLiteral("WindowState")).toString(), QStringLiteral("MAXIMIZED"));
}
