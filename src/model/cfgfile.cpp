/*
 * Implements the CFG file model as a set of child properties with fixed names, which the base
 * class reads from the file. Load wraps the base reader so that any std::exception becomes an
 * error-list entry. It then runs CheckIntegers and marks the file clean, so both integer settings
 * are usable after any Load. The count and text accessors clip each list to both its Max and its
 * real item count, so callers may pass any index.
 */
#include "model/cfgfile.h"

#include "framework/objectarray.h"
#include "framework/textrules.h"
#include "framework/translation.h"
#include "framework/typedproperties.h"
#include "model/capcodes.h"
#include "platform/exception.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int StartDeviceNameIndex = 9;
constexpr int StartDECTDigits = 2;
// The DECT form of a pager string is its tail: at least one digit, and no more than the string
// holds, or the short forms would read before its start.
constexpr int LeastDECTDigits = 1;
constexpr int MostDECTDigits = PagerStringLength;

// Items beyond "Max" are not part of the list, and "Max" never reaches beyond the items.
int ItemCount(const tPexObjectArray *pList)
{
    // With Max 9 over 4 items this answers 4, and with Max 2 over 10 items it answers 3. A Max
    // below -1 still answers 0, never a negative count.
    return std::max(0, std::min(pList->Max() + 1, pList->Count()));
}

QString ItemText(const tPexObjectArray *pList, int i)
{
    return i >= 0 && i < ItemCount(pList) ? pList->GetItem(i)->Value() : QString();
}

std::optional<int> IntegerValue(const tPexIntegerProperty *pProperty)
{
    try {
        // A platform::Error becomes an empty optional, so CheckIntegers tests the result instead
        // of catching. Other exception types still pass through.
        return pProperty->ValueAsInt();
    } catch (const platform::Error &) {
        return std::nullopt;
    }
}

} // namespace

TCfgFile::TCfgFile()
{
    fStandardPlaceName = NewProperty<tPexObjectArray>(QStringLiteral("Standard Names"), this);
    fPexTranslation = NewProperty<TPexTranslation>(QStringLiteral("Lumetra"), this);
    fRadioPagerSettings = NewProperty<tPexObjectArray>(QStringLiteral("Radio Pager Settings"), this);
    fLoggerSettings = NewProperty<tPexObjectArray>(QStringLiteral("Logger Settings"), this);
    fEmergencySettings = NewProperty<tPexObjectArray>(QStringLiteral("Emergency Settings"), this);
    fAttackSettings = NewProperty<tPexObjectArray>(QStringLiteral("Attack Settings"), this);
    fDeviceTypes = NewProperty<tPexObjectArray>(QStringLiteral("Device Types"), this);
    fDeviceNameIndex = NewProperty<tPexIntegerProperty>(QStringLiteral("Device Name Index"), this);
    fDECTDigits = NewProperty<tPexIntegerProperty>(QStringLiteral("DECT Digits"), this);
    fRadioPagerMapping = NewProperty<tPexEnum<tRadioPagerMapping>>(QStringLiteral("Radio Pager Mapping"), this);
    fDeviceNameIndex->SetValueAsInt(StartDeviceNameIndex);
    fDECTDigits->SetValueAsInt(StartDECTDigits);
}

void TCfgFile::Clear()
{
    tPexCfgFile::Clear();
    // These are set after the base clear, so the start values hold whatever that clear leaves in
    // the two integers.
    fDeviceNameIndex->SetValueAsInt(StartDeviceNameIndex);
    fDECTDigits->SetValueAsInt(StartDECTDigits);
}

bool TCfgFile::Load(const QString &pFileName)
{
    // The file is read while the program starts, before anything could show an exception; a
    // file that makes the reader raise is a file that failed to load.
    bool answer = false;
    try {
        answer = tPexCfgFile::Load(pFileName);
    } catch (const std::exception &e) {
        // A reader that raises leaves answer False and adds one es_Error entry at 0, 0 with no
        // property.
        AddError(es_Error, 0, 0, platform::exceptionMessage(e), nullptr);
    }
    // CheckIntegers runs even after a failed or raising read. SetIsDirty(false) comes last so that
    // neither the read nor these replacements leave the file marked as changed.
    CheckIntegers();
    SetIsDirty(false);
    return answer;
}

void TCfgFile::CheckIntegers()
{
    const auto replace = [this](tPexIntegerProperty *pProperty, const QString &pProblem, int pUsed) {
        AddError(es_Warning, 0, 0,
                 QStringLiteral("Warning - \"%1\" = %2 %3. %4 is used")
                     .arg(pProperty->PropertyName(), MessageQuote(pProperty->Value()), pProblem)
                     .arg(pUsed),
                 pProperty);
        pProperty->SetValueAsInt(pUsed);
    };
    // Device Name Index is only checked for being an integer; any integer value is kept.
    if (!IntegerValue(fDeviceNameIndex))
        replace(fDeviceNameIndex, QStringLiteral("is not an integer"), StartDeviceNameIndex);
    const std::optional<int> digits = IntegerValue(fDECTDigits);
    if (!digits)
        replace(fDECTDigits, QStringLiteral("is not an integer"), StartDECTDigits);
    else if (*digits < LeastDECTDigits || *digits > MostDECTDigits)
        replace(fDECTDigits, QStringLiteral("is outside %1 to %2").arg(LeastDECTDigits).arg(MostDECTDigits),
                std::clamp(*digits, LeastDECTDigits, MostDECTDigits));
}

int TCfgFile::StandardNameCount() const
{
    return ItemCount(fStandardPlaceName);
}

int TCfgFile::RadioPagerSettingsCount() const
{
    return ItemCount(fRadioPagerSettings);
}

int TCfgFile::LoggerSettingsCount() const
{
    return ItemCount(fLoggerSettings);
}

int TCfgFile::EmergencySettingsCount() const
{
    return ItemCount(fEmergencySettings);
}

int TCfgFile::AttackSettingsCount() const
{
    return ItemCount(fAttackSettings);
}

int TCfgFile::DeviceTypesCount() const
{
    return ItemCount(fDeviceTypes);
}

QString TCfgFile::GetStandardPlaceName(int i) const
{
    return ItemText(fStandardPlaceName, i);
}

QString TCfgFile::GetRadioPagerSetting(int i) const
{
    return ItemText(fRadioPagerSettings, i);
}

QString TCfgFile::GetLoggerSetting(int i) const
{
    return ItemText(fLoggerSettings, i);
}

QString TCfgFile::GetEmergencySetting(int i) const
{
    return ItemText(fEmergencySettings, i);
}

QString TCfgFile::GetAttackSetting(int i) const
{
    return ItemText(fAttackSettings, i);
}

QString TCfgFile::GetDeviceType(int i) const
{
    return ItemText(fDeviceTypes, i);
}

int TCfgFile::StandardPlaceNameIndex(const QString &pValue) const
{
    // Both sides are case-folded before localeAwareCompare, so "hall" matches "HALL". The first
    // match in list order wins, so a later duplicate is never returned.
    const QString value = pValue.toCaseFolded();
    for (int i = 0; i < StandardNameCount(); ++i) {
        if (QString::localeAwareCompare(GetStandardPlaceName(i).toCaseFolded(), value) == 0)
            return i;
    }
    return -1;
}

QString TCfgFile::DECTMask() const
{
    // QString(n, '0') gives n zeros, so 3 digits give "000;1;_". After Load, n lies within 1 to 7.
    return QString(fDECTDigits->ValueAsInt(), u'0') + QStringLiteral(";1;_");
}
