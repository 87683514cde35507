// The site file: its text, its page lookup and transfers, what opening a file does to the
// model, and what a damaged or foreign file may and may not do.

#include "populatedsite.h"
#include "transferrecorders.h"

#include "framework/errorlist.h"
#include "framework/memoproperty.h"
#include "model/allcfgdata.h"
#include "model/calleridconfig.h"
#include "model/callerids.h"
#include "model/capcodes.h"
#include "model/devicerecords.h"
#include "model/devicesummary.h"
#include "model/loopobjects.h"
#include "model/pagingconfig.h"
#include "model/placenamespage.h"
#include "model/siteconfig.h"
#include "model/sitefile.h"
#include "model/tonetypes.h"
#include "support/tempenv.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace model_testing;

namespace {

using tSiteFilePtr = tPropertyPtr<TLumetraSiteFileNew>;

// Builds a site file as a root property with no owner, then clears its dirty flag so that every
// test starts from a clean file and any later IsDirty check reflects only what the test did.
tSiteFilePtr NewSiteFile()
{
    auto file = NewRootProperty<TLumetraSiteFileNew>(QStringLiteral("Lumetra Site File"), nullptr);
    file->SetIsDirty(false);
    return file;
}

// Returns the whole tree as Save writes it, line by line, so trees can be compared without
// touching the disk.
QStringList Text(TLumetraSiteFileNew *pFile)
{
    QStringList lines;
    pFile->Save(lines, false, 0);
    return lines;
}

// ASSERT_TRUE inside a void helper only returns from this helper. The calling test records the
// failure and carries on.
void WriteBytes(const QString &pPath, const QByteArray &pBytes)
{
    QFile file(pPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pBytes);
}

// A file that cannot be opened reads as the marker "<missing>", so it never compares equal to an
// empty file.
QByteArray ReadBytes(const QString &pPath)
{
    QFile file(pPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every line, the last included, ends with CR LF. toLatin1 gives one byte per character.
QByteArray Bytes(const QStringList &pLines)
{
    return (pLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// Collects the text of each entry in the file's error list, in list order. An empty result means
// the last load reported nothing.
QStringList ErrorTexts(TLumetraSiteFileNew *pFile)
{
    QStringList texts;
    for (int i = 0; i < pFile->ErrorList()->Count(); ++i)
        texts << pFile->ErrorList()->Error(i)->ErrorText();
    return texts;
}

} // namespace

// The order table below is matched against the saved text by a forward scan, so it checks both the
// presence and the order of each entry.
TEST(SiteFile, NewFileTextHasTheTreeInItsOrder)
{
    auto file = NewSiteFile();
    const QStringList lines = Text(file.get());
    EXPECT_EQ(lines.first(), "File Lumetra Site File");
    EXPECT_EQ(lines.last(), "End File");

    // Each block and named line of the tree, at its depth, in the order it must be written.
    const QStringList order = {
        "  Object Config Data",
        "    Object Device Summary Page",
        "      Object Devices",
        "        Object Point Data",
        "          ObjectArray Devices",
        "      Object Zone Config",
        "        Object Zone Data",
        "          Object Zone List",
        "            ObjectArray Zone",
        "            Zone Zero Name",
        "            Default Area Eqn",
        "            Default Dev Eqn",
        "            Zone Default Prefix",
        "      Object Group Config",
        "        Object Group Data",
        "          ObjectArray Group List",
        "    Object Custom PlaceNames Page",
        "      Object Custom Place Names",
        "        ObjectArray Custom Names",
        "    Object Site Config Page",
        "      Client Name",
        "      Memo Client Address",
        "      Client Tel",
        "      Installer Name",
        "      Memo Installer Address",
        "      Panel Location",
        "      Install Date",
        "      Commission Date",
        "      Engineer No.",
        "      Engineer",
        "      Object Attack Code",
        "      Object Access Codes",
        "      Object Call Code",
        "      Object Timed Mode Settings",
        "      Object Timeouts",
        "      Object Logger setting",
        "      Object Emergency Mode Settings",
        "      Object System Name",
        "    Object Paging Config Page",
        "      Object Paging Mode",
        "      Object Areas",
        "        ObjectArray Cap Code List",
        "      Object Tone List Rec",
        "      Object Pager Settings",
        "      Object DECT Protocol",
        "    Object Caller IDs Page",
        "      Object Caller Ids Rec",
        "        ObjectList Caller IDs",
        "    Firmware Version",
        "  End Object",
        "  Memo Comments",
        "End File",
    };
    // at only moves forward. Each expected entry must be found on a line after the one that
    // matched the entry before it.
    int at = 0;
    for (const QString &expected : order) {
        // A line matches if it equals the entry, or starts with the entry followed by a space (as
        // in "Client Name = x") or "(". The leading spaces are part of each entry, so the depth is
        // checked too. The prefix rule lets "Engineer" also match an "Engineer No. = ..." line.
        // Listing "Engineer No." first and stepping past its line makes "Engineer" need a later
        // line.
        while (at < lines.size()
               && !(lines.at(at) == expected || lines.at(at).startsWith(expected + u' ')
                    || lines.at(at).startsWith(expected + u'(')))
            ++at;
        // ASSERT_LT stops at the first entry not found, since every entry after it would fail as
        // well.
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << expected.toStdString();
        // Stepping past the matched line keeps two entries from matching the same line.
        ++at;
    }
    // The item ranges of a new tree.
    EXPECT_EQ(file->Device()->Max(), 256);
    EXPECT_EQ(file->ZoneList()->Max_Zone(), 64);
    EXPECT_EQ(file->GroupList()->Max(), 32);
    EXPECT_EQ(file->RVXCustNames()->Max(), 45);
    EXPECT_EQ(file->CapCodes()->Max(), 26);
    EXPECT_EQ(file->ToneTypeList()->Max(), 6);
    EXPECT_EQ(file->CallerIDList()->Max(), 255);
    // A new tree has no firmware version. Two DECT digits is the starting value that opening a
    // file and Clear return to in a later test.
    EXPECT_EQ(file->MainVersion(), "");
    EXPECT_EQ(file->DECTDigits(), 2);
}

TEST(SiteFile, SaveLoadSaveIsByteIdenticalAndGivesTheSameModel)
{
    testing_support::TempFolder dir;
    auto written = NewSiteFile();
    Populate(written.get());
    // SaveAs both writes the file and clears the dirty flag, as the next check confirms.
    ASSERT_TRUE(written->SaveAs(dir.file("a.nlf"), false));
    EXPECT_FALSE(written->IsDirty());

    auto read = NewSiteFile();
    ASSERT_TRUE(read->Load(dir.file("a.nlf")));
    EXPECT_EQ(ErrorTexts(read.get()), QStringList());
    // The loaded tree must write the same text as the tree that was saved.
    EXPECT_EQ(Text(read.get()), Text(written.get()));
    ASSERT_TRUE(read->SaveAs(dir.file("b.nlf"), false));
    // A second save of the loaded tree is compared byte for byte with the first file, which also
    // covers the line endings.
    EXPECT_EQ(ReadBytes(dir.file("b.nlf")), ReadBytes(dir.file("a.nlf")));

    // A few settings through the accessors, from each page.
    EXPECT_EQ(read->Device()->Item(256)->Name(), "B56");
    // The expected term is worked out from the zone and term numbers: (64 + 8) % 26 = 72 % 26 =
    // 20.
    EXPECT_EQ(read->ZoneList()->Zone()->Item(64)->AreaEqn()->Item(8), (64 + 8) % 26);
    // 33 % 32 = 1 for item 1 of group 32's divert.
    EXPECT_EQ(read->GroupList()->Group(32)->Divert()->Item(1), 33 % 32);
    EXPECT_EQ(read->ClientAddress5(), "AB1 2CD");
    EXPECT_EQ(read->InstallerAddress3(), "Unit 3");
    EXPECT_EQ(read->NightModeTime(), "21:30");
    EXPECT_EQ(read->PagingModeAsText(), "DECT");
    // The padded caller ID is 16 characters: "Caller 255" is ten, followed by six spaces.
    EXPECT_EQ(read->CallerIDPadded(255), "Caller 255      ");
    EXPECT_EQ(read->Comments()->Lines(), QStringList({"first note", "second note"}));
    EXPECT_FALSE(read->IsDirty());
}

TEST(SiteFile, LoadingSwitchesTheRecordsToTheFilesFirmwareVersion)
{
    // Each case gives a firmware version, the zone count it should give after loading, and whether
    // the caller ID record is then enabled for transfer.
    struct Case
    {
        const char *version;
        int zones;
        bool callerIDs;
    };
    // Versions 10A00 and 08A00 give 64 zones, but only 10A00 enables caller IDs. Version 07A99 and
    // the empty version both give 32 zones.
    const Case cases[] = {{"10A00", 64, true}, {"08A00", 64, false}, {"07A99", 32, false}, {"", 32, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        testing_support::TempFolder dir;
        auto written = NewSiteFile();
        written->SetMainVersion(QString::fromLatin1(c.version));
        ASSERT_TRUE(written->SaveAs(dir.file("a.nlf"), false));

        // The reading tree starts at the other end of the ranges.
        auto read = NewSiteFile();
        // Cases that expect 64 zones read into a tree set to 07A99, and the others into one set to
        // 10A00. A pass therefore shows that the load changed the ranges rather than kept them.
        read->SetMainVersion(c.zones == 64 ? QStringLiteral("07A99") : QStringLiteral("10A00"));
        // Clears the dirty flag again after the version change, so the load starts from a clean
        // file.
        read->SetIsDirty(false);
        ASSERT_TRUE(read->Load(dir.file("a.nlf")));
        EXPECT_EQ(read->MainVersion(), c.version);
        EXPECT_EQ(read->ZoneConfig()->ZoneData()->MZ(), c.zones);
        // Max_Zone only has to reach the zone count the version gives, so this is a lower bound.
        EXPECT_GE(read->Max_Zone(), c.zones);
        EXPECT_EQ(read->CallerIDPage()->CallIDsRec()->EnabledForTransfer(), c.callerIDs);
        EXPECT_EQ(ErrorTexts(read.get()), QStringList());
    }
}

TEST(SiteFile, OpeningAFileAndClearingSetTheDECTDigitsBackToTwo)
{
    testing_support::TempFolder dir;
    auto file = NewSiteFile();
    ASSERT_TRUE(file->SaveAs(dir.file("a.nlf"), false));
    // Reads the digit count at three levels (the file, the paging page, and the cap code for area
    // 26, tone 6), so a change that does not reach the leaves would show.
    const auto digits = [&] {
        return QList<int>{file->DECTDigits(), file->PagingConfigPage()->DECTDigits(),
                          file->CapCodes()->GetItem(26)->GetCapCode(6)->DECTDigits()};
    };

    // Setting four digits on the file shows up at all three levels.
    file->SetDECTDigits(4);
    EXPECT_EQ(digits(), QList<int>({4, 4, 4}));
    // The file was saved before the change. Opening it must bring every level back to two, not
    // keep four.
    ASSERT_TRUE(file->Load(dir.file("a.nlf")));
    EXPECT_EQ(digits(), QList<int>({2, 2, 2}));

    file->SetDECTDigits(5);
    // Clear resets the digit count in the same way as opening a file.
    file->Clear();
    EXPECT_EQ(digits(), QList<int>({2, 2, 2}));
}

TEST(SiteFile, PageLookup)
{
    auto file = NewSiteFile();
    // Indexes 1 to 8 map to pages. Index 0 and index 9 have none, and that gap is what the
    // transfer test relies on for "no page".
    const QList<tPexBaseProperty *> expected = {
        nullptr,
        file->DeviceSummary(),
        file->DeviceSummary()->Devices(),
        file->DeviceSummary()->ZoneConfig(),
        file->DeviceSummary()->GroupConfig(),
        file->AllCfgData()->CustomPlaceNames(),
        file->AllCfgData()->SiteCfg(),
        file->AllCfgData()->PagingConfig(),
        file->AllCfgData()->CallerIDConfig(),
        nullptr,
    };
    const QStringList names = {"", "Device Summary Page", "Devices", "Zone Config", "Group Config",
                               "Custom PlaceNames Page", "Site Config Page", "Paging Config Page",
                               "Caller IDs Page", ""};
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(file->GetPage(i), expected.at(i));
        // GetPage and Page must agree for every index, including the empty ones.
        EXPECT_EQ(file->Page(i), expected.at(i));
        if (expected.at(i)) {
            EXPECT_EQ(file->GetPage(i)->PropertyName(), names.at(i));
        }
    }
    // A negative index finds no page rather than failing.
    EXPECT_EQ(file->GetPage(-1), nullptr);
    // A page id constant works as an index as well.
    EXPECT_EQ(file->GetPage(pidCallerIDConfig), file->CallerIDPage());
}

TEST(SiteFile, TransfersThroughThePageNumber)
{
    auto file = NewSiteFile();
    // The recorders keep each status call and status line as text, and each sent message in Sent.
    tRecordingStatus status;
    tRecordingSender sender;
    file->SetTransferStatus(&status);

    // An unknown version leaves the caller IDs out: the dialog shows, with no line.
    EXPECT_FALSE(file->StartSave(pidCallerIDConfig, &sender));
    // Only the first three status calls are checked. Whatever follows them is not fixed here.
    EXPECT_EQ(status.Calls.mid(0, 3), QStringList({"cancel 1", "clear", "show"}));
    EXPECT_TRUE(status.Lines.isEmpty());
    EXPECT_TRUE(sender.Sent.isEmpty());

    // The pager level travels with every version.
    status.Calls.clear();
    // The paging page is sent under the file's empty version, unlike the caller IDs.
    EXPECT_TRUE(file->StartSave(pidPagingConfig, &sender));
    EXPECT_EQ(status.Lines, QStringList({"Saving Pager Settings"}));
    EXPECT_EQ(status.Calls.mid(0, 4), QStringList({"cancel 1", "clear", "line Saving Pager Settings", "show"}));
    EXPECT_EQ(sender.Sent.size(), 1);
    // After the single message in Sent, ContinueSave reports that there is no further step.
    EXPECT_FALSE(file->ContinueSave(pidPagingConfig, &sender));

    // A load leaves the status to the caller.
    status.Calls.clear();
    EXPECT_TRUE(file->StartLoad(pidPagingConfig, &sender));
    // Starting a load must not show the status dialog. Only a save does so here.
    EXPECT_TRUE(status.Calls.filter("show").isEmpty());
    // The request bytes are compared as the sender recorded them.
    EXPECT_EQ(sender.Sent.last(), "request [7C 00]");

    // No page, no transfer.
    for (int index : {0, 9}) {
        EXPECT_FALSE(file->StartSave(index, &sender));
        EXPECT_FALSE(file->StartLoad(index, &sender));
        EXPECT_FALSE(file->ContinueSave(index, &sender));
        EXPECT_FALSE(file->ContinueLoad(index, &sender));
    }

    // The version reply sets the version; other records go to the pages.
    EXPECT_TRUE(file->LoadData(u'\\', QStringLiteral("10A00")));
    EXPECT_EQ(file->MainVersion(), "10A00");
    // A record of kind '#' with this text is not taken by the file.
    EXPECT_FALSE(file->LoadData(u'#', QStringLiteral("x")));
    // Detaches the status recorder so that the file keeps no pointer to this local object.
    file->SetTransferStatus(nullptr);
}

TEST(SiteFile, DeviceNamesAndCustomNameLookup)
{
    auto file = NewSiteFile();
    // The file's device names must agree with the device type list's own names for the same type
    // number.
    EXPECT_EQ(file->FullDeviceName(7), "Over-door Light / Addressable Sounder");
    EXPECT_EQ(file->ShortDeviceName(7), TLDeviceTypeList::ShortDeviceName(7));
    // Device types 4, 1 and 7 make devices 3, 5 and 6 answer as a group, an area and a zone, as
    // the checks below show.
    file->Device()->Item(3)->SetDevType(4);
    file->Device()->Item(5)->SetDevType(1);
    file->Device()->Item(6)->SetDevType(7);
    EXPECT_TRUE(file->IsGroup(3));
    EXPECT_TRUE(file->IsArea(5));
    EXPECT_TRUE(file->IsZone(6));
    // A device number past the device range answers false rather than failing.
    EXPECT_FALSE(file->IsZone(300));

    file->RVXCustNames()->Item(3)->SetName(QStringLiteral("Day Room"));
    // The custom name lookup ignores letter case: "dAY rOOM" finds "Day Room" at index 3.
    EXPECT_EQ(file->RVXCustomNameIndex(QStringLiteral("dAY rOOM")), 3);
    EXPECT_EQ(file->RVXCustomNameIndex(QStringLiteral("Night Room")), -1);
    // Every other name is empty, and the first empty one is found.
    EXPECT_EQ(file->RVXCustomNameIndex(QString()), 0);
}

TEST(SiteFile, SettersWriteTheRecordsUndoablyAndMarkTheFileDirty)
{
    auto file = NewSiteFile();
    QStringList undone;
    // The hook records the property name of each object that an undoable change reports.
    file->OnUndoableAction = [&](tPexBaseProperty *pObject, tPexFileUndoAction, const QString &) {
        undone << pObject->PropertyName();
    };
    file->SetAccTimeout(9);
    file->SetClientAddress2(QStringLiteral("Line 2"));
    file->SetCallerID(7, QStringLiteral("Nurse"));
    // Of the four setters, only the site page changes are checked against the hook. The caller ID
    // and zone changes are checked through their pages.
    file->SetMax_Zone(40);
    EXPECT_TRUE(file->IsDirty());
    EXPECT_EQ(file->SiteConfigPage()->AccTimeout(), 9);
    EXPECT_EQ(file->SiteConfigPage()->GetClientAddress(1), "Line 2");
    EXPECT_EQ(file->CallerIDPage()->GetCallerID(7), "Nurse");
    EXPECT_EQ(file->ZoneConfig()->Max_Zone(), 40);
    EXPECT_TRUE(undone.contains("Acc Timeout"));
    EXPECT_TRUE(undone.contains("Client Address"));
    file->OnUndoableAction = nullptr;
}

// --- damaged and foreign files -------------------------------------------------------------

namespace {

// The text of pLines with the first block line pBlock given "Max = pMax" and its items past
// pMax left out, as a file that shrinks the list would hold it.
QStringList WithMax(QStringList pLines, const QString &pBlock, int pMax)
{
    // Finds the first line that is exactly the block header after leading spaces. The name is
    // escaped because headers such as "ObjectArray Item( 26 )" hold regex characters. Taking the
    // first match means a name shared by many blocks, such as "Array Divert", shrinks only the
    // first of them.
    const int block = int(pLines.indexOf(
        QRegularExpression(QStringLiteral("^ *") + QRegularExpression::escape(pBlock) + QStringLiteral("$"))));
    // A block that is not found fails the case and leaves the text unchanged, so the test goes on
    // without crashing.
    EXPECT_GE(block, 0) << pBlock.toStdString();
    if (block < 0)
        return pLines;
    // Children sit two spaces deeper than the header. For example, a header at 10 spaces puts its
    // Max and items at 12.
    const int indent = int(pLines.at(block).indexOf(QRegularExpression("\\S"))) + 2;
    // Capture 1 is the word before "Item(", present only on block items such as "Object Item( 5
    // )". Value items such as "Item( 3 ) = 7" have none. Capture 2 is the item number.
    const QRegularExpression item(QStringLiteral("^ {%1}(\\w+ )?Item\\( (\\d+) \\)").arg(indent));
    for (int i = block + 1; i < pLines.size();) {
        const QString &line = pLines.at(i);
        // The block's own End line, at the header's indent, ends the scan.
        if (line.startsWith(QString(indent - 2, u' ') + QStringLiteral("End ")))
            break;
        // Only a Max line at the child indent is rewritten. A nested list's Max, indented deeper,
        // is left alone.
        if (line.trimmed().startsWith(QStringLiteral("Max = ")) && line.indexOf(u'M') == indent) {
            pLines[i++] = QString(indent, u' ') + QStringLiteral("Max = %1").arg(pMax);
            continue;
        }
        const QRegularExpressionMatch m = item.match(line);
        // Items numbered above pMax are dropped. Items up to pMax are kept as written.
        if (m.hasMatch() && m.captured(2).toInt() > pMax) {
            pLines.removeAt(i);
            // A block item goes with its lines, up to its end line.
            if (!m.captured(1).isEmpty()) {
                // Removes a block item's body up to its End line at the child indent, then removes
                // that End line too.
                while (!pLines.at(i).startsWith(QString(indent, u' ') + QStringLiteral("End ")))
                    pLines.removeAt(i);
                pLines.removeAt(i);
            }
            // After a removal the next line has moved into index i, so the loop does not advance.
            continue;
        }
        ++i;
    }
    return pLines;
}

// Reaches every item that the records, the editors and the report reach by number.
void TouchEverything(TLumetraSiteFileNew *f)
{
    // Asks for every page index, including the two that have none, to show that lookup never fails
    // on a loaded file.
    for (int i = 0; i <= 9; ++i)
        f->GetPage(i);
    for (int d = 0; d <= f->Max_Device(); ++d)
        ASSERT_NE(f->Device()->Item(d), nullptr) << d;
    // Uses the larger of the zone data count and Max_Zone, so both ranges are walked.
    const int zones = std::max(f->ZoneConfig()->ZoneData()->MZ(), f->Max_Zone());
    for (int z = 0; z <= zones; ++z) {
        TLZone *zone = f->ZoneList()->Zone()->Item(z);
        ASSERT_NE(zone, nullptr) << z;
        // Each equation must hold indexes 0 to TermCount, which is TermCount + 1 entries.
        ASSERT_GE(zone->AreaEqn()->Count(), tLAreaArray::TermCount + 1);
        ASSERT_GE(zone->DeviceEqn()->Count(), tLAreaArray::TermCount + 1);
    }
    // Group, cap code and caller ID numbers are walked over fixed ranges, not over the file's own
    // Max values. A shrunk list must therefore have been restored for these to pass.
    for (int g = 0; g <= 32; ++g) {
        TLGroup *group = f->GroupList()->Group(g);
        ASSERT_NE(group, nullptr) << g;
        for (tLAreaArray *eqn : {group->PrimaryArea(), group->NightArea(), group->Divert()})
            ASSERT_GE(eqn->Count(), tLAreaArray::TermCount + 1);
    }
    for (int n = 0; n < tCustomPlaceNames::NameCount; ++n)
        ASSERT_NE(f->RVXCustNames()->Item(n), nullptr) << n;
    for (int a = 0; a <= 26; ++a) {
        ASSERT_NE(f->CapCodes()->GetItem(a), nullptr) << a;
        for (int t = 0; t <= ToneTypeCount; ++t)
            ASSERT_NE(f->CapCodes()->GetItem(a)->GetCapCode(t), nullptr) << a << " " << t;
    }
    for (int t = 0; t <= ToneTypeCount; ++t)
        ASSERT_NE(f->ToneTypeList()->GetItem(t), nullptr) << t;
    // Only the call matters here: each padded caller ID has to answer.
    for (int i = 0; i <= 255; ++i)
        f->CallerIDPadded(i);
    f->ClientAddress5();
    f->InstallerAddress5();
    // Saving the whole tree goes through every record the file writes.
    Text(f);
}

} // namespace

TEST(SiteFile, ListsAFileShrinksAreRestoredWithAWarning)
{
    struct Case
    {
        const char *block;
        int max;
        const char *warning;
    };
    // Each case names the block to shrink, the Max to give it, and the warning the load must
    // report. Blocks that occur many times, such as "Array Area Eqn", hit the first of them, so
    // the warning names zone 0 or group 0.
    const Case cases[] = {
        {"ObjectArray Devices", 5, "Warning - \"Devices\" held items 0 to 5; restored to 0 to 256"},
        {"ObjectArray Zone", 3, "Warning - \"Zone\" held items 0 to 3; restored to 0 to 32"},
        {"Array Area Eqn", 2, "Warning - \"Zone 0 Area Eqn\" held items 0 to 2; restored to 0 to 8"},
        {"ObjectArray Group List", 4, "Warning - \"Group List\" held items 0 to 4; restored to 0 to 32"},
        {"Array Divert", 0, "Warning - \"Group 0 Divert\" held items 0 to 0; restored to 0 to 8"},
        {"ObjectArray Custom Names", 10, "Warning - \"Custom Names\" held items 0 to 10; restored to 0 to 44"},
        {"ObjectArray Cap Code List", 3, "Warning - \"Cap Code List\" held items 0 to 3; restored to 0 to 26"},
        {"ObjectArray Item( 26 )", 2, "Warning - \"Cap Code List 26\" held items 0 to 2; restored to 0 to 6"},
        {"ObjectArray Tone Type List", 1, "Warning - \"Tone Type List\" held items 0 to 1; restored to 0 to 6"},
        {"ObjectArray Caller IDs", 9, "Warning - \"Caller IDs\" held items 0 to 9; restored to 0 to 255"},
    };
    auto original = NewSiteFile();
    Populate(original.get());
    const QStringList full = Text(original.get());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.block);
        testing_support::TempFolder dir;
        QStringList lines = WithMax(full, QString::fromLatin1(c.block), c.max);
        // With a version that takes zones 33 to 64 the version line would bring them back.
        lines.replaceInStrings(QStringLiteral("Firmware Version = 10A00"), QStringLiteral("Firmware Version = 07A99"));
        WriteBytes(dir.file("a.nlf"), Bytes(lines));
        auto file = NewSiteFile();
        EXPECT_TRUE(file->Load(dir.file("a.nlf")));
        // The warning only has to be among the errors, since one damaged block may bring other
        // reports with it.
        EXPECT_TRUE(ErrorTexts(file.get()).contains(QString::fromLatin1(c.warning))) << ErrorTexts(file.get()).join(u'\n').toStdString();
        TouchEverything(file.get());
        // Restoring a list does not mark the file dirty.
        EXPECT_FALSE(file->IsDirty());
        // A load that succeeds with warnings still binds the file's name.
        EXPECT_EQ(file->FileName(), dir.file("a.nlf"));
    }

    // Restored equation terms are empty places, which the records send as such.
    testing_support::TempFolder dir;
    // This file keeps its 10A00 version, and only the first divert block, which is group 0's, is
    // cut to items 0 to 3.
    WriteBytes(dir.file("a.nlf"), Bytes(WithMax(full, QStringLiteral("Array Divert"), 3)));
    auto file = NewSiteFile();
    ASSERT_TRUE(file->Load(dir.file("a.nlf")));
    // Item 3 is the last term the file holds. Item 4 is the first that was restored.
    EXPECT_EQ(file->GroupList()->Group(0)->Divert()->Item(3), 0);
    EXPECT_EQ(file->GroupList()->Group(0)->Divert()->Item(4), NoDivertTerm);
}

TEST(SiteFile, ZonesAFileLeavesOutBelowItsMaxAreNewZonesWithAWarning)
{
    auto original = NewSiteFile();
    Populate(original.get());
    // The version must be 10A00, so that 64 zones are valid when the file is read back.
    ASSERT_EQ(original->MainVersion(), "10A00");
    // "Max = 64" kept, zones 41 to 64 left out.
    QStringList lines = WithMax(Text(original.get()), QStringLiteral("ObjectArray Zone"), 40);
    // Finds the Max line that WithMax rewrote to 40 and puts back 64. The file then claims 64
    // zones but holds only 0 to 40.
    const qsizetype max = lines.indexOf(QRegularExpression(QStringLiteral("^ *Max = 40$")));
    ASSERT_GE(max, 0);
    lines[max].replace(QStringLiteral("40"), QStringLiteral("64"));
    // And zone 5 among those it holds.
    const qsizetype zone5 = lines.indexOf(QRegularExpression(QStringLiteral("^ *Object Item\\( 5 \\)$")), max);
    ASSERT_GE(zone5, 0);
    // A zone ends at an "End Object" line with the same indent as its header line.
    const QString end = QString(lines[zone5].indexOf(u'O'), u' ') + QStringLiteral("End Object");
    // Removes zone 5 through its end line, which leaves zones 4 and 6 next to each other.
    while (lines[zone5] != end)
        lines.removeAt(zone5);
    lines.removeAt(zone5);
    testing_support::TempFolder dir;
    WriteBytes(dir.file("a.nlf"), Bytes(lines));

    auto file = NewSiteFile();
    ASSERT_TRUE(file->Load(dir.file("a.nlf")));
    // Exactly one warning names both gaps: zone 5, and zones 41 to 64.
    EXPECT_EQ(ErrorTexts(file.get()), QStringList({"Warning - \"Zone\" held no items 5, 41 to 64; restored as new zones"}));
    EXPECT_EQ(file->Max_Zone(), 64);
    const TLZone *read = file->ZoneList()->Zone()->Item(40);
    // Zone 40 was read from the file: (40 + 8) % 26 = 48 % 26 = 22.
    EXPECT_EQ(read->AreaEqn()->Item(8), (40 + 8) % 26);
    // Zone 5 from the inner gap, and zones 41 and 64 from the ends of the trailing gap, must each
    // be fresh: a default name and every term empty.
    for (int z : {5, 41, 64}) {
        SCOPED_TRACE(z);
        const TLZone *zone = file->ZoneList()->Zone()->Item(z);
        EXPECT_EQ(zone->Name(), QStringLiteral("Zone %1").arg(z));
        EXPECT_EQ(zone->MaxEqu(), tLAreaArray::TermCount);
        for (int i = 0; i <= tLAreaArray::TermCount; ++i) {
            EXPECT_EQ(zone->AreaEqn()->Item(i), NoAreaTerm) << i;
            EXPECT_EQ(zone->DeviceEqn()->Item(i), NoDeviceTerm) << i;
        }
    }
    // Filling in new zones does not mark the file dirty.
    EXPECT_FALSE(file->IsDirty());
}

TEST(SiteFile, AddressLinesAFileLeavesOutAreRestored)
{
    auto original = NewSiteFile();
    QStringList lines = Text(original.get());
    // An address memo of one line.
    const int memo = int(lines.indexOf(QRegularExpression("^ *Memo Client Address$")));
    ASSERT_GE(memo, 0);
    // Lines are removed from two below the header until the End Memo line moves up to that place.
    while (!lines.at(memo + 2).trimmed().startsWith(QStringLiteral("End Memo")))
        lines.removeAt(memo + 2);
    testing_support::TempFolder dir;
    WriteBytes(dir.file("a.nlf"), Bytes(lines));
    auto file = NewSiteFile();
    EXPECT_TRUE(file->Load(dir.file("a.nlf")));
    EXPECT_EQ(ErrorTexts(file.get()), QStringList({"Warning - \"Client Address\" held 1 lines; restored to 5"}));
    // The restored fifth line is empty, and the setter can still write it.
    EXPECT_EQ(file->ClientAddress5(), "");
    file->SetClientAddress5(QStringLiteral("Town"));
    EXPECT_EQ(file->ClientAddress5(), "Town");
}

TEST(SiteFile, AFileThatCannotBeReadLeavesTheConfigurationAsItWas)
{
    testing_support::TempFolder dir;
    auto file = NewSiteFile();
    // The file on disk holds "Saved", while the tree in memory holds "Unsaved" and four DECT
    // digits. Each failed load must keep the in-memory values.
    file->SetClientName(QStringLiteral("Saved"));
    ASSERT_TRUE(file->SaveAs(dir.file("site.nlf"), false));
    file->SetClientName(QStringLiteral("Unsaved"));
    file->SetDECTDigits(4);

    WriteBytes(dir.file("empty.nlf"), "");
    // The second file has a header of another kind, and the third is raw bytes with no header at
    // all.
    WriteBytes(dir.file("other.nlf"), "File Cfg\r\nEnd File\r\n");
    WriteBytes(dir.file("binary.nlf"), QByteArray("\x00\xff\x13garbage\x00", 11));
    const struct
    {
        QString path;
        QString error;
    } cases[] = {
        {dir.file("missing.nlf"), "No such file or directory"},
        {dir.file("empty.nlf"), "Empty File"},
        {dir.path(), "file to open is a directory"},
        {dir.file("other.nlf"), "Error - wrong file"},
        {dir.file("binary.nlf"), "Error - wrong file"},
    };
    // The same file object tries each path in turn, so each case also shows the damage the earlier
    // failures did not do.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_FALSE(file->Load(c.path));
        // Each failed load leaves exactly one error, so errors are not carried over from the case
        // before.
        EXPECT_EQ(ErrorTexts(file.get()), QStringList({c.error}));
        EXPECT_EQ(file->ClientName(), "Unsaved");
        EXPECT_TRUE(file->IsDirty());
        // A failed load keeps the name that was bound by the earlier SaveAs.
        EXPECT_EQ(file->FileName(), dir.file("site.nlf"));
        EXPECT_EQ(file->DECTDigits(), 4);
    }
    // Saving goes to that bound name, and the file on disk then holds the in-memory client name.
    ASSERT_TRUE(file->Save(false));
    EXPECT_TRUE(ReadBytes(dir.file("site.nlf")).contains("Client Name = Unsaved"));
}

TEST(SiteFile, AFileThatFailsPartWayKeepsWhatWasReadAndBindsNoName)
{
    testing_support::TempFolder dir;
    auto written = NewSiteFile();
    Populate(written.get());
    const QStringList full = Text(written.get());
    // Cut in the site page, and a "Max" that is no number (which the readers throw on).
    const int cut = int(full.indexOf(QRegularExpression("^ *Object Timeouts$")));
    WriteBytes(dir.file("cut.nlf"), Bytes(full.mid(0, cut)));
    QStringList bad = WithMax(full, QStringLiteral("ObjectArray Custom Names"), 0);
    // The back reference keeps the indent, and only the Max value becomes the word "many".
    bad.replaceInStrings(QRegularExpression("^( *)Max = 0$"), "\\1Max = many");
    WriteBytes(dir.file("bad.nlf"), Bytes(bad));

    auto file = NewSiteFile();
    // Binds a name first, so the checks below can see that a failed load unbinds it.
    ASSERT_TRUE(file->SaveAs(dir.file("before.nlf"), false));
    EXPECT_FALSE(file->Load(dir.file("cut.nlf")));
    EXPECT_TRUE(ErrorTexts(file.get()).contains("Unexpected end of file"));
    // What was read before the cut stays in the model, such as the client name from the site page.
    EXPECT_EQ(file->ClientName(), "St Elsewhere");
    // The name bound by the earlier SaveAs is dropped, and the failed file's name is not bound
    // either.
    EXPECT_EQ(file->FileName(), "");
    EXPECT_FALSE(file->IsDirty());
    TouchEverything(file.get());

    EXPECT_FALSE(file->Load(dir.file("bad.nlf")));
    EXPECT_TRUE(ErrorTexts(file.get()).contains("'many' is not a valid integer value"))
        << ErrorTexts(file.get()).join(u'\n').toStdString();
    // Devices come before the custom names in the file, so they were read in full before the bad
    // Max stopped the load.
    EXPECT_EQ(file->Device()->Item(256)->Name(), "B56");
    EXPECT_EQ(file->FileName(), "");
    TouchEverything(file.get());
}

TEST(SiteFile, ANumberThatCannotBeReadIsReportedOnOpeningAndEveryReaderStillAnswers)
{
    auto written = NewSiteFile();
    Populate(written.get());
    QStringList lines = Text(written.get());
    // Takes the first Device Type line with a number. Index 0 is the File header, so a match must
    // lie above it.
    const int at = int(lines.indexOf(QRegularExpression("^ *Device Type = \\d+$")));
    ASSERT_GT(at, 0);
    // Keeps everything before '=' and puts "0M" after it, so only the value is damaged.
    lines[at] = lines.at(at).section(u'=', 0, 0) + "= 0M";
    testing_support::TempFolder dir;
    WriteBytes(dir.file("bad.nlf"), Bytes(lines));

    // Inside a block the problem is reported and the load still counts as whole.
    auto file = NewSiteFile();
    // The damaged value is inside a device block, so the load still returns true and reports one
    // error.
    EXPECT_TRUE(file->Load(dir.file("bad.nlf")));
    ASSERT_EQ(file->ErrorList()->Count(), 1);
    // The detailed text must give the list index of the damaged line as its line number.
    // simplified collapses the spacing before the comparison.
    EXPECT_EQ(file->ErrorList()->Error(0)->DetailedErrorText().simplified(),
              QStringLiteral("Line %1: '0M' is not a valid integer value").arg(at));
    // Every device type is read, including the damaged one, and each read must answer.
    for (int d = 0; d <= file->Max_Device(); ++d)
        file->IsZone(d);
    TouchEverything(file.get());
}

TEST(SiteFile, AnyBytesEndInALoadedFileOrAReportedError)
{
    auto written = NewSiteFile();
    Populate(written.get());
    const QStringList full = Text(written.get());
    testing_support::TempFolder dir;
    const QString path = dir.file("fuzz.nlf");
    // A fixed seed gives the same edits on each run, so a failing round can be repeated.
    QRandomGenerator random(20240611);
    auto file = NewSiteFile();
    // The junk lines include Max values that are out of range, negative, not numbers or too large;
    // bad item numbers; stray End lines; and older versions.
    const QStringList junk = {"Max = 4000", "Max = -7", "Max = x", "Active Child = 99999", "Item( 300 ) = 5",
                              "Object Item( 400 )", "End Object", "End File", "ObjectArray Zone", "Memo Stray",
                              "Item( 2 ) = zz", "Firmware Version = 09A00", "Firmware Version = 07A00", "( = )",
                              "Array Area Eqn", "Max Equ = 3", "Object Item( -1 )", "Max = 99999999999"};
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        QStringList lines = full;
        // Each round makes one to six edits.
        const int edits = 1 + int(random.bounded(6));
        for (int e = 0; e < edits; ++e) {
            // at is never 0, so every edit in cases 0 to 4 keeps the File header as the first
            // line.
            const int at = 1 + int(random.bounded(lines.size() - 1));
            switch (random.bounded(5)) {
            case 0:
                lines.removeAt(at);
                break;
            case 1:
                lines.insert(at, junk.at(int(random.bounded(junk.size()))));
                break;
            case 2:
                // Case 2 cuts the file off at line at.
                lines = lines.mid(0, at);
                break;
            case 3:
                // Case 3 cuts one line to a random length, from 0 to its whole length.
                lines[at] = lines.at(at).left(int(random.bounded(lines.at(at).size() + 1)));
                break;
            default:
                lines.swapItemsAt(at, 1 + int(random.bounded(lines.size() - 1)));
                break;
            }
        }
        QByteArray bytes = Bytes(lines);
        // In rounds 9, 19 and so on up to 59, twenty random bytes are also overwritten. These can
        // land anywhere, the header included.
        if (round % 10 == 9) {
            for (int b = 0; b < 20; ++b)
                bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
        }
        WriteBytes(path, bytes);
        // Clears the dirty flag before each round, since rounds share one file object.
        file->SetIsDirty(false);
        // Any exception that escapes the load fails the round. A load that fails must leave at
        // least one error.
        try {
            const bool ok = file->Load(path);
            EXPECT_TRUE(ok || !ErrorTexts(file.get()).isEmpty());
        } catch (...) {
            ADD_FAILURE() << "exception escaped the load";
        }
        // Whatever the outcome, every reader must still answer on the tree that the load left
        // behind.
        TouchEverything(file.get());
    }
}
