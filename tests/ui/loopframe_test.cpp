// The device grid frame: placing, replacing and removing with the tools, the pop-up menu
// commands, the device dialog loop, and how a cell is drawn.

#include "devicefixture.h"
#include "ui/deviceconfigdialog.h"
#include "ui/devicepictures.h"
#include "ui/loopdrawgrid.h"
#include "ui/statuspanels.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

using namespace ui_testing;
using platform::MessageButton;

namespace {

const QString kRemoveQuestion = QStringLiteral(" Are you sure that you want to remove this device ?");
const QString kReplaceQuestion =
    QStringLiteral(" Are you sure that you want to change the current device to this new type ?");
const QString kRemoveCurrent = QStringLiteral(" Are you sure that you want to remove the current device?");

// The frame in the window (Base = tDeviceSheetsInWindow) or alone (Base = tLoopFrameAlone),
// devices 5 and 6 fitted.
template <typename Base>
class tLoopFrameSteps : public tDeviceSheetSteps<Base>
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        this->Setup({{5, 7, 3}, {6, 1, 2, false}}, this->FrameTab());
    }
    TfrmLoop &Frame() { return Base::Frame(); }
    // Selects the cell of device pNumber as a click does.
    void Select(int pNumber) { Frame().dwgLoopSelectCell((pNumber - 1) % 16, (pNumber - 1) / 16); }
    // Answers the pop-up menu that the next selection opens with pAction.
    void OnPopup(QAction *pAction)
    {
        // A zero time-out runs the lambda from the event loop of the menu that the next selection
        // opens, so OnPopup must be called before Select. The menu is closed first so that the
        // action does not run inside the open menu.
        QTimer::singleShot(0, [pAction] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            menu->close();
            pAction->trigger();
        });
    }
};

using LoopFrame = tLoopFrameSteps<tDeviceSheetsInWindow>;
using LoopFrameAlone = tLoopFrameSteps<tLoopFrameAlone>;

TEST_F(LoopFrameAlone, PlacingModeAppliesTheToolAndNeverTouchesTheController)
{
    Device(5).SetZone(40);
    // Tool 6 places devices of type 6. Pressing a tool leaves edit mode, which is what EditPoint
    // reports.
    PressTool(*Frame().DeviceToolBar, 6);
    EXPECT_FALSE(Frame().EditPoint());
    Select(9);
    EXPECT_EQ(Device(9).DevType(), 6);
    EXPECT_TRUE(Device(9).DeviceEnabled());
    // Device 1 has type 8, and placing a tool on it changes nothing.
    Select(1);
    EXPECT_EQ(Device(1).DevType(), 8);

    // Another type on a fitted device: the menu; Replace asks, Edit opens the dialog.
    OnPopup(Frame().Replacedevice1);
    Messages.expect(kReplaceQuestion, MessageButton::No);
    Select(5);
    // Answering No to the replace question keeps type 7, which Setup fitted.
    EXPECT_EQ(Device(5).DevType(), 7);
    OnPopup(Frame().Replacedevice1);
    Messages.expect(kReplaceQuestion, MessageButton::Yes);
    Select(5);
    EXPECT_EQ(Device(5).DevType(), 6);
    // The zone set at the start of the test does not survive a replacement.
    EXPECT_EQ(Device(5).Zone(), 0) << "zone 41 has no area";

    // The remove tool: an empty position asks nothing, a fitted one asks first.
    PressTool(*Frame().DeviceToolBar, 0);
    // Tool 0 is the remove tool.
    EXPECT_EQ(Frame().CurrentIndex(), 0);
    // Device 200 is not fitted, so no question is expected.
    Select(200);
    Select(1);
    EXPECT_EQ(Device(1).DevType(), 8);
    Messages.expect(kRemoveQuestion, MessageButton::Yes);
    Select(9);
    EXPECT_EQ(Device(9).DevType(), 0);
    EXPECT_FALSE(Device(9).DeviceEnabled());

    // Releasing the tool returns to edit mode.
    PressTool(*Frame().DeviceToolBar, 0);
    EXPECT_TRUE(Frame().EditPoint());
    // Two replace questions and one remove question were asked, and no more.
    EXPECT_EQ(Messages.shown.size(), 3);
    EXPECT_FALSE(GroupOpen());
}

TEST_F(LoopFrame, MenuCommandsRemoveOnlyAfterAYesAndResetAnyDevice)
{
    Device(1).SetName(QStringLiteral("CTRL"));
    Device(1).SetTextPtr(12);
    Device(5).SetGroup(3);
    // The undo stack is cleared so that the single undo below can only reach the resets done in
    // the loop.
    Form->UndoRedo().Clear();
    for (int number : {1, 5}) {
        // Hovering over a cell in row 0 sets the device that the pop-up menu acts on, as
        // PopupDevIndex then shows.
        Frame().dwgLoopMouseMove(Frame().dwgLoop->CellRect((number - 1) % 16, 0).center());
        Frame().popupPointPopup();
        EXPECT_EQ(Frame().PopupDevIndex(), number);
        Frame().ResetParameters1Click();
        EXPECT_EQ(Device(number).Name(), "");
        EXPECT_EQ(Device(number).Zone(), 0);
        EXPECT_EQ(Device(number).Group(), 0);
        EXPECT_EQ(Device(number).TextPtr(), 0);
        // A reset clears the parameters but keeps the device type.
        EXPECT_NE(Device(number).DevType(), 0);
    }
    // One undo reverses only the last reset, the one on device 5. Device 1 keeps its cleared name.
    Form->ActionUndoExecute();
    EXPECT_EQ(Device(5).Group(), 3);
    EXPECT_EQ(Device(5).Zone(), 3);
    EXPECT_EQ(Device(1).Name(), "");

    Frame().dwgLoopMouseMove(Frame().dwgLoop->CellRect(0, 0).center());
    Frame().popupPointPopup();
    // Removing device 1 asks nothing and leaves its type 8 in place.
    Frame().RemoveDevice1Click();
    EXPECT_EQ(Device(1).DevType(), 8);
    Frame().dwgLoopMouseMove(Frame().dwgLoop->CellRect(4, 0).center());
    Frame().popupPointPopup();
    Messages.expect(kRemoveCurrent, MessageButton::No);
    Frame().RemoveDevice1Click();
    EXPECT_EQ(Device(5).DevType(), 7);
    Messages.expect(kRemoveCurrent, MessageButton::Yes);
    Frame().RemoveDevice1Click();
    EXPECT_EQ(Device(5).DevType(), 0);
}

TEST_F(LoopFrame, NextAndPrevWrapAndCancelKeepsWhatNextStored)
{
    QList<int> shown;
    std::function<void(TDeviceConfig2 *)> step;
    QList<std::function<void(TDeviceConfig2 *)>> script = {
        [&](TDeviceConfig2 *d) { d->txtSuffix->setText("A"); d->BitBtnNext->click(); },
        [&](TDeviceConfig2 *d) { d->txtSuffix->setText("B"); d->BitBtnPrev->click(); },
        [&](TDeviceConfig2 *d) { d->BitBtnPrev->click(); },
        [&](TDeviceConfig2 *d) { d->txtSuffix->setText("C"); d->BitBtnCancel->click(); },
    };
    // Each step records the device shown and takes its scripted action. It queues the handler for
    // the next dialog before clicking, because Next and Prev lead straight into the next device's
    // dialog. The last entry queues nothing.
    step = [&](TDeviceConfig2 *d) {
        shown << d->DeviceIndex();
        auto act = script.takeFirst();
        if (!script.isEmpty())
            WhileModal<TDeviceConfig2>(step);
        act(d);
    };
    WhileModal<TDeviceConfig2>(step);
    Select(256);
    // Next from 256 wraps to 1, and Prev from 1 wraps back to 256. The next Prev goes to 255,
    // where Cancel ends the loop.
    EXPECT_EQ(shown, QList<int>({256, 1, 256, 255}));
    EXPECT_EQ(Device(256).Name(), "A");
    EXPECT_EQ(Device(1).Name(), "B");
    // The suffix typed before Cancel is dropped, while the ones typed before Next and Prev were
    // stored.
    EXPECT_EQ(Device(255).Name(), "");
    EXPECT_FALSE(GroupOpen());
    // Each device shown undoes as one step.
    Form->ActionUndoExecute();
    // Device 1 gets back its name "1" while device 256 keeps "A", so one undo covers only the last
    // device stored.
    EXPECT_EQ(Device(1).Name(), "1");
    EXPECT_EQ(Device(256).Name(), "A");
}

TEST_F(LoopFrameAlone, ACellShowsItsPictureInAFrameColouredByTheEnabledFlag)
{
    // The grid is grabbed once, before any mouse move, and every case reads from this image.
    const QImage grid = Frame().dwgLoop->grab().toImage();
    const TDeviceImages images;
    struct Case
    {
        int Number;
        QRgb Frame;
        QImage Picture;
    };
    // Enabled device 5 gets a green frame around its type picture. Disabled device 6 and unfitted
    // device 7 get red frames, with the disabled picture and the empty picture.
    const Case cases[] = {
        {5, qRgb(0, 255, 0), images.Image(7).toImage()},
        {6, qRgb(255, 0, 0), images.DisabledImage(1).toImage()},
        {7, qRgb(255, 0, 0), images.EmptyImage().toImage()},
    };
    for (const Case &c : cases) {
        const QPoint corner = Frame().dwgLoop->CellRect((c.Number - 1) % 16, (c.Number - 1) / 16).topLeft();
        EXPECT_EQ(grid.pixel(corner), c.Frame) << c.Number;
        // The point 53 pixels across and down from the corner is checked against the same frame
        // colour as the corner.
        EXPECT_EQ(grid.pixel(corner + QPoint(53, 53)), c.Frame) << c.Number;
        // An opaque point of the picture, 2 pixels in.
        const QPoint inside(25, 25);
        // Only opaque picture pixels are compared, because transparent ones would show what lies
        // behind the picture.
        if (qAlpha(c.Picture.pixel(inside)) == 255) {
            EXPECT_EQ(grid.pixel(corner + QPoint(2, 2) + inside), c.Picture.pixel(inside)) << c.Number;
        }
    }

    // The status bar follows the mouse.
    Frame().dwgLoopMouseMove(Frame().dwgLoop->CellRect(5, 0).center());
    EXPECT_EQ(Frame().stbarLoopInfo->Text(0), "Device Type=Callpoint");
    EXPECT_EQ(Frame().stbarLoopInfo->Text(2), "Area = C");
    EXPECT_EQ(Frame().stbarLoopInfo->Text(3), "Disabled");
    Frame().dwgLoopMouseMove(Frame().dwgLoop->CellRect(0, 0).center());
    // Device 1 is the one shown when the cell at column 0, row 0 is hovered.
    EXPECT_EQ(Frame().stbarLoopInfo->Text(2), "Group No=1");
    EXPECT_EQ(Frame().stbarLoopInfo->Text(1), "Place Name=Nurse Station 1");
}

} // namespace
