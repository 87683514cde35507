#pragma once

// The main window on a line to the panel simulator, for the tests of its transfers: the commands
// that run them to their end, the store a faultless line leaves, and a populated site.

#include "comms/linkhandler.h"
#include "mainformfixture.h"
#include "model/allcfgdata.h"
#include "model/populatedsite.h"
#include "panel/panelsimulator.h"
#include "panel/panelstore.h"
#include "panelonline.h"
#include "ui/transfersequencer.h"

#include <QByteArrayView>

namespace ui_testing {

using panel_sim::PanelSimulator;
using panel_sim::PanelStore;
using panel_sim::Reply;
using platform::MessageButton;

inline const QString kGiveUp = QStringLiteral("Error: cannot communicate with panel");
inline const QString kNotFitted = QStringLiteral(
    "The NVM Program link is not fitted in the panel. Please fit the link and select Retry. Press Abort to exit.");

// Records written by the model, filed straight into a store: what a faultless line leaves.
class tStoreSender : public tRecordSender
{
public:
    explicit tStoreSender(PanelStore &pStore) : fStore(pStore) {}
    void SendRecord(QChar RecordType, const QString &RecordData) override
    {
        fStore.write(quint8(RecordType.unicode()), RecordData.toLatin1());
    }
    void SendFullRecord(const QString &) override {}

private:
    PanelStore &fStore;
};

class MainFormTransfer : public MainFormFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Panel.IsUp()) << qPrintable(Panel.Error());
        MainFormFixture::SetUp();
        Panel.Connect(*Form);
    }

    TTransferSequencer &Sequencer() { return Form->Sequencer(); }
    bool WaitForEnd() { return Panel.WaitForEnd(*Form); }
    void SaveAll()
    {
        Form->btnSaveAllToPanelClick();
        EXPECT_TRUE(WaitForEnd()) << "the save ended";
    }
    void LoadAll()
    {
        Form->btnLoadAllFromPanelClick();
        EXPECT_TRUE(WaitForEnd()) << "the load ended";
    }
    // pStore with the records of pPage written as the model holds them: what a faultless line
    // leaves after a save of that page.
    PanelStore StoreOf(tLPage *pPage, PanelStore pStore)
    {
        tStoreSender sender(pStore);
        SaveThrough(pPage, sender);
        return pStore;
    }
    // Hands every record a save of pPage writes to pSender, with no status dialog to tick.
    void SaveThrough(tLPage *pPage, tRecordSender &pSender)
    {
        Site().SetTransferStatus(nullptr);
        for (bool more = pPage->StartSave(&pSender); more; more = pPage->ContinueSave(&pSender)) {
        }
        Site().SetTransferStatus(Status.get());
    }
    // The store the model's records make when every one arrives.
    PanelStore StoreOfModel()
    {
        PanelStore store;
        store.setFirmwareVersion(Site().MainVersion().toLatin1());
        return StoreOf(Site().AllCfgData(), store);
    }
    void NewSetup()
    {
        Messages.expect(QStringLiteral("This will clear the current setup. Do you wish to continue?"), MessageButton::Yes);
        Form->btnNewClick();
    }
    // Every setting set; the reset codes as the window lets them go to the panel.
    void PopulateSite()
    {
        model_testing::Populate(&Site());
        Site().SetCallCode(QStringLiteral("DADU"));
        Site().SetAttackCode(QStringLiteral("UUDA"));
    }
    int Count(char pType) const { return int(Sim.frameTypes().count(pType)); }
    // Runs the idle polling once and waits until its exchange has ended: the handshake answered,
    // and the version request it brings sent and answered, so none of its frames comes later.
    bool PollOnce()
    {
        TLCommsHandler &link = Form->CommsHandler();
        const TLCommAction taken = link.OnRcvRec();
        bool versionIn = false;
        link.SetOnRcvRec([&](const tInCommsRecord *pRecord) {
            taken(pRecord);
            versionIn = versionIn || pRecord->RecordType() == u'\\';
        });
        Form->Timer2Timer();
        const bool ended = panel_sim::waitUntil([&] { return versionIn; });
        link.SetOnRcvRec(taken);
        return ended;
    }

    tPanelOnLine Panel{7};
    PanelSimulator &Sim = Panel.Sim;
};

// The link records the frames the program sent after pFrom, data records as 'D': the order the
// program asked in.
inline QByteArray Steps(const QList<panel_sim::PcFrame> &pFrames, qsizetype pFrom)
{
    QByteArray steps;
    for (qsizetype i = pFrom; i < pFrames.size(); ++i) {
        const char type = char(pFrames[i].type);
        const char step = QByteArrayView("AB\\").contains(type) ? type : 'D';
        if (!steps.endsWith(step))
            steps += step;
    }
    return steps;
}

} // namespace ui_testing
