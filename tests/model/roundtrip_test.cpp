// Whole saves and loads over a pty line against the panel simulator, through the real port,
// port panel and link handler, with a small stand-in for the main window's transfer sequencing.

#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "model/calleridconfig.h"
#include "model/capcodes.h"
#include "model/devicesummary.h"
#include "model/loopobjects.h"
#include "model/pagingconfig.h"
#include "model/placenamespage.h"
#include "model/tonetypes.h"
#include "panel/panelline.h"
#include "panel/panelsimulator.h"
#include "wholetransfer.h"

#include <gtest/gtest.h>

using namespace model_testing;
using panel_sim::PanelSimulator;
using panel_sim::PanelStore;
using panel_sim::Reply;

namespace {

constexpr int kPort = 7;

// What the main window does in a transfer, reduced to the steps that move it on: after the
// handshake a save checks the program link, then the firmware version is asked for; its reply
// (taken by the model like every record) starts the page, each ACK and each record the model
// takes advances it, and a NAK or a record the model refuses resends the last record, giving up
// after ten. A link handler that fell back to idle after its own time-outs is connected again.
class tTransferDriver : public tLifetime
{
public:
    tTransferDriver(TLCommsHandler &pHandler, tLAllCfgData &pData)
        : fHandler(pHandler)
        , fData(pData)
    {
        fHandler.SetOnHandshakeRcvd(TLCommAction::Bind(this, &tTransferDriver::HandshakeRcvd));
        fHandler.SetOnAck(TLCommAction::Bind(this, [this](const tInCommsRecord *) { Advance(); }));
        fHandler.SetOnNak(TLCommAction::Bind(this, [this](const tInCommsRecord *) { RetryTransfer(); }));
        fHandler.SetOnRcvRec(TLCommAction::Bind(this, &tTransferDriver::RcvRec));
    }

    void Run(tStatusEntryType pType)
    {
        fState = pType == seSave ? sStartSave : sStartLoad;
        fCheckNVM = pType == seSave;
        fRetries = 0;
        fData.SetStatusEntries(pType);
        Connect();
    }
    bool Done() const { return fState == sNone; }
    bool GaveUp() const { return fGaveUp; }
    int Retries() const { return fTotalRetries; }

private:
    enum tState { sNone, sStartSave, sContinueSave, sStartLoad, sContinueLoad };

    void Connect()
    {
        if (fHandler.Mode() == mIdle)
            fHandler.SetMode(mNormalMode);
        else
            SendLinkRecord();
    }
    void SendLinkRecord()
    {
        if (fCheckNVM) {
            fCheckNVM = false;
            fHandler.SendRecord(u'B', QString());
        } else {
            fHandler.SetFirmwareVRqd(true);
        }
    }
    void HandshakeRcvd(const tInCommsRecord *)
    {
        if (fState != sNone)
            SendLinkRecord();
    }
    void RcvRec(const tInCommsRecord *pRecord)
    {
        if (pRecord->RecordType() == u'B') {
            ASSERT_EQ(pRecord->Data(), QString(QChar(1))) << "the program link is fitted";
            fHandler.SetFirmwareVRqd(true);
        } else if (fData.LoadData(pRecord->RecordType(), pRecord->Data())) {
            Advance();
        } else if (fState != sNone) {
            RetryTransfer();
        }
    }
    void Advance()
    {
        switch (fState) {
        case sStartSave:
            fState = fData.StartSave(&fHandler) ? sContinueSave : sNone;
            break;
        case sContinueSave:
            fState = fData.ContinueSave(&fHandler) ? sContinueSave : sNone;
            break;
        case sStartLoad:
            fState = fData.StartLoad(&fHandler) ? sContinueLoad : sNone;
            break;
        case sContinueLoad:
            fState = fData.ContinueLoad(&fHandler) ? sContinueLoad : sNone;
            break;
        case sNone:
            break;
        }
    }
    void RetryTransfer()
    {
        if (fState == sNone)
            return;
        if (fHandler.Mode() == mIdle) {
            Connect();
            return;
        }
        ++fTotalRetries;
        if (++fRetries > 10) {
            fGaveUp = true;
            fState = sNone;
            return;
        }
        fHandler.Retry();
    }

    TLCommsHandler &fHandler;
    tLAllCfgData &fData;
    tState fState = sNone;
    bool fCheckNVM = false;
    int fRetries = 0;
    int fTotalRetries = 0;
    bool fGaveUp = false;
};

// Records the model writes, filed straight into a store, as a panel that takes every record
// would file them: the store a faultless line must leave.
class tStoreSender : public tRecordSender
{
public:
    explicit tStoreSender(PanelStore &pStore) : fStore(pStore) {}
    void SendRecord(QChar RecordType, const QString &RecordData) override
    {
        EXPECT_TRUE(fStore.write(quint8(RecordType.unicode()), RecordData.toLatin1()))
            << "record " << HexText(RecordType).toStdString();
    }
    void SendFullRecord(const QString &) override {}

private:
    PanelStore &fStore;
};

// Values in every page that travel at pVersion, none left at what a fresh model holds.
void Fill(tWholeConfig &pWhole, tVersionRange pRange)
{
    tLAllCfgData &data = *pWhole.Data;
    tLDeviceSummary *summary = data.DeviceSummary();
    for (int n : {1, 5, 256}) {
        TLDeviceType *device = summary->Device(n);
        device->SetDevType(n == 5 ? 3 : 2);
        device->SetZone(n % 30 + 1);
        device->SetTextPtr(12 + n % 7);
        device->SetName(QStringLiteral("D%1").arg(n % 100, 3, 10, QChar(u'0')));
        device->SetDeviceEnabled(n != 256);
    }
    for (int z : {1, 3, 32, 40, 64}) {
        if (z > 32 && pRange < v08A00)
            continue;
        summary->Zone(z)->AreaEqn()->SetIntegerItem(1, z % 26);
        summary->Zone(z)->DeviceEqn()->SetIntegerItem(2, 200 + z);
    }
    summary->Group(7)->PrimaryArea()->SetIntegerItem(1, 2);
    summary->Group(7)->NightArea()->SetIntegerItem(8, 25);
    summary->Group(32)->Divert()->SetIntegerItem(3, 5);
    data.CustomPlaceNames()->CustomPlaceNames()->RVXCustNames()->Item(11)->SetName(QStringLiteral("Kitchen"));

    tLSiteConfig *site = data.SiteCfg();
    site->SetAttackCode(QStringLiteral("1234"));
    site->SetCallCode(QStringLiteral("4321"));
    site->SetAccTimeout(3);
    site->SetDivTimeout(8);
    // Surveyor mode would print every event: a panel set so is a site its rules forbid.
    site->SetLoggerSetting(5);
    site->SetSurveyorEnable(false);
    site->SetEmergState(true);
    site->SetNightModeAutoenable(true);
    if (pRange == v10A00)
        site->SetSystemName(QStringLiteral("  WARD 7"));

    tLPagingConfig *paging = data.PagingConfig();
    paging->SetPagerLevel(3);
    if (pRange >= v09A00) {
        paging->CapCodes()->GetItem(3)->GetCapCode(2)->SetDayPagerString(QStringLiteral("1234567"));
        for (int t = 1; t <= 6; ++t) {
            paging->ToneTypeList()->GetItem(t)->DayCode()->SetValue(QString(QChar(u'A' + (t - 1) % 4)));
            paging->ToneTypeList()->GetItem(t)->NightCode()->SetValue(QStringLiteral("C"));
        }
        paging->SetRepageTime(4);
    }
    if (pRange == v10A00) {
        paging->SetDECTProtocol(dpESPA);
        data.CallerIDConfig()->SetCallerID(200, QStringLiteral("Night Nurse"));
        data.CallerIDConfig()->SetIDsSentToDisplays(false);
    }
}

QStringList TreeText(tLAllCfgData &pData)
{
    QStringList text;
    pData.Save(text, false, 0);
    return text;
}

struct tRangeCase
{
    const char *Firmware;
    tVersionRange Range;
};

void PrintTo(const tRangeCase &pCase, std::ostream *pOut)
{
    *pOut << '"' << pCase.Firmware << '"';
}

class RoundTrip : public testing::TestWithParam<tRangeCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Line->isUp()) << qPrintable(Line->error());
        // Time-outs short enough for silence to cost little, long enough for a reply.
        Panel.SetInputTimeOut(150);
        Panel.SetPort(kPort);
        Panel.SetDataBits(db8BITS);
        Panel.SetParity(ptNONE);
        Panel.ComPort1().SetComPortPollingDelay(1);
        Panel.Loaded();
        ASSERT_TRUE(Panel.OpenComms());
        Handler.SetCommsPanel(&Panel);
        Sim.setFirmwareVersion(QByteArray(GetParam().Firmware));
    }

    // Runs a whole transfer of pWhole to its end.
    void Transfer(tWholeConfig &pWhole, tStatusEntryType pType)
    {
        tRecordingStatus status;
        pWhole.Data->SetTransferStatus(&status);
        tTransferDriver driver(Handler, *pWhole.Data);
        driver.Run(pType);
        EXPECT_TRUE(panel_sim::waitUntil([&] { return driver.Done(); })) << "the transfer ended";
        EXPECT_FALSE(driver.GaveUp());
        Retries += driver.Retries();
        pWhole.Data->SetTransferStatus(nullptr);
    }

    // The store that the model's records leave when every one of them arrives.
    PanelStore ExpectedStore()
    {
        tWholeConfig whole;
        whole.Data->LoadData(u'\\', QLatin1String(GetParam().Firmware));
        Fill(whole, GetParam().Range);
        whole.CopyTime = true;
        PanelStore store;
        store.setFirmwareVersion(GetParam().Firmware);
        tStoreSender sender(store);
        for (bool more = whole.Data->StartSave(&sender); more; more = whole.Data->ContinueSave(&sender)) {
        }
        return store;
    }

    // Saves a filled model, checks the panel's store, loads it into a fresh model and compares.
    void SaveAndLoadBack()
    {
        tWholeConfig saved;
        Fill(saved, GetParam().Range);
        saved.CopyTime = true;
        Transfer(saved, seSave);
        EXPECT_EQ(saved.Data->VersionRange(), GetParam().Range);
        EXPECT_EQ(Sim.store().differences(ExpectedStore()), QStringList());

        tWholeConfig loaded;
        Transfer(loaded, seLoad);
        EXPECT_EQ(TreeText(*loaded.Data), TreeText(*saved.Data));
        EXPECT_EQ(loaded.Data->CustomPlaceNames()->CustomPlaceNames()->RVXCustNames()->Item(11)->Name(),
                  QStringLiteral("Kitchen"));
    }

    panel_sim::PortsFolder Ports;
    std::unique_ptr<panel_sim::PanelLine> Line = std::make_unique<panel_sim::PanelLine>(Ports.path(), kPort);
    TCommsPanel Panel;
    TLCommsHandler Handler;
    PanelSimulator Sim{*Line};
    int Retries = 0;
};

TEST_P(RoundTrip, WholeSaveFillsThePanelAndWholeLoadGivesTheModelBack)
{
    SaveAndLoadBack();
    EXPECT_EQ(Retries, 0);
    // A few values read back in the panel's own layout.
    EXPECT_EQ(Sim.store().placeName(12), QByteArray("Kitchen      "));
    EXPECT_EQ(Sim.store().callerId(200),
              GetParam().Range == v10A00 ? QByteArray("Night Nurse     ") : PanelStore().callerId(200));
    EXPECT_EQ(Sim.store().systemName(), GetParam().Range == v10A00 ? QByteArray("  WARD 7        ")
                                                                    : PanelStore().systemName());
}

TEST_P(RoundTrip, NaksSilenceAndABadChecksumInTheMiddleStillEndWithEqualStores)
{
    int frames = 0;
    Sim.onFrame = [&](const panel_sim::PcFrame &) {
        ++frames;
        if (frames % 150 == 0)
            Sim.script(Reply::Nak, 2);
        else if (frames % 150 == 50)
            Sim.script(Reply::Silence);
        else if (frames % 150 == 100)
            Sim.script(Reply::BadChecksum);
    };
    SaveAndLoadBack();
    EXPECT_GT(Retries, 0);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RoundTrip,
                         testing::Values(tRangeCase{"", vUnknown}, tRangeCase{"07A99", v07A99},
                                         tRangeCase{"08A00", v08A00}, tRangeCase{"09A00", v09A00},
                                         tRangeCase{"10A00", v10A00}),
                         [](const testing::TestParamInfo<tRangeCase> &pInfo) {
                             const std::string version = pInfo.param.Firmware;
                             return version.empty() ? std::string("Unknown") : "v" + version;
                         });

} // namespace
