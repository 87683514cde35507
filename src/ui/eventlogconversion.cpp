#include "ui/eventlogconversion.h"

#include "framework/textrules.h"
#include "model/cfgfile.h"
#include "model/datamodule.h"
#include "model/loopobjects.h"
#include "model/sitefile.h"

namespace {

constexpr int kNoNumber = 999;
constexpr int kSuffixField = 6;
const QString kTypeLetters = QStringLiteral("CAUDBMZ*");
const QString kMissing = QStringLiteral("!");

// The position of a lone letter A to Z (0 for A); -1 for anything else.
int AreaLetter(const QString &pText)
{
    return pText.size() == 1 && pText[0] >= u'A' && pText[0] <= u'Z' ? pText[0].unicode() - u'A' : -1;
}

bool IsDigits(const QString &pText)
{
    for (const QChar c : pText) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !pText.isEmpty();
}

// The trimmed items 1 to 8 of an equation list; items past the eighth have no term.
QStringList ListItems(const QString &pField)
{
    QStringList items = pField.split(u',').mid(0, tLAreaArray::TermCount);
    for (QString &item : items)
        item = TrimText(item);
    return items;
}

// A trimmed field that holds a value: neither empty nor missing from a row cut short.
bool IsGiven(const QString &pField)
{
    return !pField.isEmpty() && pField != kMissing;
}

// A letter A to Z is its area; anything else, an empty or missing item included, is none.
void SetAreaTerms(tLAreaArray *pEqn, const QStringList &pItems)
{
    for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
        const int letter = i <= pItems.size() ? AreaLetter(pItems[i - 1]) : -1;
        pEqn->SetIntegerItem(i, letter >= 0 ? letter : NoAreaTerm);
    }
}

// Numbers 1 to pCount are terms 0 to pCount - 1; an item that is no number is none, and a
// number outside the list leaves its term.
void SetNumberTerms(tLAreaArray *pEqn, const QStringList &pItems, int pCount, int pNone)
{
    for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
        const QString item = i <= pItems.size() ? pItems[i - 1] : QString();
        if (!IsDigits(item)) {
            pEqn->SetIntegerItem(i, pNone);
            continue;
        }
        bool ok = false;
        const int n = item.toInt(&ok);
        if (ok && n >= 1 && n <= pCount)
            pEqn->SetIntegerItem(i, n - 1);
    }
}

} // namespace

TEventLogConversion::TEventLogConversion(TData &pData, bool pUpdateCustomNames)
    : fData(pData), fUpdateCustomNames(pUpdateCustomNames)
{
}

TLumetraSiteFileNew &TEventLogConversion::Site() const
{
    return *fData.SiteFile();
}

QString TEventLogConversion::ConvertField(const QString &pLine, int n, QChar pSeparator)
{
    if (n < 0 || n >= FieldCount(pLine, pSeparator))
        return kMissing;
    return pLine.section(pSeparator, n, n);
}

int TEventLogConversion::FieldCount(const QString &pLine, QChar pSeparator)
{
    const QString line = pLine + pSeparator;
    if (TrimText(line) == QString(pSeparator))
        return 0;
    return int(line.count(pSeparator));
}

int TEventLogConversion::ConvertLineNumber(const QString &pLine)
{
    const QString field = FieldCount(pLine, u'|') > 0 ? ConvertField(pLine, 0, u'|') : pLine;
    const QString text = TrimText(field);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : kNoNumber;
}

void TEventLogConversion::ConvertLines(const QStringList &pLines)
{
    using tRowConverter = bool (TEventLogConversion::*)(const QString &);
    static constexpr tRowConverter kTables[] = {&TEventLogConversion::ConvertDeviceLine,
                                                &TEventLogConversion::ConvertGroupLine,
                                                &TEventLogConversion::ConvertZoneLine};
    // A row belongs to the table it stands in, whatever fields it has: a device row cut short
    // is still a device row, never a group's.
    qsizetype i = 0;
    for (const tRowConverter convert : kTables) {
        while (i < pLines.size() && ConvertLineNumber(pLines[i]) == kNoNumber)
            ++i;
        for (; i < pLines.size(); ++i) {
            const QString &line = pLines[i];
            if (line.size() <= 1)
                continue;
            const int number = ConvertLineNumber(line);
            if (number == kNoNumber)
                break;
            if (number > kNoNumber)
                continue;
            fStoppedAt = int(i);
            if ((this->*convert)(line))
                ++fConverted;
            else
                ++fSkipped;
        }
    }
    fStoppedAt = -1;
}

bool TEventLogConversion::ConvertDeviceLine(const QString &pLine)
{
    const auto field = [&pLine](int n) { return TrimText(ConvertField(pLine, n, u'|')); };
    TLumetraSiteFileNew &site = Site();
    const int d = ConvertLineNumber(pLine);
    TLDeviceType *device = d >= 0 && d <= site.Device()->Max() ? site.Device()->Item(d) : nullptr;
    if (!device)
        return false;

    // A letter that is none of the types, or none at all, is type 0.
    const QString typeLetter = field(1);
    device->SetDevType(typeLetter.size() == 1 ? int(kTypeLetters.indexOf(typeLetter)) + 1 : 0);
    if (site.IsArea(d)) {
        const int area = AreaLetter(field(2));
        if (area >= 0)
            device->SetZone(area);
    } else if (site.IsZone(d) || site.IsGroup(d)) {
        // The printout always gives a zone device its zone and a group device its group: an
        // empty field, or "!" for one the row does not reach, is no number and stops the
        // conversion rather than leave the device where it was while the user is told the data
        // was converted.
        const bool zoneDevice = site.IsZone(d);
        const int n = StrToInt(field(zoneDevice ? 4 : 3));
        if (n >= 1 && n <= (zoneDevice ? site.Max_Zone() : site.Max_Group()))
            device->SetZone(n - 1);
    }
    const QString placeName = field(5);
    if (IsGiven(placeName)) {
        int index = fData.PlaceNameIndex(placeName);
        if (index < 0)
            index = NewCustomName(placeName, d);
        if (index >= 0)
            device->SetTextPtr(index);
    }
    // A row cut short before its suffix leaves the suffix as it was, never the missing mark;
    // an empty suffix field clears it.
    if (FieldCount(pLine, u'|') > kSuffixField)
        device->SetName(ConvertField(pLine, kSuffixField, u'|'));
    device->SetDeviceEnabled(true);
    return true;
}

int TEventLogConversion::NewCustomName(const QString &pName, int pDevice)
{
    if (!fUpdateCustomNames)
        return -1;
    TLumetraSiteFileNew &site = Site();
    const int standard = fData.CfgFile()->StandardNameCount();
    const int last = site.RVXCustNames()->Max();
    for (; fNextCustomName <= last; ++fNextCustomName) {
        const int index = standard + fNextCustomName;
        bool used = false;
        for (int d = 0; d <= site.Device()->Max() && !used; ++d) {
            const TLDeviceType *device = site.Device()->Item(d);
            used = d != pDevice && device && device->TextPtr() == index;
        }
        if (used)
            continue;
        site.RVXCustNames()->Item(fNextCustomName)->SetName(pName);
        ++fNextCustomName;
        ++fCustomNameCount;
        return index;
    }
    return -1;
}

bool TEventLogConversion::ConvertGroupLine(const QString &pLine)
{
    TLumetraSiteFileNew &site = Site();
    const int g = ConvertLineNumber(pLine);
    TLGroup *group = g >= 0 && g <= site.Max_Group() ? site.GroupList()->Group(g) : nullptr;
    if (!group)
        return false;
    SetAreaTerms(group->PrimaryArea(), ListItems(ConvertField(pLine, 1, u'|')));
    SetAreaTerms(group->NightArea(), ListItems(ConvertField(pLine, 2, u'|')));
    SetNumberTerms(group->Divert(), ListItems(ConvertField(pLine, 3, u'|')), site.Max_Group(), NoDivertTerm);
    return true;
}

bool TEventLogConversion::ConvertZoneLine(const QString &pLine)
{
    TLumetraSiteFileNew &site = Site();
    const int z = ConvertLineNumber(pLine);
    TLZone *zone = z >= 0 && z <= site.Max_Zone() ? site.ZoneList()->Zone()->Item(z) : nullptr;
    if (!zone)
        return false;
    SetAreaTerms(zone->AreaEqn(), ListItems(ConvertField(pLine, 1, u'|')));
    SetNumberTerms(zone->DeviceEqn(), ListItems(ConvertField(pLine, 2, u'|')), site.Max_Device(), NoDeviceTerm);
    return true;
}
