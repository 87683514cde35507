#pragma once

// Panels that answer late or more than they were asked, and what a transfer to them should
// leave: the helpers of the tests of transfers with a busy or out-of-step panel.

#include "transferfixture.h"
#include "uifixture.h"

#include <functional>
#include <optional>

namespace ui_testing {

using panel_sim::PcFrame;

// How long after its copy the panel answers a request it was late on: well inside the link's
// time-out, so no third copy goes.
inline constexpr int kCopyLateMs = 100;

// A panel busy whenever a chosen request comes: it answers that request only once the link has
// sent it again, and the copy a moment later, each answer in its turn.
class tLatePanel
{
public:
    tLatePanel(PanelSimulator &pSim, std::function<bool(const PcFrame &)> pWhich)
        : fSim(pSim)
        , fWhich(std::move(pWhich))
    {
        fSim.onFrame = [this](const PcFrame &pFrame) { Frame(pFrame); };
    }
    ~tLatePanel() { fSim.onFrame = nullptr; }
    tLatePanel(const tLatePanel &) = delete;
    tLatePanel &operator=(const tLatePanel &) = delete;

    // Called after each frame's lateness is settled, for what else a test's panel does;
    // LateNow tells whether this frame's answer is held.
    std::function<void(const PcFrame &)> Also;
    bool LateNow = false;
    int Late = 0;   // requests answered late
    int Copies = 0; // copies of them that went out
    // Frames other than the copies and a handshake that the program sent while an answer was
    // still on its way: a new record sent then is paired with an answer not its own.
    int Overtaken = 0;

private:
    void Frame(const PcFrame &pFrame)
    {
        const bool copy = fHeld && pFrame.type == fHeld->type && pFrame.data == fHeld->data;
        if (!copy && pFrame.type != 'A') {
            if (fSim.holdsAnswers())
                ++Overtaken;
            fHeld.reset();
        }
        LateNow = copy;
        if (copy) {
            ++Copies;
            fSim.releaseLate();
            fSim.answerLate(kCopyLateMs);
        } else if (fWhich(pFrame)) {
            fHeld = pFrame;
            LateNow = true;
            ++Late;
            fSim.answerLate(panel_sim::kPatienceMs);
        }
        if (Also)
            Also(pFrame);
    }

    PanelSimulator &fSim;
    std::function<bool(const PcFrame &)> fWhich;
    std::optional<PcFrame> fHeld;
};

// A request of pType for number pNumber, which a load's request carries as its last byte.
inline bool Asks(const PcFrame &pFrame, char pType, int pNumber)
{
    return pFrame.type == quint8(pType) && !pFrame.data.isEmpty() && quint8(pFrame.data.back()) == pNumber;
}

// A written record of pType for number pNumber.
inline bool Writes(const PcFrame &pFrame, char pType, int pNumber)
{
    return pFrame.type == quint8(pType) && !pFrame.data.isEmpty() && quint8(pFrame.data.at(0)) == pNumber;
}

// The written records in the order they reached the panel, a resend of the record before
// counted once: type and data of each.
inline QList<QByteArray> WritesReceived(const QList<PcFrame> &pFrames)
{
    QList<QByteArray> writes;
    for (const PcFrame &frame : pFrames) {
        if (!PanelStore::isWrite(frame.type))
            continue;
        const QByteArray record = char(frame.type) + frame.data;
        if (writes.isEmpty() || writes.last() != record)
            writes << record;
    }
    return writes;
}

// The records a save of everything writes, in order.
class tWriteRecorder : public tRecordSender
{
public:
    void SendRecord(QChar RecordType, const QString &RecordData) override
    {
        Records << char(RecordType.unicode()) + RecordData.toLatin1();
    }
    void SendFullRecord(const QString &) override {}

    QList<QByteArray> Records;
};

class LateReplies : public MainFormTransfer
{
protected:
    void SetUp() override
    {
        MainFormTransfer::SetUp();
        Sim.setFirmwareVersion("10A00");
        Site().SetMainVersion(QStringLiteral("10A00"));
        // The transfers run on a sheet that only shows, as the populated values do not all agree
        // with the site sheet's own refill.
        Show(Form->tabComment());
        PopulateSite();
    }
    // The panel holds the populated site; the window a new setup.
    void PanelHoldsTheSite()
    {
        Sim.store() = StoreOfModel();
        NewSetup();
        ASSERT_NE(StoreOfModel().differences(Sim.store()), QStringList());
    }
    // The panel holds the populated site; the window a new setup, unmodified, that already knows
    // the panel's firmware version, as the idle polling leaves it.
    void PanelHoldsTheSiteAtItsVersion()
    {
        PanelHoldsTheSite();
        Site().SetMainVersion(QString::fromLatin1(Sim.store().firmwareVersion()));
        Site().SetIsDirty(false);
    }
    // Saves or loads pSheet's page, or everything from a sheet that only shows, the window's
    // changes being saved.
    void Start(QWidget *pSheet, bool pSave)
    {
        Show(pSheet ? pSheet : Form->tabComment());
        Site().SetIsDirty(false);
        if (pSave)
            pSheet ? Form->btnSavetoPanelClick() : Form->btnSaveAllToPanelClick();
        else
            pSheet ? Form->btnLoadFromPanelClick() : Form->btnLoadAllFromPanelClick();
    }
    // A panel that answers as usual again, and the populated site on a sheet that only shows.
    void Reset()
    {
        Sim.onFrame = nullptr;
        Sim.setMuted(false);
        Messages.shown.clear();
        Show(Form->tabComment());
        PopulateSite();
    }
    QList<QByteArray> WritesOfModel()
    {
        tWriteRecorder recorder;
        SaveThrough(Site().AllCfgData(), recorder);
        return recorder.Records;
    }
    QStringList OnlyTheNewQuestion() const
    {
        return {QStringLiteral("This will clear the current setup. Do you wish to continue?")};
    }
    // A Save All whose frames began at pFrom wrote every record once, in order, and the panel
    // holds the site; a Load All took the panel's whole configuration. No message came but the
    // question of the new setup before a load.
    void ExpectWhole(bool pSave, qsizetype pFrom)
    {
        if (pSave) {
            EXPECT_EQ(WritesReceived(Sim.frames().mid(pFrom)), WritesOfModel());
            EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
            EXPECT_EQ(Messages.texts(), QStringList());
        } else {
            EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
            EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
        }
    }
};

} // namespace ui_testing
