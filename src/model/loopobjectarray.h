#pragma once

#include "framework/objectarray.h"

#include <QString>

// An object array whose items are made from T and read back as T.
template <class T>
class tLObjectArrayOf : public tPexObjectArray
{
public:
    tLObjectArrayOf(const QString &pPropertyName, tPexCompoundProperty *pOwner)
        : tPexObjectArray(pPropertyName, pOwner, tPexBasePropertyClass::Of<T>())
    {
    }

    // Item Index, or none when there is no such item. A file may put a stray property among
    // the items; it is none either.
    T *GetItem(int Index) const { return dynamic_cast<T *>(tPexObjectArray::GetItem(Index)); }
};
