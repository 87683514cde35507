#pragma once

#include "framework/compoundproperty.h"
#include "model/loopobjectarray.h"

#include <QString>

class tLAreaArray;

// One group with its three routing equations: the areas called in day mode and in night mode
// (0 to 25, 26 for none) and the groups it diverts to (0 to 31 for groups 1 to 32, 32 for none).
class TLGroup : public tPexCompoundProperty
{
public:
    // Every term starts at 0.
    TLGroup(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    tLAreaArray *PrimaryArea() const { return fPrimaryArea; }
    // Copies items 0 to Max of pValue into the own equation, one undoable step per item.
    void SetPrimaryArea(const tLAreaArray &pValue);
    tLAreaArray *NightArea() const { return fNightArea; }
    void SetNightArea(const tLAreaArray &pValue);
    tLAreaArray *Divert() const { return fDivert; }

private:
    tLAreaArray *fPrimaryArea;
    tLAreaArray *fNightArea;
    tLAreaArray *fDivert;
};

// The groups, items 0 to Max: group n is item n, item 0 is never sent.
class TLGroupList : public tLObjectArrayOf<TLGroup>
{
public:
    using tLObjectArrayOf::tLObjectArrayOf;

    TLGroup *Group(int Index) const { return GetItem(Index); }
    int Max_Group() const { return Max(); }
};
