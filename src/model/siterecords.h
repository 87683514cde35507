#pragma once

#include "model/record.h"

#include <QDateTime>
#include <QStringList>

class tPexBooleanProperty;
class tPexIntegerProperty;
class tPexSimpleProperty;

// A record of the site settings: one reply of a fixed layout (the system name excepted) for each
// request, and one write of the same layout.
//
// Whatever a record writes must fit its layout exactly: a code of another length or a time that
// is no time would shift or cut the bytes the panel stores, and a number its field could not show
// (settingranges.h) the panel would take for another setting, so the encoder throws
// platform::Error naming the setting before anything of the record goes out or is ticked.
class tLSiteRecord : public tLRecord
{
public:
    using tLRecord::tLRecord;

    // Empty while the record does not take part; otherwise its data, and then its line ticked.
    QString GetDataToSend() override;
    // Decodes a reply through TakeReply.
    void SetDataToSend(const QString &pData) override;

    // Stores a reply of at least ReplyLength characters and answers True. A shorter one stores
    // nothing and answers False: its missing bytes would be taken for real values.
    bool TakeReply(const QString &pData);
    // What the reply taken last could not store, one text each.
    const QStringList &ReplyWarnings() const { return fReplyWarnings; }
    // The shortest reply the record takes.
    virtual int ReplyLength() const = 0;

protected:
    virtual QString Encode() = 0;
    virtual void Decode(const QString &pData) = 0;

    void Warn(const QString &pText) { fReplyWarnings << pText; }

private:
    QStringList fReplyWarnings;
};

// A code of four characters that resets a kind of call at the panel, sent as it stands.
class tLResetCode : public tLSiteRecord
{
public:
    QString StatusRecordCommonText() override;
    int ReplyLength() const override { return 4; }

protected:
    tLResetCode(const QString &pPropertyName, tPexCompoundProperty *pOwner, QChar pTxReq, const QString &pCodeName,
                const QString &pDefault, const QString &pTitle);

    QString Code() const;
    void SetCode(const QString &pValue);

    QString Encode() override;
    void Decode(const QString &pData) override;

private:
    tPexSimpleProperty *fCode;
    QString fTitle;
};

// The code that resets an attack call.
class tAttackCode : public tLResetCode
{
public:
    tAttackCode(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    QString AttackCode() const { return Code(); }
    void SetAttackCode(const QString &pValue) { SetCode(pValue); }
};

// The user (level 2) and engineer (level 3) access codes, four characters each.
class tAccessCodes : public tLSiteRecord
{
public:
    tAccessCodes(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    QString AL2Code() const;
    void SetAL2Code(const QString &pValue);
    QString AL3Code() const;
    void SetAL3Code(const QString &pValue);

    QString StatusRecordCommonText() override;
    int ReplyLength() const override { return 8; }

protected:
    QString Encode() override;
    void Decode(const QString &pData) override;

private:
    tPexSimpleProperty *fAL2Code;
    tPexSimpleProperty *fAL3Code;
};

// The code that resets a call.
class tCallCode : public tLResetCode
{
public:
    tCallCode(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    QString CallCode() const { return Code(); }
    void SetCallCode(const QString &pValue) { SetCode(pValue); }
};

// When night mode starts and ends ("HH:MM"), the night and HTM2015 modes, and call follow in
// day mode, whose byte only the firmware versions that know it carry.
class tTimedModeSettings : public tLSiteRecord
{
public:
    tTimedModeSettings(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    QString NightModeTime() const;
    void SetNightModeTime(const QString &pValue);
    QString DayModeTime() const;
    void SetDayModeTime(const QString &pValue);
    bool NightModeAutoenable() const;
    void SetNightModeAutoenable(bool pValue);
    bool HTM2015Enable() const;
    void SetHTM2015Enable(bool pValue);
    bool CallFollowInDayMode() const;
    void SetCallFollowInDayMode(bool pValue);
    // Whether the record carries the call-follow byte; turning it off also turns call follow
    // off.
    bool CallFollowInDayModeEnabled() const { return fCallFollowInDayModeEnabled; }
    void SetCallFollowInDayModeEnabled(bool pValue);

    QString StatusRecordCommonText() override;
    // The call-follow byte may be missing: the versions without it send six.
    int ReplyLength() const override { return 6; }

protected:
    QString Encode() override;
    // A time that is no time of day (an unprogrammed panel answers FF FF) is not stored; the
    // setting keeps its value and the reply warns, so that the next save does not fail on it.
    void Decode(const QString &pData) override;

private:
    void DecodeTime(tPexSimpleProperty *pTime, int pHour, int pMinute);

    tPexSimpleProperty *fNightModeTime;
    tPexSimpleProperty *fDayModeTime;
    tPexBooleanProperty *fNightModeAutoEnable;
    tPexBooleanProperty *fHTM2015Enable;
    tPexBooleanProperty *fCallFollowInDayMode;
    bool fCallFollowInDayModeEnabled = true;
};

// How long the panel waits for a call to be accepted and before it diverts it.
class tTimeouts : public tLSiteRecord
{
public:
    tTimeouts(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    int AccTimeout() const;
    void SetAccTimeout(int pValue);
    int DivTimeout() const;
    void SetDivTimeout(int pValue);

    QString StatusRecordCommonText() override;
    int ReplyLength() const override { return 2; }

protected:
    QString Encode() override;
    void Decode(const QString &pData) override;

private:
    tPexIntegerProperty *FAccTimeout;
    tPexIntegerProperty *FDivTimeout;
};

// When the event-log printer prints: 0 disabled, 1 manual only, 2 on every event, 3 to 12
// after 10, 20, ... 100 events; and surveyor mode.
class tLoggerSetting : public tLSiteRecord
{
public:
    tLoggerSetting(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    int LoggerSetting() const;
    void SetLoggerSetting(int pValue);
    bool SurveyorEnable() const;
    void SetSurveyorEnable(bool pValue);
    bool LoggerEnabled() const { return LoggerSetting() > 0; }

    QString StatusRecordCommonText() override;
    int ReplyLength() const override { return 4; }

protected:
    QString Encode() override;
    void Decode(const QString &pData) override;

private:
    tPexBooleanProperty *FSurveyorEnable;
    tPexIntegerProperty *fLoggerSetting;
};

// Whether emergencies and attacks are sent globally (True) or kept local.
class tEmergencyModeSettings : public tLSiteRecord
{
public:
    tEmergencyModeSettings(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    bool EmergState() const;
    void SetEmergState(bool pValue);
    bool AttackState() const;
    void SetAttackState(bool pValue);

    QString StatusRecordCommonText() override;
    int ReplyLength() const override { return 2; }

protected:
    QString Encode() override;
    void Decode(const QString &pData) override;

private:
    tPexBooleanProperty *fEmergencyState;
    tPexBooleanProperty *fAttackState;
};

// The panel shows its name in a field of SystemNameLength characters. The name is kept without
// its blanks, beside the number of blanks before it, so that it keeps its place in the field.
inline constexpr int SystemNameLength = 16;

class tLSystemName : public tLSiteRecord
{
public:
    tLSystemName(const QString &pPropertyName, tPexCompoundProperty *pOwner);

    // The leading blanks and the name.
    QString SystemName() const;
    // Splits pValue into its leading blanks (codes up to 32) and the name without blanks around
    // it. A text of blanks alone has no name to place and keeps no blanks, so that a name typed
    // later still fits the field.
    void SetSystemName(const QString &pValue);
    int LeadingSpaces() const;

    QString StatusRecordCommonText() override;
    // A reply of any length is the whole name.
    int ReplyLength() const override { return 0; }

protected:
    // Always SystemNameLength characters: the name padded with blanks or cut.
    QString Encode() override;
    void Decode(const QString &pData) override;

private:
    tPexSimpleProperty *fSystemName;
    tPexIntegerProperty *fLeadingSpaces;
};

// The record that sets the panel's clock; written only, never requested.
inline constexpr QChar DateTimeRecordType = u'U';

// Year minus 2000, month, day, hour, minute and second. A year outside 2000 to 2255 has no
// byte and throws platform::Error, naming the setting by pSender, the page that sends the clock.
QString DateTimeRecordData(const QDateTime &pDateTime, const tPexBaseProperty *pSender = nullptr);
