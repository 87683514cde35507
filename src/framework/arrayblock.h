#pragma once

// The block parts that the arrays and the object arrays share.

#include <QString>
#include <QStringList>

#include <functional>

class tErrorList;
class tPexBaseProperty;
class tPexCompoundProperty;

// What the leading "Max" and "Active Child" lines of an array block said.
struct tArrayBlockParameters
{
    bool MaxSeen = false;
    bool ActiveChildSeen = false;
    int ActiveChild = -1;
};

// Consumes the leading "Max" and "Active Child" lines from pLine on, handing each "Max" value to
// pApplyMax at once, so that the items exist before their lines are read. The first other line,
// or one that cannot be split, stays unread. A value that is no integer throws the conversion
// error. A "Max" above pMaxLimit is reported in pErrors (which may be null) and not applied:
// every item costs memory, and a damaged file must not be able to ask for millions of them.
tArrayBlockParameters ReadArrayParameters(const QStringList &pFile, int &pLine, int pMaxLimit, tErrorList *pErrors,
                                          const std::function<void(int)> &pApplyMax);

// Whether a file's "Max = pMax" on line pLine may be applied to a block whose limit is
// pMaxLimit; one above is reported in pErrors (which may be null).
bool MaxAllowed(int pMax, int pMaxLimit, int pLine, tErrorList *pErrors);

// Writes items 0 to pMax of pArray, stopping short of an item that does not exist.
void SaveArrayItems(const tPexCompoundProperty &pArray, int pMax, QStringList &pSaveFile, bool pShortFormat,
                    int pIndent);

// Gives every child of pArray the index text of its position.
void RenumberItems(const tPexCompoundProperty &pArray);
