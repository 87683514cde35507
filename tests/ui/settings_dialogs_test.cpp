/*
 * Checks the small dialogs one at a time: the comm port picker, the equation style form, the about
 * box and the spare forms. Each modal run is driven by a zero-delay single-shot timer queued
 * before exec or Execute. The timer clicks OK or Cancel once the dialog's loop is running.
 */
#include "controls/choicecontrols.h"
#include "controls/pexspinedit.h"
#include "model/datamodule.h"
#include "support/scriptedmessages.h"
#include "ui/aboutbox.h"
#include "ui/commselectform.h"
#include "ui/guicfgform.h"
#include "ui/spareforms.h"

#include "lumetra_version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(CommSelectForm, OKOnlyForAPortNumber)
{
    testing_support::ScriptedMessages messages;
    messages.allowUnscripted(); // the spin edit beeps at refused keys
    TData data;
    TCommSelectForm form(data);
    const struct
    {
        const char *text;
        bool enabled;
    } cases[] = {{"0", false}, {"65", false}, {"a", false}, {"", false}, {"1", true}, {"64", true}, {"29", true}};
    for (const auto &c : cases) {
        form.PexSpinEditPort->SetText(QString::fromLatin1(c.text));
        EXPECT_EQ(form.BitBtnOK->isEnabled(), c.enabled) << c.text;
    }
}

TEST(CommSelectForm, ExecuteTranslatesOnceAndHandsBackThePort)
{
    TData data;
    TCommSelectForm form(data);
    int port = 7;
    QTimer::singleShot(0, &form, [&form] {
        form.PexSpinEditPort->SetText(QStringLiteral("12"));
        form.BitBtnOK->click();
    });
    // On OK, Execute returns true and writes the entered port into the reference. On Cancel, it
    // returns false and leaves port at 12.
    ASSERT_TRUE(form.Execute(port));
    EXPECT_EQ(port, 12);
    // After the first run the form is initialised, and its title and label carry their text.
    EXPECT_TRUE(form.Initialised());
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Select Comm Port"));
    EXPECT_EQ(form.LabelCommsPort->text(), QStringLiteral("Comms Port"));

    QTimer::singleShot(0, &form, [&form] { form.BitBtnCancel->click(); });
    EXPECT_FALSE(form.Execute(port));
    EXPECT_EQ(port, 12);
}

TEST(FormGUICfg, TheExamplesFollowTheStyle)
{
    TFormGUICfg form;
    const struct
    {
        tGUIType style;
        const char *numeric;
        const char *alpha;
    } cases[] = {
        {gtColumns, " 3  5 11 12 13 16", "A B C F H"},
        {gtList, "3, 5, 11-13, 16", "A-C, F, H"},
        {gtElements, "3, 5, 11, 12, 13, 16", "A, B, C, F, H"},
    };
    for (const auto &c : cases) {
        form.SetGuiType(c.style);
        // The radio index equals the style's enum value, which Button(1) relies on below to mean
        // gtList.
        EXPECT_EQ(form.RadioGroupEquationsGUI->ItemIndex(), int(c.style));
        EXPECT_EQ(form.EditNumericEquationsGUI->text(), QString::fromLatin1(c.numeric));
        EXPECT_EQ(form.EditAlphaEquationsGUI->text(), QString::fromLatin1(c.alpha));
    }

    // A click changes the examples at once; a value that is no style leaves them.
    form.SetGuiType(gtElements);
    form.RadioGroupEquationsGUI->Button(1)->click();
    EXPECT_EQ(form.GuiType(), gtList);
    EXPECT_EQ(form.EditNumericEquationsGUI->text(), QStringLiteral("3, 5, 11-13, 16"));
    // 3 is not one of the three styles, so the examples stay as gtList left them.
    form.SetGuiType(tGUIType(3));
    EXPECT_EQ(form.EditAlphaEquationsGUI->text(), QStringLiteral("A-C, F, H"));
}

TEST(FormGUICfg, CancelKeepsTheCallersStyle)
{
    TFormGUICfg form;
    tGUIType style = gtElements;
    QTimer::singleShot(0, &form, [&form] {
        form.RadioGroupEquationsGUI->Button(0)->click();
        form.BitBtnCancel->click();
    });
    // Cancel returns false and keeps the caller's style, even after a radio button was clicked.
    EXPECT_FALSE(form.Execute(style));
    EXPECT_EQ(style, gtElements);

    QTimer::singleShot(0, &form, [&form] {
        // Execute opens with the caller's style selected.
        EXPECT_EQ(form.RadioGroupEquationsGUI->ItemIndex(), int(gtElements));
        form.RadioGroupEquationsGUI->Button(0)->click();
        form.BitBtnOK->click();
    });
    EXPECT_TRUE(form.Execute(style));
    EXPECT_EQ(style, gtColumns);
}

TEST(AboutBox, ShowsTheFileVersion)
{
    TAboutBox given(nullptr, QStringLiteral("1.2.3.4"));
    EXPECT_EQ(given.Version->text(), QStringLiteral("Version 1.2.3.4"));
    TAboutBox built;
    EXPECT_EQ(built.Version->text(), QStringLiteral("Version " LUMETRA_FILE_VERSION));
    EXPECT_EQ(built.ProductName->text(), QStringLiteral("Lumetra PC Tools"));
    EXPECT_EQ(built.windowTitle(), QStringLiteral("About Lumetra PC Tools"));
    EXPECT_TRUE(built.OKButton->isDefault());
}

TEST(AboutBox, OpensCentredOnTheScreenNotOnTheWindowThatOwnsIt)
{
    QWidget owner;
    owner.setGeometry(20, 20, 300, 200);
    owner.show();
    TAboutBox own(&owner);
    TAboutBox *box = &own;
    for (int showing = 0; showing < 2; ++showing) {
        QTimer::singleShot(0, box, [box] {
            // On each of the two showings, the frame's centre must lie within two pixels, by
            // Manhattan distance, of the centre of the screen's available area.
            const QPoint offset = box->frameGeometry().center() - box->screen()->availableGeometry().center();
            EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
            box->OKButton->click();
        });
        EXPECT_EQ(box->exec(), QDialog::Accepted);
    }
}

TEST(AboutBox, LeavesRoomForItsWholeCaptionBesideTheTitleBarsButtons)
{
    TAboutBox box;
    box.show();
    // The title bar's height sets the room needed beside the caption.
    const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    for (const QString &caption : {QStringLiteral("About Lumetra PC Tools"),
                                   QStringLiteral("Informationen zu Lumetra PC Tools und Netzwerk-Controller")}) {
        box.setWindowTitle(caption);
        QApplication::processEvents();
        QFont bold = box.font();
        bold.setBold(true);
        // The bar's icon and its three buttons beside the caption.
        EXPECT_GE(box.width(), QFontMetrics(bold).horizontalAdvance(caption) + 4 * bar) << caption.toStdString();
    }
}

TEST(SpareForms, StopDownloadClosesWithOK)
{
    TStopDownloadForm form;
    QTimer::singleShot(0, &form, [&form] { form.OKBtn->click(); });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    TFrmStatusList list;
    // The status list form is checked only for its object and window names.
    EXPECT_EQ(list.StatusList->objectName(), QStringLiteral("StatusList"));
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Status"));
}

} // namespace
