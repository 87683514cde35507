// The device dialog, the place-name dialog and the text dialog on their own.

#include "devicefixture.h"
#include "model/datamodule.h"
#include "ui/deviceconfigdialog.h"
#include "ui/devicepictures.h"
#include "ui/editbox.h"
#include "ui/namesform.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>

using namespace ui_testing;

namespace {

// The frame's device dialog, the frame in the window (Base = tDeviceSheetsInWindow) or alone
// (Base = tLoopFrameAlone).
template <typename Base>
class tDeviceDialogSteps : public tDeviceSheetSteps<Base>
{
protected:
    // The dialog belongs to the frame and is reused across showings, which is why tests can call
    // SetDeviceProperties on it after Execute has returned.
    TDeviceConfig2 &Dialog() { return this->Frame().DeviceConfig2(); }
    // Shows device pNumber, runs pAct on the dialog and answers its result.
    int Run(int pNumber, std::function<void(TDeviceConfig2 *)> pAct)
    {
        // pAct is registered first because Execute blocks in the dialog's modal loop; each action
        // in these tests ends by clicking a button that closes the dialog.
        WhileModal<TDeviceConfig2>(pAct);
        return Dialog().Execute(pNumber);
    }
    // The picture the dialog shows at this moment, for comparison with the images from
    // TDeviceImages.
    QImage Picture() { return Dialog().imgDevice->pixmap().toImage(); }
};

using DeviceDialog = tDeviceDialogSteps<tDeviceSheetsInWindow>;
using DeviceDialogAlone = tDeviceDialogSteps<tLoopFrameAlone>;

TEST_F(DeviceDialog, LoadsTheDeviceWithTheListOfItsKind)
{
    // Three devices of different types; the later cases show the third value becoming the list's
    // current row and false leaving device 6 disabled.
    Setup({{5, 7, 3, true, "AB"}, {6, 1, 2, false}, {7, 4, 31}});
    struct Case
    {
        int Number;
        const char *Type;
        const char *Kind;
        int Entries;
        const char *First;
        int Selected;
        const char *Toggle;
    };
    // Each kind lists its own entries: 64 zones, 26 areas from A, or 32 groups from 1. The toggle
    // offers the opposite of the device's state, so it reads Enable only for the disabled device
    // 6.
    const Case cases[] = {
        {5, "Device type: Over-door Light / Addressable Sounder", "Zone", 64, "Zone 1", 3, "Disable"},
        {6, "Device type: Callpoint", "Area", 26, "A", 2, "Enable"},
        {7, "Device type: Corridor Display", "Group", 32, "1", 31, "Disable"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Run(c.Number,
                      [&](TDeviceConfig2 *d) {
                          EXPECT_EQ(d->lblPointNo->text(), QStringLiteral("Device number: %1").arg(c.Number));
                          EXPECT_EQ(d->lblDeviceType->text(), c.Type);
                          EXPECT_EQ(d->Label2->text(), c.Kind);
                          EXPECT_EQ(d->lstZone->count(), c.Entries);
                          EXPECT_EQ(d->lstZone->item(0)->text(), c.First);
                          EXPECT_EQ(d->lstZone->currentRow(), c.Selected);
                          EXPECT_EQ(d->BitBtnDisable->text(), c.Toggle);
                          d->BitBtnAccept->click();
                      }),
                  TDeviceConfig2::mrOk)
            << c.Number;
    }
    // After the loop the dialog still holds device 7, which was set up without a name, so its
    // suffix is empty.
    EXPECT_EQ(Dialog().txtSuffix->text(), "");
    EXPECT_FALSE(Form->UndoRedo().CanUndo()) << "OK without a change changes nothing";

    // With this older main version, the zone list for the same device 5 shrinks from 64 entries to
    // 32.
    Site().SetMainVersion(QStringLiteral("07A99"));
    Run(5, [](TDeviceConfig2 *d) {
        EXPECT_EQ(d->lstZone->count(), 32);
        d->BitBtnCancel->click();
    });
}

TEST_F(DeviceDialogAlone, TheToggleShowsTheActionAndTheDialogWritesOnlyWhenAsked)
{
    Setup({{5, 7, 3, true, "AB"}});
    const TDeviceImages images;
    Run(5, [&](TDeviceConfig2 *d) {
        // The picture follows the toggle at once: the type's own image while the device is
        // enabled, its disabled image after one click.
        EXPECT_EQ(Picture(), images.Image(7).toImage());
        d->BitBtnDisable->click();
        EXPECT_EQ(d->BitBtnDisable->text(), "Enable");
        EXPECT_EQ(Picture(), images.DisabledImage(7).toImage());
        d->lstZone->setCurrentRow(9);
        d->txtSuffix->setText("XY");
        d->BitBtnCancel->click();
    });
    // After Cancel, the device keeps its state, zone and name from Setup.
    EXPECT_TRUE(Device(5).DeviceEnabled());
    EXPECT_EQ(Device(5).Zone(), 3);
    EXPECT_EQ(Device(5).Name(), "AB");

    Run(5, [](TDeviceConfig2 *d) {
        d->BitBtnDisable->click();
        d->lstZone->setCurrentRow(9);
        d->txtSuffix->setText("XY");
        d->BitBtnAccept->click();
    });
    // The values chosen before Accept reach the device through this call; the type, which was not
    // edited, stays 7.
    Dialog().SetDeviceProperties();
    EXPECT_FALSE(Device(5).DeviceEnabled());
    EXPECT_EQ(Device(5).Zone(), 9);
    EXPECT_EQ(Device(5).Name(), "XY");
    EXPECT_EQ(Device(5).DevType(), 7);
}

TEST_F(DeviceDialogAlone, ADeviceOfNoKindKeepsItsZoneAndAnUnknownTypeShowsTheNeutralPicture)
{
    // Types 2 and 200 have no list of their own; device 5 is shown before each of them, so the
    // dialog starts from a device that does have a list.
    Setup({{5, 7, 3}, {6, 2, 17}, {7, 200, 40}});
    const TDeviceImages images;
    for (int number : {6, 7}) {
        Run(5, [](TDeviceConfig2 *d) { d->BitBtnAccept->click(); });
        Run(number, [](TDeviceConfig2 *d) {
            EXPECT_EQ(d->lstZone->count(), 0);
            EXPECT_FALSE(d->lstZone->isEnabled());
            // Next closes the dialog here too; the write that follows must keep the zone even
            // though the list was empty and disabled.
            d->BitBtnNext->click();
        });
        Dialog().SetDeviceProperties();
    }
    EXPECT_EQ(Device(6).Zone(), 17);
    EXPECT_EQ(Device(7).Zone(), 40);
    EXPECT_EQ(Device(7).DevType(), 200);
    // The unknown type 200 leaves the type text bare and shows the neutral picture.
    EXPECT_EQ(Dialog().lblDeviceType->text(), "Device type: ");
    EXPECT_EQ(Picture(), images.NeutralImage().toImage());
}

TEST_F(DeviceDialog, OpensCentredOnTheScreenFromItsFirstShowing)
{
    Setup({{5, 7}, {6, 1}});
    // The main window sits in the corner, so a dialog centred on it would not pass as centred on
    // the screen.
    Form->move(0, 0);
    for (int number : {5, 6}) {
        Run(number, [](TDeviceConfig2 *d) {
            const QPoint offset = d->frameGeometry().center() - d->screen()->availableGeometry().center();
            // A Manhattan distance of at most 2 pixels counts as centred, checked for both devices
            // so that the second showing is covered as well.
            EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
            d->BitBtnCancel->click();
        });
    }
}

TEST_F(DeviceDialog, ThePlaceNameIsChosenFromTheNamesList)
{
    Setup({{5, 7, 3}});
    // The names list opens with the first row of its second list selected and nothing selected in
    // its first list of 40.
    Device(5).SetTextPtr(40); // the first custom name
    WhileModal<TDeviceConfig2>([](TDeviceConfig2 *d) {
        WhileModal<TNamesForm>([](TNamesForm *f) {
            EXPECT_EQ(f->windowTitle(), "Place Names List");
            EXPECT_EQ(f->ListBox2->selectedItems().size(), 1);
            EXPECT_EQ(f->ListBox2->currentRow(), 0);
            EXPECT_TRUE(f->ListBox1->selectedItems().isEmpty());
            EXPECT_EQ(f->ListBox1->count(), 40);
            // Choosing in the first list clears the second list's selection, and NameIndex reports
            // the chosen row, 3.
            f->ListBox1->setCurrentRow(3);
            EXPECT_TRUE(f->ListBox2->selectedItems().isEmpty());
            EXPECT_EQ(f->NameIndex(), 3);
            f->BitBtnOK->click();
        });
        // A key press in the name field leaves the name at 40; only the mouse click opens the list
        // and applies name 3.
        QTest::keyClick(d->txtName, Qt::Key_X);
        EXPECT_EQ(d->txtName->text(), Data->PlaceName(40));
        QTest::mouseClick(d->txtName, Qt::LeftButton);
        EXPECT_EQ(d->txtName->text(), Data->PlaceName(3));
        d->BitBtnAccept->click();
    });
    // The WhileModal above drives this showing; SetDeviceProperties then stores the chosen name
    // pointer, 3.
    Dialog().Execute(5);
    Dialog().SetDeviceProperties();
    EXPECT_EQ(Device(5).TextPtr(), 3);
}

// The dialog opens above the main window it belongs to and never above every other window, so
// the boxes it opens come up above it.
TEST_F(DeviceDialog, BelongsToTheMainWindowWithoutStayingOnTop)
{
    EXPECT_FALSE(Dialog().windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(Dialog().parentWidget(), nullptr);
    EXPECT_EQ(Dialog().parentWidget()->window(), Form.get());
}

TEST(EditBox, TakesBackspaceAndPlainCharactersOnlyAndClosesOnEnterOrEscape)
{
    // The box beeps through the message service, so the scripted one records each refused key.
    testing_support::ScriptedMessages messages;
    TfrmEditBox box;
    box.TEditBox->setMaxLength(16);
    box.TEditBox->setText(QStringLiteral("Ward"));
    // The cursor goes after the text, so each accepted key appends.
    box.TEditBox->end(false);
    struct Key
    {
        QString Text;
        QString After;
        QList<unsigned> Beeps;
    };
    // Each row gives the key's text, the field after it and every beep so far: é and tab are
    // refused with one beep each, while backspace and ~ are taken without a beep.
    const Key keys[] = {
        {" ", "Ward ", {}},
        {"7", "Ward 7", {}},
        {QString(QChar(0xE9)), "Ward 7", {0}},
        {"\t", "Ward 7", {0, 0}},
        {"\b", "Ward ", {0, 0}},
        {"~", "Ward ~", {0, 0}},
    };
    for (const Key &k : keys) {
        // Keys other than backspace and tab are sent as Key_A carrying the text, so the box's
        // filtering is judged by the text and not by the key code.
        const int code = k.Text == "\b" ? Qt::Key_Backspace : k.Text == "\t" ? Qt::Key_Tab : Qt::Key_A;
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, k.Text);
        QApplication::sendEvent(box.TEditBox, &press);
        EXPECT_EQ(box.TEditBox->text(), k.After) << k.Text.toStdString();
        EXPECT_EQ(messages.beeps, k.Beeps) << k.Text.toStdString();
    }
    // Pasted text keeps to the same characters.
    box.TEditBox->setText(QStringLiteral("Ward 7"));
    // Pasted text with accents is refused whole; 14 letters added after the 6 of "Ward 7" are cut
    // at the maximum of 16.
    box.TEditBox->insert(QStringLiteral("\u00e9t\u00e9"));
    EXPECT_EQ(box.TEditBox->text(), "Ward 7");
    box.TEditBox->insert(QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(box.TEditBox->text().size(), 16);

    // The key is queued to arrive after the modal loop starts, since Execute blocks until the box
    // closes; Return accepts it and Escape rejects it.
    QTimer::singleShot(0, [&] { QTest::keyClick(box.TEditBox, Qt::Key_Return); });
    EXPECT_TRUE(box.Execute());
    QTimer::singleShot(0, [&] { QTest::keyClick(box.TEditBox, Qt::Key_Escape); });
    EXPECT_FALSE(box.Execute());
    // A fresh box limits input to 11 characters; the 16 used above was set by this test.
    EXPECT_EQ(TfrmEditBox().TEditBox->maxLength(), 11);
}

} // namespace

namespace {

// Pictures of the sheets and dialogs for a person to look at (LUMETRA_SHOTS names the folder).
TEST_F(DeviceDialog, Screenshots)
{
    // Skipped unless a folder is named, so ordinary runs write no files.
    if (qEnvironmentVariableIsEmpty("LUMETRA_SHOTS"))
        GTEST_SKIP() << "LUMETRA_SHOTS is not set";
    Setup({{2, 1, 0, true, "A"}, {3, 4, 1}, {5, 7, 3, true, "AB"}, {6, 1, 2, false}, {7, 6, 5}, {9, 9, 1},
           {17, 5, 4, false, "DOOR"}},
          Form->tabDevices());
    Form->resize(1180, 760);
    SaveShot(Form.get(), QStringLiteral("devices-frame"));
    Show(Form->tabLoopSummary());
    // The summary is refreshed after the switch, so the shot shows the devices set up above.
    Form->RefreshActivePage();
    SaveShot(Form.get(), QStringLiteral("devices-summary"));
    Run(5, [](TDeviceConfig2 *d) {
        SaveShot(d, QStringLiteral("devices-dialog"));
        WhileModal<TNamesForm>([](TNamesForm *f) {
            SaveShot(f, QStringLiteral("devices-names"));
            f->BitBtnCancel->click();
        });
        // Opens the names list directly, where its shot is taken before the list is cancelled.
        d->txtNameClick();
        d->BitBtnCancel->click();
    });
    TfrmEditBox box(Form.get());
    box.TEditBox->setText(QStringLiteral("Ward 7"));
    // Shown rather than executed, so SaveShot can capture it without a modal loop.
    box.show();
    SaveShot(&box, QStringLiteral("devices-editbox"));
}

} // namespace
