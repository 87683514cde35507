#pragma once

#include "framework/arrayproperty.h"

#include <QString>

// How equations are shown: each term in a column, runs of consecutive terms, or every term.
enum tGUIType { gtColumns, gtList, gtElements };

// The value of an empty place in each kind of equation. The panel is sent these as they stand;
// the texts leave them out.
constexpr int NoAreaTerm = 26;    // areas A to Z are 0 to 25
constexpr int NoDeviceTerm = 256; // devices 1 to 256 are 0 to 255
constexpr int NoDivertTerm = 32;  // groups 1 to 32 are 0 to 31

// A routing equation: integer items 1 to 8 are its terms in order. Item 0 is kept for the file
// but never sent and never shown. What a term means (area, device, group) is up to the
// equation that holds the array; the texts are told by their arguments.
//
// Every text starts at item iMin, leaves out the terms equal to IgnoreVal and writes a term v
// as the character with the code Offset + v when Alpha is set, else as the decimal number
// Offset + v.
class tLAreaArray : public tPexIntegerArray
{
public:
    static constexpr int TermCount = 8;

    tLAreaArray(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // Ascending runs of values one apart, ", " between runs, "-" within one ("A-C, E"). An
    // empty place inside a run does not end it; a value equal to or below the one before
    // starts a new run, so terms keep their order and nothing is merged.
    QString ValueAsList(bool Alpha, int Offset, int iMin, int IgnoreVal) const;
    // Every term, ", " between them.
    QString ValueAsItems(bool Alpha, int Offset, int iMin, int IgnoreVal) const;
    // Every term, " " between them; numbers padded on the left with blanks to Width (never
    // cut), letters never padded.
    QString ValueAsColumns(bool Alpha, int Offset, int iMin, int IgnoreVal, int Width) const;

    QString ValueAsAlphaList(int Offset, int iMin, int IgnoreVal) const;
    QString ValueAsAlphaItems(int Offset, int iMin, int IgnoreVal) const;
    QString ValueAsAlphaColumns(int Offset, int iMin, int IgnoreVal) const;
    QString ValueAsNumericList(int Offset, int iMin, int IgnoreVal) const;
    QString ValueAsNumericItems(int Offset, int iMin, int IgnoreVal) const;
    QString ValueAsNumericColumns(int Offset, int iMin, int IgnoreVal, int Width) const;

    // The text of one run from iFirst to iCurr: "E", or "A-C".
    QString SubList(bool Alpha, int Offset, int iFirst, int iCurr) const;

    // Items 0 to Max take the values of pSource's items, each through the undoable item
    // setter. A source with fewer items or an item that is no number throws before anything
    // is written, so an equation is never left half copied.
    void CopyItems(const tLAreaArray &pSource);

private:
    QString Joined(bool Alpha, int Offset, int iMin, int IgnoreVal, const QString &pSeparator, int pWidth) const;
};
