/*
 * Checks SerialDevice against panel_sim's PortsFolder and PanelLine: how port numbers become
 * device paths, exclusive opening, which line settings apply refuses, and how a hung-up line
 * reports itself through lastError.
 */
#include "platform/serialdevice.h"

#include "panel/panelline.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>

using platform::SerialDevice;
using platform::SerialSettings;

TEST(SerialDevice, PortNumbersResolveToLinksOnlyWhileTheFolderExists)
{
    {
        panel_sim::PortsFolder ports;
        // While a PortsFolder exists, port n is the entry COMn inside it.
        EXPECT_EQ(SerialDevice::portPath(29), QDir(ports.path()).filePath("COM29"));
        // A missing link is a missing device, never a fall-back to the real ports.
        SerialDevice device;
        // Port 3 has no entry, so open fails with ENOENT.
        EXPECT_FALSE(device.open(3));
        EXPECT_EQ(device.lastError(), ENOENT);
    }
    // With the variable naming a folder that does not exist, port numbers map to /dev/ttyS
    // counting from 0: port 1 is ttyS0 and port 12 is ttyS11.
    qputenv("LUMETRA_PORTS", "/nonexistent/lumetra-ports");
    EXPECT_EQ(SerialDevice::portPath(1), "/dev/ttyS0");
    qunsetenv("LUMETRA_PORTS");
    EXPECT_EQ(SerialDevice::portPath(12), "/dev/ttyS11");
}

// ports is declared before line, and members are built in that order, so line's constructor gets a
// folder that already exists.
class SerialDeviceLine : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(line.isUp()) << qPrintable(line.error()); }

    panel_sim::PortsFolder ports;
    panel_sim::PanelLine line{ports.path(), 4};
};

TEST_F(SerialDeviceLine, OpensExclusivelyAndAgainAfterClose)
{
    SerialDevice first, second;
    ASSERT_TRUE(first.open(4));
    EXPECT_FALSE(second.open(4));
    // A second open of a held port fails with EBUSY until the first is closed.
    EXPECT_EQ(second.lastError(), EBUSY);
    first.close();
    EXPECT_TRUE(second.open(4));
}

TEST_F(SerialDeviceLine, SettingsTheLineCannotTakeAreRefusedAndTheOldOnesKept)
{
    SerialDevice device;
    ASSERT_TRUE(device.open(4));
    SerialSettings good;
    EXPECT_EQ(device.apply(good), 0);

    struct Case
    {
        const char *what;
        SerialSettings settings;
    };
    SerialSettings sevenBits = good;
    sevenBits.dataBits = 7; // a pty carries 8 bits only
    SerialSettings evenParity = good;
    evenParity.parity = 2;
    SerialSettings noRate = good;
    noRate.baudRate = 14400;
    SerialSettings noStopBits = good;
    noStopBits.stopBits = -1;
    SerialSettings oneAndAHalf = good;
    oneAndAHalf.stopBits = 1;
    for (const Case &c : {Case{"7 bits", sevenBits}, Case{"even", evenParity}, Case{"14400", noRate},
                          Case{"no stop bits", noStopBits}, Case{"1.5 with 8 bits", oneAndAHalf}}) {
        // apply returns 0 on success and EINVAL for each refused setting.
        EXPECT_EQ(device.apply(c.settings), EINVAL) << c.what;
    }
    // The line still reads raw 8-bit bytes.
    line.write(QByteArray("\x0d\xff\x00", 3));
    char buffer[8];
    long n = 0;
    // read returns 0 while nothing has come, so this polls until it returns data or an error.
    ASSERT_TRUE(panel_sim::waitUntil([&] { return (n = device.read(buffer, sizeof buffer)) != 0; }));
    EXPECT_EQ(QByteArray(buffer, int(n)), QByteArray("\x0d\xff\x00", 3));

    SerialSettings twoStops = good;
    twoStops.stopBits = 2;
    twoStops.baudRate = 115200;
    EXPECT_EQ(device.apply(twoStops), 0);
}

TEST_F(SerialDeviceLine, AHungUpLineReadsAndWritesAsGone)
{
    SerialDevice device;
    ASSERT_TRUE(device.open(4));
    char buffer[8];
    // Before the hang-up, an empty read gives 0, not an error; afterwards, read and write give -1
    // with an error that isGoneError accepts.
    EXPECT_EQ(device.read(buffer, sizeof buffer), 0);
    line.hangUp();
    EXPECT_EQ(device.read(buffer, sizeof buffer), -1);
    EXPECT_TRUE(SerialDevice::isGoneError(device.lastError()));
    EXPECT_EQ(device.write("A", 1), -1);
    EXPECT_TRUE(SerialDevice::isGoneError(device.lastError()));
}
