#pragma once

#include "panel/panelline.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

#include <memory>

// A pty line linked as COM7 in a temporary ports folder, for tests that open a real port.
class LineTest : public ::testing::Test
{
protected:
    static constexpr int kPort = 7;

    void SetUp() override { ASSERT_TRUE(line->isUp()) << qPrintable(line->error()); }

    // Waits until the line has received at least count bytes.
    bool waitForBytes(int count, int timeoutMs = 10000)
    {
        return panel_sim::waitUntil([&] { return line->received().size() >= count; }, timeoutMs);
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
