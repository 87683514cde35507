#include "comms/monitordecoder.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// A grid held as a list of rows.
class TableGrid final : public tMonitorGrid
{
public:
    int RowCount() const override { return int(rows.size()); }
    void SetRowCount(int pValue) override { rows.resize(pValue, QStringList(cols, QString())); }
    void SetColCount(int pValue) override
    {
        cols = pValue;
        for (QStringList &row : rows)
            row.resize(pValue);
    }
    QString Cells(int ACol, int ARow) const override { return rows.at(ARow).at(ACol); }
    void SetCells(int ACol, int ARow, const QString &pText) override { rows[ARow][ACol] = pText; }

    // A row as its cells joined by "|".
    QString Row(int ARow) const { return rows.at(ARow).join(u'|'); }

    QList<QStringList> rows{QStringList(5, QString())};
    int cols = 5;
};

class Monitor final : public tMonitorSides
{
public:
    void SetMonitorVisible(bool) override {}
};

QString bytes(std::initializer_list<int> codes)
{
    QString text;
    for (int c : codes)
        text += QChar(char16_t(c));
    return text;
}

// Type, length and data added up modulo 256, as the panel and the PC frame them.
quint8 checksum(char type, const QString &data)
{
    quint8 sum = quint8(type) + quint8(data.size());
    for (QChar c : data)
        sum += quint8(c.unicode());
    return sum;
}

// Feeds a received record the way the link handler does: type, length, data, received checksum.
void receive(tMonitorSides &monitor, char type, const QString &data)
{
    monitor.AddRxChar(QChar(char16_t(type)));
    monitor.AddRxChar(QChar(char16_t(data.size())));
    monitor.AddRxString(data);
    monitor.AddRxChar(QChar(char16_t(checksum(type, data))));
}

// The frame the link handler sends: SOH, type, length, data, checksum.
QString frame(char type, const QString &data)
{
    return bytes({0x01, type, int(data.size())}) + data + QChar(char16_t(checksum(type, data)));
}

} // namespace

class MonitorDecode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        monitor.Tx()->VKPRec()->SetVKPHexGrid(&txHex);
        monitor.Tx()->VKPRec()->SetVKPASCIIGrid(&txASCII);
        monitor.Rx()->VKPRec()->SetVKPHexGrid(&rxHex);
        monitor.Rx()->VKPRec()->SetVKPASCIIGrid(&rxASCII);
        monitor.Clear();
    }

    TableGrid txHex, txASCII, rxHex, rxASCII;
    Monitor monitor;
};

TEST_F(MonitorDecode, ClearLeavesTheTitlesAndOneEmptyRowOnEachSide)
{
    const QString titles = QStringLiteral("Rec|Type|Len|CS|CS Rcvd|Data");
    for (TableGrid *grid : {&txHex, &txASCII, &rxHex, &rxASCII}) {
        ASSERT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(grid->Row(0), titles);
        EXPECT_EQ(grid->Row(1), QStringLiteral("|||||"));
    }

    monitor.AddTxString(frame('B', QString()));
    receive(monitor, 'B', bytes({1}));
    monitor.AddTxString(frame('J', bytes({1, 2})));
    ASSERT_EQ(txHex.RowCount(), 3);
    monitor.Clear();
    for (TableGrid *grid : {&txHex, &txASCII, &rxHex, &rxASCII}) {
        ASSERT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(grid->Row(0), titles);
        EXPECT_EQ(grid->Row(1), QStringLiteral("|||||"));
    }
    // Numbering starts again at row 1, on both sides.
    monitor.AddTxString(frame('B', QString()));
    EXPECT_EQ(txHex.Row(1), QStringLiteral("1|42|0|42|42|"));
    receive(monitor, 'B', bytes({1}));
    EXPECT_EQ(rxHex.Row(1), QStringLiteral("1|42|1|44|44|01 "));
}

// A save: each record sent, the panel's answer beside it (a record for the program-link check,
// nothing for data records, whose ACKs the monitor never sees), the next send on a new row.
TEST_F(MonitorDecode, SaveExchangePairsEachReplyWithItsRecord)
{
    monitor.AddTxString(frame('B', QString()));
    EXPECT_EQ(txHex.Row(1), QStringLiteral("1|42|0|42|42|"));
    EXPECT_EQ(rxHex.RowCount(), 2);

    receive(monitor, 'B', bytes({1}));
    EXPECT_EQ(rxHex.Row(1), QStringLiteral("1|42|1|44|44|01 "));
    EXPECT_EQ(rxASCII.Row(1), QStringLiteral("1|42|1|44|44|") + QChar(u'\x01'));

    // Point data for device 1: data byte 0x41 shows as "41 " and "A".
    monitor.AddTxString(frame('J', bytes({0x01, 0x41, 0xFF})));
    EXPECT_EQ(txHex.Row(2), QStringLiteral("2|4A|3|8E|8E|01 41 FF "));
    EXPECT_EQ(txASCII.Row(2), QStringLiteral("2|4A|3|8E|8E|") + bytes({0x01, 0x41, 0xFF}));
    EXPECT_EQ(rxHex.RowCount(), 3);
    EXPECT_EQ(rxHex.Row(2), QStringLiteral("|||||"));

    // No reply in row 2: the next record still opens row 3 on both sides.
    monitor.AddTxString(frame('J', bytes({0x02, 0x00})));
    EXPECT_EQ(txHex.Row(3), QStringLiteral("3|4A|2|4E|4E|02 00 "));
    EXPECT_EQ(rxHex.RowCount(), 4);
    EXPECT_EQ(txHex.Row(1), QStringLiteral("1|42|0|42|42|"));
}

// A load: each request and its reply share a row; a reply whose checksum byte differs shows both
// values without a verdict.
TEST_F(MonitorDecode, LoadExchangeKeepsRequestsAndRepliesInStep)
{
    for (int device = 1; device <= 3; ++device) {
        monitor.AddTxString(frame('I', bytes({device})));
        receive(monitor, 'I', bytes({device, 0x05, 0x41}));
    }
    for (int device = 1; device <= 3; ++device) {
        const QString n = QString::number(device);
        const QString cs = QStringLiteral("%1").arg(0x49 + 1 + device, 2, 16, QChar(u'0')).toUpper();
        EXPECT_EQ(txHex.Row(device), n + "|49|1|" + cs + "|" + cs + "|0" + n + " ");
        const QString rcs = QStringLiteral("%1").arg(0x49 + 3 + device + 5 + 0x41, 2, 16, QChar(u'0')).toUpper();
        EXPECT_EQ(rxHex.Row(device), n + "|49|3|" + rcs + "|" + rcs + "|0" + n + " 05 41 ");
    }
    EXPECT_EQ(txHex.RowCount(), 4);
    EXPECT_EQ(rxHex.RowCount(), 4);

    monitor.AddTxString(frame('t', bytes({1})));
    monitor.AddRxString(bytes({0x74, 0x01, 0x01}));
    monitor.AddRxChar(QChar(u'\x99'));
    EXPECT_EQ(rxHex.Row(4), QStringLiteral("4|74|1|76|99|01 "));
}

TEST_F(MonitorDecode, BytesWithoutSOHShowAsErrorUntilARecordCanBegin)
{
    monitor.AddTxString(bytes({0x41, 0x00, 0x41}));
    EXPECT_EQ(txHex.Row(1), QStringLiteral("1|<ERR>||41||41 00 41 "));
    EXPECT_EQ(txASCII.Row(1), QStringLiteral("1|<ERR>||41||") + bytes({0x41, 0x00, 0x41}));
    EXPECT_EQ(monitor.Tx()->VKPRec()->RecordState(), rsErr);

    monitor.AddTxString(frame('B', QString()));
    EXPECT_EQ(txHex.Row(2), QStringLiteral("2|42|0|42|42|"));
    EXPECT_EQ(rxHex.RowCount(), 3);

    // A lone ACK or NAK ends an error row as well and fills one row of its own.
    struct Case { int byte; const char *row; };
    const Case cases[] = {{0x06, "|||||<ACK>"}, {0x15, "|||||<NAK>"}};
    int row = 3;
    for (const Case &c : cases) {
        monitor.AddTxString(bytes({0x7F, c.byte}));
        EXPECT_EQ(txHex.Cells(tVKPRec::colType, row), QStringLiteral("<ERR>"));
        EXPECT_EQ(txHex.Row(row + 1), QString::number(row + 1) + QString::fromLatin1(c.row));
        row += 2;
    }
}

TEST_F(MonitorDecode, ReceptionSideReadsItsFirstByteAsTheRecordType)
{
    // The reception side never sees SOH: a 0x41 opens a record instead of an error row.
    monitor.AddRxString(bytes({0x41, 0x00, 0x41}));
    EXPECT_EQ(rxHex.Row(1), QStringLiteral("1|41|0|41|41|"));
    EXPECT_EQ(monitor.Rx()->VKPRec()->RecordState(), rsComplete);
    // A sent record after an unpaired reply takes the same row.
    monitor.AddTxString(frame('B', QString()));
    EXPECT_EQ(txHex.Row(1), QStringLiteral("1|42|0|42|42|"));
}
