#pragma once

#include "framework/typedproperties.h"

// The paging settings that name their values. Both are plain integers in the file and on the
// wire; the enumerations have a fixed underlying type because a file or a panel reply may hold
// any number, and such a value must still be a value of the type.

enum tPagingMode : int { pmRadioPager, pmDECT };

enum tDECTProtocol : int { dpMEP, dpESPA };

// Whether the panel calls radio pagers or DECT handsets. The name of the mode is the display
// text, so the site file shows it as the comment of the line.
class tLPagingMode : public tPexIntegerProperty
{
public:
    using tPexIntegerProperty::tPexIntegerProperty;

    tPagingMode ValueAsPagingMode() const { return tPagingMode(ValueAsInt()); }
    void SetValueAsPagingMode(tPagingMode pValue) { SetValueAsInt(pValue); }

    // "Radio Pager", "DECT", or "Unknown" for any other number.
    QString IntToText(int pValue) const override;
};

// The protocol the panel speaks to the DECT system.
class tLDECTProtocol : public tPexIntegerProperty
{
public:
    using tPexIntegerProperty::tPexIntegerProperty;

    tDECTProtocol ValueAsDECTprotocol() const { return tDECTProtocol(ValueAsInt()); }
    void SetValueAsDECTprotocol(tDECTProtocol pValue) { SetValueAsInt(pValue); }

    // "MEP", "ESPA", or "Unknown" for any other number.
    QString IntToText(int pValue) const override;
};
