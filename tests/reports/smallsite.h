#pragma once

// A small site for the report's goldens: a few devices (two of them alike, the last one fitted),
// two zones and one group with equations, equal cap codes, two named caller IDs, comments and
// a short log.

#include "reportfixture.h"

#include "framework/memoproperty.h"
#include "model/areaarray.h"
#include "model/loopdevices.h"
#include "model/loopgroups.h"
#include "model/loopzones.h"

namespace report_testing {

inline void SetTerms(tLAreaArray *pEquation, std::initializer_list<int> pTerms, int pNone)
{
    int term = 1;
    for (int value : pTerms)
        pEquation->SetIntegerItem(term++, value);
    for (; term <= tLAreaArray::TermCount; ++term)
        pEquation->SetIntegerItem(term, pNone);
}

inline void SmallSite(TLumetraSiteFileNew &s, FixedLogLines &log)
{
    s.SetMainVersion(QStringLiteral("10A00"));
    s.SetClientName(QStringLiteral("St Elsewhere"));
    s.SetClientAddress1(QStringLiteral("1 High St"));
    s.SetClientAddress5(QStringLiteral("AB1 2CD"));
    s.SetClientTel(QStringLiteral("0123 456"));
    s.SetInstallerName(QStringLiteral("Fitters Ltd"));
    s.SetEngineer(QStringLiteral("J Smith"));
    s.SetEngineerNo(QStringLiteral("42"));
    s.SetAccTimeout(1);
    s.SetDivTimeout(0);
    const auto device = [&s](int d, int type, int zone, const char *suffix) {
        TLDeviceType *item = s.Device()->Item(d);
        item->SetDevType(type);
        item->SetZone(zone);
        item->SetTextPtr(1);
        item->SetName(QString::fromLatin1(suffix));
    };
    device(1, 8, 0, "");
    device(2, 1, 2, "A");     // an area device: area C
    device(3, 5, 0, "B");     // devices 3 and 4 alike
    device(4, 5, 0, "B");
    device(5, 4, 2, "");      // a group device: group 3
    device(256, 1, 0, "End"); // the last device
    for (int g = 1; g <= s.Max_Group(); ++g) {
        TLGroup *group = s.GroupList()->Group(g);
        SetTerms(group->PrimaryArea(), {}, NoAreaTerm);
        SetTerms(group->NightArea(), {}, NoAreaTerm);
        SetTerms(group->Divert(), {}, NoDivertTerm);
    }
    SetTerms(s.GroupList()->Group(2)->PrimaryArea(), {0, 1, 2}, NoAreaTerm);
    SetTerms(s.GroupList()->Group(2)->Divert(), {4}, NoDivertTerm);
    SetTerms(s.ZoneList()->Zone()->Item(1)->AreaEqn(), {0, 3}, NoAreaTerm);
    SetTerms(s.ZoneList()->Zone()->Item(1)->DeviceEqn(), {1, 2, 3}, NoDeviceTerm);
    SetTerms(s.ZoneList()->Zone()->Item(3)->DeviceEqn(), {9}, NoDeviceTerm);
    s.SetCallerID(1, QStringLiteral("Reception"));
    s.SetCallerID(4, QStringLiteral("Bed 4"));
    s.Comments()->AssignFrom({QStringLiteral("Commissioned with the ward sister."), QString(),
                              QStringLiteral("Batteries replaced.")});
    log.lines = {QStringLiteral("09:12 Call Bed 4"), QStringLiteral("09:13 Accept Bed 4")};
}

} // namespace report_testing
