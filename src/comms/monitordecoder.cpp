/*
 * Decodes the bytes the link exchanges into rows of paired monitor grids. tMonitorSides sends
 * transmitted bytes to one tDisplay and received bytes to another, and each display passes them
 * one byte at a time to its tVKPRec state machine. That machine steps through SOH, type, length,
 * data and checksum, and writes each part and a running checksum into the same row of both its hex
 * and text grids. A new record takes a fresh row on both sides at once through the owner chain, so
 * sent and received rows stay level. The transmit side expects SOH before every record, while the
 * receive side takes the first byte as the type.
 */
#include "comms/monitordecoder.h"

namespace {

constexpr quint8 kSOH = 0x01;
constexpr quint8 kACK = 0x06;
constexpr quint8 kNAK = 0x15;

// Two uppercase hex digits with a leading zero, so 10 gives "0A".
QString HexByte(quint8 pByte)
{
    return QStringLiteral("%1").arg(unsigned(pByte), 2, 16, QChar(u'0')).toUpper();
}

} // namespace

tVKPRec::tVKPRec(tDisplay *pOwner)
    : fOwner(pOwner)
{
}

QString tVKPRec::ColumnTitle(int ACol)
{
    // ACol is used as an index with no check, so it must be from 0 to kColumns - 1.
    static const char *const kTitles[kColumns] = {"Rec", "Type", "Len", "CS", "CS Rcvd", "Data"};
    return QString::fromLatin1(kTitles[ACol]);
}

void tVKPRec::BindGrid(tMonitorGrid *pGrid)
{
    if (!pGrid)
        return;
    pGrid->SetColCount(kColumns);
    pGrid->SetRowCount(1);
    for (int c = 0; c < kColumns; ++c)
        pGrid->SetCells(c, 0, ColumnTitle(c));
}

void tVKPRec::SetVKPHexGrid(tMonitorGrid *pGrid)
{
    fVKPHexgrid = pGrid;
    BindGrid(pGrid);
}

void tVKPRec::SetVKPASCIIGrid(tMonitorGrid *pGrid)
{
    fVKPASCIIgrid = pGrid;
    BindGrid(pGrid);
}

void tVKPRec::WriteCell(int ACol, const QString &pText)
{
    for (tMonitorGrid *grid : {fVKPHexgrid, fVKPASCIIgrid}) {
        if (grid)
            grid->SetCells(ACol, iX, pText);
    }
}

void tVKPRec::SetChecksum(quint8 pValue)
{
    fChecksum = pValue;
    WriteCell(colCS, HexByte(pValue));
}

void tVKPRec::SetChecksumRcvd(quint8 pValue)
{
    fChecksumRcvd = pValue;
    WriteCell(colCSRcvd, HexByte(pValue));
}

void tVKPRec::ClearRecord()
{
    fData.clear();
    fHexData.clear();
    fRecordState = rsEmpty;
}

void tVKPRec::ClearRows()
{
    for (tMonitorGrid *grid : {fVKPHexgrid, fVKPASCIIgrid}) {
        if (grid)
            grid->SetRowCount(1);
    }
}

void tVKPRec::AddBlankLineForced()
{
    ClearRecord();
    // The new row is the hex grid's current row count, so a title row plus two rows (count 3)
    // gives iX = 3 and a count of 4. Without a hex grid the row simply steps on by one.
    iX = fVKPHexgrid ? fVKPHexgrid->RowCount() : iX + 1;
    for (tMonitorGrid *grid : {fVKPHexgrid, fVKPASCIIgrid}) {
        if (!grid)
            continue;
        grid->SetRowCount(iX + 1);
        for (int c = 0; c < kColumns; ++c)
            grid->SetCells(c, iX, QString());
    }
}

void tVKPRec::AddBlankLine()
{
    // A row that already carries a record number is taken: both sides move on together, so the
    // two sides' rows stay paired.
    bool used = false;
    if (fVKPHexgrid)
        fVKPHexgrid->Cells(colRec, iX).toInt(&used);
    // A row with no record number yet is reused as it is. A numbered row moves both sides forward
    // through tMonitorSides::AddBlankLine.
    if (used)
        fOwner->AddBlankLine();
    else
        ClearRecord();
}

void tVKPRec::AddData(quint8 pByte)
{
    ++fCharsRcvd;
    fHexData += HexByte(pByte) + u' ';
    fData += QChar(char16_t(pByte));
    if (fVKPHexgrid)
        fVKPHexgrid->SetCells(colData, iX, fHexData);
    if (fVKPASCIIgrid)
        fVKPASCIIgrid->SetCells(colData, iX, fData);
    // The checksum is the sum of the type, length and data bytes modulo 256: type 0x41 then length
    // 0 gives 0x41. Bytes shown after an error are left out of it.
    if (fRecordState != rsErr)
        SetChecksum(quint8(fChecksum + pByte));
}

void tVKPRec::RecordTypeReceived(quint8 pByte)
{
    WriteCell(colType, HexByte(pByte));
    SetChecksum(pByte);
    fRecordState = rsRecTypeRcvd;
}

void tVKPRec::AddByte(quint8 pByte)
{
    switch (fRecordState) {
    case rsEmpty:
        AddBlankLine();
        // The record number is the row index it lands on.
        WriteCell(colRec, QString::number(iX));
        if (pByte == kSOH) {
            fRecordState = rsSOHRcvd;
        } else if (pByte == kACK) {
            WriteCell(colData, QStringLiteral("<ACK>"));
            fRecordState = rsComplete;
        } else if (pByte == kNAK) {
            WriteCell(colData, QStringLiteral("<NAK>"));
            fRecordState = rsComplete;
        } else if (fUsesSOH) {
            // Bytes that do not begin with SOH are shown as they come until a record can begin.
            WriteCell(colType, QStringLiteral("<ERR>"));
            AddData(pByte);
            fRecordState = rsErr;
        } else {
            fRecordState = rsSOHRcvd;
            RecordTypeReceived(pByte);
        }
        break;
    case rsSOHRcvd:
        RecordTypeReceived(pByte);
        break;
    case rsRecTypeRcvd:
        fRecLen = pByte;
        fCharsRcvd = 0;
        WriteCell(colLen, QString::number(pByte));
        SetChecksum(quint8(fChecksum + pByte));
        // A length of zero skips the data and goes straight to the checksum byte.
        fRecordState = pByte > 0 ? rsDataLengthRcvd : rsDataRcvd;
        break;
    case rsDataLengthRcvd:
        AddData(pByte);
        if (fCharsRcvd == fRecLen)
            fRecordState = rsDataRcvd;
        break;
    case rsDataRcvd:
        SetChecksumRcvd(pByte);
        fRecordState = rsComplete;
        break;
    // The byte after a complete record starts the next one, with rsEmpty handling it again.
    case rsComplete:
        fRecordState = rsEmpty;
        AddByte(pByte);
        break;
    case rsErr:
        // Only SOH, ACK or NAK can end the run of error bytes and start a record.
        if (pByte == kSOH || pByte == kACK || pByte == kNAK) {
            fRecordState = rsEmpty;
            AddByte(pByte);
        } else {
            AddData(pByte);
        }
        break;
    }
}

tDisplay::tDisplay(tMonitorSides *pOwner, bool pUsesSOH)
    : fVKPRec(std::make_unique<tVKPRec>(this))
    , fOwner(pOwner)
{
    fVKPRec->SetUsesSOH(pUsesSOH);
}

tDisplay::~tDisplay() = default;

void tDisplay::AddChar(QChar pChar)
{
    // Only the low byte of each character is kept, so U+0141 is decoded as 0x41.
    fVKPRec->AddByte(quint8(pChar.unicode() & 0xFF));
}

void tDisplay::AddBlankLine()
{
    fOwner->AddBlankLine();
}

void tDisplay::AddBlankLineForced()
{
    fVKPRec->AddBlankLineForced();
}

tMonitorSides::tMonitorSides()
    : fTx(std::make_unique<tDisplay>(this, true))
    , fRx(std::make_unique<tDisplay>(this, false))
{
}

tMonitorSides::~tMonitorSides() = default;

void tMonitorSides::AddTxChar(QChar NewVal)
{
    fTx->AddChar(NewVal);
}

void tMonitorSides::AddTxString(const QString &NewVal)
{
    for (QChar c : NewVal)
        fTx->AddChar(c);
}

void tMonitorSides::AddRxChar(QChar NewVal)
{
    fRx->AddChar(NewVal);
}

void tMonitorSides::AddRxString(const QString &NewVal)
{
    for (QChar c : NewVal)
        fRx->AddChar(c);
}

void tMonitorSides::AddBlankLine()
{
    fTx->AddBlankLineForced();
    fRx->AddBlankLineForced();
}

void tMonitorSides::Clear()
{
    fTx->VKPRec()->ClearRows();
    fRx->VKPRec()->ClearRows();
    // Trims both sides to the title row, then gives each a blank row 1 to write into.
    AddBlankLine();
}
