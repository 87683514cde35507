/*
 * Moves a site configuration between the site model and an INI-style file with a companion
 * comments file. On import, OpenInifile settles unsaved work, loads the chosen file into fInifile
 * and checks its header. ImportVantorKitFile then reads devices, zones and groups, site settings,
 * comments and paging into the model as one undo step. While reading, values that fail validation
 * are listed in fReplaced and the model's value stays, over-long texts are cut and listed in fCut,
 * and text above one byte goes to fUnkept; the three lists end in one warning. Export writes a
 * fresh IniFile, with the device writer reaching it through fExporting, and then writes the
 * comments beside it. Pager levels are converted in both directions according to the configured
 * mapping.
 */
#include "ui/legacysitefile.h"
#include "framework/undoredo.h"

#include "framework/fileproperty.h"
#include "framework/memoproperty.h"
#include "framework/savedialog.h"
#include "framework/textrules.h"
#include "model/capcodes.h"
#include "model/cfgfile.h"
#include "model/datamodule.h"
#include "model/devicerecords.h"
#include "model/loopobjects.h"
#include "model/placenamespage.h"
#include "model/allcfgdata.h"
#include "model/sitefile.h"
#include "model/tonetypes.h"
#include "platform/dialogservice.h"
#include "platform/messageservice.h"
#include "platform/richtext.h"
#include "platform/textfile.h"
#include "ui/textlengths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Import and export share these section names, so a change to one string changes both the reading
// and the writing side.
const QString kHeader = QStringLiteral("Lumetra Header");
const QString kNames = QStringLiteral("Detector Names");
const QString kTypes = QStringLiteral("Detector Type");
const QString kZones = QStringLiteral("Detector Zone");
const QString kEnabled = QStringLiteral("Detector Enabled");
const QString kZoneConfig = QStringLiteral("Zone Config");
const QString kGroupConfig = QStringLiteral("Group Config");
const QString kCustomNames = QStringLiteral("Custom Names");
const QString kAccessCodes = QStringLiteral("AccessCodes");
const QString kSiteConfig = QStringLiteral("Site Config");
const QString kDayCapCodes = QStringLiteral("DayCapCodes");
const QString kNightCapCodes = QStringLiteral("NightCapCodes");
const QString kDayTones = QStringLiteral("DayToneTypes");
const QString kNightTones = QStringLiteral("NightToneTypes");
const QString kPager = QStringLiteral("Pager");
// The header's FileType must equal this for IsVantorKitFile to accept a file, and export writes
// the same value.
const QString kFileType = QStringLiteral("Vantor Kit");
// Uses description|pattern pairs; OpenInifile appends an all-files pair to this filter, while save
// uses it alone.
const QString kFilter = QStringLiteral("Lumetra Configuration  File|*.LCF");

// The model's device types are 0 to 9; a listed replacement keeps the listing short.
constexpr int kHighestDeviceType = 9;
// PagerLevelFromFile results outside 0 to this value are rejected during import.
constexpr int kHighestPagerLevel = 6;
// Each problem list shows at most this many entries, followed by a count of the rest.
constexpr int kListedReplacements = 20;
// A tone code is one character (the editors and the records never make it longer).
constexpr int kToneCodeLength = 1;
// No sheet or record bounds a zone's name, a line of the comments or the version text (the
// panel's, or "Not Available" in the program's language): they are held to what a site file
// reads back whole, less a kilobyte for the line's indentation and name.
constexpr qsizetype kFreeTextLength = tPexFileProperty::MaxLineLength - 1024;

QString Num(int pValue)
{
    return QString::number(pValue);
}

// The value must be exactly four characters, each taken from pKeys. For example, "1231" passes as
// an access code, while "1240" fails on the 4 and "123" fails on its length.
bool IsCodeOf(const QString &pValue, QStringView pKeys)
{
    if (pValue.size() != 4)
        return false;
    for (const QChar c : pValue) {
        if (!pKeys.contains(c))
            return false;
    }
    return true;
}

bool IsAccessCode(const QString &pValue)
{
    return IsCodeOf(pValue, u"123");
}

bool IsResetCode(const QString &pValue)
{
    return IsCodeOf(pValue, u"UDA");
}

// Accepts only "HH:MM" with both digits present in each field, the hour 00 to 23 and the minute 00
// to 59. "7:30" fails on its length and "24:00" fails on the hour.
bool IsTime(const QString &pValue)
{
    if (pValue.size() != 5 || pValue[2] != u':')
        return false;
    for (const int i : {0, 1, 3, 4}) {
        if (pValue[i] < u'0' || pValue[i] > u'9')
            return false;
    }
    return pValue.left(2).toInt() <= 23 && pValue.mid(3).toInt() <= 59;
}

// Accepts exactly PagerStringLength characters, all ASCII digits; an empty string fails unless
// that length is zero.
bool IsPagerString(const QString &pValue)
{
    if (pValue.size() != PagerStringLength)
        return false;
    for (const QChar c : pValue) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// A sibling file whose name differs only in letter case is the one meant: the older tool ran
// where names ignore case.
QString ExistingSibling(const QString &pFileName)
{
    const QFileInfo info(pFileName);
    // An exact match is returned without scanning the directory.
    if (info.exists())
        return pFileName;
    const QStringList entries = info.dir().entryList(QDir::Files);
    // The first case-insensitive match in entryList order wins. An empty result means nothing
    // matched or the directory could not be listed.
    for (const QString &entry : entries) {
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return info.dir().filePath(entry);
    }
    return QString();
}

} // namespace

const QString TVantorKitFile::NotVantorKitText =
    QStringLiteral("The selected file is not a valid Tarnlnik Programming Tools file");
const QString TVantorKitFile::ReplacedValuesText =
    QStringLiteral("These values of the imported file could not be used; the values of a new setup were kept:");
const QString TVantorKitFile::CutTextsText =
    QStringLiteral("These texts of the imported file were longer than the program keeps; they were cut:");
const QString TVantorKitFile::PagerLevelNotExportedText =
    QStringLiteral("The pager level \"Reset & Higher\" has no value in a Lumetra Configuration File; "
                   "\"Call & Higher\" was written instead.");

TVantorKitFile::TVantorKitFile(TData &pData, tLegacyFileWindow &pWindow, tUndoRedo *pUndo)
    : fData(pData), fWindow(pWindow), fUndo(pUndo)
{
}

TLumetraSiteFileNew &TVantorKitFile::Site() const
{
    return *fData.SiteFile();
}

// Replaces the last suffix with ".RTF". For example, "SITE.LCF" gives "SITE.RTF" and "a.b.lcf"
// gives "a.b.RTF"; a name without a dot gets ".RTF" appended.
QString TVantorKitFile::CommentsFileName(const QString &pIniFileName)
{
    const QFileInfo info(pIniFileName);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() ? pIniFileName : pIniFileName.left(pIniFileName.size() - suffix.size() - 1);
    return base + QStringLiteral(".RTF");
}

// --- the commands --------------------------------------------------------------------------

void TVantorKitFile::OpenInifile()
{
    // The import replaces the whole configuration: unsaved changes are settled first, as an
    // open does, and Cancel keeps everything.
    if (!Site().SaveIfDirty(Site().ShortFormat()))
        return;
    platform::FileDialogRequest request;
    request.defaultExt = QStringLiteral("LCF");
    request.filter = kFilter + QStringLiteral("|All Files|*.*");
    const platform::FileDialogResult chosen = platform::dialogs().openFile(request);
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return;

    // The tEnd destructor pairs BeginImport with EndImport on every exit from here, including a
    // load failure and a file that is not the expected kind.
    fWindow.BeginImport();
    struct tEnd
    {
        tLegacyFileWindow &w;
        ~tEnd() { w.EndImport(); }
    } end{fWindow};
    // Set before loading, because ImportComments derives the comments file's name from it.
    FIniFilename = chosen.fileName;
    QString error;
    if (!fInifile.load(FIniFilename, &error)) {
        platform::messages().error(QStringLiteral("Cannot open file \"%1\". %2").arg(FIniFilename, error));
        return;
    }
    if (IsVantorKitFile())
        ImportVantorKitFile();
    else
        platform::messages().error(NotVantorKitText);
    // Drops the loaded lines once the import is done. ImportVantorKitFile reads fInifile.lines()
    // for its warning, so that has to happen before this.
    fInifile.setLines({});
}

bool TVantorKitFile::SaveInifileAs()
{
    // Export is refused outright when the access codes do not pass the window's check.
    if (!fWindow.CheckAccessCodes())
        return false;
    platform::FileDialogRequest request;
    request.defaultExt = QStringLiteral("VKP");
    request.filter = kFilter;
    const platform::FileDialogResult chosen = platform::dialogs().saveFile(request);
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return false;
    // Writing to a name that does not exist needs a Yes first; any other answer returns false and
    // writes nothing.
    if (!QFileInfo::exists(chosen.fileName)) {
        const QString question = QStringLiteral("%1\nThis file does not exist.\nDo you want to create it?")
                                     .arg(QDir::toNativeSeparators(chosen.fileName));
        if (platform::messages().question(question, platform::MessageButton::Yes | platform::MessageButton::No)
            != platform::MessageButton::Yes)
            return false;
    }
    FIniFilename = chosen.fileName;
    return ExportVantorKitFile();
}

bool TVantorKitFile::IsVantorKitFile() const
{
    return fInifile.readString(kHeader, QStringLiteral("FileType"), QString()) == kFileType;
}

// --- import --------------------------------------------------------------------------------

void TVantorKitFile::Replaced(const QString &pSection, const QString &pKey, const QString &pValue)
{
    fReplaced << QStringLiteral("line %1: [%2] %3=%4")
                     .arg(fInifile.lineNumber(pSection, pKey))
                     .arg(pSection, pKey, MessageQuote(pValue));
}

QString TVantorKitFile::ReadText(const QString &pSection, const QString &pKey, const QString &pDefault,
                                 qsizetype pLength)
{
    // A missing key returns pDefault unchecked, so defaults are neither cut nor recorded as
    // unkept.
    if (!fInifile.valueExists(pSection, pKey))
        return pDefault;
    QString value = fInifile.readString(pSection, pKey, pDefault);
    const qsizetype line = fInifile.lineNumber(pSection, pKey);
    if (value.size() > pLength) {
        // The unit word follows the limit, so a one-character limit reads "longer than 1
        // character".
        fCut << QStringLiteral("line %1: [%2] %3: longer than %4 %5")
                    .arg(line)
                    .arg(pSection, pKey)
                    .arg(pLength)
                    .arg(pLength == 1 ? QStringLiteral("character") : QStringLiteral("characters"));
        value = LeftWhole(value, pLength);
    }
    // What a cut took away is listed already; what is kept, a save may still write as "?".
    // The first such line in the file's order, as an open of a site file names it.
    if (platform::holdsAboveByte(value) && (fUnkeptLine == 0 || line < fUnkeptLine))
        fUnkeptLine = line;
    return value;
}

// Both lists in one box: what the import could not use and what it had to cut.
void TVantorKitFile::ShowImportProblems()
{
    // For example, 23 entries show the first 20 followed by "... and 3 more".
    const auto listed = [](const QString &pTitle, const QStringList &pEntries) {
        QStringList lines = pEntries.mid(0, kListedReplacements);
        if (pEntries.size() > kListedReplacements)
            lines << QStringLiteral("... and %1 more").arg(pEntries.size() - kListedReplacements);
        return pTitle + u'\n' + lines.join(u'\n');
    };
    QStringList parts;
    if (!fReplaced.isEmpty())
        parts << listed(ReplacedValuesText, fReplaced);
    if (!fCut.isEmpty())
        parts << listed(CutTextsText, fCut);
    // Unkept-text lines already carry their own wording, so they get no title.
    if (!fUnkept.isEmpty())
        parts << fUnkept.join(u'\n');
    // Nothing appears when all three lists are empty.
    if (!parts.isEmpty())
        platform::messages().warning(parts.join(QStringLiteral("\n\n")));
}

// Returns false in two cases: silently when the key is absent, and with a Replaced entry when the
// value fails pValid. Callers write pValue into the model only on true.
bool TVantorKitFile::ReadChecked(const QString &pSection, const QString &pKey, bool (*pValid)(const QString &),
                                 QString &pValue)
{
    if (!fInifile.valueExists(pSection, pKey))
        return false;
    pValue = fInifile.readString(pSection, pKey, QString());
    if (pValid(pValue))
        return true;
    Replaced(pSection, pKey, pValue);
    return false;
}

void TVantorKitFile::ImportVantorKitFile()
{
    // Clears the lists so a second import in the same session does not repeat the first import's
    // problems.
    fReplaced.clear();
    fCut.clear();
    fUnkept.clear();
    fUnkeptLine = 0;
    TLumetraSiteFileNew &site = Site();
    // The translated text, as a new setup writes it: the version range compares the text with
    // the translation, so an English default would read as a version in a translated program.
    const QString version = fWindow.VersionFromPanel()
                                ? site.MainVersion()
                                : ReadText(kHeader, QStringLiteral("Main Version"),
                                           fData.Translate(QStringLiteral("Not Available")), kFreeTextLength);
    site.SetMainVersion(version);
    fWindow.ShowFirmwareVersion();
    fWindow.InitDeviceSummary();
    // The setup is now the file's, not the site file's that was open: a later Save asks for a
    // name instead of writing the import over that file.
    site.ForgetFileName();
    // The save dialog may be absent; when present, it forgets its remembered name as well.
    if (TPexSaveDialog *dialog = fData.PexSaveDialogLumetra())
        dialog->SetFullFileName(QString());
    {
        // From the new setup on, one step in the history: Undo gives the new setup back.
        tUndoGroup group(fUndo);
        site.SetMainVersion(version);
        ImportVantorKitDevices();
        ImportZonesAndGroups();
        ImportSiteConfig();
        ImportComments();
        ImportPaging();
        // Paging mode is forced to radio pager once paging is read, the same mode that export uses
        // to display tone codes.
        site.SetPagingMode(pmRadioPager);
        site.AllCfgData()->KeepRules();
    }
    // Known only once every text is read; the file's line goes before its comments'.
    if (fUnkeptLine > 0)
        fUnkept.prepend(QStringLiteral("line %1: %2")
                            .arg(fUnkeptLine)
                            .arg(tPexFileProperty::UnkeptTextWarning(fInifile.lines().at(fUnkeptLine - 1))));
    fWindow.ShowFirmwareVersion();
    fWindow.RefreshImportedPages();
    ShowImportProblems();
}

void TVantorKitFile::ImportVantorKitDevices()
{
    TLumetraSiteFileNew &site = Site();
    TLDeviceTypeList *devices = site.Device();
    // Items missing from the device list are skipped and leave their keys unread.
    for (int d = 1; d <= site.Max_Device(); ++d) {
        TLDeviceType *device = devices->Item(d);
        if (!device)
            continue;
        const QString key = QStringLiteral("D") + Num(d);
        device->SetTextPtr(fInifile.readInteger(kNames, key, 0));
        device->SetName(ReadText(kNames, QStringLiteral("DS") + Num(d), QString(), tLPointData::NameLength));
        QString typeText;
        if (fInifile.valueExists(kTypes, key)) {
            typeText = fInifile.readString(kTypes, key, QString());
            // A type that is not a number, or lies outside 0 to 9, is listed and the device keeps
            // its current type. A missing key leaves the type alone without any entry.
            int type = -1;
            if (platform::IniFile::parseInteger(typeText, type) && type >= 0 && type <= kHighestDeviceType)
                device->SetDevType(type);
            else
                Replaced(kTypes, key, typeText);
        }
        int zone = fInifile.readInteger(kZones, key, 0);
        // The highest number itself stays, as the older tool let it.
        const int highest = devices->IsZone(d) ? site.Max_Zone() : devices->IsGroup(d) ? site.Max_Group() : site.Max_Area();
        if (zone < 0 || zone > highest)
            zone = 0;
        device->SetZone(zone);
        // Without the key the device keeps the flag its type gave it.
        if (fInifile.valueExists(kEnabled, key))
            device->SetDeviceEnabled((fInifile.readInteger(kEnabled, key, 0) & 0xFFFF) != 0);
    }
}

void TVantorKitFile::ImportZonesAndGroups()
{
    TLumetraSiteFileNew &site = Site();
    for (int n = 1; n <= site.Max_Zone(); ++n) {
        TLZone *zone = site.ZoneList()->Zone()->Item(n);
        if (!zone)
            continue;
        zone->SetName(
            ReadText(kZoneConfig, QStringLiteral("Zone") + Num(n), QStringLiteral("Zone ") + Num(n), kFreeTextLength));
        for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
            const QString stem = QStringLiteral("Z") + Num(n);
            // Keys such as "Z3A2" hold zone 3's second area term and "Z3Z2" its second device
            // term. A missing key gives the empty-term marker, and the numbers are stored without
            // range checks.
            zone->AreaEqn()->SetIntegerItem(i, fInifile.readInteger(kZoneConfig, stem + u'A' + Num(i), NoAreaTerm));
            zone->DeviceEqn()->SetIntegerItem(i, fInifile.readInteger(kZoneConfig, stem + u'Z' + Num(i), NoDeviceTerm));
        }
    }
    for (int g = 1; g <= site.Max_Group(); ++g) {
        TLGroup *group = site.GroupList()->Group(g);
        if (!group)
            continue;
        const QString stem = QStringLiteral("G") + Num(g);
        for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
            // Group keys follow the same pattern: "G4P1", "G4N1" and "G4D1" hold group 4's first
            // primary, night and divert terms.
            group->PrimaryArea()->SetIntegerItem(i, fInifile.readInteger(kGroupConfig, stem + u'P' + Num(i), NoAreaTerm));
            group->NightArea()->SetIntegerItem(i, fInifile.readInteger(kGroupConfig, stem + u'N' + Num(i), NoAreaTerm));
            group->Divert()->SetIntegerItem(i, fInifile.readInteger(kGroupConfig, stem + u'D' + Num(i), NoDivertTerm));
        }
    }
    // Keys run from C1 to C45 while the list items start at 0, hence k - 1.
    for (int k = 1; k <= 45; ++k) {
        if (TLCustomPlaceNames *name = site.RVXCustNames()->Item(k - 1)) {
            const QString def = site.Translate(QStringLiteral("Custom ")) + Num(k);
            name->SetName(ReadText(kCustomNames, QStringLiteral("C") + Num(k), def, tCustomPlaceNames::NameLength));
        }
    }
}

void TVantorKitFile::ImportSiteConfig()
{
    TLumetraSiteFileNew &site = Site();
    QString value;
    // Codes reach the model only when they are valid. An invalid code is listed and the current
    // code stays.
    if (ReadChecked(kAccessCodes, QStringLiteral("L2"), IsAccessCode, value))
        site.SetAL2Code(value);
    if (ReadChecked(kAccessCodes, QStringLiteral("L3"), IsAccessCode, value))
        site.SetAL3Code(value);
    if (ReadChecked(kAccessCodes, QStringLiteral("CallCode"), IsResetCode, value))
        site.SetCallCode(value);
    if (ReadChecked(kAccessCodes, QStringLiteral("AttackCode"), IsResetCode, value))
        site.SetAttackCode(value);

    // A missing key gives an empty text, and the limit defaults to SiteTextLength.
    const auto text = [this](const char *pKey, int pLength = SiteTextLength) {
        return ReadText(kSiteConfig, QString::fromLatin1(pKey), QString(), pLength);
    };
    const auto flag = [this](const char *pKey) {
        return fInifile.readBool(kSiteConfig, QString::fromLatin1(pKey), false);
    };
    const auto number = [this](const char *pKey, int pDefault) {
        return fInifile.readInteger(kSiteConfig, QString::fromLatin1(pKey), pDefault);
    };
    // Unlike the codes and times, these fields are always written: a key absent from the file
    // clears the field.
    site.SetClientName(text("Client Name"));
    site.SetClientAddress1(text("Client Address 1"));
    site.SetClientAddress2(text("Client Address 2"));
    site.SetClientAddress3(text("Client Address 3"));
    site.SetClientAddress4(text("Client Address 4"));
    site.SetClientAddress5(text("Client Address 5", PostcodeLength));
    site.SetClientTel(text("Client Telephone", TelephoneLength));
    site.SetPanelLocation(text("Alarm Position"));
    site.SetInstallerName(text("Installer Name"));
    site.SetInstallerAddress1(text("Installer Address 1"));
    site.SetInstallerAddress2(text("Installer Address 2"));
    site.SetInstallerAddress3(text("Installer Address 3"));
    site.SetInstallerAddress4(text("Installer Address 4"));
    site.SetInstallerAddress5(text("Installer Address 5", PostcodeLength));
    site.SetEngineer(text("Engineer Name"));
    site.SetEngineerNo(text("Service Number", TelephoneLength));
    site.SetInstallDate(text("Install Date", DateLength));
    site.SetCommissionDate(text("Commission Date", DateLength));
    if (ReadChecked(kSiteConfig, QStringLiteral("Day Mode Time"), IsTime, value))
        site.SetDayModeTime(value);
    if (ReadChecked(kSiteConfig, QStringLiteral("Night Mode Time"), IsTime, value))
        site.SetNightModeTime(value);
    // A missing flag reads as false and clears the setting.
    site.SetNightModeAutoenable(flag("Night Mode AE"));
    site.SetHTM2015Enable(flag("HTM2015 Mode"));
    site.SetSurveyorEnable(flag("Surveyor Mode"));
    site.SetEmergState(flag("Emergency Sent Globally"));
    site.SetAttackState(flag("Attack Sent Globally"));
    // Timeouts and the logger setting default to 1 and are stored without range checks.
    site.SetAccTimeout(number("Accept Timeout", 1));
    site.SetDivTimeout(number("Divert Timeout", 1));
    site.SetLoggerSetting(number("LoggerSetting", 1));
    // Under the older mapping, a file value of 0 becomes 6 and 2 becomes 3. A file value of 6 maps
    // to 7, which fails the range check and is listed using the raw text.
    const int level = PagerLevelFromFile(number("Pager Level", 0));
    if (level >= 0 && level <= kHighestPagerLevel)
        site.SetPagerLevel(level);
    else
        Replaced(kSiteConfig, QStringLiteral("Pager Level"),
                 fInifile.readString(kSiteConfig, QStringLiteral("Pager Level"), QString()));
}

void TVantorKitFile::ImportComments()
{
    QStringList lines;
    // When no companion file exists, the comments are assigned an empty list.
    const QString comments = ExistingSibling(CommentsFileName(FIniFilename));
    if (!comments.isEmpty()) {
        // Plain text in spite of the extension; a real RTF file gives its text.
        const platform::TextReadResult read = platform::readRichTextFile(comments);
        // A read failure is listed among the unused values, and the comments are then assigned an
        // empty list.
        if (read.ok)
            lines = read.lines;
        else
            fReplaced << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(comments), read.error);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].size() <= kFreeTextLength)
                continue;
            fCut << QStringLiteral("line %1: %2: longer than %3 characters")
                        .arg(i + 1)
                        .arg(QDir::toNativeSeparators(comments))
                        .arg(kFreeTextLength);
            lines[i] = LeftWhole(lines[i], kFreeTextLength);
        }
        // Only the first such line is reported, counted from 1.
        if (const qsizetype unkept = platform::firstLineAboveByte(lines); unkept >= 0) {
            fUnkept << QStringLiteral("line %1: %2: %3")
                           .arg(unkept + 1)
                           .arg(QDir::toNativeSeparators(comments),
                                tPexFileProperty::UnkeptTextWarning(lines.at(unkept)));
        }
    }
    Site().Comments()->AssignFrom(lines);
}

void TVantorKitFile::ImportPaging()
{
    TLumetraSiteFileNew &site = Site();
    QString value;
    // Keys join the area and tone numbers, so area 12 with tone 3 reads "Area123". Invalid pager
    // strings are listed, and the current string stays.
    for (int a = 1; a <= site.Max_Area(); ++a) {
        TLCapCodes *area = site.CapCodes()->GetItem(a);
        for (int t = 1; area && t <= ToneTypeCount; ++t) {
            TLCapcode *code = area->GetCapCode(t);
            if (!code)
                continue;
            const QString key = QStringLiteral("Area") + Num(a) + Num(t);
            if (ReadChecked(kDayCapCodes, key, IsPagerString, value))
                code->SetDayPagerString(value);
            if (ReadChecked(kNightCapCodes, key, IsPagerString, value))
                code->SetNightPagerString(value);
        }
    }
    for (int t = 1; t <= ToneTypeCount; ++t) {
        if (tLToneType *tone = site.ToneTypeList()->GetItem(t)) {
            const QString key = QStringLiteral("CallType") + Num(t);
            // A missing tone code defaults to "A", and a longer one is cut to a single character
            // and listed.
            tone->DayCode()->SetValue(ReadText(kDayTones, key, QStringLiteral("A"), kToneCodeLength));
            tone->NightCode()->SetValue(ReadText(kNightTones, key, QStringLiteral("A"), kToneCodeLength));
        }
    }
    site.SetRepageTime(fInifile.readInteger(kPager, QStringLiteral("RePageTime"), 0));
}

// --- pager levels --------------------------------------------------------------------------

int TVantorKitFile::PagerLevelFromFile(int pLevel) const
{
    // With the v3 mapping, levels pass through unchanged. Otherwise 0 becomes 6, 1 stays 1, and
    // each other level n becomes n + 1.
    if (fData.CfgFile()->RadioPagerMapping()->ValueAsInt() == rpm_Tarnlink_v3_mapping)
        return pLevel;
    if (pLevel == 0)
        return 6;
    return pLevel == 1 ? 1 : pLevel + 1;
}

int TVantorKitFile::PagerLevelToFile(int pLevel) const
{
    if (fData.CfgFile()->RadioPagerMapping()->ValueAsInt() == rpm_Tarnlink_v3_mapping)
        return pLevel;
    // Under the older mapping, 6 becomes 0 and 3, 4 and 5 become 2, 3 and 4; levels 0, 1 and 2 are
    // written unchanged.
    switch (pLevel) {
    case 6:
        return 0;
    case 3: case 4: case 5:
        return pLevel - 1;
    default:
        return pLevel;
    }
}

// --- export --------------------------------------------------------------------------------

bool TVantorKitFile::ExportVantorKitFile()
{
    TLumetraSiteFileNew &site = Site();
    // A fresh file: values of another site left in an existing file must not survive.
    platform::IniFile ini;
    // Reset on each export, so a warning from an earlier export is not shown again.
    fPagerLevelNotExported = false;
    ini.writeString(kHeader, QStringLiteral("FileType"), kFileType);
    ini.writeString(kHeader, QStringLiteral("Main Version"), site.MainVersion());
    {
        // The devices' writer finds the file here; never left pointing at it, whatever happens.
        struct tTarget
        {
            // The destructor clears fExporting even if writing the devices throws.
            // ExportVantorKitDevices does nothing while fExporting is null.
            platform::IniFile *&target;
            ~tTarget() { target = nullptr; }
        } target{fExporting};
        fExporting = &ini;
        ExportVantorKitDevices();
    }
    for (int n = 1; n <= site.Max_Zone(); ++n) {
        const TLZone *zone = site.ZoneList()->Zone()->Item(n);
        if (!zone)
            continue;
        ini.writeString(kZoneConfig, QStringLiteral("Zone") + Num(n), zone->Name());
        const QString stem = QStringLiteral("Z") + Num(n);
        for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
            ini.writeInteger(kZoneConfig, stem + u'A' + Num(i), zone->AreaEqn()->Item(i));
            ini.writeInteger(kZoneConfig, stem + u'Z' + Num(i), zone->DeviceEqn()->Item(i));
        }
    }
    for (int g = 1; g <= site.Max_Group(); ++g) {
        const TLGroup *group = site.GroupList()->Group(g);
        if (!group)
            continue;
        const QString stem = QStringLiteral("G") + Num(g);
        for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
            ini.writeInteger(kGroupConfig, stem + u'P' + Num(i), group->PrimaryArea()->Item(i));
            ini.writeInteger(kGroupConfig, stem + u'N' + Num(i), group->NightArea()->Item(i));
            ini.writeInteger(kGroupConfig, stem + u'D' + Num(i), group->Divert()->Item(i));
        }
    }
    // All 45 keys are written every time, with an empty name for a missing item, so the import's
    // key range stays complete.
    for (int k = 1; k <= 45; ++k) {
        const TLCustomPlaceNames *name = site.RVXCustNames()->Item(k - 1);
        ini.writeString(kCustomNames, QStringLiteral("C") + Num(k), name ? name->Name() : QString());
    }
    // Codes are written as the model holds them, with no validation on the way out.
    ini.writeString(kAccessCodes, QStringLiteral("L2"), site.AL2Code());
    ini.writeString(kAccessCodes, QStringLiteral("L3"), site.AL3Code());
    ini.writeString(kAccessCodes, QStringLiteral("CallCode"), site.CallCode());
    ini.writeString(kAccessCodes, QStringLiteral("AttackCode"), site.AttackCode());
    ExportSiteConfig(ini);
    ExportPaging(ini);

    QString error;
    // A failed save returns before the comments file is touched.
    if (!ini.save(FIniFilename, &error)) {
        platform::messages().error(QStringLiteral("Cannot create file \"%1\". %2").arg(FIniFilename, error));
        return false;
    }
    // The site file's own comments: the comments view may not have been refilled since an open.
    const QString comments = CommentsFileName(FIniFilename);
    // A failure here returns false even though the settings file is already saved.
    if (!platform::writeTextFile(comments, site.Comments()->Lines(), &error)) {
        platform::messages().error(QStringLiteral("Cannot create file \"%1\". %2").arg(comments, error));
        return false;
    }
    // The warning appears only after both files have been written.
    if (fPagerLevelNotExported)
        platform::messages().warning(PagerLevelNotExportedText);
    return true;
}

void TVantorKitFile::ExportVantorKitDevices()
{
    if (!fExporting)
        return;
    platform::IniFile &ini = *fExporting;
    TLumetraSiteFileNew &site = Site();
    for (int d = 1; d <= site.Max_Device(); ++d) {
        const TLDeviceType *device = site.Device()->Item(d);
        if (!device)
            continue;
        const QString key = QStringLiteral("D") + Num(d);
        ini.writeInteger(kNames, key, device->TextPtr());
        ini.writeString(kNames, QStringLiteral("DS") + Num(d), device->Name());
        // The type is written as a plain integer, which the import reads back against the 0 to 9
        // bound.
        ini.writeInteger(kTypes, key, device->DevType());
        ini.writeInteger(kZones, key, device->Zone());
        ini.writeBool(kEnabled, key, device->DeviceEnabled());
    }
}

void TVantorKitFile::ExportSiteConfig(platform::IniFile &pIni)
{
    TLumetraSiteFileNew &site = Site();
    const auto text = [&pIni](const char *pKey, const QString &pValue) {
        pIni.writeString(kSiteConfig, QString::fromLatin1(pKey), pValue);
    };
    const auto flag = [&pIni](const char *pKey, bool pValue) {
        pIni.writeBool(kSiteConfig, QString::fromLatin1(pKey), pValue);
    };
    const auto number = [&pIni](const char *pKey, int pValue) {
        pIni.writeInteger(kSiteConfig, QString::fromLatin1(pKey), pValue);
    };
    text("Client Name", site.ClientName());
    text("Client Address 1", site.ClientAddress1());
    text("Client Address 2", site.ClientAddress2());
    text("Client Address 3", site.ClientAddress3());
    text("Client Address 4", site.ClientAddress4());
    text("Client Address 5", site.ClientAddress5());
    text("Client Telephone", site.ClientTel());
    text("Alarm Position", site.PanelLocation());
    text("Installer Name", site.InstallerName());
    text("Installer Address 1", site.InstallerAddress1());
    text("Installer Address 2", site.InstallerAddress2());
    text("Installer Address 3", site.InstallerAddress3());
    text("Installer Address 4", site.InstallerAddress4());
    text("Installer Address 5", site.InstallerAddress5());
    text("Engineer Name", site.Engineer());
    text("Service Number", site.EngineerNo());
    text("Install Date", site.InstallDate());
    text("Commission Date", site.CommissionDate());
    text("Day Mode Time", site.DayModeTime());
    text("Night Mode Time", site.NightModeTime());
    flag("Night Mode AE", site.NightModeAutoenable());
    flag("HTM2015 Mode", site.HTM2015Enable());
    flag("Surveyor Mode", site.SurveyorEnable());
    // Derived from LoggerSetting; the import never reads this key back.
    flag("Printer Enabled", site.LoggerSetting() > 0);
    flag("Emergency Sent Globally", site.EmergState());
    flag("Attack Sent Globally", site.AttackState());
    number("Accept Timeout", site.AccTimeout());
    number("Divert Timeout", site.DivTimeout());
    number("LoggerSetting", site.LoggerSetting());
    int level = PagerLevelToFile(site.PagerLevel());
    // The older mapping writes level 0 as its "Disabled": the nearest level that still pages
    // keeps the site paging.
    const bool olderMapping = fData.CfgFile()->RadioPagerMapping()->ValueAsInt() != rpm_Tarnlink_v3_mapping;
    // For example, site level 0 under the older mapping would be written as 0. It is written as 1
    // instead, and the flag triggers the warning after the save.
    if (olderMapping && site.PagerLevel() == 0) {
        level = 1;
        fPagerLevelNotExported = true;
    }
    number("Pager Level", level);
}

void TVantorKitFile::ExportPaging(platform::IniFile &pIni)
{
    TLumetraSiteFileNew &site = Site();
    for (int a = 1; a <= site.Max_Area(); ++a) {
        const TLCapCodes *area = site.CapCodes()->GetItem(a);
        for (int t = 1; area && t <= ToneTypeCount; ++t) {
            const TLCapcode *code = area->GetCapCode(t);
            const QString key = QStringLiteral("Area") + Num(a) + Num(t);
            // A missing cap code still writes both keys, with empty strings.
            pIni.writeString(kDayCapCodes, key, code ? code->DayPagerString() : QString());
            pIni.writeString(kNightCapCodes, key, code ? code->NightPagerString() : QString());
        }
    }
    for (int t = 1; t <= ToneTypeCount; ++t) {
        const tLToneType *tone = site.ToneTypeList()->GetItem(t);
        if (!tone)
            continue;
        const QString key = QStringLiteral("CallType") + Num(t);
        // Tone codes are written in their radio-pager display form, matching the mode that the
        // import sets.
        pIni.writeString(kDayTones, key, tone->DayCode()->ValueToDisplay(pmRadioPager));
        pIni.writeString(kNightTones, key, tone->NightCode()->ValueToDisplay(pmRadioPager));
    }
    pIni.writeInteger(kPager, QStringLiteral("RePageTime"), site.RepageTime());
}
