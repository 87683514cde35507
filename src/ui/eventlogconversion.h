#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class TData;
class TLumetraSiteFileNew;

// Reads the tables of a configuration printout in the event log back into the site's devices,
// group equations and zone equations. A table row is a line whose first "|" field is a number
// below 999. The tables come in the printout's order, each from the next numbered line on: the
// device table, then the group table, then the zone table. A table ends at the first line of two
// or more characters without a number; one-character lines and page numbers (1000 and above)
// inside it are passed over. Each row is read by its own table's fields:
// - device row: number | type letter | area letter | group | zone | place name | suffix
// - group row: number | primary areas | night areas | divert groups
// - zone row: number | areas | devices
// where the fields of group and zone rows are lists split at ",", whose items 1 to 8 are the
// equation's terms. A row whose number is no item of its list is skipped.
//
// Values are written through the model's setters (undoable, marking the file dirty). A type
// letter that is none of the types, or none at all, is type 0; the device is enabled whatever
// its type. The group of a group device and the zone of a zone device must be numbers: any
// other text, an empty field and a field the row does not reach (read as "!") stop the
// conversion. Another value the row does not give (an empty or missing place name or suffix,
// an unknown area letter, a number outside the list) leaves the model's value as it was. An
// item of an equation list that is not of its kind (no letter A to Z, no number), and a
// missing one, is none.
class TEventLogConversion
{
public:
    TEventLogConversion(TData &pData, bool pUpdateCustomNames);

    // Field n of the line split at pSeparator, untrimmed; "!" when there is no such field. An
    // empty or blank line has no fields.
    static QString ConvertField(const QString &pLine, int n, QChar pSeparator);
    // The number of fields ConvertField finds.
    static int FieldCount(const QString &pLine, QChar pSeparator);
    // Field 0 at "|" (the whole line without one), trimmed, as a decimal number; 999 when it is
    // none. A line below 999 is a table row.
    static int ConvertLineNumber(const QString &pLine);

    // Converts the rows of the three tables in order. A group or zone number of a device row
    // that is no number (empty or missing included) throws the platform's conversion error;
    // StoppedAt then names the line (from 0).
    void ConvertLines(const QStringList &pLines);
    // Each answers false, changing nothing, for a row whose number is no item of its list.
    bool ConvertDeviceLine(const QString &pLine);
    bool ConvertGroupLine(const QString &pLine);
    bool ConvertZoneLine(const QString &pLine);

    int Converted() const { return fConverted; }
    int Skipped() const { return fSkipped; }
    int StoppedAt() const { return fStoppedAt; }
    // Custom place names written so far.
    int CustomNameCount() const { return fCustomNameCount; }

private:
    TLumetraSiteFileNew &Site() const;
    // The place-name index of a name that neither list holds: the next custom name that no
    // other device points to takes it; -1 when none is left or updating is off.
    int NewCustomName(const QString &pName, int pDevice);

    TData &fData;
    bool fUpdateCustomNames;
    int fConverted = 0;
    int fSkipped = 0;
    int fStoppedAt = -1;
    int fCustomNameCount = 0;
    int fNextCustomName = 0;
};
