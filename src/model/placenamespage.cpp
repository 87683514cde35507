/*
 * Saves and loads the custom place names as a numbered series with one record per name, built on
 * the requested-series base that asks for names one by one and passes each matching reply to
 * Decode. On a save the page calls GetDataToSend once per name. Each call builds that name's
 * record from the list, refuses a name the panel's field cannot take, and ticks the status line.
 * The page hands its one record to the series base in its constructor, and every transfer goes
 * through that record.
 */
#include "model/placenamespage.h"

#include "framework/textrules.h"
#include "model/custnames.h"
#include "model/settinglabels.h"

#include <algorithm>

// --- tCustomPlaceNames ---------------------------------------------------------------------

tCustomPlaceNames::tCustomPlaceNames(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLRequestedSeries(pPropertyName, pOwner, u'p')
    , fRVXCustomNames(NewProperty<TRVXCustNames>(QStringLiteral("Custom Names"), this))
{
    fRVXCustomNames->SetMax(NameCount);
}

QString tCustomPlaceNames::StatusRecordCommonText()
{
    return Translate(QStringLiteral("Custom Place Names"));
}

int tCustomPlaceNames::GetMaxSendIndex()
{
    // A file may hold fewer names; the panel's other names are then left as they are.
    return std::min(NameCount, fRVXCustomNames->Max() + 1);
}

QString tCustomPlaceNames::GetDataToSend()
{
    // SendIndex counts the names already written, so this call writes name SendIndex + 1; with
    // Max() at 2 the limit is 3, and the fourth call returns empty.
    if (!EnabledForTransfer() || SendIndex() >= MaxSendIndex())
        return QString();
    const int n = SendIndex() + 1;
    SetSendIndex(n);
    const QString key = QStringLiteral("Name");
    const QString setting =
        QStringLiteral("name %1 of the %2%3").arg(n).arg(SettingLabel(this, key), OnSettingSheet(this, key));
    const TLCustomPlaceNames *item = fRVXCustomNames->Item(n - 1);
    // UnsendableSetting never returns, so the item is known to exist from here on.
    if (!item)
        UnsendableSetting(setting, QStringLiteral("it is missing from the site file"));
    const QString name = TextToSend(item->Name(), setting);
    // The panel's field would take the rest of a longer name for the next bytes of the record.
    if (name.size() > NameLength)
        UnsendableSetting(setting, QStringLiteral("\"%1\" is longer than %2 characters").arg(MessageQuote(name)).arg(NameLength));
    // For name 5 "Ward A" this gives the byte 5, "Ward A" and 7 blanks to fill 13 characters, then
    // a 0 byte: 15 characters in all.
    const QString data = QString(QChar(n)) + name.leftJustified(NameLength) + QChar(0);
    CheckStatusBox();
    return data;
}

bool tCustomPlaceNames::Answers(const QString &pData, int pNumber) const
{
    // Also turns away a reply for a number the list holds no item for, so Decode can reach its
    // item without a null check.
    return tLRequestedSeries::Answers(pData, pNumber) && fRVXCustomNames->Item(pNumber - 1);
}

void tCustomPlaceNames::Decode(const QString &pData, int pNumber)
{
    CheckStatusBox();
    // Byte 0 is the number Answers already matched; only the characters after it become the name.
    fRVXCustomNames->Item(pNumber - 1)->SetName(TrimRightText(pData.mid(1)));
}

// --- tLCustomPlaceNames --------------------------------------------------------------------

tLCustomPlaceNames::tLCustomPlaceNames(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tLSeriesPage(pPropertyName, pOwner)
    , fCustomPlaceNames(NewProperty<tCustomPlaceNames>(QStringLiteral("Custom Place Names"), this))
{
    // The page's transfer methods all go through this pointer, which is null until it is set here.
    SetSeries(fCustomPlaceNames);
}
