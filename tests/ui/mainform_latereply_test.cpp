// Transfers with a panel that answers late. A busy panel answers every frame it received, in
// order, so after the link's own resend it answers the request twice; ACKs and device replies
// carry no record number, and only the order pairs an answer with its request. The first answer
// counts, the other is dropped, and nothing new goes before it is in.

#include "transferfixture.h"

#include <functional>
#include <optional>

using namespace ui_testing;
using panel_sim::PcFrame;

namespace {

// How long after its copy the panel answers a request it was late on: well inside the link's
// time-out, so no third copy goes.
constexpr int kCopyLateMs = 100;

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
bool Asks(const PcFrame &pFrame, char pType, int pNumber)
{
    return pFrame.type == quint8(pType) && !pFrame.data.isEmpty() && quint8(pFrame.data.back()) == pNumber;
}

// A written record of pType for number pNumber.
bool Writes(const PcFrame &pFrame, char pType, int pNumber)
{
    return pFrame.type == quint8(pType) && !pFrame.data.isEmpty() && quint8(pFrame.data.at(0)) == pNumber;
}

// The written records in the order they reached the panel, a resend of the record before
// counted once: type and data of each.
QList<QByteArray> WritesReceived(const QList<PcFrame> &pFrames)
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
};

// A load from a panel late on one device request, and on several requests with its program-link
// check and version replies: each late answer lands on its own record, every device in its place,
// and no copy counts as a retry.
TEST_F(LateReplies, ALoadTakesEachLateAnswerOnceAndEveryDeviceStaysInItsPlace)
{
    const struct
    {
        const char *what;
        bool checkLink; // a save cancelled before its link check leaves the check to the load
        std::function<bool(const PcFrame &)> late;
        int lateCount;
    } rows[] = {
        {"device request 5", false, [](const PcFrame &f) { return Asks(f, 'I', 5); }, 1},
        {"several requests, 'B' and '\\'", true,
         [](const PcFrame &f) {
             return f.type == 'B' || f.type == '\\' || Asks(f, 'I', 1) || Asks(f, 'I', 5) || Asks(f, 'I', 6)
                 || Asks(f, 'I', 200) || Asks(f, 't', 3) || Asks(f, 'r', 32) || Asks(f, 'p', 45);
         },
         9},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        PanelHoldsTheSite();
        tLatePanel late(Sim, row.late);
        Sequencer().SetCheckNVM(row.checkLink);
        LoadAll();
        EXPECT_EQ(late.Late, row.lateCount);
        EXPECT_GE(late.Copies, late.Late) << "each late request went out again";
        EXPECT_EQ(late.Overtaken, 0);
        EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
        EXPECT_EQ(Sequencer().DataRetry(), 0);
        EXPECT_FALSE(Sequencer().CommsCancel());
        EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
        Messages.shown.clear();
        PopulateSite();
    }
}

// A save to a panel late on its link check, its version reply and two records, that then refuses
// records now and then: every record reaches the panel once and in order, each refused one sent
// again, and the panel ends up holding the site.
TEST_F(LateReplies, ASaveToALatePanelThatRefusesRecordsWritesEachOnceAndInOrder)
{
    tLatePanel late(Sim, [](const PcFrame &f) {
        return f.type == 'B' || f.type == '\\' || Writes(f, 'J', 5) || Writes(f, 'q', 42);
    });
    int records = 0;
    int refused = 0;
    late.Also = [&](const PcFrame &pFrame) {
        // Every 97th record that is not late is refused, as a panel that lost a byte of it.
        if (PanelStore::isWrite(pFrame.type) && !late.LateNow && ++records % 97 == 0) {
            Sim.script(Reply::Nak);
            ++refused;
        }
    };
    SaveAll();
    EXPECT_EQ(late.Late, 4);
    EXPECT_GE(late.Copies, 4);
    EXPECT_EQ(late.Overtaken, 0);
    EXPECT_GE(refused, 5);
    EXPECT_EQ(WritesReceived(Sim.frames()), WritesOfModel());
    EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
    EXPECT_EQ(Messages.texts(), QStringList());
}

// An acknowledgement answers no request of a load: one that comes before the answer to a device
// request is dropped, and the device takes its own answer.
TEST_F(LateReplies, ALoneAckBeforeADeviceAnswerIsNotTakenForIt)
{
    PanelHoldsTheSite();
    Sim.onFrame = [&](const PcFrame &pFrame) {
        if (Asks(pFrame, 'I', 5) || Asks(pFrame, 'I', 6) || Asks(pFrame, 't', 1))
            Sim.script(Reply::AckFirst);
    };
    LoadAll();
    Sim.onFrame = nullptr;
    EXPECT_EQ(StoreOfModel().differences(Sim.store()), QStringList());
    EXPECT_EQ(Sequencer().DataRetry(), 0);
    EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
}

// A panel late on every request of the site sheet: the sheet is saved whole, and loaded back
// whole, with every record in its place.
TEST_F(LateReplies, APanelLateOnEveryRequestOfASheetIsSavedToAndLoadedFromWhole)
{
    const PanelStore before = Sim.store();
    tLPage *sitePage = Site().GetPage(pidSiteConfig);
    Show(Form->tabSiteCfg());
    {
        tLatePanel late(Sim, [](const PcFrame &f) { return f.type != 'A'; });
        Form->btnSavetoPanelClick();
        ASSERT_TRUE(WaitForEnd());
        EXPECT_EQ(late.Late, 10) << "the link check, the version and 8 records";
        EXPECT_EQ(late.Overtaken, 0);
    }
    EXPECT_EQ(Sim.store().differences(StoreOf(sitePage, before)), QStringList());

    const PanelStore saved = Sim.store();
    NewSetup();
    Site().SetIsDirty(false);
    {
        tLatePanel late(Sim, [](const PcFrame &f) { return f.type != 'A'; });
        Form->btnLoadFromPanelClick();
        ASSERT_TRUE(WaitForEnd());
        EXPECT_EQ(late.Late, 9) << "the version and 8 requests";
        EXPECT_EQ(late.Overtaken, 0);
    }
    EXPECT_EQ(StoreOf(sitePage, saved).differences(saved), QStringList());
    EXPECT_EQ(Sequencer().DataRetry(), 0);
    EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
}

// A panel that answers each zone request twice without being asked again: the copy of an answer
// already taken asks for nothing, so the zones load whole with no retry counted.
TEST_F(LateReplies, ACopyOfAnAnswerAlreadyTakenIsDroppedWithoutARetry)
{
    PanelHoldsTheSite();
    Show(Find<QWidget>("tabZoneCfg"));
    Site().SetIsDirty(false);
    Sim.onFrame = [&](const PcFrame &pFrame) {
        if (pFrame.type == 't')
            Sim.script(Reply::Twice);
    };
    Form->btnLoadFromPanelClick();
    ASSERT_TRUE(WaitForEnd());
    Sim.onFrame = nullptr;
    EXPECT_EQ(Count('t'), 64) << "no zone was asked for twice";
    EXPECT_EQ(Sequencer().DataRetry(), 0);
    EXPECT_FALSE(Sequencer().CommsCancel());
    const PanelStore loaded = StoreOf(Site().GetPage(pIDZoneConfig), Sim.store());
    EXPECT_EQ(loaded.differences(Sim.store()), QStringList());
    EXPECT_EQ(Messages.texts(), OnlyTheNewQuestion());
}

} // namespace
