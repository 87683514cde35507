/*
 * Gives a site file a value other than its start value in every setting the editors reach, so the
 * tests and the benchmark work on a fully loaded file. Populate walks each list of the file up to
 * its own bounds and derives each value from the loop index. The moduli keep the values varied
 * while bounded: device 37, for example, gets type 7, zone 5, text pointer 37 and name "B37".
 */
#pragma once

// A site file with every setting set: every device, zone, group, custom name, cap code, tone and
// caller ID, and the site page's texts. Shared by the tests and the benchmark.

#include "framework/memoproperty.h"
#include "model/capcodes.h"
#include "model/loopobjects.h"
#include "model/sitefile.h"
#include "model/tonetypes.h"

namespace model_testing {

// Every setting the editors reach set to something other than its start value.
inline void Populate(TLumetraSiteFileNew *f)
{
    f->SetMainVersion(QStringLiteral("10A00"));
    // Devices run from 1 to Max_Device inclusive; the item at index 0 is left as it is.
    for (int d = 1; d <= f->Max_Device(); ++d) {
        TLDeviceType *device = f->Device()->Item(d);
        device->SetDevType(d % 10);
        device->SetZone(d % 32);
        device->SetTextPtr(d % 60);
        device->SetName(QStringLiteral("B%1").arg(d % 100));
        device->SetHint(QStringLiteral("hint %1").arg(d));
    }
    // Zones, unlike devices and groups, are filled from index 0.
    for (int z = 0; z <= f->Max_Zone(); ++z) {
        TLZone *zone = f->ZoneList()->Zone()->Item(z);
        zone->SetName(QStringLiteral("Ward %1").arg(z));
        for (int t = 1; t <= tLAreaArray::TermCount; ++t) {
            // Area terms stay below 26 and device terms below 256: zone 3, term 2 gives area 5 and
            // device 26.
            zone->AreaEqn()->SetIntegerItem(t, (z + t) % 26);
            zone->DeviceEqn()->SetIntegerItem(t, (z * 8 + t) % 256);
        }
    }
    for (int g = 1; g <= f->Max_Group(); ++g) {
        TLGroup *group = f->GroupList()->Group(g);
        for (int t = 1; t <= tLAreaArray::TermCount; ++t) {
            group->PrimaryArea()->SetIntegerItem(t, (g + t) % 26);
            group->NightArea()->SetIntegerItem(t, (g * t) % 26);
            // Divert terms stay below 32, the same bound the devices' zones use.
            group->Divert()->SetIntegerItem(t, (g + t) % 32);
        }
    }
    // The custom names are filled from index 0 up to Max inclusive, so every slot of the list
    // holds "Room n".
    for (int n = 0; n <= f->RVXCustNames()->Max(); ++n)
        f->RVXCustNames()->Item(n)->SetName(QStringLiteral("Room %1").arg(n));
    for (int a = 1; a <= f->Max_Area(); ++a) {
        for (int t = 1; t <= ToneTypeCount; ++t) {
            TLCapcode *code = f->CapCodes()->GetItem(a)->GetCapCode(t);
            // Cap codes are seven digits with leading zeros: area 2, tone 3 gives day "0000203"
            // and night "0000253".
            code->SetDayPagerString(QStringLiteral("%1").arg(a * 100 + t, 7, 10, QChar(u'0')));
            code->SetNightPagerString(QStringLiteral("%1").arg(a * 100 + t + 50, 7, 10, QChar(u'0')));
        }
    }
    for (int t = 1; t <= ToneTypeCount; ++t) {
        // Day and night codes cycle through A to D, offset by one, so tone 1 gets day 'B' and
        // night 'C'.
        f->ToneTypeList()->GetItem(t)->DayCode()->SetValue(QString(QChar(u'A' + t % 4)));
        f->ToneTypeList()->GetItem(t)->NightCode()->SetValue(QString(QChar(u'A' + (t + 1) % 4)));
    }
    // Caller IDs are set for every index from 0 to 255.
    for (int i = 0; i <= 255; ++i)
        f->SetCallerID(i, QStringLiteral("Caller %1").arg(i));
    f->SetClientName(QStringLiteral("St Elsewhere"));
    f->SetClientTel(QStringLiteral("0123 456"));
    f->SetClientAddress1(QStringLiteral("1 High St"));
    f->SetClientAddress5(QStringLiteral("AB1 2CD"));
    f->SetInstallerName(QStringLiteral("Fitters Ltd"));
    f->SetInstallerAddress3(QStringLiteral("Unit 3"));
    f->SetPanelLocation(QStringLiteral("Reception"));
    f->SetInstallDate(QStringLiteral("01/02/2003"));
    f->SetCommissionDate(QStringLiteral("04/05/2006"));
    f->SetEngineer(QStringLiteral("J Smith"));
    f->SetEngineerNo(QStringLiteral("42"));
    f->SetAttackCode(QStringLiteral("1234"));
    f->SetCallCode(QStringLiteral("4321"));
    f->SetAL2Code(QStringLiteral("1111"));
    f->SetAL3Code(QStringLiteral("2222"));
    f->SetNightModeTime(QStringLiteral("21:30"));
    f->SetDayModeTime(QStringLiteral("07:15"));
    // The site keeps its rules: HTM08-03 mode would leave auto night mode off, and surveyor mode
    // prints every event.
    f->SetNightModeAutoenable(true);
    f->SetHTM2015Enable(false);
    f->SetAccTimeout(5);
    f->SetDivTimeout(7);
    f->SetLoggerSetting(2);
    f->SetSurveyorEnable(true);
    f->SetEmergState(true);
    f->SetAttackState(true);
    f->SetPagingMode(pmDECT);
    f->SetPagerLevel(2);
    f->SetRepageTime(30);
    // The comments list is replaced with exactly two lines.
    f->Comments()->AssignFrom({QStringLiteral("first note"), QStringLiteral("second note")});
}

} // namespace model_testing
