#pragma once

#include "comms/linkmonitor.h"

#include <QChar>
#include <QString>

#include <memory>

// The line monitor's tables without their widgets: each side decodes its bytes into rows of a
// hex grid and an ASCII grid, and the two sides keep their rows paired, so that a record
// received after a sent one lands in the same row.

enum tDisplayFormat { dfASCII, dfHex, dfVKP };

enum tVKPRecState { rsEmpty, rsSOHRcvd, rsRecTypeRcvd, rsDataLengthRcvd, rsDataRcvd, rsComplete, rsErr };

// The cells of one monitor grid. Row 0 holds the column titles.
class tMonitorGrid
{
public:
    virtual ~tMonitorGrid() = default;

    virtual int RowCount() const = 0;
    virtual void SetRowCount(int pValue) = 0;
    virtual void SetColCount(int pValue) = 0;
    virtual QString Cells(int ACol, int ARow) const = 0;
    virtual void SetCells(int ACol, int ARow, const QString &pText) = 0;
};

class tDisplay;
class tMonitorSides;

// Decodes one side's bytes, one record per row: record number, type, length, checksum computed
// so far, checksum received and data. The hex grid shows the data as "41 " pairs, the ASCII grid
// as characters.
class tVKPRec
{
public:
    enum Column { colRec, colType, colLen, colCS, colCSRcvd, colData };
    static constexpr int kColumns = 6;

    explicit tVKPRec(tDisplay *pOwner);
    tVKPRec(const tVKPRec &) = delete;
    tVKPRec &operator=(const tVKPRec &) = delete;

    // Not owned. Binding a grid leaves it with its title row alone.
    tMonitorGrid *VKPHexGrid() const { return fVKPHexgrid; }
    void SetVKPHexGrid(tMonitorGrid *pGrid);
    tMonitorGrid *VKPASCIIGrid() const { return fVKPASCIIgrid; }
    void SetVKPASCIIGrid(tMonitorGrid *pGrid);

    quint8 Checksum() const { return fChecksum; }
    void SetChecksum(quint8 pValue);
    quint8 ChecksumRcvd() const { return fChecksumRcvd; }
    void SetChecksumRcvd(quint8 pValue);
    tVKPRecState RecordState() const { return fRecordState; }
    int RecLen() const { return fRecLen; }
    const QString &Data() const { return fData; }
    const QString &HexData() const { return fHexData; }
    tDisplay *Owner() const { return fOwner; }
    bool UsesSOH() const { return fUsesSOH; }
    void SetUsesSOH(bool pValue) { fUsesSOH = pValue; }
    // The grid row of the current record.
    int Row() const { return iX; }

    void AddByte(quint8 pByte);
    // Starts a new row whatever the current one holds.
    void AddBlankLineForced();
    // Both grids back to their title row.
    void ClearRows();

    static QString ColumnTitle(int ACol);

private:
    void AddBlankLine();
    void AddData(quint8 pByte);
    void ClearRecord();
    void RecordTypeReceived(quint8 pByte);
    void WriteCell(int ACol, const QString &pText);
    static void BindGrid(tMonitorGrid *pGrid);

    tVKPRecState fRecordState = rsEmpty;
    tMonitorGrid *fVKPHexgrid = nullptr;
    tMonitorGrid *fVKPASCIIgrid = nullptr;
    int fRecLen = 0;
    int iX = 0;
    int fCharsRcvd = 0;
    quint8 fChecksumRcvd = 0;
    quint8 fChecksum = 0;
    QString fData;
    QString fHexData;
    tDisplay *fOwner;
    bool fUsesSOH = false;
};

// One side of the monitor: its caption and its decoder.
class tDisplay
{
public:
    tDisplay(tMonitorSides *pOwner, bool pUsesSOH);
    ~tDisplay();
    tDisplay(const tDisplay &) = delete;
    tDisplay &operator=(const tDisplay &) = delete;

    tDisplayFormat DisplayFormat() const { return fDisplayFormat; }
    void SetDisplayFormat(tDisplayFormat pValue) { fDisplayFormat = pValue; }
    const QString &Caption() const { return fCaption; }
    void SetCaption(const QString &pValue) { fCaption = pValue; }
    tVKPRec *VKPRec() const { return fVKPRec.get(); }
    tMonitorSides *Owner() const { return fOwner; }

    // The character's low byte goes to the decoder.
    void AddChar(QChar pChar);
    // A new row on both sides.
    void AddBlankLine();
    void AddBlankLineForced();

private:
    tDisplayFormat fDisplayFormat = dfVKP;
    QString fCaption;
    std::unique_ptr<tVKPRec> fVKPRec;
    tMonitorSides *fOwner;
};

// The transmission side (records begin with SOH) and the reception side (fed from the record's
// type on) of the monitor. The window that shows them binds the grids.
class tMonitorSides : public tLinkMonitor
{
public:
    tMonitorSides();
    ~tMonitorSides() override;
    tMonitorSides(const tMonitorSides &) = delete;
    tMonitorSides &operator=(const tMonitorSides &) = delete;

    tDisplay *Tx() const { return fTx.get(); }
    tDisplay *Rx() const { return fRx.get(); }

    void AddTxChar(QChar NewVal);
    void AddTxString(const QString &NewVal) override;
    void AddRxChar(QChar NewVal) override;
    void AddRxString(const QString &NewVal) override;
    // Opens a new row on both sides.
    void AddBlankLine();
    // Every grid back to its title row, then one empty row on each side.
    void Clear();

private:
    std::unique_ptr<tDisplay> fTx;
    std::unique_ptr<tDisplay> fRx;
};
