#pragma once

#include <QString>

#include <span>

// How a user finds a setting that the site file keeps under a key: the label beside its control
// (or the heading over its column) and the caption of the sheet that shows it. Messages about a
// setting name it so, never by its key.
struct tSettingLabel
{
    const char *Key;
    const char *Label;
    const char *Sheet;
};

// Every setting a message names, one entry per key.
std::span<const tSettingLabel> SettingLabels();

// The label a sheet shows for the setting kept under pKey; the key itself where no sheet shows it.
QString SettingLabel(const QString &pKey);
// " on the <caption> sheet" for the sheet that shows the setting kept under pKey; empty where
// none does.
QString OnSettingSheet(const QString &pKey);
