/*
 * Turns each panel site record into the characters sent to the panel and reads the panel's replies
 * back, one character per byte. GetDataToSend builds data only for records enabled for transfer,
 * calling Encode and then CheckStatusBox. Replies reach Decode through TakeReply, which first
 * clears the record's reply warnings and drops any reply shorter than ReplyLength. The helpers
 * refuse a value the panel cannot take through RefuseSetting, quoting the stored text, and still
 * hand back a fixed placeholder. Each record passes its own request character to tLSiteRecord and
 * keeps its settings as named child properties.
 */
#include "model/siterecords.h"

#include "framework/textrules.h"
#include "framework/typedproperties.h"
#include "model/refusals.h"
#include "model/settingranges.h"
#include "platform/exception.h"

#include <algorithm>
#include <optional>

namespace {

// Sets both the send check and the reply slicing: an access code reply holds AL2 in characters 0
// to 3 and AL3 in characters 4 to 7.
constexpr int CodeLength = 4;

// The sheets show the site records' values as they stand (spin edits, masked edits), so the
// message quotes the stored text.
void Unsendable(const tPexBaseProperty *pSetting, const QString &pRule)
{
    // The refusal quotes the property's stored value, not a converted form of it.
    RefuseSetting(pSetting, pSetting->Value(), pRule);
}

QString CodeToSend(const tPexSimpleProperty *pCode)
{
    // Only the length is checked; the text goes out unchanged. For example, "7295" is sent as is,
    // while "729" is refused and still returned.
    const QString code = pCode->Value();
    if (code.size() != CodeLength)
        Unsendable(pCode, QStringLiteral("it must have %1 characters").arg(CodeLength));
    return code;
}

// Refuses a number its field could not show: the panel would read it as another setting.
int IntToSend(const tPexIntegerProperty *pValue, tSettingRange pRange)
{
    // The value stays empty when ValueAsInt throws platform::Error. A non-number and an
    // out-of-range number get the same refusal.
    std::optional<int> value;
    try {
        value = pValue->ValueAsInt();
    } catch (const platform::Error &) {
    }
    if (!value || !pRange.Holds(*value)) {
        Unsendable(pValue, QStringLiteral("it must be a number from %1 to %2").arg(pRange.First).arg(pRange.Last));
        // If the refusal returns, the first value of the range stands in for the value.
        return pRange.First;
    }
    return *value;
}

QChar Flag(bool pValue)
{
    // Sends the character codes 0 or 1, not the digits '0' and '1'.
    return QChar(pValue ? 1 : 0);
}

int Byte(const QString &pData, int i)
{
    // i must be below pData.size(). Decode methods read fixed positions, and TakeReply calls
    // Decode only once the reply holds at least ReplyLength characters.
    return pData.at(i).unicode();
}

struct tTimeOfDay
{
    int Hour;
    int Minute;
};

bool IsTimeOfDay(int pHour, int pMinute)
{
    return pHour >= 0 && pHour <= 23 && pMinute >= 0 && pMinute <= 59;
}

// The hours in the first two characters of "HH:MM" and the minutes in the last two; none for a
// text that is no time of day.
std::optional<tTimeOfDay> TimeOfDay(const QString &pText)
{
    // For example, "07:30" gives hour 7 and minute 30, while "7:30" has four characters and gives
    // none. A StrToInt failure, caught as platform::Error, also gives none.
    if (pText.size() != 5)
        return std::nullopt;
    try {
        const tTimeOfDay time{StrToInt(pText.mid(0, 2)), StrToInt(pText.mid(3, 2))};
        if (IsTimeOfDay(time.Hour, time.Minute))
            return time;
    } catch (const platform::Error &) {
    }
    return std::nullopt;
}

QString TwoDigits(int pValue)
{
    // Pads to two digits with zeros, so 7 gives "07".
    return QStringLiteral("%1").arg(pValue, 2, 10, QChar(u'0'));
}

QString TimeToSend(const tPexSimpleProperty *pTime)
{
    const std::optional<tTimeOfDay> time = TimeOfDay(pTime->Value());
    if (!time) {
        Unsendable(pTime, QStringLiteral("it must be a time of day from 00:00 to 23:59"));
        // A refused time goes out as two zero characters, so the data keeps its length.
        return QString(2, QChar(0));
    }
    // The hour and minute go out as raw character codes, so "22:05" becomes the codes 22 and 5.
    return QString(QChar(time->Hour)) + QChar(time->Minute);
}

} // namespace

// --- tLSiteRecord --------------------------------------------------------------------------

QString tLSiteRecord::GetDataToSend()
{
    // A record that is not enabled for transfer contributes an empty string.
    if (!EnabledForTransfer())
        return QString();
    const QString data = Encode();
    // Runs only after Encode has built the data.
    CheckStatusBox();
    return data;
}

void tLSiteRecord::SetDataToSend(const QString &pData)
{
    // The answer from TakeReply is dropped, so a reply that is too short leaves the fields
    // unchanged without any notice here.
    TakeReply(pData);
}

bool tLSiteRecord::TakeReply(const QString &pData)
{
    // Warnings are cleared even when the reply is rejected, so none from an earlier reply linger.
    fReplyWarnings.clear();
    if (pData.size() < ReplyLength())
        return false;
    Decode(pData);
    return true;
}

// --- reset codes -------------------------------------------------------------------------

tLResetCode::tLResetCode(const QString &pPropertyName, tPexCompoundProperty *pOwner, QChar pTxReq,
                         const QString &pCodeName, const QString &pDefault, const QString &pTitle)
    : tLSiteRecord(pPropertyName, pOwner, pTxReq)
    , fCode(NewProperty<tPexSimpleProperty>(pCodeName, this))
    , fTitle(pTitle)
{
    // Each reset code starts with its default, for example "7419" for the call code.
    fCode->SetValue(pDefault);
}

QString tLResetCode::Code() const { return fCode->Value(); }
void tLResetCode::SetCode(const QString &pValue) { fCode->SetValue(pValue); }
QString tLResetCode::StatusRecordCommonText() { return Translate(fTitle); }
QString tLResetCode::Encode() { return CodeToSend(fCode); }
// Keeps the first CodeLength characters of the reply.
void tLResetCode::Decode(const QString &pData) { SetCode(pData.left(CodeLength)); }

// Supplies this record's request character, the code's property name, its default and the title
// shown in the status box.
tAttackCode::tAttackCode(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLResetCode(pPropertyName, pOwner, QChar(0x51), QStringLiteral("Attack Code"), QStringLiteral("7295"),
                  QStringLiteral("Attack Reset Code"))
{
}

tCallCode::tCallCode(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLResetCode(pPropertyName, pOwner, u'O', QStringLiteral("Call Code"), QStringLiteral("7419"),
                  QStringLiteral("Call Reset Code"))
{
}

// --- tAccessCodes --------------------------------------------------------------------------

tAccessCodes::tAccessCodes(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLSiteRecord(pPropertyName, pOwner, u'S')
    , fAL2Code(NewProperty<tPexSimpleProperty>(QStringLiteral("AL2 Code"), this))
    , fAL3Code(NewProperty<tPexSimpleProperty>(QStringLiteral("AL3 Code"), this))
{
}

QString tAccessCodes::AL2Code() const { return fAL2Code->Value(); }
void tAccessCodes::SetAL2Code(const QString &pValue) { fAL2Code->SetValue(pValue); }
QString tAccessCodes::AL3Code() const { return fAL3Code->Value(); }
void tAccessCodes::SetAL3Code(const QString &pValue) { fAL3Code->SetValue(pValue); }
QString tAccessCodes::StatusRecordCommonText() { return Translate(QStringLiteral("Access Codes")); }

QString tAccessCodes::Encode()
{
    // One statement each: the operands of a sum are checked in no set order, and the code the
    // sheet shows first is the one to name when both cannot go.
    const QString al2 = CodeToSend(fAL2Code);
    // AL2 first, then AL3: eight characters in all.
    return al2 + CodeToSend(fAL3Code);
}

void tAccessCodes::Decode(const QString &pData)
{
    SetAL2Code(pData.mid(0, CodeLength));
    SetAL3Code(pData.mid(CodeLength, CodeLength));
}

// --- tTimedModeSettings --------------------------------------------------------------------

tTimedModeSettings::tTimedModeSettings(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLSiteRecord(pPropertyName, pOwner, u'x')
    , fNightModeTime(NewProperty<tPexSimpleProperty>(QStringLiteral("Night Mode Time"), this))
    , fDayModeTime(NewProperty<tPexSimpleProperty>(QStringLiteral("Day Mode Time"), this))
    , fNightModeAutoEnable(NewProperty<tPexBooleanProperty>(QStringLiteral("Night Mode Autoenable"), this))
    , fHTM2015Enable(NewProperty<tPexBooleanProperty>(QStringLiteral("HTM2015 Enable"), this))
    , fCallFollowInDayMode(NewProperty<tPexBooleanProperty>(QStringLiteral("Call Follow in Day Mode"), this))
{
}

QString tTimedModeSettings::NightModeTime() const { return fNightModeTime->Value(); }
void tTimedModeSettings::SetNightModeTime(const QString &pValue) { fNightModeTime->SetValue(pValue); }
QString tTimedModeSettings::DayModeTime() const { return fDayModeTime->Value(); }
void tTimedModeSettings::SetDayModeTime(const QString &pValue) { fDayModeTime->SetValue(pValue); }
bool tTimedModeSettings::NightModeAutoenable() const { return fNightModeAutoEnable->ValueAsBool(); }
void tTimedModeSettings::SetNightModeAutoenable(bool pValue) { fNightModeAutoEnable->SetValueAsBool(pValue); }
bool tTimedModeSettings::HTM2015Enable() const { return fHTM2015Enable->ValueAsBool(); }
void tTimedModeSettings::SetHTM2015Enable(bool pValue) { fHTM2015Enable->SetValueAsBool(pValue); }
bool tTimedModeSettings::CallFollowInDayMode() const { return fCallFollowInDayMode->ValueAsBool(); }
void tTimedModeSettings::SetCallFollowInDayMode(bool pValue) { fCallFollowInDayMode->SetValueAsBool(pValue); }

void tTimedModeSettings::SetCallFollowInDayModeEnabled(bool pValue)
{
    fCallFollowInDayModeEnabled = pValue;
    // Turning the option off also clears the stored flag, so the property cannot hold a value that
    // Encode no longer sends.
    if (!pValue)
        SetCallFollowInDayMode(false);
}

QString tTimedModeSettings::StatusRecordCommonText() { return Translate(QStringLiteral("Night Mode Settings")); }

QString tTimedModeSettings::Encode()
{
    // The start time first, as the sheet shows it, when neither time can go.
    QString data = TimeToSend(fNightModeTime);
    // Layout: night hour, night minute, day hour, day minute, autoenable flag and HTM2015 flag.
    // For example, 22:00, 07:30, on, off gives the codes 22, 0, 7, 30, 1, 0.
    data += TimeToSend(fDayModeTime) + Flag(NightModeAutoenable()) + Flag(HTM2015Enable());
    // A seventh character is added only while call-follow in day mode is enabled.
    if (fCallFollowInDayModeEnabled)
        data += Flag(CallFollowInDayMode());
    return data;
}

void tTimedModeSettings::Decode(const QString &pData)
{
    DecodeTime(fNightModeTime, Byte(pData, 0), Byte(pData, 1));
    DecodeTime(fDayModeTime, Byte(pData, 2), Byte(pData, 3));
    SetNightModeAutoenable(Byte(pData, 4) != 0);
    SetHTM2015Enable(Byte(pData, 5) != 0);
    // The seventh character is read only when the option is enabled and the reply actually holds
    // it; otherwise the flag becomes false.
    SetCallFollowInDayMode(fCallFollowInDayModeEnabled && pData.size() > 6 && Byte(pData, 6) != 0);
}

void tTimedModeSettings::DecodeTime(tPexSimpleProperty *pTime, int pHour, int pMinute)
{
    // An invalid time from the panel leaves the stored time as it was and records a warning
    // instead.
    if (IsTimeOfDay(pHour, pMinute)) {
        pTime->SetValue(TwoDigits(pHour) + u':' + TwoDigits(pMinute));
        return;
    }
    Warn(QStringLiteral("%1 \"%2:%3\" from the panel is not a time of day; it keeps \"%4\"")
             .arg(pTime->PropertyName(), TwoDigits(pHour), TwoDigits(pMinute), MessageQuote(pTime->Value())));
}

// --- tTimeouts -----------------------------------------------------------------------------

tTimeouts::tTimeouts(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLSiteRecord(pPropertyName, pOwner, QChar(0x80))
    , FAccTimeout(NewProperty<tPexIntegerProperty>(QStringLiteral("Acc Timeout"), this))
    , FDivTimeout(NewProperty<tPexIntegerProperty>(QStringLiteral("Div Timeout"), this))
{
}

int tTimeouts::AccTimeout() const { return FAccTimeout->ValueAsInt(); }
void tTimeouts::SetAccTimeout(int pValue) { FAccTimeout->SetValueAsInt(pValue); }
int tTimeouts::DivTimeout() const { return FDivTimeout->ValueAsInt(); }
void tTimeouts::SetDivTimeout(int pValue) { FDivTimeout->SetValueAsInt(pValue); }
QString tTimeouts::StatusRecordCommonText() { return Translate(QStringLiteral("Access/Divert Timeouts")); }

QString tTimeouts::Encode()
{
    const int accept = IntToSend(FAccTimeout, kTimeoutRange);
    // Each timeout is one character checked against kTimeoutRange; a refused value goes out as the
    // range's first value.
    return QString(QChar(accept)) + QChar(IntToSend(FDivTimeout, kTimeoutRange));
}

void tTimeouts::Decode(const QString &pData)
{
    // The raw character codes are stored with no range check.
    SetAccTimeout(Byte(pData, 0));
    SetDivTimeout(Byte(pData, 1));
}

// --- tLoggerSetting ------------------------------------------------------------------------

tLoggerSetting::tLoggerSetting(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLSiteRecord(pPropertyName, pOwner, u'z')
    , fLoggerSetting(NewProperty<tPexIntegerProperty>(QStringLiteral("Logger Setting"), this))
{
    FSurveyorEnable = NewProperty<tPexBooleanProperty>(QStringLiteral("Surveyor Enable"), this);
}

int tLoggerSetting::LoggerSetting() const { return fLoggerSetting->ValueAsInt(); }
void tLoggerSetting::SetLoggerSetting(int pValue) { fLoggerSetting->SetValueAsInt(pValue); }
bool tLoggerSetting::SurveyorEnable() const { return FSurveyorEnable->ValueAsBool(); }
void tLoggerSetting::SetSurveyorEnable(bool pValue) { FSurveyorEnable->SetValueAsBool(pValue); }
QString tLoggerSetting::StatusRecordCommonText() { return Translate(QStringLiteral("Logger Settings")); }

// Enabled, the event-count step (the setting less 2, so FE and FF for the settings that have
// none), the mode (0 disabled, 1 manual, 2 by events) and surveyor mode.
QString tLoggerSetting::Encode()
{
    const int setting = IntToSend(fLoggerSetting, kLoggerSettingRange);
    const int mode = setting < 2 ? setting : 2;
    // For example, setting 5 gives the codes 1, 3, 2; setting 1 gives 1, FF, 1; setting 0 gives 0,
    // FE, 0, each followed by the surveyor flag.
    return QString(Flag(setting > 0)) + QChar((setting - 2) & 0xFF) + QChar(mode) + Flag(SurveyorEnable());
}

void tLoggerSetting::Decode(const QString &pData)
{
    int setting = 0;
    if (Byte(pData, 0) != 0)
        setting = Byte(pData, 2) >= 2 ? Byte(pData, 1) + 2 : Byte(pData, 2);
    SetLoggerSetting(setting);
    SetSurveyorEnable(Byte(pData, 3) != 0);
}

// --- tEmergencyModeSettings ----------------------------------------------------------------

tEmergencyModeSettings::tEmergencyModeSettings(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLSiteRecord(pPropertyName, pOwner, u'~')
    , fEmergencyState(NewProperty<tPexBooleanProperty>(QStringLiteral("Emergency State"), this))
    , fAttackState(NewProperty<tPexBooleanProperty>(QStringLiteral("Attack State"), this))
{
}

bool tEmergencyModeSettings::EmergState() const { return fEmergencyState->ValueAsBool(); }
void tEmergencyModeSettings::SetEmergState(bool pValue) { fEmergencyState->SetValueAsBool(pValue); }
bool tEmergencyModeSettings::AttackState() const { return fAttackState->ValueAsBool(); }
void tEmergencyModeSettings::SetAttackState(bool pValue) { fAttackState->SetValueAsBool(pValue); }
QString tEmergencyModeSettings::StatusRecordCommonText() { return Translate(QStringLiteral("Emergency Mode Setting")); }

QString tEmergencyModeSettings::Encode()
{
    return QString(Flag(EmergState())) + Flag(AttackState());
}

void tEmergencyModeSettings::Decode(const QString &pData)
{
    SetEmergState(Byte(pData, 0) != 0);
    SetAttackState(Byte(pData, 1) != 0);
}

// --- tLSystemName --------------------------------------------------------------------------

tLSystemName::tLSystemName(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLSiteRecord(pPropertyName, pOwner, QChar(0x8A))
    , fSystemName(NewProperty<tPexSimpleProperty>(QStringLiteral("System Name"), this))
    , fLeadingSpaces(NewProperty<tPexIntegerProperty>(QStringLiteral("Leading Spaces"), this))
{
}

int tLSystemName::LeadingSpaces() const { return fLeadingSpaces->ValueAsInt(); }
QString tLSystemName::StatusRecordCommonText() { return Translate(QStringLiteral("System Name")); }

QString tLSystemName::SystemName() const
{
    // Rebuilds the displayed name by putting the stored count of spaces back in front; a negative
    // count adds none.
    return QString(qMax(0, LeadingSpaces()), u' ') + fSystemName->Value();
}

void tLSystemName::SetSystemName(const QString &pValue)
{
    const QString name = TrimText(pValue);
    int leading = 0;
    // Counts the raw input's characters with codes up to 32, stopping at the first higher one; for
    // two leading spaces the count is 2. A name that trims to nothing gets 0.
    while (!name.isEmpty() && pValue.at(leading).unicode() <= 32)
        ++leading;
    fLeadingSpaces->SetValueAsInt(leading);
    fSystemName->SetValue(name);
}

QString tLSystemName::Encode()
{
    // Pads with spaces and then cuts, so the data is always exactly SystemNameLength characters.
    // The leading spaces count toward that length, and a longer name loses its end.
    return (SystemName() + QString(SystemNameLength, u' ')).left(SystemNameLength);
}

void tLSystemName::Decode(const QString &pData)
{
    // The panel's padded text goes through SetSystemName, so its leading spaces become the stored
    // count.
    SetSystemName(pData);
}

// --- date and time -------------------------------------------------------------------------

QString DateTimeRecordData(const QDateTime &pDateTime, const tPexBaseProperty *pSender)
{
    const QDate date = pDateTime.date();
    const QTime time = pDateTime.time();
    const int year = date.year() - 2000;
    // The year is sent as its offset from 2000 in one character: 2255 gives 255, while 2256 is
    // refused and, if the refusal returns, clamped to 255.
    if (year < 0 || year > 255)
        RefuseValue(RefusalText(pSender, QStringLiteral("Date and Time"), date.toString(Qt::ISODate),
                                QStringLiteral("the PC's year must be from 2000 to 2255")));
    // Six characters: year offset, month, day, hour, minute and second.
    return QString(QChar(std::clamp(year, 0, 255))) + QChar(date.month()) + QChar(date.day()) + QChar(time.hour())
           + QChar(time.minute()) + QChar(time.second());
}
