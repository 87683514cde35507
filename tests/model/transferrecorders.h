#pragma once

// Stand-ins for the link and the status dialog that record what a transfer does to them.

#include "comms/recordsender.h"
#include "comms/transferstatus.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

inline void PrintTo(const QString &pText, std::ostream *pOut)
{
    *pOut << '"' << pText.toStdString() << '"';
}

namespace model_testing {

// Each character's code as two or more upper-case hex digits, blank-separated: "53 00".
inline QString HexText(const QString &pText)
{
    QStringList codes;
    for (QChar c : pText)
        codes << QStringLiteral("%1").arg(unsigned(c.unicode()), 2, 16, QChar(u'0')).toUpper();
    return codes.join(u' ');
}

// What the model hands the link: "write <type> [<data>]" for a record, "request [<text>]" for a
// request text, both in hex.
class tRecordingSender : public tRecordSender
{
public:
    void SendRecord(QChar RecordType, const QString &RecordData) override
    {
        Sent << QStringLiteral("write %1 [%2]").arg(HexText(RecordType), HexText(RecordData));
    }
    void SendFullRecord(const QString &RecordData) override
    {
        Sent << QStringLiteral("request [%1]").arg(HexText(RecordData));
    }

    QStringList Sent;
};

// A status that keeps its lines and ticks and logs each call ("line Saving X", "tick 2",
// "max 32", "pos 0"). It is strict where the dialog is lenient: ticking a line it does not have
// fails the test, so a record that ticks a line of an earlier transfer shows. The progress
// position is kept between 0 and the maximum, as the dialog keeps it.
class tRecordingStatus : public tTransferStatus
{
public:
    int AddStatusText(const QString &Value) override
    {
        Lines << Value;
        Calls << QStringLiteral("line ") + Value;
        return int(Lines.size()) - 1;
    }
    void SetStatusChecked(int index) override
    {
        if (index < 0 || index >= Lines.size()) {
            ADD_FAILURE() << "tick of line " << index << " with " << Lines.size() << " lines";
            return;
        }
        Ticked << index;
        Calls << QStringLiteral("tick %1").arg(index);
    }
    void ClearStatusTexts() override
    {
        Lines.clear();
        Ticked.clear();
        Calls << QStringLiteral("clear");
    }

    int ProgressMax() const override { return fMax; }
    void SetProgressMax(int pValue) override
    {
        fMax = pValue;
        fPosition = std::clamp(fPosition, 0, std::max(fMax, 0));
        Calls << QStringLiteral("max %1").arg(pValue);
    }
    int ProgressPosition() const override { return fPosition; }
    void SetProgressPosition(int pValue) override
    {
        fPosition = std::clamp(pValue, 0, std::max(fMax, 0));
        Calls << QStringLiteral("pos %1").arg(pValue);
    }
    // "position of maximum".
    QString Progress() const { return QStringLiteral("%1 of %2").arg(fPosition).arg(fMax); }

    void SetCancelVisible(bool pValue) override { Calls << QStringLiteral("cancel %1").arg(pValue); }
    void ShowStatus() override { Calls << QStringLiteral("show"); }

    QStringList Lines;
    QList<int> Ticked;
    QStringList Calls;

private:
    int fMax = 100;
    int fPosition = 0;
};

} // namespace model_testing
