/*
 * Encodes and decodes the five paging records. Each GetDataToSend builds one write record from the
 * settings, refuses any value the panel cannot take, and ticks the record's status line after the
 * data is built. Each SetDataToSend reads a reply byte by byte, with missing bytes read as 0. The
 * areas record is sent once per area, counted by its send index. The tone list encodes its codes
 * according to the mode held in the paging mode record. The helpers build the names of refused
 * settings for the messages.
 */
#include "model/pagingrecords.h"

#include "controls/timetext.h"
#include "framework/textrules.h"
#include "framework/typedproperties.h"
#include "model/capcodes.h"
#include "model/refusals.h"
#include "model/requestedseries.h"
#include "model/settinglabels.h"
#include "model/settingranges.h"
#include "model/tonetypes.h"

#include <algorithm>

namespace {

// The code of byte i of a reply; a byte the reply does not have reads as 0.
int ByteAt(const QString &pData, int i)
{
    // Lets a short reply be decoded without a bounds check at each read; a missing byte cannot be
    // told from a real 0.
    return i < pData.size() ? pData.at(i).unicode() : 0;
}

// "A, B or C".
QString OneOf(const QStringList &pItems)
{
    // Zero items give an empty string and one item gives that item; "1", "2", "3" gives "1, 2 or
    // 3".
    if (pItems.size() < 2)
        return pItems.join(QString());
    return pItems.mid(0, pItems.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" or ") + pItems.last();
}

// The text a list shows for pValue, or the number where it shows none.
template <size_t N>
QString ListText(const tPexBaseProperty *pSetting, const std::array<const char *, N> &pTexts, int pValue)
{
    // A value outside the table, such as 5 for a table of three texts, shows as "5" rather than
    // reading past the end.
    if (pValue < 0 || pValue >= int(N))
        return QString::number(pValue);
    return const_cast<tPexBaseProperty *>(pSetting)->Translate(QString::fromLatin1(pTexts[size_t(pValue)]));
}

// A list's value as one data byte; a value the list does not show would be read by the panel as
// another setting.
template <size_t N>
QChar ListByte(const tPexBaseIntegerProperty *pSetting, const std::array<const char *, N> &pTexts)
{
    const int value = pSetting->ValueAsInt();
    // The refusal lists every value the table shows. A zero byte is returned, so the record can
    // still be built and later settings still checked.
    if (value < 0 || value >= int(N)) {
        QStringList texts;
        for (int i = 0; i < int(N); ++i)
            texts << ListText(pSetting, pTexts, i);
        RefuseSetting(pSetting, ListText(pSetting, pTexts, value), QStringLiteral("it must be ") + OneOf(texts));
        return QChar(0);
    }
    // The table index itself is the byte sent: value 1 goes out as byte 1.
    return QChar(value);
}

// A site file may hold fewer areas or tone types than the panel has; what is missing cannot be
// sent. pRecord is the record that would send it.
[[noreturn]] void Missing(const QString &pWhat, const tLRecord *pRecord)
{
    // Declared noreturn, so callers use the cap codes or tones right after it without a further
    // null check.
    UnsendableSetting(pWhat + OnSheetOf(pRecord), QStringLiteral("the site holds none"));
}

QString AreaName(int pAreaNumber)
{
    // Areas are lettered from A: area 0 is "area A" and area 25 is "area Z".
    return QStringLiteral("area ") + QChar(u'A' + pAreaNumber);
}

// A pager string as it goes out; pRecord, pKey and pToneType say which setting it is.
QString PagerString(const QString &pText, const tLRecord *pRecord, const char *pKey, int pAreaNumber, int pToneType)
{
    const QString key = QLatin1String(pKey);
    // The reply decoder cuts the strings at fixed offsets, so each string must have exactly
    // PagerStringLength characters; a shorter or longer one would shift all that follows.
    if (pText.size() != PagerStringLength)
        UnsendableSetting(
            QStringLiteral("the %1 %2 code of %3%4")
                .arg(SettingLabel(pRecord, key), ToneTypeName(pToneType), AreaName(pAreaNumber),
                     OnSettingSheet(pRecord, key)),
            QStringLiteral("\"%1\" must have %2 characters").arg(MessageQuote(pText)).arg(PagerStringLength));
    return pText;
}

// The pager strings of one area as they go out, day strings first.
QString PagerStringsOf(const tLRecord *pRecord, const TLCapCodes *pArea, int pAreaNumber)
{
    if (!pArea)
        Missing(QStringLiteral("the cap codes of ") + AreaName(pAreaNumber), pRecord);
    QString day;
    QString night;
    // Tone types are numbered from 1, as in the cap code and tone list items.
    for (int toneType = 1; toneType <= ToneTypeCount; ++toneType) {
        const TLCapcode *capCode = pArea->GetCapCode(toneType);
        if (!capCode)
            Missing(QStringLiteral("the cap codes of %1, %2").arg(AreaName(pAreaNumber), ToneTypeName(toneType)),
                    pRecord);
        day += PagerString(capCode->DayPagerString(), pRecord, "Day Pager String", pAreaNumber, toneType);
        night += PagerString(capCode->NightPagerString(), pRecord, "Night Pager String", pAreaNumber, toneType);
    }
    // All of an area's day strings come before all its night strings, the order in which
    // SetDataToSend reads them back.
    return day + night;
}

} // namespace

// --- tPagingModeSettings -------------------------------------------------------------------

tPagingModeSettings::tPagingModeSettings(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLRecord(pPropertyName, pOwner, QChar(0x86))
    , fPagingMode(NewProperty<tLPagingMode>(QStringLiteral("Paging Mode"), this))
{
}

QString tPagingModeSettings::StatusRecordCommonText()
{
    return Translate(QStringLiteral("Paging Mode"));
}

QString tPagingModeSettings::GetDataToSend()
{
    // A refused mode gives a zero byte, so the record keeps its one-byte length.
    const QString data(ListByte(fPagingMode, kPagingModeTexts));
    CheckStatusBox();
    return data;
}

void tPagingModeSettings::SetDataToSend(const QString &pData)
{
    // The mask keeps the stored value from 0 to 255; any number but 0 or 1 is kept as it is and
    // shows as "Unknown".
    fPagingMode->SetValueAsInt(ByteAt(pData, 0) & 0xFF);
}

// --- tLPagingArea --------------------------------------------------------------------------

tLPagingArea::tLPagingArea(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLMultiRecord(pPropertyName, pOwner, QChar(0x82))
    , fCapCodes(NewProperty<TLCapCodeList>(QStringLiteral("Cap Code List"), this))
{
}

void tLPagingArea::SetDECTDigits(int pValue)
{
    fDECTDigits = pValue;
    fCapCodes->SetDECTDigists(pValue);
}

QString tLPagingArea::StatusRecordCommonText()
{
    return Translate(QStringLiteral("Paging Settings"));
}

QString tLPagingArea::GetDataToSend()
{
    const int area = SendIndex();
    // Areas run from send index 0 to MaxSendIndex. Past that, or with the record out of transfers,
    // the empty string tells the page to move on.
    if (!EnabledForTransfer() || area > MaxSendIndex())
        return QString();
    // Counted before the strings are checked, so that a check passes over an area it refused.
    SetSendIndex(area + 1);
    // Area n is cap code item n + 1, so area 0 sends item 1. The record is the area byte followed
    // by the strings from PagerStringsOf.
    const QString data = QChar(area) + PagerStringsOf(this, fCapCodes->GetItem(area + 1), area);
    // Reached only when every string passed, because Missing and the length check leave through
    // UnsendableSetting first.
    CheckStatusBox();
    return data;
}

QString tLPagingArea::GetReqData()
{
    const int area = SendIndex();
    if (area > MaxSendIndex())
        return QString();
    SetSendIndex(area + 1);
    // Each request asks for one area: TxReqID, a 1, then the area number. The index moves on just
    // as it does for a write.
    return QString(TxReqID()) + QChar(1) + QChar(area);
}

void tLPagingArea::SetDataToSend(const QString &pData)
{
    const int area = ByteAt(pData, 0);
    TLCapCodes *codes = fCapCodes->GetItem(area + 1);
    // An area number that the list has no item for is dropped without ticking the line.
    if (!codes)
        return;
    CheckStatusBox();
    for (int toneType = 1; toneType <= ToneTypeCount; ++toneType) {
        TLCapcode *capCode = codes->GetCapCode(toneType);
        if (!capCode)
            continue;
        // Day strings begin right after the area byte, one PagerStringLength slice per tone type;
        // night strings begin at byte 43. A slice past the reply's end comes back short or empty
        // from mid.
        capCode->SetDayPagerString(pData.mid(1 + PagerStringLength * (toneType - 1), PagerStringLength));
        capCode->SetNightPagerString(pData.mid(43 + PagerStringLength * (toneType - 1), PagerStringLength));
    }
}

// --- tLToneListRec -------------------------------------------------------------------------

tLToneListRec::tLToneListRec(const QString &pPropertyName, tPexCompoundProperty *pOwner,
                             tPagingModeSettings *pPagingModeSettings)
    : tLRecord(pPropertyName, pOwner, QChar(0x82))
    , fRePageTime(NewProperty<tPexIntegerProperty>(QStringLiteral("Repage Time"), this))
    , fToneTypeList(NewProperty<TLToneTypeList>(QStringLiteral("Tone Type List"), this))
    , fPagingModeSettings(pPagingModeSettings)
{
    // Lets GetItem find tone types 1 to ToneTypeCount.
    fToneTypeList->SetMax(ToneTypeCount);
}

int tLToneListRec::RepageTime() const
{
    return fRePageTime->ValueAsInt();
}

void tLToneListRec::SetRepageTime(int pValue)
{
    fRePageTime->SetValueAsInt(pValue);
}

int tLToneListRec::Max_ToneTypes() const
{
    return fToneTypeList->Max();
}

QString tLToneListRec::StatusRecordCommonText()
{
    return Translate(QStringLiteral("Tone List"));
}

QString tLToneListRec::GetDataToSend()
{
    if (!EnabledForTransfer())
        return QString();
    // The paging mode record was handed in at construction and is read at each write, so the codes
    // follow the mode in force at that moment.
    const tPagingMode mode = fPagingModeSettings->PagingMode();
    QString day;
    QString night;
    for (int toneType = 1; toneType <= ToneTypeCount; ++toneType) {
        const tLToneType *tones = fToneTypeList->GetItem(toneType);
        if (!tones)
            Missing(QStringLiteral("the %1 tones of the %2")
                        .arg(ToneTypeName(toneType), SettingLabel(this, fToneTypeList->PropertyName())),
                    this);
        day += tones->DayCode()->ValueToTransmit(mode);
        night += tones->NightCode()->ValueToTransmit(mode);
    }
    const QChar repage = RepageByte();
    // The layout is Marker, the repage byte, every day code, then every night code, each in tone
    // type order.
    const QString data = QString(QChar(Marker)) + repage + day + night;
    CheckStatusBox();
    return data;
}

QChar tLToneListRec::RepageByte()
{
    const int minutes = fRePageTime->ValueAsInt();
    // Accepted values are the disabled value and any minutes within kRepageMinutes; the byte is
    // the number of minutes itself.
    if (minutes == kRepageDisabled || kRepageMinutes.Holds(minutes))
        return QChar(minutes);
    const QString disabled = Translate(QStringLiteral("Disabled"));
    // A negative time shows as Disabled in the message and any other as time text. kRepageDisabled
    // then fills the byte, so the record can still be built.
    RefuseSetting(fRePageTime, minutes < 0 ? disabled : EncodeTimeText(tsbS, minutes),
               QStringLiteral("it must be from %1 to %2, or %3").arg(kRepageMinutes.First).arg(kRepageMinutes.Last).arg(disabled));
    return QChar(kRepageDisabled);
}

QString tLToneListRec::GetReqData()
{
    // Shaped like an area request, with Marker in place of the area number; SetDataToSend expects
    // the reply to start with Marker.
    return QString(TxReqID()) + QChar(1) + QChar(Marker);
}

void tLToneListRec::SetDataToSend(const QString &pData)
{
    // The tone list and the areas were built with the same record code 0x82. A reply whose first
    // byte is not Marker is left alone here.
    if (ByteAt(pData, 0) != Marker)
        return;
    CheckStatusBox();
    SetRepageTime(ByteAt(pData, 1));
    for (int toneType = 1; toneType <= ToneTypeCount; ++toneType) {
        tLToneType *tones = fToneTypeList->GetItem(toneType);
        if (!tones)
            continue;
        // The day code of tone type t is at byte 1 + t and its night code at 1 + ToneTypeCount +
        // t, so t = 1 reads bytes 2 and 2 + ToneTypeCount.
        tones->DayCode()->SetValue(QChar(ByteAt(pData, 1 + toneType)));
        tones->NightCode()->SetValue(QChar(ByteAt(pData, 1 + ToneTypeCount + toneType)));
    }
}

// --- tLPagerSettings -----------------------------------------------------------------------

tLPagerSettings::tLPagerSettings(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLRecord(pPropertyName, pOwner, u'|')
    , fPagerLevel(NewProperty<tPexIntegerProperty>(QStringLiteral("Pager Level"), this))
{
}

int tLPagerSettings::PagerLevel() const
{
    return fPagerLevel->ValueAsInt();
}

void tLPagerSettings::SetPagerLevel(int pValue)
{
    fPagerLevel->SetValueAsInt(pValue);
}

QString tLPagerSettings::StatusRecordCommonText()
{
    return Translate(QStringLiteral("Pager Settings"));
}

QString tLPagerSettings::GetDataToSend()
{
    if (!EnabledForTransfer())
        return QString();
    const int level = PagerLevel();
    // Allowed levels are those in fPagerLevels, and the message names each of them by its text.
    if (std::find(fPagerLevels.begin(), fPagerLevels.end(), level) == fPagerLevels.end()) {
        QStringList texts;
        for (const int listed : fPagerLevels)
            texts << ListText(fPagerLevel, kPagerLevelTexts, listed);
        RefuseSetting(fPagerLevel, ListText(fPagerLevel, kPagerLevelTexts, level),
                   QStringLiteral("it must be ") + OneOf(texts));
        // After a refusal, two zero bytes keep the record at its two-byte length.
        return QString(2, QChar(0));
    }
    // A level up to 5 goes out as 1 followed by the level, so level 3 is bytes 1, 3. Any higher
    // allowed level goes out as 0, 1.
    const QString data = level <= 5 ? QString(QChar(1)) + QChar(level) : QString(QChar(0)) + QChar(1);
    CheckStatusBox();
    return data;
}

void tLPagerSettings::SetDataToSend(const QString &pData)
{
    // A first byte of 0 is the form sent for levels above 5 and reads back as level 6; otherwise
    // byte 1 is the level.
    SetPagerLevel(ByteAt(pData, 0) == 0 ? 6 : ByteAt(pData, 1));
}

// --- tLDECTProtocolRec ---------------------------------------------------------------------

tLDECTProtocolRec::tLDECTProtocolRec(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLRecord(pPropertyName, pOwner, QChar(0x88))
    , fDECTprotocol(NewProperty<tLDECTProtocol>(QStringLiteral("DECT Protocol"), this))
{
}

QString tLDECTProtocolRec::StatusRecordCommonText()
{
    return Translate(QStringLiteral("DECT Protocol"));
}

QString tLDECTProtocolRec::GetDataToSend()
{
    if (!EnabledForTransfer())
        return QString();
    // A protocol outside the list is refused and goes out as a zero byte.
    const QString data(ListByte(fDECTprotocol, kDECTProtocolTexts));
    CheckStatusBox();
    return data;
}

void tLDECTProtocolRec::SetDataToSend(const QString &pData)
{
    // Stored unmasked; any number but 0 or 1 shows as "Unknown".
    fDECTprotocol->SetValueAsInt(ByteAt(pData, 0));
}
