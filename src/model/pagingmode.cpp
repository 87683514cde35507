/*
 * Gives the paging mode and DECT protocol properties their display names through one shared
 * mapping of 0 and 1.
 */
#include "model/pagingmode.h"

namespace {

// Any other number, negatives included, is "Unknown".
QString NameOf(int pValue, const char *pZero, const char *pOne)
{
    switch (pValue) {
    case 0: return QLatin1String(pZero);
    case 1: return QLatin1String(pOne);
    default: return QStringLiteral("Unknown");
    }
}

} // namespace

QString tLPagingMode::IntToText(int pValue) const
{
    return NameOf(pValue, "Radio Pager", "DECT");
}

QString tLDECTProtocol::IntToText(int pValue) const
{
    return NameOf(pValue, "MEP", "ESPA");
}
