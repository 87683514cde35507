/*
 * Tests the export and import of the legacy INI site file through TVantorKitFile. The cases cover
 * a round trip of a fully populated model, the exact text written for a new setup, and which
 * headers are accepted. They also cover how refused, out-of-range and over-long values are
 * replaced, cut and reported in one warning, pager levels through two mappings, the sibling
 * comments file, and the questions and dialogs around opening and saving. Snapshot flattens every
 * value the file carries into lines, and PopulateLegacy sets each value to a distinct in-range
 * one. Each LegacyFile helper builds a fresh TVantorKitFile on the fixture's data, window and
 * history, reading and writing in the fixture's folder.
 */
#include "uifixture.h"

#include "framework/fileproperty.h"
#include "framework/memoproperty.h"
#include "framework/textrules.h"
#include "model/capcodes.h"
#include "model/loopobjects.h"
#include "model/tonetypes.h"

#include <QDir>

namespace {

using platform::MessageButton;
using ui_testing::UiTest;

// Every value the legacy file carries, one line each, so two models compare in one assertion.
QStringList Snapshot(TLumetraSiteFileNew &f)
{
    // One entry per value, in a fixed order, so a difference shows as the first unequal line in
    // the assertion's output.
    QStringList s;
    s << "version " + f.MainVersion();
    // Devices run from 1 to Max_Device inclusive; index 0 is not part of the file.
    for (int d = 1; d <= f.Max_Device(); ++d) {
        const TLDeviceType *v = f.Device()->Item(d);
        s << QStringLiteral("D%1 %2 '%3' %4 %5 %6").arg(d).arg(v->TextPtr()).arg(v->Name()).arg(v->DevType())
                 .arg(v->Zone()).arg(v->DeviceEnabled());
    }
    // Joins the TermCount terms of one equation, counted from 1, into a single comma-separated
    // field.
    const auto terms = [](const tLAreaArray *a) {
        QStringList t;
        for (int i = 1; i <= tLAreaArray::TermCount; ++i)
            t << QString::number(a->Item(i));
        return t.join(u',');
    };
    for (int z = 1; z <= f.Max_Zone(); ++z) {
        const TLZone *zone = f.ZoneList()->Zone()->Item(z);
        // The name and both equations go through one multi-argument arg call, which substitutes in
        // a single pass, so a name holding "%3" is not filled in again by the later terms.
        s << QStringLiteral("Z%1 '%2' %3 %4").arg(z).arg(zone->Name(), terms(zone->AreaEqn()), terms(zone->DeviceEqn()));
    }
    for (int g = 1; g <= f.Max_Group(); ++g) {
        const TLGroup *group = f.GroupList()->Group(g);
        s << QStringLiteral("G%1 %2 %3 %4").arg(g).arg(terms(group->PrimaryArea()), terms(group->NightArea()),
                                                     terms(group->Divert()));
    }
    // Custom names start at index 0 and run to Max inclusive, unlike the 1-based devices, zones
    // and groups.
    for (int k = 0; k <= f.RVXCustNames()->Max(); ++k)
        s << QStringLiteral("C%1 %2").arg(k).arg(f.RVXCustNames()->Item(k)->Name());
    s << f.AL2Code() << f.AL3Code() << f.CallCode() << f.AttackCode() << f.ClientName() << f.ClientAddress1()
      << f.ClientAddress2() << f.ClientAddress3() << f.ClientAddress4() << f.ClientAddress5() << f.ClientTel()
      << f.PanelLocation() << f.InstallerName() << f.InstallerAddress1() << f.InstallerAddress2()
      << f.InstallerAddress3() << f.InstallerAddress4() << f.InstallerAddress5() << f.Engineer() << f.EngineerNo()
      << f.InstallDate() << f.CommissionDate() << f.DayModeTime() << f.NightModeTime();
    s << QStringLiteral("flags %1 %2 %3 %4 %5").arg(f.NightModeAutoenable()).arg(f.HTM2015Enable())
             .arg(f.SurveyorEnable()).arg(f.EmergState()).arg(f.AttackState());
    s << QStringLiteral("numbers %1 %2 %3 %4 %5").arg(f.AccTimeout()).arg(f.DivTimeout()).arg(f.LoggerSetting())
             .arg(f.PagerLevel()).arg(f.RepageTime());
    // Comment lines are joined into one entry, so an empty comment line shows as two adjacent
    // separators.
    s << "comments " + f.Comments()->Lines().join(u'|');
    for (int a = 1; a <= f.Max_Area(); ++a) {
        for (int t = 1; t <= ToneTypeCount; ++t) {
            // One pair of pager strings for each area and tone type: Max_Area times ToneTypeCount
            // entries.
            const TLCapcode *c = f.CapCodes()->GetItem(a)->GetCapCode(t);
            s << QStringLiteral("cap %1 %2 %3 %4").arg(a).arg(t).arg(c->DayPagerString(), c->NightPagerString());
        }
    }
    for (int t = 1; t <= ToneTypeCount; ++t) {
        const tLToneType *tone = f.ToneTypeList()->GetItem(t);
        s << QStringLiteral("tone %1 %2 %3").arg(t).arg(tone->DayCode()->Value(), tone->NightCode()->Value());
    }
    // PagingMode is an enum, so it is cast to int to format as a number.
    s << QStringLiteral("paging %1").arg(int(f.PagingMode()));
    return s;
}

// Every setting at a value of its own, each within what the legacy file can carry.
void PopulateLegacy(TLumetraSiteFileNew &f)
{
    // The version is set first, before anything whose valid range may depend on it.
    f.SetMainVersion(QStringLiteral("08A10"));
    for (int d = 1; d <= f.Max_Device(); ++d) {
        TLDeviceType *v = f.Device()->Item(d);
        // The moduli keep each field in range while giving neighbours different values: for
        // example, device 13 gets type 3, zone 13, text pointer 13 and the name "B13".
        v->SetDevType(d % 10);
        v->SetZone(d % 26);
        v->SetTextPtr(d % 49);
        // Every seventh device gets a name with a leading and a trailing space (device 14 gets "
        // 14 "), so the export must quote it to keep the spaces.
        v->SetName(d % 7 == 0 ? QStringLiteral(" %1 ").arg(d % 100) : QStringLiteral("B%1").arg(d));
        // Every third device is disabled, so both states travel through the file.
        v->SetDeviceEnabled(d % 3 != 0);
    }
    for (int z = 1; z <= f.Max_Zone(); ++z) {
        TLZone *zone = f.ZoneList()->Zone()->Item(z);
        zone->SetName(QStringLiteral("Ward %1").arg(z));
        for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
            // Area terms stay within 0 to 26 and device terms within 0 to 256: zone 1, term 1
            // gives 2 and 9.
            zone->AreaEqn()->SetIntegerItem(i, (z + i) % 27);
            zone->DeviceEqn()->SetIntegerItem(i, (z * 8 + i) % 257);
        }
    }
    for (int g = 1; g <= f.Max_Group(); ++g) {
        TLGroup *group = f.GroupList()->Group(g);
        for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
            group->PrimaryArea()->SetIntegerItem(i, (g + i) % 27);
            // Night areas use a product and diverts a modulus of 33, so the three equations of a
            // group differ: group 2, term 3 gives primary 5, night 6 and divert 5.
            group->NightArea()->SetIntegerItem(i, (g * i) % 27);
            group->Divert()->SetIntegerItem(i, (g + i) % 33);
        }
    }
    for (int k = 0; k <= f.RVXCustNames()->Max(); ++k)
        f.RVXCustNames()->Item(k)->SetName(QStringLiteral("Room \"%1\"").arg(k));
    for (int a = 1; a <= f.Max_Area(); ++a) {
        for (int t = 1; t <= ToneTypeCount; ++t) {
            TLCapcode *c = f.CapCodes()->GetItem(a)->GetCapCode(t);
            // The number is zero-padded to seven digits: area 3, tone 2 gives 302, so the day
            // string is "0000302" and the night string "0000352".
            c->SetDayPagerString(QStringLiteral("%1").arg(a * 100 + t, 7, 10, QChar(u'0')));
            c->SetNightPagerString(QStringLiteral("%1").arg(a * 100 + t + 50, 7, 10, QChar(u'0')));
        }
    }
    for (int t = 1; t <= ToneTypeCount; ++t) {
        // Codes cycle through the letters A to D: tone 1 gets day 'B' and night 'C', and tone 3
        // gets day 'D' and night 'A'.
        f.ToneTypeList()->GetItem(t)->DayCode()->SetValue(QString(QChar(u'A' + t % 4)));
        f.ToneTypeList()->GetItem(t)->NightCode()->SetValue(QString(QChar(u'A' + (t + 1) % 4)));
    }
    f.SetAL2Code(QStringLiteral("1232"));
    f.SetAL3Code(QStringLiteral("3321"));
    f.SetCallCode(QStringLiteral("UUDA"));
    f.SetAttackCode(QStringLiteral("AADU"));
    f.SetClientName(QStringLiteral("St Elsewhere"));
    f.SetClientAddress1(QStringLiteral("1 High St"));
    // These three addresses look like INI syntax (a key=value pair, a comment and a section
    // header), so the export must keep them as plain values.
    f.SetClientAddress2(QStringLiteral("a=b"));
    f.SetClientAddress3(QStringLiteral("; not a comment"));
    f.SetClientAddress4(QStringLiteral("[not a section]"));
    f.SetClientAddress5(QStringLiteral("AB1 2CD"));
    f.SetClientTel(QStringLiteral("0123 456"));
    f.SetPanelLocation(QStringLiteral("Reception"));
    f.SetInstallerName(QStringLiteral("Fitters Ltd"));
    f.SetInstallerAddress1(QStringLiteral("Unit 1"));
    // A Latin-1 character outside ASCII, which the file can carry byte for byte.
    f.SetInstallerAddress2(QStringLiteral("Caf\u00e9 Yard"));
    f.SetInstallerAddress3(QStringLiteral("Unit 3"));
    f.SetInstallerAddress4(QStringLiteral("Town"));
    f.SetInstallerAddress5(QStringLiteral("XY9 8ZW"));
    f.SetEngineer(QStringLiteral("J Smith"));
    f.SetEngineerNo(QStringLiteral("42"));
    f.SetInstallDate(QStringLiteral("01/02/03"));
    f.SetCommissionDate(QStringLiteral("04/05/06"));
    f.SetDayModeTime(QStringLiteral("06:45"));
    f.SetNightModeTime(QStringLiteral("22:15"));
    // As the site's rules keep them: no auto night mode under HTM08-03 mode, every event printed
    // in surveyor mode.
    f.SetNightModeAutoenable(false);
    f.SetHTM2015Enable(true);
    f.SetSurveyorEnable(true);
    f.SetEmergState(true);
    f.SetAttackState(false);
    f.SetAccTimeout(5);
    f.SetDivTimeout(7);
    f.SetLoggerSetting(2);
    f.SetPagerLevel(6);
    f.SetRepageTime(30);
    // Comments go to the sibling file; the empty line, the leading spaces and the braces must all
    // survive.
    f.Comments()->AssignFrom({QStringLiteral("first note"), QString(), QStringLiteral("  third {note}")});
}

// Decodes as Latin-1, one character per byte, so tests can compare raw file text and re-encode it
// unchanged with toLatin1.
QString ReadAll(const QString &pPath)
{
    QFile file(pPath);
    // EXPECT rather than ASSERT, since a googletest ASSERT can only return from a function
    // returning void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromLatin1(file.readAll());
}

void WriteFile(const QString &pPath, const QByteArray &pBytes)
{
    QFile file(pPath);
    // Inside this void helper a failed ASSERT only returns from the helper; the test itself keeps
    // running.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pBytes);
}

// The lines of one section of an INI text, header included, up to the next section.
QStringList Section(const QString &pText, const QString &pName)
{
    // The export ends lines with CR LF, as the golden text shows, so splitting on that pair gives
    // the file's lines.
    const QStringList lines = pText.split(QStringLiteral("\r\n"));
    // The header must match exactly, including case; a missing section returns an empty list.
    const qsizetype start = lines.indexOf(u'[' + pName + u']');
    if (start < 0)
        return {};
    QStringList out;
    // Copies the header line, then every line up to the next line that starts a section.
    for (qsizetype i = start; i < lines.size() && (i == start || !lines[i].startsWith(u'[')); ++i)
        out << lines[i];
    // Drops the blank line that separates this section from the next, so comparisons see only the
    // section's own lines.
    while (!out.isEmpty() && out.back().isEmpty())
        out.removeLast();
    return out;
}

// Fixture for the legacy file, built on a mapping named at construction; LegacyFileV3 uses
// another.
class LegacyFile : public UiTest
{
protected:
    explicit LegacyFile(const char *pMapping = "rpm_Lumetra_v2_mapping") : UiTest(pMapping) {}

    // Writes the whole model to pName in the fixture's folder and returns the path; the comments
    // file is written beside it.
    QString Export(const QString &pName = QStringLiteral("site.LCF"))
    {
        // Passing the history lets the exporter work with the same undo stack the tests inspect.
        TVantorKitFile legacy(*data, *window, &history());
        legacy.SetIniFilename(folder.file(pName));
        EXPECT_TRUE(legacy.ExportVantorKitFile());
        return folder.file(pName);
    }

    // Imports the INI text, as if read from pName.
    void Import(const QByteArray &pIni, const QString &pName = QStringLiteral("in.LCF"))
    {
        // The bytes go to disk first, because the comments file is looked up beside the INI file's
        // name.
        WriteFile(folder.file(pName), pIni);
        TVantorKitFile legacy(*data, *window, &history());
        // The INI text is loaded before the file name is set, and the header is checked before
        // importing, as OpenInifile would.
        ASSERT_TRUE(legacy.Inifile().load(folder.file(pName)));
        legacy.SetIniFilename(folder.file(pName));
        ASSERT_TRUE(legacy.IsVantorKitFile());
        legacy.ImportVantorKitFile();
        // Kept so tests can compare the list of refused values with what the warning shows.
        replaced = legacy.ReplacedValues();
    }

    QStringList replaced;
};

class LegacyFileV3 : public LegacyFile
{
protected:
    // Only the mapping differs, and with it how pager levels are written and read.
    LegacyFileV3() : LegacyFile("rpm_Tarnlink_v3_mapping") {}
};

TEST_F(LegacyFile, ExportThenImportGivesTheSameModel)
{
    PopulateLegacy(site());
    const QStringList before = Snapshot(site());
    const QString file = Export();
    // Changing the model after the export makes the later equality prove the import restored the
    // values, not that they never changed.
    window->InitDeviceSummary();
    // Guards the proof: if InitDeviceSummary left the model as it was, the round trip would pass
    // trivially.
    ASSERT_NE(Snapshot(site()), before);

    // Imports straight from the exported file, skipping OpenInifile's questions and dialogs.
    TVantorKitFile legacy(*data, *window, &history());
    ASSERT_TRUE(legacy.Inifile().load(file));
    legacy.SetIniFilename(file);
    legacy.ImportVantorKitFile();
    EXPECT_EQ(Snapshot(site()), before);
    // PopulateLegacy keeps every value within range, so nothing may be refused; any refusal is
    // printed with the failure.
    EXPECT_TRUE(legacy.ReplacedValues().isEmpty()) << legacy.ReplacedValues().join(u'\n').toStdString();
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(LegacyFile, GoldenTextOfANewSetup)
{
    // A firmware version before 08A00 that follows a later one keeps zones 0 to 64.
    site().SetMainVersion(QStringLiteral("08A00"));
    site().SetMainVersion(QStringLiteral("07A00"));
    // Only a few values differ from the new setup, so the rest of the golden text shows the new
    // setup's defaults.
    site().Device()->Item(2)->SetDevType(7);
    site().Device()->Item(2)->SetZone(3);
    site().Device()->Item(2)->SetName(QStringLiteral(" x "));
    site().SetClientName(QStringLiteral("St Elsewhere"));
    site().ToneTypeList()->GetItem(2)->DayCode()->SetValue(QStringLiteral("2"));
    site().ToneTypeList()->GetItem(3)->NightCode()->SetValue(QStringLiteral("7"));
    site().Comments()->AssignFrom({QStringLiteral("note 1"), QStringLiteral("note 2")});
    const QString text = ReadAll(Export());

    // Each device writes its type-related value under D and its name under DS. Device 2's name is
    // quoted because of its leading and trailing spaces, and device 3's empty name is written with
    // nothing after "=".
    EXPECT_TRUE(text.startsWith(QStringLiteral("[Lumetra Header]\r\nFileType=Vantor Kit\r\nMain Version=07A00\r\n"
                                               "\r\n[Detector Names]\r\nD1=2\r\nDS1=1\r\nD2=0\r\nDS2=\" x \"\r\nD3=0\r\nDS3=\r\n")));
    // The pager section is the last one written.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n[Pager]\r\nRePageTime=0\r\n")));
    // Device 1 keeps the new setup's type 8, and device 2 has the 7 set above.
    EXPECT_EQ(Section(text, QStringLiteral("Detector Type")).mid(0, 3), (QStringList{"[Detector Type]", "D1=8", "D2=7"}));
    EXPECT_EQ(Section(text, QStringLiteral("Detector Zone")).mid(0, 3), (QStringList{"[Detector Zone]", "D1=0", "D2=3"}));
    EXPECT_EQ(Section(text, QStringLiteral("Detector Enabled")).mid(0, 4),
              (QStringList{"[Detector Enabled]", "D1=1", "D2=1", "D3=0"}));
    EXPECT_EQ(Section(text, QStringLiteral("Zone Config")).mid(0, 5),
              (QStringList{"[Zone Config]", "Zone1=Zone 1", "Z1A1=26", "Z1Z1=256", "Z1A2=26"}));
    EXPECT_EQ(Section(text, QStringLiteral("Group Config")).mid(0, 7),
              (QStringList{"[Group Config]", "G1P1=0", "G1N1=26", "G1D1=32", "G1P2=26", "G1N2=26", "G1D2=32"}));
    // The file numbers custom names from 1 while the model indexes them from 0, so C1 is the
    // model's item 0.
    EXPECT_EQ(Section(text, QStringLiteral("Custom Names")).mid(0, 3), (QStringList{"[Custom Names]", "C1=Custom 1", "C2=Custom 2"}));
    EXPECT_EQ(Section(text, QStringLiteral("AccessCodes")),
              (QStringList{"[AccessCodes]", "L2=3312", "L3=1231", "CallCode=DADU", "AttackCode=DADU"}));
    // The whole section is compared, pinning both the key order and the new setup's values, such
    // as "__/__/__" for unset dates.
    EXPECT_EQ(Section(text, QStringLiteral("Site Config")),
              (QStringList{"[Site Config]", "Client Name=St Elsewhere", "Client Address 1=", "Client Address 2=",
                           "Client Address 3=", "Client Address 4=", "Client Address 5=", "Client Telephone=",
                           "Alarm Position=", "Installer Name=", "Installer Address 1=", "Installer Address 2=",
                           "Installer Address 3=", "Installer Address 4=", "Installer Address 5=", "Engineer Name=",
                           "Service Number=", "Install Date=__/__/__", "Commission Date=__/__/__",
                           "Day Mode Time=07:30", "Night Mode Time=19:00", "Night Mode AE=0", "HTM2015 Mode=0",
                           "Surveyor Mode=0", "Printer Enabled=0", "Emergency Sent Globally=0",
                           "Attack Sent Globally=1", "Accept Timeout=1", "Divert Timeout=1", "LoggerSetting=0",
                           "Pager Level=0"}));
    // Cap code keys join the area and the tone type: Area11 is area 1 with tone 1, and Area261 is
    // area 26 with tone 1.
    EXPECT_EQ(Section(text, QStringLiteral("DayCapCodes")).mid(0, 3), (QStringList{"[DayCapCodes]", "Area11=0020000", "Area12=0020000"}));
    EXPECT_EQ(Section(text, QStringLiteral("DayToneTypes")),
              (QStringList{"[DayToneTypes]", "CallType1=A", "CallType2=B", "CallType3=A", "CallType4=B", "CallType5=C",
                           "CallType6=D"}));
    // Index 0 is the header, so index 3 is the third tone type's night code.
    EXPECT_EQ(Section(text, QStringLiteral("NightToneTypes")).mid(3, 1), QStringList{"CallType3=D"});
    // Every zone the list holds.
    EXPECT_EQ(site().Max_Zone(), 64);
    // Checks both the middle and the last zone, and that no zone beyond 64 is written.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nZone32=Zone 32\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nZone64=Zone 64\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Zone65")));
    // The comments file shares the base name with an RTF extension and ends every line with CR LF.
    EXPECT_EQ(ReadAll(folder.file(QStringLiteral("site.RTF"))), QStringLiteral("note 1\r\nnote 2\r\n"));
}

TEST_F(LegacyFile, TheHeaderDecidesWhetherAFileIsImported)
{
    // Each case is an INI text and whether the header check accepts it.
    struct Case
    {
        const char *text;
        bool accepted;
    } cases[] = {
        {"[Lumetra Header]\nFileType=Vantor Kit", true},
        {"[LUMETRA header]\r\n  filetype =  Vantor Kit  ", true},
        {"[Lumetra Header]\nFileType=\"Vantor Kit\"", true},
        {"[Lumetra Header]\nFileType=vantor kit", false},
        {"[Lumetra Header]\nFileType=Vantor Kit2", false},
        {"[Other]\nFileType=Vantor Kit", false},
        {"", false},
    };
    // A fresh reader per case, so one case's lines never leak into the next.
    for (const Case &c : cases) {
        TVantorKitFile legacy(*data, *window);
        // Splitting on LF alone leaves a CR at the end of the lines in the second case, and the
        // check must still accept it.
        legacy.Inifile().setLines(QString::fromLatin1(c.text).split(u'\n'));
        // The accepted cases show that section and key names ignore case, spaces around the value
        // are trimmed, and quotes are removed; the value itself must match exactly, including its
        // case.
        EXPECT_EQ(legacy.IsVantorKitFile(), c.accepted) << c.text;
    }
}

TEST_F(LegacyFile, ARefusedFileChangesNothing)
{
    site().SetClientName(QStringLiteral("kept"));
    const QStringList before = Snapshot(site());
    // The header is present, but its file type is not the one accepted, so the import must refuse
    // the file.
    WriteFile(folder.file(QStringLiteral("other.LCF")), "[Lumetra Header]\r\nFileType=Other\r\n[Site Config]\r\nClient Name=x\r\n");
    TVantorKitFile legacy(*data, *window, &history());

    messages.answer(MessageButton::No); // the site file is dirty: not saved
    // Queued answers are taken in the order the code asks: first the save question, then the file
    // dialog.
    dialogs.choose(folder.file(QStringLiteral("other.LCF")));
    // The refusal message is expected after the save question.
    messages.expect(TVantorKitFile::NotVantorKitText);
    legacy.OpenInifile();
    EXPECT_EQ(Snapshot(site()), before);
    // The refusal neither saved nor reset the model, so it is still dirty.
    EXPECT_TRUE(site().IsDirty());

    // A path that does not exist: the save question is answered No and the error is answered Ok.
    dialogs.choose(folder.file(QStringLiteral("missing.LCF")));
    messages.answer(MessageButton::No);
    messages.answer(MessageButton::Ok);
    legacy.OpenInifile();
    // Four messages in all: a save question and the refusal for the first file, then a save
    // question and the open error for the missing one.
    ASSERT_EQ(messages.shown.size(), 4);
    EXPECT_TRUE(messages.shown[3].text.startsWith(QStringLiteral("Cannot open file \"") + folder.file(QStringLiteral("missing.LCF"))));
    EXPECT_EQ(messages.shown[3].kind, platform::MessageKind::Error);
    EXPECT_EQ(Snapshot(site()), before);
    // Each OpenInifile call is wrapped in BeginImport and EndImport, even when the file is refused
    // or cannot be opened.
    EXPECT_EQ(window->calls, (QStringList{"BeginImport", "EndImport", "BeginImport", "EndImport"}));
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].defaultExt, "LCF");
    EXPECT_EQ(dialogs.shown[0].filter, "Lumetra Configuration  File|*.LCF|All Files|*.*");
}

// Saving gives the model a site file name; an import must drop that name and leave the file on
// disk untouched.
TEST_F(LegacyFile, ImportOffersToSaveAndForgetsTheSiteFilesName)
{
    const QString siteName = folder.file(QStringLiteral("before.NLF"));
    dialogs.choose(siteName);
    ASSERT_TRUE(site().SaveAs(siteName, false));
    ASSERT_EQ(site().FileName(), siteName);
    // Clears the dialog that SaveAs showed, so only the import's dialogs are counted.
    dialogs.shown.clear();
    site().SetClientName(QStringLiteral("unsaved"));
    TVantorKitFile legacy(*data, *window, &history());

    // Cancel at the save question ends the import before any file dialog appears.
    messages.answer(MessageButton::Cancel);
    legacy.OpenInifile();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(site().ClientName(), "unsaved");

    WriteFile(folder.file(QStringLiteral("in.LCF")), "[Lumetra Header]\r\nFileType=Vantor Kit\r\n[Site Config]\r\nClient Name=imported\r\n");
    // No means "don't save, go on", so the file dialog follows and the import runs.
    messages.answer(MessageButton::No);
    dialogs.choose(folder.file(QStringLiteral("in.LCF")));
    legacy.OpenInifile();
    EXPECT_EQ(site().ClientName(), "imported");
    // The site file's name is forgotten, so a later plain save cannot overwrite before.NLF with
    // the imported data.
    EXPECT_TRUE(site().FileName().isEmpty());
    EXPECT_TRUE(site().IsDirty());
    EXPECT_EQ(legacy.IniFilename(), folder.file(QStringLiteral("in.LCF")));
    // The order of window calls: the firmware version is shown around the device summary, and
    // pages are refreshed before EndImport.
    EXPECT_EQ(window->calls, (QStringList{"BeginImport", "ShowFirmwareVersion Not Available", "InitDeviceSummary",
                                          "ShowFirmwareVersion Not Available", "RefreshImportedPages", "EndImport"}));
    // The file that was open still holds what it held.
    EXPECT_FALSE(ReadAll(siteName).contains(QStringLiteral("imported")));
}

TEST_F(LegacyFile, AnImportIsOneUndoStep)
{
    // Three changes in different sections, all made by one import.
    Import("[Lumetra Header]\r\nFileType=Vantor Kit\r\n[Site Config]\r\nClient Name=imported\r\n"
           "[Detector Type]\r\nD5=1\r\n[Zone Config]\r\nZone3=Kitchen\r\n");
    EXPECT_TRUE(site().IsDirty());
    EXPECT_EQ(site().Device()->Item(5)->DevType(), 1);
    ASSERT_TRUE(history().CanUndo());
    // A single undo reverts all three changes and leaves nothing more to undo.
    history().Undo();
    EXPECT_FALSE(history().CanUndo());
    EXPECT_EQ(site().ClientName(), "");
    EXPECT_EQ(site().Device()->Item(5)->DevType(), 0);
    EXPECT_EQ(site().ZoneList()->Zone()->Item(3)->Name(), "Zone 3");
}

TEST_F(LegacyFile, MissingKeysGiveTheTablesDefaults)
{
    // A file with only the header, so every value comes from a default.
    Import("[Lumetra Header]\r\nFileType=Vantor Kit\r\n");
    for (int g = 1; g <= site().Max_Group(); ++g) {
        for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
            // Group equations are filled with the "no term" values, not left at what the model
            // held before.
            ASSERT_EQ(site().GroupList()->Group(g)->PrimaryArea()->Item(i), NoAreaTerm);
            ASSERT_EQ(site().GroupList()->Group(g)->NightArea()->Item(i), NoAreaTerm);
            ASSERT_EQ(site().GroupList()->Group(g)->Divert()->Item(i), NoDivertTerm);
        }
    }
    EXPECT_EQ(site().MainVersion(), "Not Available");
    EXPECT_EQ(site().ZoneList()->Zone()->Item(7)->Name(), "Zone 7");
    // Custom name defaults are numbered from 1: item 44 is named "Custom 45".
    EXPECT_EQ(site().RVXCustNames()->Item(44)->Name(), "Custom 45");
    EXPECT_EQ(site().LoggerSetting(), 1);
    EXPECT_EQ(site().PagerLevel(), 6); // file level 0 through the older mapping
    EXPECT_FALSE(site().AttackState());
    EXPECT_EQ(site().PagingMode(), pmRadioPager);
    // The new setup's values where the model checks them.
    EXPECT_EQ(site().Device()->Item(1)->DevType(), 8);
    EXPECT_TRUE(site().Device()->Item(1)->DeviceEnabled());
    EXPECT_EQ(site().AL2Code(), "3312");
    EXPECT_EQ(site().CallCode(), "DADU");
    EXPECT_EQ(site().DayModeTime(), "07:30");
    EXPECT_TRUE(replaced.isEmpty());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(LegacyFile, OutOfRangeDeviceZonesBecomeZero)
{
    // Zone values above the limit, negative or non-numeric are set to zero. Which limit applies
    // depends on the device type written in the same file.
    Import("[Lumetra Header]\r\nFileType=Vantor Kit\r\n"
           "[Detector Type]\r\nD1=4\r\nD2=4\r\nD3=4\r\nD4=1\r\nD5=1\r\nD6=7\r\nD7=7\r\nD8=2\r\nD9=2\r\n"
           "[Detector Zone]\r\nD1=32\r\nD2=33\r\nD3=-1\r\nD4=26\r\nD5=27\r\nD6=64\r\nD7=65\r\nD8=26\r\nD9=x\r\n");
    // With type 4, 32 stays and 33 becomes 0; with type 1, 26 stays and 27 goes; with type 7, 64
    // stays and 65 goes; -1 and "x" always become 0.
    const int expected[] = {32, 0, 0, 26, 0, 64, 0, 26, 0};
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(site().Device()->Item(d)->Zone(), expected[d - 1]) << "device " << d;
}

TEST_F(LegacyFile, ValuesThatBreakARecordKeepTheNewSetupsAndAreListed)
{
    // Devices 4 and 5 carry valid types and the attack code is complete, so those entries must not
    // be listed.
    Import("[Lumetra Header]\r\nFileType=Vantor Kit\r\n"
           "[Detector Type]\r\nD2=12\r\nD3=x\r\nD4=4\r\nD5=7\r\n"
           "[Detector Enabled]\r\nD5=0\r\nD6=65536\r\n"
           "[AccessCodes]\r\nL2=1234\r\nL3=123\r\nCallCode=dadu\r\nAttackCode=UUDD\r\n"
           "[Site Config]\r\nDay Mode Time=24:00\r\nNight Mode Time=7:30\r\nPager Level=9\r\n"
           "[DayCapCodes]\r\nArea11=12345\r\nArea12=1234567\r\n[NightCapCodes]\r\nArea261=00a0000\r\n");
    // Each listed entry gives its position in the file, its section and its key=value. They appear
    // in file order, and only refused values are listed.
    EXPECT_EQ(replaced, (QStringList{"line 4: [Detector Type] D2=12", "line 5: [Detector Type] D3=x",
                                     "line 12: [AccessCodes] L2=1234", "line 13: [AccessCodes] L3=123",
                                     "line 14: [AccessCodes] CallCode=dadu",
                                     "line 17: [Site Config] Day Mode Time=24:00",
                                     "line 18: [Site Config] Night Mode Time=7:30",
                                     "line 19: [Site Config] Pager Level=9", "line 21: [DayCapCodes] Area11=12345",
                                     "line 24: [NightCapCodes] Area261=00a0000"}));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, platform::MessageKind::Warning);
    // One warning holds the fixed text followed by one entry per line.
    EXPECT_EQ(messages.shown[0].text, TVantorKitFile::ReplacedValuesText + u'\n' + replaced.join(u'\n'));
    EXPECT_EQ(site().Device()->Item(2)->DevType(), 0);
    // Device 4 is fitted and has no enabled key, so it counts as enabled.
    EXPECT_TRUE(site().Device()->Item(4)->DeviceEnabled()); // fitted, no "Detector Enabled" key
    EXPECT_FALSE(site().Device()->Item(5)->DeviceEnabled());
    EXPECT_FALSE(site().Device()->Item(6)->DeviceEnabled()); // 65536 is 0 as a 16-bit code
    // Each refused value takes the new setup's value: "3312", "1231", "DADU", "07:30", "19:00",
    // level 6 and "0020000".
    EXPECT_EQ(site().AL2Code(), "3312");
    EXPECT_EQ(site().AL3Code(), "1231");
    EXPECT_EQ(site().CallCode(), "DADU");
    EXPECT_EQ(site().AttackCode(), "UUDD");
    EXPECT_EQ(site().DayModeTime(), "07:30");
    EXPECT_EQ(site().NightModeTime(), "19:00");
    EXPECT_EQ(site().PagerLevel(), 6);
    EXPECT_EQ(site().CapCodes()->GetItem(1)->GetCapCode(1)->DayPagerString(), "0020000");
    // A complete seven-digit cap code is taken, while a five-digit one is refused.
    EXPECT_EQ(site().CapCodes()->GetItem(1)->GetCapCode(2)->DayPagerString(), "1234567");
    EXPECT_EQ(site().CapCodes()->GetItem(26)->GetCapCode(1)->NightPagerString(), "0020000");
}

TEST_F(LegacyFile, LongValuesAreQuotedShortAndLongTextsHeldToWhatTheSheetsAndRecordsKeep)
{
    // A free-text limit taken from the file property's maximum line length. Zone names and comment
    // lines are held to it.
    constexpr qsizetype FreeText = tPexFileProperty::MaxLineLength - 1024;
    // One comment line a single character over the free-text limit.
    WriteFile(folder.file(QStringLiteral("in.RTF")), "first\r\n" + QByteArray(FreeText + 1, 'n') + "\r\n");
    // Values of millions of characters check that refusing and cutting both stay bounded.
    Import("[Lumetra Header]\r\nFileType=Vantor Kit\r\n"
           "[Detector Names]\r\nDS3=" + QByteArray(3000000, 's') + "\r\n"
           "[Detector Type]\r\nD1=" + QByteArray(1000000, '1') + "\r\n"
           "[Zone Config]\r\nZone1=" + QByteArray(FreeText + 1, 'z') + "\r\n"
           "[Custom Names]\r\nC1=Laundry and Linen Store\r\n"
           "[Site Config]\r\nClient Name=" + QByteArray(3000000, 'c') + "\r\n"
           "Client Address 5=AB1 2CD 3EF\r\nDay Mode Time=" + QByteArray(1000000, '7') + "\r\n"
           "[DayToneTypes]\r\nCallType2=BC\r\n");
    // A refused value is quoted as far as a message quotes any text.
    const QStringList quoted{"line 6: [Detector Type] D1=" + QString(MessageQuoteLength, u'1') + "...",
                             "line 14: [Site Config] Day Mode Time=" + QString(MessageQuoteLength, u'7') + "..."};
    EXPECT_EQ(replaced, quoted);
    // Cut values are named by key and limit only. A comments line is named by the native form of
    // the comments file's path.
    const QStringList cut{"line 4: [Detector Names] DS3: longer than 4 characters",
                          QStringLiteral("line 8: [Zone Config] Zone1: longer than %1 characters").arg(FreeText),
                          "line 10: [Custom Names] C1: longer than 13 characters",
                          "line 12: [Site Config] Client Name: longer than 25 characters",
                          "line 13: [Site Config] Client Address 5: longer than 10 characters",
                          QStringLiteral("line 2: %1: longer than %2 characters")
                              .arg(QDir::toNativeSeparators(folder.file(QStringLiteral("in.RTF"))))
                              .arg(FreeText),
                          "line 16: [DayToneTypes] CallType2: longer than 1 character"};
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, platform::MessageKind::Warning);
    // One warning, with the refused values first, then a blank line, then the cut texts.
    EXPECT_EQ(messages.shown[0].text, TVantorKitFile::ReplacedValuesText + u'\n' + quoted.join(u'\n') + "\n\n"
                                          + TVantorKitFile::CutTextsText + u'\n' + cut.join(u'\n'));
    EXPECT_EQ(site().Device()->Item(3)->Name(), "ssss");
    EXPECT_EQ(site().ZoneList()->Zone()->Item(1)->Name(), QString(FreeText, u'z'));
    // Thirteen characters are kept: "Laundry and L".
    EXPECT_EQ(site().RVXCustNames()->Item(0)->Name(), "Laundry and L");
    EXPECT_EQ(site().ClientName(), QString(25, u'c'));
    EXPECT_EQ(site().ClientAddress5(), "AB1 2CD 3E");
    EXPECT_EQ(site().ToneTypeList()->GetItem(2)->DayCode()->Value(), "B");
    EXPECT_EQ(site().Comments()->Lines(), (QStringList{"first", QString(FreeText, u'n')}));

    // What the import took, a site file keeps whole.
    const QString saved = folder.file(QStringLiteral("imported.NLF"));
    dialogs.choose(saved);
    ASSERT_TRUE(site().SaveAs(saved, false));
    const QStringList before = Snapshot(site());
    ASSERT_TRUE(site().Load(saved));
    EXPECT_TRUE(site().LastReadWhole());
    EXPECT_EQ(site().ErrorList()->Count(), 0);
    EXPECT_EQ(Snapshot(site()), before);
}

TEST_F(LegacyFile, ACutDropsACharacterOfTwoUnitsWhole)
{
    // Each value one unit longer than its field, its last character outside the Basic
    // Multilingual Plane: the cut leaves no half of it behind.
    const QByteArray smile = "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 units
    const QString keep = QStringLiteral("\U0001F600");
    Import("\xEF\xBB\xBF[Lumetra Header]\r\nFileType=Vantor Kit\r\n"
           "[Detector Names]\r\nDS1=abc" + smile + "\r\nDS2=ab" + smile + "\r\n"
           "[Custom Names]\r\nC1=" + QByteArray(12, 'n') + smile + "\r\n"
           "[Site Config]\r\nClient Name=" + QByteArray(24, 'c') + smile + "\r\n"
           "Client Telephone=" + QByteArray(15, '0') + smile + "\r\n"
           "[DayToneTypes]\r\nCallType1=" + smile + "\r\n");
    EXPECT_EQ(site().Device()->Item(1)->Name(), "abc");
    EXPECT_EQ(site().Device()->Item(2)->Name(), "ab" + keep); // fits: kept whole
    // Twelve plus two units exceeds thirteen, so the whole character goes and twelve letters
    // remain; the client name and telephone work the same way against 25 and 16.
    EXPECT_EQ(site().RVXCustNames()->Item(0)->Name(), QString(12, u'n'));
    EXPECT_EQ(site().ClientName(), QString(24, u'c'));
    EXPECT_EQ(site().ClientTel(), QString(15, u'0'));
    // The character alone is two units against a limit of one, so nothing is left.
    EXPECT_EQ(site().ToneTypeList()->GetItem(1)->DayCode()->Value(), "");
    ASSERT_EQ(messages.shown.size(), 1);
    // Only DS2 keeps a character above code 255, so it alone gets the warning that a save writes
    // "?".
    EXPECT_EQ(messages.shown[0].text,
              TVantorKitFile::CutTextsText + "\nline 4: [Detector Names] DS1: longer than 4 characters"
                  "\nline 7: [Custom Names] C1: longer than 13 characters"
                  "\nline 9: [Site Config] Client Name: longer than 25 characters"
                  "\nline 10: [Site Config] Client Telephone: longer than 16 characters"
                  "\nline 12: [DayToneTypes] CallType1: longer than 1 character\n\n"
                  "line 5: Warning - unreadable bytes and characters above code 255 are saved as \"?\": "
                  "\"DS2=ab" + keep + "\"");
}

TEST_F(LegacyFile, TextASaveCannotKeepIsNamedOnItsFirstLineOfEachFile)
{
    // Behind a UTF-8 mark: values the import takes that a site file writes as "?" (the one read
    // first lies lower in the file), one in a section nothing reads, and one that a cut loses.
    WriteFile(folder.file(QStringLiteral("in.RTF")), "\xEF\xBB\xBF" "first\r\nsecond \xCE\xA9\r\n"
                                                   "third \xCE\xA9\r\n");
    // The value in the unread section gives no warning. C1's euro sign is lost by the cut, so it
    // gives no "?" warning either.
    Import("\xEF\xBB\xBF[Lumetra Header]\r\nFileType=Vantor Kit\r\n"
           "[Unknown]\r\nNote=\xE2\x82\xAC\r\n"
           "[Custom Names]\r\nC1=" + QByteArray(13, 'n') + "\xE2\x82\xAC\r\n"
           "[Site Config]\r\nInstaller Name=Caf\xC3\xA9 \xCE\xA9\r\n"
           "Client Name=Caf\xC3\xA9 \xE2\x82\xAC" "5 \xCE\xA9mega\r\n");
    // The import keeps the characters above 255 in the model; only a later save replaces them.
    EXPECT_EQ(site().ClientName(), QStringLiteral("Caf\u00E9 \u20AC5 \u03A9mega"));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, platform::MessageKind::Warning);
    // Only the first such line of each file is named: the installer name in the INI file and
    // "second" in the comments file, not the client name or "third".
    EXPECT_EQ(messages.shown[0].text,
              TVantorKitFile::CutTextsText + "\nline 6: [Custom Names] C1: longer than 13 characters\n\n"
                  "line 8: Warning - unreadable bytes and characters above code 255 are saved as \"?\": "
                  "\"Installer Name=Caf\u00E9 \u03A9\"\n"
                  "line 2: " + QDir::toNativeSeparators(folder.file(QStringLiteral("in.RTF")))
                  + ": Warning - unreadable bytes and characters above code 255 are saved as \"?\": "
                    "\"second \u03A9\"");

    // Without a mark every byte is a character a site file keeps: nothing to say.
    QFile::remove(folder.file(QStringLiteral("in.RTF")));
    messages.shown.clear();
    // Without a mark every byte is taken as a Latin-1 character, so 0xE9 becomes é and 0x80
    // becomes U+0080, both within code 255.
    Import("[Lumetra Header]\r\nFileType=Vantor Kit\r\n[Site Config]\r\nClient Name=Caf\xE9 \x80\r\n");
    EXPECT_EQ(site().ClientName(), QStringLiteral("Caf\u00E9 \u0080"));
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(LegacyFile, PagerLevelsThroughTheOlderMapping)
{
    // Through the older mapping, levels 0 to 6 are written as the values in written and read back
    // as those in reread; for example, 2 is written as 2 and comes back as 3.
    const int written[] = {1, 1, 2, 2, 3, 4, 0};
    const int reread[] = {1, 1, 3, 3, 4, 5, 6};
    for (int level = 0; level <= 6; ++level) {
        site().SetPagerLevel(level);
        const QString file = Export();
        EXPECT_EQ(Section(ReadAll(file), QStringLiteral("Site Config")).last(), QStringLiteral("Pager Level=%1").arg(written[level]));
        // ReadAll decodes as Latin-1, so toLatin1 gives back the exported bytes unchanged.
        Import(ReadAll(file).toLatin1());
        EXPECT_EQ(site().PagerLevel(), reread[level]) << "level " << level;
    }
    // Only one of the seven exports shows this message.
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, TVantorKitFile::PagerLevelNotExportedText);
}

TEST_F(LegacyFileV3, PagerLevelsUnchangedThroughTheNewerMapping)
{
    for (int level = 0; level <= 6; ++level) {
        site().SetPagerLevel(level);
        const QString file = Export();
        // The newer mapping writes each level as it is and reads it back unchanged, with no
        // message.
        EXPECT_EQ(Section(ReadAll(file), QStringLiteral("Site Config")).last(), QStringLiteral("Pager Level=%1").arg(level));
        Import(ReadAll(file).toLatin1());
        EXPECT_EQ(site().PagerLevel(), level);
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(LegacyFile, CommentsComeFromTheSiblingFileWhateverItsLetterCase)
{
    // Lower-case extensions on both files: the sibling is still found.
    WriteFile(folder.file(QStringLiteral("lower.rtf")), "line one\r\n\r\nline {three}\r\n");
    Import("[Lumetra Header]\r\nFileType=Vantor Kit\r\n", QStringLiteral("lower.lcf"));
    EXPECT_EQ(site().Comments()->Lines(), (QStringList{"line one", "", "line {three}"}));
    // With no sibling file, the comments become empty instead of keeping the previous import's
    // lines.
    Import("[Lumetra Header]\r\nFileType=Vantor Kit\r\n", QStringLiteral("none.LCF"));
    EXPECT_TRUE(site().Comments()->Lines().isEmpty());
    // Only the file name's extension is replaced, not the dot in the folder name; a name without
    // one gets ".RTF" appended.
    EXPECT_EQ(TVantorKitFile::CommentsFileName(QStringLiteral("/a.b/site.VKP")), "/a.b/site.RTF");
    EXPECT_EQ(TVantorKitFile::CommentsFileName(QStringLiteral("/a.b/site")), "/a.b/site.RTF");
}

TEST_F(LegacyFile, ExportWritesAFreshFileOrNothing)
{
    const QString file = folder.file(QStringLiteral("old.LCF"));
    // An existing file with another section and a stale key.
    WriteFile(file, "[Lumetra Header]\r\nFileType=Vantor Kit\r\n[Other Site]\r\nSecret=1\r\n[Site Config]\r\nStale=1\r\n");
    TVantorKitFile legacy(*data, *window);
    legacy.SetIniFilename(file);
    // The export rewrites the file in full, so sections and keys it does not write are gone.
    ASSERT_TRUE(legacy.ExportVantorKitFile());
    const QString text = ReadAll(file);
    EXPECT_FALSE(text.contains(QStringLiteral("Other Site")));
    EXPECT_FALSE(text.contains(QStringLiteral("Stale")));

    // A folder in place of the file: reported, and the comments file is not touched either.
    const QString blocked = folder.file(QStringLiteral("blocked.LCF"));
    // A folder at the file's path makes the file impossible to create.
    ASSERT_TRUE(QDir().mkpath(blocked));
    legacy.SetIniFilename(blocked);
    messages.shown.clear();
    EXPECT_FALSE(legacy.ExportVantorKitFile());
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown[0].text.startsWith(QStringLiteral("Cannot create file \"") + blocked));
    // The failure stops the export before the comments file is written.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("blocked.RTF"))));
}

TEST_F(LegacyFile, ExportAsksForCompleteCodesAndANewFilesCreation)
{
    TVantorKitFile legacy(*data, *window);
    // With codesOK false, SaveInifileAs returns false before showing any dialog.
    window->codesOK = false;
    EXPECT_FALSE(legacy.SaveInifileAs());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    window->codesOK = true;
    const QString file = folder.file(QStringLiteral("new.VKP"));
    dialogs.choose(file);
    // Answering No to the creation question leaves no file and makes the save fail.
    messages.expect(file + QStringLiteral("\nThis file does not exist.\nDo you want to create it?"), MessageButton::No);
    EXPECT_FALSE(legacy.SaveInifileAs());
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, platform::FileDialogKind::Save);
    EXPECT_EQ(dialogs.shown[0].defaultExt, "VKP");
    EXPECT_EQ(dialogs.shown[0].filter, "Lumetra Configuration  File|*.LCF");
    // The save dialog itself asks before overwriting, which is why a later save of an existing
    // file asks nothing more.
    EXPECT_TRUE(dialogs.shown[0].overwritePrompt);

    dialogs.choose(file);
    messages.answer(MessageButton::Yes);
    EXPECT_TRUE(legacy.SaveInifileAs());
    EXPECT_EQ(legacy.IniFilename(), file);
    // A successful save also writes the comments file beside the chosen name.
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("new.RTF"))));
    // An existing file is overwritten without a second question (the dialog asked).
    dialogs.choose(file);
    // No answer is queued, so a question here would not be answered by the test.
    EXPECT_TRUE(legacy.SaveInifileAs());
}

} // namespace
