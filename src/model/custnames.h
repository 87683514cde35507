#pragma once

#include "framework/compoundproperty.h"
#include "model/loopobjectarray.h"

#include <QString>

class tPexSimpleProperty;

// One custom place name, typed in by the installer.
class TLCustomPlaceNames : public tPexCompoundProperty
{
public:
    TLCustomPlaceNames(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    QString Name() const;
    void SetName(const QString &pValue);

private:
    tPexSimpleProperty *fName;
};

// The custom place names: custom name n (1 to 45) is item n - 1. In a device's place-name index
// item k follows the CFG file's standard names, at StandardNameCount + k.
class TRVXCustNames : public tLObjectArrayOf<TLCustomPlaceNames>
{
public:
    using tLObjectArrayOf::tLObjectArrayOf;

    TLCustomPlaceNames *fGetItems(int index) const { return GetItem(index); }
    TLCustomPlaceNames *Item(int index) const { return GetItem(index); }
};
