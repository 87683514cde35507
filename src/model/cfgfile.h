#pragma once

#include "framework/cfgfile.h"
#include "framework/enumproperty.h"

class TPexTranslation;
class tPexIntegerProperty;
class tPexObjectArray;

// How the pager level of a legacy INI site file is read.
enum tRadioPagerMapping { rpm_Lumetra_v2_mapping, rpm_Tarnlink_v3_mapping };

template <>
struct tPexEnumTraits<tRadioPagerMapping>
{
    static constexpr const char *Identifiers[] = {"rpm_Lumetra_v2_mapping", "rpm_Tarnlink_v3_mapping"};
};

// What the program knows about the installed product line and never changes itself: standard
// place names, the user-interface translation table, the texts of the pager, logger, emergency
// and attack choices, device type texts, the place name of the controller's own device, the
// DECT digit count and the pager-level mapping of legacy site files. Read once at start from the
// file beside the executable; the program runs without one.
class TCfgFile : public tPexCfgFile
{
public:
    TCfgFile();

    // Every child cleared in place, with the two integers back at their start values.
    void Clear() override;

    using tPexCfgFile::Load;
    // Never throws: a read that raises (a duplicate translation, a "Max" that is no integer)
    // answers False with the message in the error list. Afterwards "Device Name Index" and
    // "DECT Digits" always read as integers, "DECT Digits" within 1 to 7; a value that had to
    // be replaced is reported in the error list.
    bool Load(const QString &pFileName) override;

    // The number of items of each list, as far as the file holds them (0 for an empty list).
    int StandardNameCount() const;
    int RadioPagerSettingsCount() const;
    int LoggerSettingsCount() const;
    int EmergencySettingsCount() const;
    int AttackSettingsCount() const;
    int DeviceTypesCount() const;

    // The text of item i; empty for an index outside the list.
    QString GetStandardPlaceName(int i) const;
    QString GetRadioPagerSetting(int i) const;
    QString GetLoggerSetting(int i) const;
    QString GetEmergencySetting(int i) const;
    QString GetAttackSetting(int i) const;
    QString GetDeviceType(int i) const;

    // The first standard place name equal to pValue, letter case ignored under the user's
    // locale; -1 when there is none.
    int StandardPlaceNameIndex(const QString &pValue) const;
    // The edit mask of a DECT handset number: one required digit per "DECT Digits", literals
    // kept, "_" for an empty place ("00;1;_" for two digits).
    QString DECTMask() const;

    tPexObjectArray *StandardPlaceNames() const { return fStandardPlaceName; }
    TPexTranslation *PexTranslation() const { return fPexTranslation; }
    tPexObjectArray *RadioPagerSettings() const { return fRadioPagerSettings; }
    tPexObjectArray *LoggerSettings() const { return fLoggerSettings; }
    tPexObjectArray *EmergencySettings() const { return fEmergencySettings; }
    tPexObjectArray *AttackSettings() const { return fAttackSettings; }
    tPexObjectArray *DeviceTypes() const { return fDeviceTypes; }
    tPexIntegerProperty *DeviceNameIndex() const { return fDeviceNameIndex; }
    tPexIntegerProperty *DECTDigits() const { return fDECTDigits; }
    tPexEnum<tRadioPagerMapping> *RadioPagerMapping() const { return fRadioPagerMapping; }

private:
    // Replaces a value the program cannot use, reporting it in the error list.
    void CheckIntegers();

    tPexObjectArray *fStandardPlaceName;
    TPexTranslation *fPexTranslation;
    tPexObjectArray *fRadioPagerSettings;
    tPexObjectArray *fLoggerSettings;
    tPexObjectArray *fEmergencySettings;
    tPexObjectArray *fAttackSettings;
    tPexObjectArray *fDeviceTypes;
    tPexIntegerProperty *fDeviceNameIndex;
    tPexIntegerProperty *fDECTDigits;
    tPexEnum<tRadioPagerMapping> *fRadioPagerMapping;
};
