#pragma once

// The panel simulator on a pty line that a shown main window talks to: the port folder the
// window's port resolves in, the line and the simulator, with the window's timers stopped so that
// every exchange in a test is one it asked for, and time-outs short enough for silence to cost
// little.

#include "comms/commspanel.h"
#include "panel/panelline.h"
#include "panel/panelsimulator.h"
#include "ui/mainform.h"
#include "ui/transfersequencer.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace ui_testing {

class tPanelOnLine
{
    // First: the line is made with it.
    int fPort;

public:
    explicit tPanelOnLine(int pPort)
        : fPort(pPort)
    {
        // Set before the window opens its port, which resolves COMn in this folder.
        qputenv("LUMETRA_PORTS", Ports.path().toLocal8Bit());
    }
    ~tPanelOnLine() { qunsetenv("LUMETRA_PORTS"); }
    tPanelOnLine(const tPanelOnLine &) = delete;
    tPanelOnLine &operator=(const tPanelOnLine &) = delete;

    bool IsUp() const { return Line->isUp(); }
    QString Error() const { return Line->error(); }

    void Connect(TMainForm &pForm)
    {
        pForm.Timer1()->stop();
        pForm.Timer2()->stop();
        TCommsPanel &panel = pForm.CommsPanel();
        panel.CloseComms();
        panel.SetInputTimeOut(300);
        panel.SetPort(fPort);
        panel.ComPort1().SetComPortPollingDelay(1);
    }
    // Waits until no transfer runs; false (with what the panel received) when it does not end.
    bool WaitForEnd(TMainForm &pForm, int pMs = panel_sim::kPatienceMs)
    {
        const bool ended = panel_sim::waitUntil([&] { return !pForm.Sequencer().Running(); }, pMs);
        if (!ended)
            ADD_FAILURE() << "frames: " << Sim.frameTypes().left(200).toStdString() << " state "
                          << int(pForm.Sequencer().DataType());
        return ended;
    }

    panel_sim::PortsFolder Ports;
    std::unique_ptr<panel_sim::PanelLine> Line = std::make_unique<panel_sim::PanelLine>(Ports.path(), fPort);
    panel_sim::PanelSimulator Sim{*Line};
};

} // namespace ui_testing
