#pragma once

// A whole configuration as the main window holds it, and stand-ins that record what a whole
// transfer sends, for the tests of the whole transfer in process and over a line.

#include "model/allcfgdata.h"
#include "model/pagingconfig.h"
#include "model/siteconfig.h"
#include "transferrecorders.h"

#include <QDateTime>

#include <utility>

namespace model_testing {

// One record or request as it went to the link: its type and its data bytes.
struct tSentRecord
{
    QChar Type;
    QString Data;
};

class tTypedSender : public tRecordSender
{
public:
    void SendRecord(QChar RecordType, const QString &RecordData) override { Sent.append({RecordType, RecordData}); }
    void SendFullRecord(const QString &RecordData) override
    {
        Sent.append({RecordData.at(0), RecordData.mid(2)});
    }

    QList<tSentRecord> Sent;
};

// The types of pSent as runs: "4A*256" for 256 records of type 0x4A in a row.
inline QStringList Runs(const QList<tSentRecord> &pSent)
{
    QStringList runs;
    int count = 0;
    for (int i = 0; i < pSent.size(); ++i) {
        ++count;
        if (i + 1 == pSent.size() || pSent[i + 1].Type != pSent[i].Type) {
            runs << QStringLiteral("%1*%2").arg(HexText(pSent[i].Type)).arg(count);
            count = 0;
        }
    }
    return runs;
}

// The PC's clock in the tests: 2013-05-04 07:08:09.
inline QDateTime FixedClock()
{
    return QDateTime(QDate(2013, 5, 4), QTime(7, 8, 9));
}

// "Config Data" with what the main window hands it and does on a version change: the copy-time
// box, the PC clock, and the switches of the window that the records follow (system name and
// call follow for an unknown panel and from 10A00; the paging controls but for 07A99 and 08A00,
// which also fall back to radio pagers).
class tWholeConfig : public tLifetime
{
public:
    tWholeConfig()
        : Data(NewRootProperty<tLAllCfgData>(QStringLiteral("Config Data"), nullptr))
    {
        tCopyTimeCB box;
        box.Checked = tEvent<bool()>::Bind(this, [this] { return CopyTime; });
        box.Uncheck = tEvent<void()>::Bind(this, [this] { CopyTime = false; });
        Data->SiteCfg()->SetCopyTimeCB(box);
        Data->SiteCfg()->SetClock(&FixedClock);
        Data->SetOnVersionChange(tOnVersionChange::Bind(this, &tWholeConfig::VersionChange));
        // A new configuration leaves empty what a new setup fills in, and empty codes and times
        // do not fit the panel's records.
        Data->SiteCfg()->SetAL2Code(QStringLiteral("2222"));
        Data->SiteCfg()->SetAL3Code(QStringLiteral("3333"));
        Data->SiteCfg()->SetNightModeTime(QStringLiteral("19:00"));
        Data->SiteCfg()->SetDayModeTime(QStringLiteral("07:30"));
        // Nor do timeouts of 0 fit their fields, nor a pager level of 0 the list of every firmware.
        Data->SiteCfg()->SetAccTimeout(1);
        Data->SiteCfg()->SetDivTimeout(1);
        Data->PagingConfig()->SetPagerLevel(6);
    }

    void VersionChange(tVersionRange pRange)
    {
        const bool features = pRange == vUnknown || pRange == v10A00;
        const bool paging = pRange != v07A99 && pRange != v08A00;
        if (!paging)
            Data->PagingConfig()->SetPagingMode(pmRadioPager);
        Data->SiteCfg()->SetSystemNameEnabled(features);
        Data->SiteCfg()->SetCallFollowInDayModeEnabled(features);
        Data->PagingConfig()->SetPagingModeEnabled(paging);
        Ranges << pRange;
    }

    // A whole save or load as the main window runs it: the lines, then start and continue until
    // the model has nothing left. Every advance is answered at once, as by a panel that
    // acknowledges everything and answers nothing.
    QList<tSentRecord> SaveAll()
    {
        tTypedSender sender;
        Data->SetStatusEntries(seSave);
        for (bool more = Data->StartSave(&sender); more; more = Data->ContinueSave(&sender)) {
        }
        return sender.Sent;
    }
    QList<tSentRecord> LoadAll()
    {
        tTypedSender sender;
        Data->SetStatusEntries(seLoad);
        for (bool more = Data->StartLoad(&sender); more; more = Data->ContinueLoad(&sender)) {
        }
        return sender.Sent;
    }

    tPropertyPtr<tLAllCfgData> Data;
    bool CopyTime = false;
    QList<tVersionRange> Ranges;
};

} // namespace model_testing
