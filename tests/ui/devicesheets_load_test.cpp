// After a whole load from the panel simulator both device sheets show the panel's devices.

#include "comms/commspanel.h"
#include "comms/comport.h"
#include "devicefixture.h"
#include "panelonline.h"
#include "panel/panelline.h"
#include "panel/panelsimulator.h"
#include "panel/panelstore.h"
#include "ui/loopdrawgrid.h"
#include "ui/statuspanels.h"
#include "ui/transfersequencer.h"

using namespace ui_testing;

namespace {

// Serial port number used both by the simulated panel line and by the window's connection, so the
// two ends meet on one port.
constexpr int kPort = 9;

class DeviceSheetsLoad : public DeviceSheetTest
{
protected:
    // The panel line is checked before the window is built, so a line that failed to come up stops
    // with its own error; Connect needs the Form that DeviceSheetTest::SetUp creates, so it comes
    // last.
    void SetUp() override
    {
        ASSERT_TRUE(Panel.IsUp()) << qPrintable(Panel.Error());
        DeviceSheetTest::SetUp();
        Panel.Connect(*Form);
    }

    ui_testing::tPanelOnLine Panel{kPort};
    // A reference into Panel, declared after it so that Panel is constructed first.
    panel_sim::PanelSimulator &Sim = Panel.Sim;
};

TEST_F(DeviceSheetsLoad, BothSheetsShowTheLoadedDevices)
{
    Sim.setFirmwareVersion("08A00");
    panel_sim::Device callpoint;
    callpoint.type = 1;
    callpoint.zone = 7;
    callpoint.enabled = true;
    callpoint.textPointer = 3;
    callpoint.name = "B12 ";
    Sim.store().setDevice(20, callpoint);
    panel_sim::Device light;
    light.type = 7;
    light.zone = 40;
    light.enabled = false;
    light.name = "LT  ";
    Sim.store().setDevice(37, light);

    // With fitted-only on, rows no longer sit at their device numbers, which is why RowText finds
    // each row through RowOf.
    Show(Form->tabLoopSummary());
    Summary().chkFitted->setChecked(true);
    Form->btnLoadAllFromPanelClick();
    ASSERT_TRUE(panel_sim::waitUntil([&] { return !Form->Sequencer().Running(); }))
        << Sim.frameTypes().toStdString() << " " << Messages.texts().join("|").toStdString();

    EXPECT_EQ(Device(20).DevType(), 1);
    // Stored zones are shown one higher or as letters: the callpoint's zone 7 reads "Area H" and
    // the light's zone 40 reads "Zone 41", and the trailing spaces of both names are dropped.
    EXPECT_EQ(RowText(20), QStringList({"20", "Callpoint", "Area H", Data->PlaceName(3), "B12", "Yes"}));
    EXPECT_EQ(RowText(37), QStringList({"37", "OD Light/Sounder", "Zone 41", Data->PlaceName(0), "LT", "No"}));

    Show(Form->tabDevices());
    Frame().dwgLoopMouseMove(Frame().dwgLoop->CellRect(3, 1).center());
    EXPECT_EQ(Frame().stbarLoopInfo->Text(0), "Device Type=Callpoint");
    EXPECT_EQ(Frame().stbarLoopInfo->Text(2), "Area = H");
    const QImage grid = Frame().dwgLoop->grab().toImage();
    EXPECT_EQ(grid.pixel(Frame().dwgLoop->CellRect(3, 1).topLeft()), qRgb(0, 255, 0));
    EXPECT_EQ(grid.pixel(Frame().dwgLoop->CellRect(4, 2).topLeft()), qRgb(255, 0, 0));
    SaveShot(Form.get(), QStringLiteral("devices-after-load"));
}

} // namespace
