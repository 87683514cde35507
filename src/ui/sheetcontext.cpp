/*
 * Helpers built only on the pure virtual accessors: each reaches the site file, translation,
 * version range, place names or refill state through DataModule or RefillFlag.
 */
#include "ui/sheetcontext.h"

#include "model/allcfgdata.h"
#include "model/datamodule.h"
#include "model/sitefile.h"
#include "ui/refillguard.h"

TLumetraSiteFileNew &tSheetContext::SiteFile() const
{
    return *DataModule().SiteFile();
}

QString tSheetContext::Translate(const QString &pText) const
{
    return DataModule().Translate(pText);
}

tVersionRange tSheetContext::VersionRange() const
{
    return SiteFile().AllCfgData()->VersionRange();
}

QString tSheetContext::PlaceNameText(int pDevice) const
{
    return DataModule().AppendPlaceName(pDevice);
}

bool tSheetContext::Refilling() const
{
    return RefillFlag().Active();
}
