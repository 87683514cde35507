#pragma once

#include "comms/commspanel.h"
#include "panel/panelline.h"
#include "platform/exception.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Each character's code as two or more upper-case hex digits, blank-separated: "41 00 41".
inline QString hex(const QString &text)
{
    QStringList parts;
    for (QChar c : text)
        parts << QStringLiteral("%1").arg(unsigned(c.unicode()), 2, 16, QChar(u'0')).toUpper();
    return parts.join(u' ');
}

// A pty line linked as COM7 in a temporary ports folder, for tests that open a real port.
class LineTest : public ::testing::Test
{
protected:
    static constexpr int kPort = 7;

    void SetUp() override { ASSERT_TRUE(line->isUp()) << qPrintable(line->error()); }

    // Waits until the line has received at least count bytes.
    bool waitForBytes(int count, int timeoutMs = panel_sim::kPatienceMs)
    {
        return panel_sim::waitUntil([&] { return line->received().size() >= count; }, timeoutMs);
    }

    // Opens a port panel on the line as the program sets it up (8 data bits, no parity), from
    // Loaded on, polled every 10 ms.
    static bool openPanel(TCommsPanel &panel)
    {
        panel.SetPort(kPort);
        panel.SetDataBits(db8BITS);
        panel.SetParity(ptNONE);
        panel.ComPort1().SetComPortPollingDelay(10);
        panel.Loaded();
        return panel.OpenComms();
    }

    panel_sim::PortsFolder ports;
    std::unique_ptr<panel_sim::PanelLine> line = std::make_unique<panel_sim::PanelLine>(ports.path(), kPort);
};

// The message of the platform::Error that f throws, or an empty text when it throws none.
template <typename F>
QString errorText(F &&f)
{
    try {
        f();
    } catch (const platform::Error &e) {
        return e.message();
    }
    return QString();
}
