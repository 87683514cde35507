#pragma once

#include "framework/objectarray.h"

class tPexBooleanProperty;

// A caller-ID name is shown and sent as exactly this many characters.
inline constexpr int CallerIDNameLength = 16;

// The names of caller IDs 0 to 255 (ID 0 names an undefined caller and never goes to the panel)
// and whether the panel sends the IDs to the displays.
class TCallerIDList : public tPexObjectList
{
public:
    TCallerIDList(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // The name of ID i; writing is undoable. An ID outside 0 to Max throws the list-index
    // error.
    QString GetCallerID(int i) const;
    void SetCallerID(int i, const QString &pValue);
    // The name padded with blanks or cut to CallerIDNameLength characters.
    QString GetCallerIDPadded(int i) const;
    // Stores pValue as the panel would hold it: single-byte characters ("?" for any other)
    // without trailing blanks and control characters.
    void SetCallerIDPadded(int i, const QString &pValue);

    bool IDsSentToDisplays() const;
    void SetIDsSentToDisplays(bool pValue);

private:
    tPexBaseProperty *CallerIDItem(int i) const;

    tPexBooleanProperty *fIDsSentToDisplays;
};
