// A whole save and a whole load of a fully populated site at firmware 10A00, through the main
// window as the program builds it, against the panel simulator over a pty at 9600 bit/s. The
// window's own timers and the port's 50 ms poll run as they do for a user. Both directions are
// paced: the simulator paces what the panel sends, and PacedInput holds back what the program
// sends until a real line would have delivered it.
//
// Each run prints its wall time beside the floor that the wire and the poll allow for the same
// exchanges, and their ratio. A run takes a minute or more, so this is a program run by hand,
// not a test:   build/<dir>/bench/transfer_bench

#include "pacedline.h"

#include "comms/bidimonitor.h"
#include "comms/commspanel.h"
#include "comms/comport.h"
#include "comms/linkhandler.h"
#include "comms/statusdialog.h"
#include "model/allcfgdata.h"
#include "model/sitefile.h"
#include "panel/panelline.h"
#include "panel/panelsimulator.h"
#include "panel/panelstore.h"
#include "platform/application.h"
#include "platform/messageservice.h"
#include "populatedsite.h"
#include "ui/mainform.h"
#include "ui/transfersequencer.h"

#include <QEventLoop>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPort = 29; // the window's own port while the settings hold none
constexpr int kTimeoutMs = 20 * 60 * 1000;
const QString kNewQuestion = QStringLiteral("This will clear the current setup. Do you wish to continue?");
const QString kSaveQuestion = QStringLiteral("The file has not been save. Save Now?");

// Answers the New question with Yes, keeps no file (the load asks to), and closes any other box
// with its default button; those are kept, since such a box means the run did not go as it
// should.
class tBenchMessages final : public platform::MessageService
{
public:
    platform::MessageButton show(const platform::MessageRequest &pRequest) override
    {
        if (pRequest.text == kNewQuestion)
            return platform::MessageButton::Yes;
        if (pRequest.text == kSaveQuestion)
            return platform::MessageButton::No;
        unexpected << pRequest.text;
        return pRequest.defaultButton;
    }
    void beep(unsigned) override {}

    QStringList unexpected;
};

// Records written by the model straight into a store: what a faultless line leaves.
class tStoreSender final : public tRecordSender
{
public:
    explicit tStoreSender(panel_sim::PanelStore &pStore) : fStore(pStore) {}
    void SendRecord(QChar RecordType, const QString &RecordData) override
    {
        fStore.write(quint8(RecordType.unicode()), RecordData.toLatin1());
    }
    void SendFullRecord(const QString &) override {}

private:
    panel_sim::PanelStore &fStore;
};

panel_sim::PanelStore StoreOfModel(TLumetraSiteFileNew &pSite, TfrmStatus &pStatus)
{
    panel_sim::PanelStore store;
    store.setFirmwareVersion(pSite.MainVersion().toLatin1());
    tStoreSender sender(store);
    tLAllCfgData *data = pSite.AllCfgData();
    data->SetTransferStatus(nullptr);
    for (bool more = data->StartSave(&sender); more; more = data->ContinueSave(&sender)) {
    }
    pSite.SetTransferStatus(&pStatus);
    return store;
}

// Bytes that crossed the line, at the moment the program wrote them or read them.
struct tLineEvent
{
    double ms;
    bool fromPc;
    int bytes;
};

// One request of the program and the panel's answer to it.
struct tExchange
{
    double startMs = 0;
    int pcBytes = 0;
    int panelBytes = 0;
    double answeredMs = 0; // the last read of the answer
};

std::vector<tExchange> Exchanges(const std::vector<tLineEvent> &pEvents)
{
    std::vector<tExchange> exchanges;
    bool answering = true;
    for (const tLineEvent &event : pEvents) {
        if (event.fromPc) {
            // A write after the panel has answered opens the next exchange; writes before that
            // are pieces of the same request.
            if (answering)
                exchanges.push_back({event.ms, 0, 0, 0});
            exchanges.back().pcBytes += event.bytes;
            answering = false;
        } else if (!exchanges.empty()) {
            exchanges.back().panelBytes += event.bytes;
            exchanges.back().answeredMs = event.ms;
            answering = true;
        }
    }
    return exchanges;
}

// The least time an exchange can take. The port reads only when its poll timer fires (every
// pollMs), and the program sends its next request from inside that poll, as soon as the answer
// is complete. So a request leaves on a poll; its bytes and the answer's bytes cross the wire
// one after the other at 960 bytes/s (10 bits a byte at 9600 bit/s), and the answer is seen at
// the first poll after its last byte is in:
//     floor = pollMs * max(1, ceil((pcBytes + panelBytes) / 960 s / pollMs))
// An exchange never takes less than one poll, however short its records.
double FloorMs(const tExchange &pExchange, double pPollMs)
{
    const double wireMs = (pExchange.pcBytes + pExchange.panelBytes) * bench::PacedInput::kByteMs;
    return pPollMs * std::max(1.0, std::ceil(wireMs / pPollMs - 1e-9));
}

class tTransferBench
{
public:
    tTransferBench()
        : fLine(fPorts.path(), kPort)
        , fSim(fLine)
        , fPaced(fLine.onReceived, fClock)
    {
        fClock.start();
        fLine.setPaced(true);
        fSim.setFirmwareVersion("10A00");
        fLine.onReceived = [this](const QByteArray &pBytes) {
            fEvents.push_back({Now(), true, int(pBytes.size())});
            fPaced.Write(pBytes);
        };
        platform::installMessageService(&fMessages);
    }
    ~tTransferBench() { platform::installMessageService(nullptr); }

    bool Run()
    {
        if (!fLine.isUp()) {
            std::fprintf(stderr, "no pty: %s\n", qPrintable(fLine.error()));
            return false;
        }
        // As the program block builds the window.
        TfrmStatus status;
        TMainForm form(&status, QStringLiteral(LUMETRA_SAMPLE_CFG));
        MainForm = &form;
        TFormBiDiMonitor monitor;
        status.SetMonitor(&monitor);
        form.CommsHandler().SetMonitor(&monitor);
        if (!form.CfgLoaded()) {
            std::fprintf(stderr, "the sample CFG file did not load\n");
            return false;
        }
        form.show();
        form.CommsPanel().SetPort(kPort);
        form.CommsPanel().ComPort1().SetOnReceiveData(
            TComPortReceiveDataEvent([this](void *, const void *, int pSize) { fEvents.push_back({Now(), false, pSize}); }));
        // The site sheet's refill would apply its mode interplay to the populated values; the
        // transfers run on a sheet that only shows.
        form.ConfigPages()->setCurrentWidget(form.tabComment());
        model_testing::Populate(&form.SiteFile());
        // Codes the commands accept (the populated ones are only digits).
        form.SiteFile().SetCallCode(QStringLiteral("UDAU"));
        form.SiteFile().SetAttackCode(QStringLiteral("DAUD"));
        const double pollMs = form.CommsPanel().ComPort1().ComPortPollingDelay();

        bool ok = true;
        SettleIdle();
        ok &= Measure(form, "whole save", pollMs, [&] { form.btnSaveAllToPanelClick(); });
        ok &= Check("panel store equals the site", fSim.store().differences(StoreOfModel(form.SiteFile(), status)));

        form.btnNewClick();
        const panel_sim::PanelStore saved = fSim.store();
        SettleIdle();
        ok &= Measure(form, "whole load", pollMs, [&] { form.btnLoadAllFromPanelClick(); });
        ok &= Check("site equals the panel store", StoreOfModel(form.SiteFile(), status).differences(saved));

        if (!fMessages.unexpected.isEmpty()) {
            std::printf("message boxes: %s\n", qPrintable(fMessages.unexpected.join(QStringLiteral(" | "))));
            ok = false;
        }
        form.SiteFile().SetIsDirty(false);
        MainForm = nullptr;
        return ok;
    }

private:
    double Now() const { return double(fClock.nsecsElapsed()) / 1e6; }

    // Lets the window's idle polling open the port and finish its handshakes, so a transfer
    // starts on a quiet, connected line as it would for a user.
    void SettleIdle()
    {
        panel_sim::runFor(2500);
        panel_sim::waitUntil([this] { return !fLine.outputPending() && (fEvents.empty() || Now() - fEvents.back().ms > 300); },
                             10000);
    }

    bool Measure(TMainForm &pForm, const char *pWhat, double pPollMs, const std::function<void()> &pStart)
    {
        fEvents.clear();
        const double start = Now();
        pStart();
        // Polled every millisecond, so the end is seen within a millisecond of happening.
        double end = 0;
        QEventLoop loop;
        QTimer poll;
        poll.setTimerType(Qt::PreciseTimer);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!pForm.Sequencer().Running() || Now() - start > kTimeoutMs) {
                end = Now();
                loop.quit();
            }
        });
        poll.start(1);
        if (pForm.Sequencer().Running())
            loop.exec();
        else
            end = Now();
        const std::vector<tLineEvent> events = fEvents;
        Report(pWhat, start, end, pPollMs, events);
        return !pForm.Sequencer().Running() && !pForm.Sequencer().CommsCancel();
    }

    static void Report(const char *pWhat, double pStart, double pEnd, double pPollMs, const std::vector<tLineEvent> &pEvents)
    {
        const std::vector<tExchange> exchanges = Exchanges(pEvents);
        long pcBytes = 0, panelBytes = 0;
        double floorMs = 0;
        int late = 0;
        double lateMs = 0;
        QStringList lateOnes;
        // The program's own part of an exchange: from reading an answer to sending the next
        // request. A request that leaves that much after its poll can miss the poll its answer
        // would otherwise have made.
        std::vector<double> turnarounds;
        for (std::size_t i = 0; i < exchanges.size(); ++i) {
            const tExchange &e = exchanges[i];
            pcBytes += e.pcBytes;
            panelBytes += e.panelBytes;
            const double floor = FloorMs(e, pPollMs);
            floorMs += floor;
            const double took = (i + 1 < exchanges.size() ? exchanges[i + 1].startMs : pEnd) - e.startMs;
            if (i + 1 < exchanges.size())
                turnarounds.push_back(exchanges[i + 1].startMs - e.answeredMs);
            if (took > floor + pPollMs / 2) {
                ++late;
                lateMs += took - floor;
                if (lateOnes.size() < 8)
                    lateOnes << QStringLiteral("#%1 (%2+%3 bytes) %4 ms for %5")
                                    .arg(i + 1)
                                    .arg(e.pcBytes)
                                    .arg(e.panelBytes)
                                    .arg(took, 0, 'f', 0)
                                    .arg(floor, 0, 'f', 0);
            }
        }
        const double wall = pEnd - pStart;
        const double wireMs = (pcBytes + panelBytes) * bench::PacedInput::kByteMs;
        std::printf("%s at 10A00 (9600 bit/s both ways, %.0f ms poll)\n", pWhat, pPollMs);
        std::printf("  exchanges        %zu\n", exchanges.size());
        std::printf("  bytes            PC->panel %ld, panel->PC %ld\n", pcBytes, panelBytes);
        std::printf("  wire time        %8.3f s   (bytes each way / 960 per second)\n", wireMs / 1000);
        std::printf("  floor            %8.3f s   (wire and poll, per exchange)\n", floorMs / 1000);
        std::printf("  wall             %8.3f s\n", wall / 1000);
        std::printf("  ratio            %8.3f     (target <= 1.05)\n", floorMs > 0 ? wall / floorMs : 0.0);
        std::printf("  before the first request %.1f ms, after the last answer %.1f ms\n",
                    exchanges.empty() ? 0.0 : exchanges.front().startMs - pStart,
                    exchanges.empty() ? 0.0 : pEnd - exchanges.back().startMs - FloorMs(exchanges.back(), pPollMs));
        std::sort(turnarounds.begin(), turnarounds.end());
        if (!turnarounds.empty())
            std::printf("  answer read to next request: median %.2f ms, 95th %.2f ms, most %.2f ms\n",
                        turnarounds[turnarounds.size() / 2], turnarounds[turnarounds.size() * 95 / 100], turnarounds.back());
        std::printf("  exchanges later than their floor by half a poll or more: %d, %.3f s in all\n", late, lateMs / 1000);
        if (!lateOnes.isEmpty())
            std::printf("    %s\n", qPrintable(lateOnes.join(QStringLiteral(", "))));
        std::fflush(stdout);
    }

    static bool Check(const char *pWhat, const QStringList &pDifferences)
    {
        std::printf("  %s: %s\n", pWhat, pDifferences.isEmpty() ? "yes" : qPrintable(pDifferences.mid(0, 5).join(QStringLiteral("; "))));
        return pDifferences.isEmpty();
    }

    QElapsedTimer fClock;
    tBenchMessages fMessages;
    panel_sim::PortsFolder fPorts;
    panel_sim::PanelLine fLine;
    panel_sim::PanelSimulator fSim;
    bench::PacedInput fPaced; // after fSim: it hands bytes to the simulator's reader
    std::vector<tLineEvent> fEvents;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's settings stay untouched: the window's registry goes to a folder of its own.
    QTemporaryDir settings;
    qputenv("HOME", settings.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    platform::Application app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

    tTransferBench bench;
    return bench.Run() ? 0 : 1;
}
