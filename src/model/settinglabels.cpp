/*
 * Maps a record and one of its keys to the label and sheet the window shows, so messages about
 * values the panel cannot take name the setting as the installer sees it. A lookup matches the
 * sender's property name against an entry's Sender and the key against its Key. A setting with no
 * entry falls back to its key as the label and gets no sheet phrase. Every public function reads
 * the one table through Find.
 */
#include "model/settinglabels.h"

#include "framework/baseproperty.h"

#include <algorithm>
#include <array>

namespace {

// The sheets' captions and labels as the window shows them, blanks included.
constexpr std::array kSettingLabels = {
    tSettingLabel{"Point Data", "Device Type", "Device Type", "Device Summary"},
    tSettingLabel{"Point Data", "Zone", "Zone/Group/Area", "Device Summary"},
    tSettingLabel{"Point Data", "Text Pointer", "Place Name", "Device Summary"},
    tSettingLabel{"Point Data", "Name", "Suffix", "Device Summary"},
    tSettingLabel{"Zone Data", "Area Eqn", "Area Equation", "Zone Config"},
    tSettingLabel{"Zone Data", "Device Eqn", "Device Equation", "Zone Config"},
    tSettingLabel{"Group Data", "Primary Area", "Primary Areas", "Group Config"},
    tSettingLabel{"Group Data", "Night Area", "Night Areas (Beep)", "Group Config"},
    tSettingLabel{"Group Data", "Divert", "Divert to Groups", "Group Config"},
    tSettingLabel{"Custom Place Names", "Name", "Custom Place Names", "Place Names"},
    tSettingLabel{"Access Codes", "AL2 Code", "User (AL2) Code", "Site Config"},
    tSettingLabel{"Access Codes", "AL3 Code", "Engineer (AL3) Code", "Site Config"},
    tSettingLabel{"Call Code", "Call Code", "Call Reset Code", "Site Config"},
    tSettingLabel{"Attack Code", "Attack Code", "Attack Reset Code", "Site Config"},
    tSettingLabel{"Timeouts", "Acc Timeout", "Call Accept Timeout", "Site Config"},
    tSettingLabel{"Timeouts", "Div Timeout", "Divert Timeout", "Site Config"},
    tSettingLabel{"Timed Mode Settings", "Night Mode Time", "Night Mode starts at", "Site Config"},
    tSettingLabel{"Timed Mode Settings", "Day Mode Time", "Night Mode ends at", "Site Config"},
    tSettingLabel{"Logger setting", "Logger Setting", "Print Log", "Site Config"},
    // The PC's clock, which the page sends itself when the box is checked; the file keeps no key.
    tSettingLabel{"Site Config Page", "Date and Time", "Copy PC Time to Panel on Program:", "Site Config"},
    tSettingLabel{"Paging Mode", "Paging Mode", "Paging", "Paging  Config"},
    tSettingLabel{"Areas", "Day Pager String", "Day", "Paging  Config"},
    tSettingLabel{"Areas", "Night Pager String", "Night", "Paging  Config"},
    tSettingLabel{"Tone List Rec", "Repage Time", "Pager Repeat Interval", "Paging  Config"},
    tSettingLabel{"Tone List Rec", "Tone Type List", "Tone Type List", "Paging  Config"},
    tSettingLabel{"Pager Settings", "Pager Level", "Radio Pager", "Paging  Config"},
    tSettingLabel{"DECT Protocol", "DECT Protocol", "DECT Protocol", "Paging  Config"},
};

// Searches in table order, and the first match wins. With a null key any entry of the sender
// matches, so OnSheetOf gets the sheet of the sender's first entry. A null sender finds nothing.
const tSettingLabel *Find(const tPexBaseProperty *pSender, const QString *pKey)
{
    if (!pSender)
        return nullptr;
    const QString sender = pSender->PropertyName();
    const auto it = std::find_if(kSettingLabels.begin(), kSettingLabels.end(), [&](const tSettingLabel &entry) {
        // Both compare as exact Latin-1 text, so case and blanks must agree.
        return sender == QLatin1String(entry.Sender) && (!pKey || *pKey == QLatin1String(entry.Key));
    });
    return it == kSettingLabels.end() ? nullptr : &*it;
}

QString OnSheet(const tSettingLabel *pEntry)
{
    // An entry on "Site Config" gives " on the Site Config sheet"; the leading blank lets callers
    // append it straight after the label or value. No entry gives empty text, so the message
    // simply leaves out the sheet.
    return pEntry ? QStringLiteral(" on the %1 sheet").arg(QLatin1String(pEntry->Sheet)) : QString();
}

} // namespace

std::span<const tSettingLabel> SettingLabels()
{
    // The span views the static table, so it stays valid for the whole run.
    return kSettingLabels;
}

const tSettingLabel *FindSettingLabel(const tPexBaseProperty *pSender, const QString &pKey)
{
    // The key is passed by address, so it is never null here and must match exactly.
    return Find(pSender, &pKey);
}

QString SettingLabel(const tPexBaseProperty *pSender, const QString &pKey)
{
    const tSettingLabel *entry = FindSettingLabel(pSender, pKey);
    // The sender "Timeouts" with the key "Acc Timeout" gives "Call Accept Timeout"; a key not in
    // the table is shown as it stands.
    return entry ? QString::fromLatin1(entry->Label) : pKey;
}

QString OnSettingSheet(const tPexBaseProperty *pSender, const QString &pKey)
{
    return OnSheet(FindSettingLabel(pSender, pKey));
}

QString OnSheetOf(const tPexBaseProperty *pSender)
{
    // Every setting a record or page sends stands on one sheet.
    return OnSheet(Find(pSender, nullptr));
}
