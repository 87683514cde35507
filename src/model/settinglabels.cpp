#include "model/settinglabels.h"

#include <algorithm>
#include <array>

namespace {

// The sheets' captions and labels as the window shows them, blanks included.
constexpr std::array kSettingLabels = {
    tSettingLabel{"AL2 Code", "User (AL2) Code", "Site Config"},
    tSettingLabel{"AL3 Code", "Engineer (AL3) Code", "Site Config"},
    tSettingLabel{"Call Code", "Call Reset Code", "Site Config"},
    tSettingLabel{"Attack Code", "Attack Reset Code", "Site Config"},
    tSettingLabel{"Acc Timeout", "Call Accept Timeout", "Site Config"},
    tSettingLabel{"Div Timeout", "Divert Timeout", "Site Config"},
    tSettingLabel{"Night Mode Time", "Night Mode starts at", "Site Config"},
    tSettingLabel{"Day Mode Time", "Night Mode ends at", "Site Config"},
    tSettingLabel{"Logger Setting", "Print Log", "Site Config"},
    tSettingLabel{"Paging Mode", "Paging", "Paging  Config"},
    tSettingLabel{"Pager Level", "Radio Pager", "Paging  Config"},
    tSettingLabel{"Repage Time", "Pager Repeat Interval", "Paging  Config"},
    tSettingLabel{"DECT Protocol", "DECT Protocol", "Paging  Config"},
    tSettingLabel{"Day Pager String", "Day", "Paging  Config"},
    tSettingLabel{"Night Pager String", "Night", "Paging  Config"},
    tSettingLabel{"Device Type", "Device Type", "Device Summary"},
    tSettingLabel{"Zone", "Zone/Group/Area", "Device Summary"},
    tSettingLabel{"Text Pointer", "Place Name", "Device Summary"},
    tSettingLabel{"Name", "Suffix", "Device Summary"},
    tSettingLabel{"Area Eqn", "Area Equation", "Zone Config"},
    tSettingLabel{"Device Eqn", "Device Equation", "Zone Config"},
    tSettingLabel{"Primary Area", "Primary Areas", "Group Config"},
    tSettingLabel{"Night Area", "Night Areas (Beep)", "Group Config"},
    tSettingLabel{"Divert", "Divert to Groups", "Group Config"},
};

const tSettingLabel *Find(const QString &pKey)
{
    const auto it = std::find_if(kSettingLabels.begin(), kSettingLabels.end(),
                                 [&](const tSettingLabel &entry) { return pKey == QLatin1String(entry.Key); });
    return it == kSettingLabels.end() ? nullptr : &*it;
}

} // namespace

std::span<const tSettingLabel> SettingLabels()
{
    return kSettingLabels;
}

QString SettingLabel(const QString &pKey)
{
    const tSettingLabel *entry = Find(pKey);
    return entry ? QString::fromLatin1(entry->Label) : pKey;
}

QString OnSettingSheet(const QString &pKey)
{
    const tSettingLabel *entry = Find(pKey);
    return entry ? QStringLiteral(" on the %1 sheet").arg(QLatin1String(entry->Sheet)) : QString();
}
