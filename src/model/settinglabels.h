#pragma once

#include <QString>

#include <span>

class tPexBaseProperty;

// How a user finds a setting that the site file keeps: the label beside its control (or the
// heading over its column) and the caption of the sheet that shows it. Messages about a setting
// name it so, never by its key.
//
// A key alone does not say which setting it is: devices, zones and custom place names each keep
// a "Name", and a device's "Zone" shares its key with the zone list. A setting is therefore found
// by its place in the tree: the record that sends it to the panel (the page, for what a page
// sends itself) and its key there.
struct tSettingLabel
{
    const char *Sender; // the property name of the record or page that sends the setting
    const char *Key;
    const char *Label;
    const char *Sheet;
};

// Every setting a message names, one entry per place.
std::span<const tSettingLabel> SettingLabels();

// The entry of the setting that pSender sends from under pKey; none where no sheet shows it.
const tSettingLabel *FindSettingLabel(const tPexBaseProperty *pSender, const QString &pKey);

// The label a sheet shows for that setting; the key itself where no sheet shows it.
QString SettingLabel(const tPexBaseProperty *pSender, const QString &pKey);
// " on the <caption> sheet" for the sheet that shows that setting; empty where none does.
QString OnSettingSheet(const tPexBaseProperty *pSender, const QString &pKey);
// The same for the sheet that shows what pSender sends, where the message is about more than one
// setting (an item that is missing, the number of a list item).
QString OnSheetOf(const tPexBaseProperty *pSender);
