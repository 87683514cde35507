/*
 * Tests for the loop device, zone, group and custom-name properties, each built under the root of
 * a tValueTree. The tests check the values new items start with, the lines Save writes, and what
 * each setter records in t.actions and the undo history. The helpers Items and Repeated turn
 * equations into strings such as "26 26 ...", so a whole equation is compared in one check.
 * ZoneTree gives a zone list already built for the zone tests, and Grouped wraps a step so that a
 * single Undo or Redo reverses all of it.
 */
#include "../framework/valuetree.h"

#include "model/loopobjects.h"
#include "platform/exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace property_testing;

namespace {

// Each equation item from 0 to its Max, "26 26 ...".
QString Items(const tLAreaArray *pEquation)
{
    QStringList items;
    // The loop runs from 0 to Max inclusive, so an equation with Max 8 gives nine numbers, and one
    // with Max -1 gives an empty string.
    for (int i = 0; i <= pEquation->Max(); ++i)
        items << QString::number(pEquation->Item(i));
    return items.join(u' ');
}

// The default count of 9 matches an equation whose MaxEqu is 8; for example, Repeated(0) is nine
// zeros separated by spaces.
QString Repeated(int pValue, int pCount = 9)
{
    QStringList items;
    for (int i = 0; i < pCount; ++i)
        items << QString::number(pValue);
    return items.join(u' ');
}

// Undo and redo of one user step: the main window groups what one step records.
void Grouped(tValueTree &pTree, const std::function<void()> &pStep)
{
    // Turning grouping on before the step and off after it makes the step's records one history
    // entry. Each Grouped call therefore needs exactly one Undo, which the later tests count on.
    pTree.link.history.SetGroupUndoActive(true);
    pStep();
    pTree.link.history.SetGroupUndoActive(false);
}

struct ZoneTree : tValueTree
{
    // The member initializer runs before the constructor body, so the list already exists under
    // root when Settle is called.
    TLZoneList *zones = NewProperty<TLZoneList>(QStringLiteral("Zone List"), root.get());

    ZoneTree() { Settle(); }

    // GetItem answers nullptr for a number past the list's Max, as zone 33 of a new list shows, so
    // callers must check the result.
    TLZone *Zone(int n) const { return zones->Zone()->GetItem(n); }

    // Whether zone n is named "Zone n" and routes nowhere, as a new setup's zones are.
    testing::AssertionResult IsNewSetupZone(int n) const
    {
        const TLZone *zone = Zone(n);
        // A missing zone becomes a failure message naming its number, rather than a dereference of
        // nullptr.
        if (!zone)
            return testing::AssertionFailure() << "no zone " << n;
        const QString name = zone->Name();
        const QString areas = Items(zone->AreaEqn());
        const QString devices = Items(zone->DeviceEqn());
        // A new-setup zone needs all three parts to match: the name "Zone n", nine NoAreaTerm area
        // terms and nine NoDeviceTerm device terms. The failure message prints all three parts.
        if (name != QStringLiteral("Zone %1").arg(n) || areas != Repeated(NoAreaTerm)
            || devices != Repeated(NoDeviceTerm))
            return testing::AssertionFailure() << "zone " << n << ": \"" << name.toStdString() << "\" areas "
                                               << areas.toStdString() << " devices " << devices.toStdString();
        return testing::AssertionSuccess();
    }
};

} // namespace

// --- devices -------------------------------------------------------------------------------

TEST(LoopDevice, NewDeviceIsUnfittedAndDisabledAtZoneOne)
{
    tValueTree t;
    auto *device = NewProperty<TLDeviceType>(QStringLiteral("Item"), t.root.get());
    EXPECT_EQ(device->DevType(), 0);
    EXPECT_EQ(device->Zone(), 1);
    EXPECT_EQ(device->TextPtr(), 0);
    EXPECT_EQ(device->Group(), 0);
    EXPECT_EQ(device->Name(), "");
    EXPECT_EQ(device->Hint(), "");
    EXPECT_FALSE(device->DeviceEnabled());
    // The lines of the site file, in their order.
    QStringList lines;
    // Save with indent 0 writes the object line unindented and each field two spaces in. Group
    // comes after Hint here, so the saved order differs from the order the getters are checked in.
    device->Save(lines, false, 0);
    EXPECT_EQ(lines, QStringList({"Object Item", "  Device Type = 0", "  Zone = 1", "  Text Pointer = 0", "  Name = ",
                                  "  Hint = ", "  Group = 0", "  Enabled = FALSE", "End Object"}));
}

TEST(LoopDevice, TypeSetsTheEnabledFlagAfterItselfAndTheFlagStaysFree)
{
    tValueTree t;
    auto *device = NewProperty<TLDeviceType>(QStringLiteral("Item"), t.root.get());
    t.Settle();
    // Setting the type records its own prepare, undoable and complete entries first, and then a
    // separate triple for Enabled. The flag is therefore changed after the type, as a recorded
    // change of its own.
    device->SetDevType(5);
    EXPECT_TRUE(device->DeviceEnabled());
    EXPECT_EQ(t.actions, QStringList({"prepare Device Type undoValue 0", "undoable Device Type undoValue 0",
                                      "complete Device Type undoValue 5", "prepare Enabled undoValue FALSE",
                                      "undoable Enabled undoValue FALSE", "complete Enabled undoValue TRUE"}));
    device->SetDevType(0);
    EXPECT_FALSE(device->DeviceEnabled());
    // Setting the flag after type 0 leaves the type at 0, because the flag does not feed back into
    // the type.
    device->SetDeviceEnabled(true);
    EXPECT_TRUE(device->DeviceEnabled());
    EXPECT_EQ(device->DevType(), 0);
}

TEST(LoopDevice, EnabledAsIntAndAsTheRecordByte)
{
    tValueTree t;
    auto *device = NewProperty<TLDeviceType>(QStringLiteral("Item"), t.root.get());
    EXPECT_EQ(device->DeviceEnabledAsInt(), 0);
    EXPECT_EQ(device->DeviceEnabledAsChar(), QChar(0));
    // Any nonzero int enables the device, and it then reads back as 1. The char form gives code 1,
    // not the digit character "1".
    device->SetDeviceEnabledAsInt(7);
    EXPECT_TRUE(device->DeviceEnabled());
    EXPECT_EQ(device->DeviceEnabledAsInt(), 1);
    EXPECT_EQ(device->DeviceEnabledAsChar(), QChar(1));
    EXPECT_NE(device->DeviceEnabledAsChar(), QChar(u'1'));
    device->SetDeviceEnabledAsInt(0);
    EXPECT_FALSE(device->DeviceEnabled());
    // Only code 0 disables: the digit "0" is code 48.
    device->SetDeviceEnabledAsChar(QChar(u'0'));
    EXPECT_TRUE(device->DeviceEnabled());
    device->SetDeviceEnabledAsChar(QChar(0));
    EXPECT_FALSE(device->DeviceEnabled());
}

namespace {

// Each row gives a type number, its expected full and short names, and whether IsArea, IsGroup and
// IsZone should answer true for a device of that type.
struct tTypeCase
{
    int Type;
    const char *Full;
    const char *Short;
    bool Area, Group, Zone;
};

// gtest uses this to name a failing row by its type number.
void PrintTo(const tTypeCase &pCase, std::ostream *pOut)
{
    *pOut << "type " << pCase.Type;
}

class DeviceTypes : public testing::TestWithParam<tTypeCase>
{
};

} // namespace

TEST_P(DeviceTypes, NamesAndKind)
{
    const tTypeCase c = GetParam();
    EXPECT_EQ(TLDeviceTypeList::FullDeviceName(c.Type), c.Full);
    EXPECT_EQ(TLDeviceTypeList::ShortDeviceName(c.Type), c.Short);

    tValueTree t;
    auto *devices = NewProperty<TLDeviceTypeList>(QStringLiteral("Devices"), t.root.get());
    // SetMax(1) makes items 0 and 1, so the type can be set on item 1 and then asked about by
    // number.
    devices->SetMax(1);
    devices->GetItem(1)->SetDevType(c.Type);
    EXPECT_EQ(devices->IsArea(1), c.Area);
    EXPECT_EQ(devices->IsGroup(1), c.Group);
    EXPECT_EQ(devices->IsZone(1), c.Zone);
}

// Types 1, 5, 6 and 9 are area kinds, 4 and 8 are group kinds, and 7 is the only zone kind. Type 3
// is named "UnKnown", while 10 and -1 lie outside the table and get empty names and no kind.
INSTANTIATE_TEST_SUITE_P(
    Table, DeviceTypes,
    testing::Values(tTypeCase{0, "Not fitted", "Not fitted", false, false, false},
                    tTypeCase{1, "Callpoint", "Callpoint", true, false, false},
                    tTypeCase{2, "Audio enabled callpoint", "ACallpoint", false, false, false},
                    tTypeCase{3, "UnKnown", "UnKnown", false, false, false},
                    tTypeCase{4, "Corridor Display", "Display", false, true, false},
                    tTypeCase{5, "Doorbell", "Doorbell", true, false, false},
                    tTypeCase{6, "Monitoring Point", "Mon Point", true, false, false},
                    tTypeCase{7, "Over-door Light / Addressable Sounder", "OD Light/Sounder", false, false, true},
                    tTypeCase{8, "Network Controller", "Network Controller", false, true, false},
                    tTypeCase{9, "Radio Receiver", "Radio Receiver", true, false, false},
                    tTypeCase{10, "", "", false, false, false}, tTypeCase{-1, "", "", false, false, false}));

TEST(LoopDeviceList, NewListIsEmptyAndGrowsIntoDefaultDevices)
{
    tValueTree t;
    auto *devices = NewProperty<TLDeviceTypeList>(QStringLiteral("Devices"), t.root.get());
    // Max -1 means the new list holds no items. SetMax(256) then gives 257 items, numbered 0 to
    // 256.
    EXPECT_EQ(devices->Max_Device_Type(), -1);
    EXPECT_EQ(devices->ArrayClass().Keyword(), "Object");
    devices->SetMax(256);
    EXPECT_EQ(devices->Max_Device_Type(), 256);
    ASSERT_NE(devices->Item(256), nullptr);
    // Index is the item's position as decimal text, and each grown device starts in zone 1, like
    // one made on its own.
    EXPECT_EQ(devices->Item(256)->Index(), "256");
    EXPECT_EQ(devices->Item(256)->Zone(), 1);
    EXPECT_EQ(devices->Item(257), nullptr);
}

// A device number that names no device has no kind, rather than reading a device that is not
// there.
TEST(LoopDeviceList, ADeviceThatIsNotThereHasNoKind)
{
    tValueTree t;
    auto *devices = NewProperty<TLDeviceTypeList>(QStringLiteral("Devices"), t.root.get());
    devices->SetMax(2);
    devices->GetItem(2)->SetDevType(1);
    EXPECT_TRUE(devices->IsArea(2));
    // Each number here is outside items 0 to 2: -1 is below the list, 3 is just past Max, and 257
    // is past the largest list the device test above builds.
    for (int device : {-1, 3, 257}) {
        EXPECT_FALSE(devices->IsArea(device)) << device;
        EXPECT_FALSE(devices->IsGroup(device)) << device;
        EXPECT_FALSE(devices->IsZone(device)) << device;
    }
}

// --- zones ---------------------------------------------------------------------------------

TEST(LoopZone, ZoneMadeOnItsOwnIsEmptyWithTermsZero)
{
    tValueTree t;
    auto *zone = NewProperty<TLZone>(QStringLiteral("Zone"), t.root.get());
    EXPECT_EQ(zone->Name(), "");
    // A zone made on its own starts with terms 0. Zones that an array grows start with NoAreaTerm
    // and NoDeviceTerm instead, as the array test below shows.
    EXPECT_EQ(zone->MaxEqu(), 8);
    EXPECT_EQ(Items(zone->AreaEqn()), Repeated(0));
    EXPECT_EQ(Items(zone->DeviceEqn()), Repeated(0));
    // ChildNames gives the zone's children in their order: the name, MaxEqu and the two equations.
    EXPECT_EQ(ChildNames(zone), "Name Max Equ Area Eqn Device Eqn");
}

TEST(LoopZone, MaxEquResizesBothEquations)
{
    tValueTree t;
    auto *zone = NewProperty<TLZone>(QStringLiteral("Zone"), t.root.get());
    // A single MaxEqu value sets the Max of both equations, so the area and device equations
    // cannot differ in length.
    zone->SetMaxEqu(4);
    EXPECT_EQ(zone->MaxEqu(), 4);
    EXPECT_EQ(zone->AreaEqn()->Max(), 4);
    EXPECT_EQ(zone->DeviceEqn()->Max(), 4);
}

TEST(LoopZone, AreaEquationCopiesEveryItemUndoably)
{
    ZoneTree t;
    tPropertyPtr<tLAreaArray> edited = NewRootProperty<tLAreaArray>(QStringLiteral("Equation"), nullptr);
    // Items 0 to 2 take their own index and the rest NoAreaTerm. After the copy, zone 5 reads "0 1
    // 2 26 26 26 26 26 26".
    for (int i = 0; i <= 8; ++i)
        edited->SetIntegerItem(i, i < 3 ? i : NoAreaTerm);
    Grouped(t, [&] { t.Zone(5)->SetAreaEqn(*edited); });
    EXPECT_EQ(Items(t.Zone(5)->AreaEqn()), "0 1 2 26 26 26 26 26 26");
    EXPECT_EQ(Items(t.Zone(5)->DeviceEqn()), Repeated(NoDeviceTerm));
    t.link.history.Undo();
    EXPECT_TRUE(t.IsNewSetupZone(5));
}

TEST(LoopZone, AShortSourceIsRefusedBeforeAnyItemChanges)
{
    ZoneTree t;
    tPropertyPtr<tLAreaArray> edited = NewRootProperty<tLAreaArray>(QStringLiteral("Equation"), nullptr);
    // Max 4 gives five items against the zone's nine. The copy throws at index 5, the first item
    // missing from the source, and afterwards the zone is unchanged and the history is empty.
    edited->SetMax(4);
    try {
        t.Zone(1)->SetAreaEqn(*edited);
        FAIL() << "no error";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), "List index out of bounds (5)");
    }
    EXPECT_TRUE(t.IsNewSetupZone(1));
    EXPECT_FALSE(t.link.history.CanUndo());
}

TEST(LoopZoneArray, NewArrayIsEmptyAndGrowsIntoNamedZonesRoutingNowhere)
{
    tValueTree t;
    auto *zones = NewProperty<TLZoneObjectList>(QStringLiteral("Zone"), t.root.get());
    EXPECT_EQ(zones->Max(), -1);
    EXPECT_EQ(zones->ArrayClass().Keyword(), "Object");
    // Growing to Max 2 makes zones 0 to 2, each named "Zone n" and routing nowhere. Zone 0 is
    // named this way too, unlike zone 0 of a ZoneTree.
    zones->SetMax(2);
    ASSERT_NE(zones->Item(2), nullptr);
    EXPECT_EQ(zones->Item(0)->Name(), "Zone 0");
    EXPECT_EQ(zones->Item(2)->Name(), "Zone 2");
    EXPECT_EQ(zones->Item(2)->MaxEqu(), 8);
    EXPECT_EQ(Items(zones->Item(2)->AreaEqn()), Repeated(NoAreaTerm));
    EXPECT_EQ(Items(zones->Item(2)->DeviceEqn()), Repeated(NoDeviceTerm));
}

TEST(LoopZoneList, NewListHoldsZonesZeroTo32RoutingNowhere)
{
    ZoneTree t;
    // The list ZoneTree builds starts at Max_Zone 32, so it holds 33 zones. Zone 0 takes its name
    // from Zone_Zero_Name, and zones 1 to 32 are new-setup zones.
    EXPECT_EQ(t.zones->Max_Zone(), 32);
    EXPECT_EQ(t.zones->Zone()->Count(), 33);
    EXPECT_EQ(t.zones->Zone_Zero_Name(), "No Zone Allocated");
    EXPECT_EQ(t.zones->DefaultAreaEqu(), 26);
    EXPECT_EQ(t.zones->DefaultDevEqu(), 256);
    EXPECT_EQ(t.zones->ZoneDefaultPrefix(), "");
    EXPECT_EQ(ChildNames(t.zones), "Zone Zone Zero Name Default Area Eqn Default Dev Eqn Zone Default Prefix");

    EXPECT_EQ(t.Zone(0)->Name(), "No Zone Allocated");
    EXPECT_EQ(Items(t.Zone(0)->AreaEqn()), Repeated(NoAreaTerm));
    EXPECT_EQ(Items(t.Zone(0)->DeviceEqn()), Repeated(NoDeviceTerm));
    for (int n = 1; n <= 32; ++n)
        EXPECT_TRUE(t.IsNewSetupZone(n));
    EXPECT_EQ(t.zones->Zone()->GetItem(33), nullptr);
}

// Zones 33 to 64 leave with an old firmware version and come back with a newer one. Coming back
// with terms 0 would route every call of those zones to area A and device 1.
TEST(LoopZoneList, ZonesAddedAgainAreNewSetupZonesAndEveryResizeUndoes)
{
    ZoneTree t;
    // Growing from 32 to 64 must record only the addition; no "undoValue" entry may appear for the
    // values the new zones start with.
    Grouped(t, [&] { t.zones->SetMax_Zone(64); });
    EXPECT_EQ(t.zones->Max_Zone(), 64);
    for (int n = 33; n <= 64; ++n)
        EXPECT_TRUE(t.IsNewSetupZone(n));
    // Only the additions are steps of the history, not the values the new zones start with.
    EXPECT_FALSE(t.actions.join(u'\n').contains(QStringLiteral("undoValue")));

    t.Zone(40)->SetName(QStringLiteral("Ward 40"));
    // The pointer is kept so the test can check that undoing the cut brings back the very same
    // object, not a rebuilt one.
    TLZone *zone40 = t.Zone(40);
    Grouped(t, [&] { t.zones->SetMax_Zone(32); });
    EXPECT_EQ(t.zones->Max_Zone(), 32);
    EXPECT_EQ(t.Zone(33), nullptr);

    // Undoing the cut brings the same zones back as they were.
    t.link.history.Undo();
    EXPECT_EQ(t.zones->Max_Zone(), 64);
    EXPECT_EQ(t.Zone(40), zone40);
    EXPECT_EQ(t.Zone(40)->Name(), "Ward 40");
    t.link.history.Redo();
    EXPECT_EQ(t.zones->Max_Zone(), 32);

    // Added again, the zones are new ones.
    Grouped(t, [&] { t.zones->SetMax_Zone(64); });
    for (int n = 33; n <= 64; ++n)
        EXPECT_TRUE(t.IsNewSetupZone(n));
    // Four steps were recorded: grow to 64, rename zone 40, cut to 32 (undone once and redone),
    // and grow to 64 again. The four Undo calls reverse them newest first, giving Max 32, then 64
    // with "Ward 40", then the rename undone, then 32 with nothing left to undo.
    t.link.history.Undo();
    EXPECT_EQ(t.zones->Max_Zone(), 32);
    t.link.history.Undo();
    EXPECT_EQ(t.zones->Max_Zone(), 64);
    EXPECT_EQ(t.Zone(40)->Name(), "Ward 40");
    t.link.history.Undo();
    t.link.history.Undo();
    EXPECT_EQ(t.zones->Max_Zone(), 32);
    EXPECT_FALSE(t.link.history.CanUndo());
}

TEST(LoopZoneList, FileValuesReplaceWhatNewZonesStartWith)
{
    ZoneTree saved;
    // An empty name and area term 1 set to 0 both differ from what a new zone starts with. If the
    // loaded zone 40 still shows them, the values from the file replaced those defaults.
    saved.zones->SetMax_Zone(40);
    saved.Zone(40)->SetName(QString());
    saved.Zone(40)->AreaEqn()->SetIntegerItem(1, 0);
    const QStringList lines = saved.root->SaveLines();

    ZoneTree loaded;
    tErrorList errors;
    ASSERT_TRUE(loaded.root->LoadLines(lines, &errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_EQ(loaded.zones->Max_Zone(), 40);
    EXPECT_EQ(loaded.Zone(40)->Name(), "");
    EXPECT_EQ(Items(loaded.Zone(40)->AreaEqn()), "26 0 26 26 26 26 26 26 26");
    // Zone 39 was left unchanged, so it must load as a new-setup zone, and a second save must give
    // the same lines as the first.
    EXPECT_TRUE(loaded.IsNewSetupZone(39));
    EXPECT_EQ(loaded.root->SaveLines(), lines);
}

// --- groups --------------------------------------------------------------------------------

TEST(LoopGroup, NewGroupHasThreeEquationsOfZeroTerms)
{
    tValueTree t;
    auto *group = NewProperty<TLGroup>(QStringLiteral("Group"), t.root.get());
    // A group holds three equations, and all of them start at zero.
    EXPECT_EQ(ChildNames(group), "Primary Area Night Area Divert");
    EXPECT_EQ(Items(group->PrimaryArea()), Repeated(0));
    EXPECT_EQ(Items(group->NightArea()), Repeated(0));
    EXPECT_EQ(Items(group->Divert()), Repeated(0));
}

TEST(LoopGroup, AreaEquationsAreCopiedIntoTheGroup)
{
    tValueTree t;
    auto *group = NewProperty<TLGroup>(QStringLiteral("Group"), t.root.get());
    tPropertyPtr<tLAreaArray> edited = NewRootProperty<tLAreaArray>(QStringLiteral("Equation"), nullptr);
    // Each setter copies the source as it stands at that moment. Primary therefore lacks the later
    // 9, and neither equation sees item 2 changed to 1 afterwards.
    edited->SetIntegerItem(2, 7);
    group->SetPrimaryArea(*edited);
    edited->SetIntegerItem(3, 9);
    group->SetNightArea(*edited);
    edited->SetIntegerItem(2, 1);
    EXPECT_EQ(Items(group->PrimaryArea()), "0 0 7 0 0 0 0 0 0");
    EXPECT_EQ(Items(group->NightArea()), "0 0 7 9 0 0 0 0 0");
    EXPECT_EQ(Items(group->Divert()), Repeated(0));
}

TEST(LoopGroupList, NewListIsEmptyAndGrowsIntoGroups)
{
    tValueTree t;
    auto *groups = NewProperty<TLGroupList>(QStringLiteral("Group List"), t.root.get());
    // Like the device list, a new group list holds nothing, and SetMax(32) gives groups 0 to 32
    // with nothing at 33.
    EXPECT_EQ(groups->Max_Group(), -1);
    groups->SetMax(32);
    EXPECT_EQ(groups->Max_Group(), 32);
    ASSERT_NE(groups->Group(32), nullptr);
    EXPECT_EQ(Items(groups->Group(32)->Divert()), Repeated(0));
    EXPECT_EQ(groups->Group(33), nullptr);
}

// --- custom place names --------------------------------------------------------------------

TEST(CustomPlaceNames, NewNamesAreEmpty)
{
    tValueTree t;
    auto *names = NewProperty<TRVXCustNames>(QStringLiteral("Custom Names"), t.root.get());
    EXPECT_EQ(names->Max(), -1);
    // SetMax(45) gives 46 names, numbered 0 to 45, each with only a Name child and an empty name
    // at the start.
    names->SetMax(45);
    ASSERT_NE(names->Item(45), nullptr);
    EXPECT_EQ(names->fGetItems(0)->Name(), "");
    EXPECT_EQ(ChildNames(names->Item(0)), "Name");
    names->Item(44)->SetName(QStringLiteral("Day Room"));
    EXPECT_EQ(names->Item(44)->Name(), "Day Room");
    EXPECT_EQ(names->Item(46), nullptr);
}

// A stray line among the items of a list makes a property that is no item of the list's class;
// the typed lookups answer none for it rather than a property of the wrong class.
TEST(LoopLists, AStrayEntryIsNoItem)
{
    tValueTree t;
    auto *names = NewProperty<TRVXCustNames>(QStringLiteral("Custom Names"), t.root.get());
    auto *devices = NewProperty<TLDeviceTypeList>(QStringLiteral("Devices"), t.root.get());
    auto *groups = NewProperty<TLGroupList>(QStringLiteral("Group List"), t.root.get());
    auto *zones = NewProperty<TLZoneObjectList>(QStringLiteral("Zone"), t.root.get());
    // One simple property named "Stray" is added to each list. Its first child is then not of the
    // list's item class, so every typed lookup of item 0 answers nullptr, and IsArea(0) answers
    // false.
    for (tPexObjectArray *list : std::initializer_list<tPexObjectArray *>{names, devices, groups, zones})
        NewProperty<tPexSimpleProperty>(QStringLiteral("Stray"), list);
    EXPECT_EQ(names->Item(0), nullptr);
    EXPECT_EQ(devices->Item(0), nullptr);
    EXPECT_FALSE(devices->IsArea(0));
    EXPECT_EQ(groups->Group(0), nullptr);
    EXPECT_EQ(zones->Item(0), nullptr);
}
