#pragma once

#include <QString>
#include <QStringList>

class tPexBaseProperty;

// A value of the site that the panel cannot be sent (a file edited by hand, a number its field
// cannot show). In a save it ends the record with platform::Error(pMessage), so nothing of it
// goes. While a save is checked before its first record (a tRefusalCheck lives), it is noted
// instead and the record goes on with a stand-in: the installer hears of every such value of a
// record at once, not of the first one per save.
void RefuseValue(const QString &pMessage);

// The message for the setting that pSender sends from under pKey, named by its label and sheet,
// the value as the sheet shows it: `Call Accept Timeout "9" on the Site Config sheet cannot be
// sent to the panel: it must be a number from 1 to 8`.
QString RefusalText(const tPexBaseProperty *pSender, const QString &pKey, const QString &pShown, const QString &pRule);

// Refuses a setting of a record (the record is its owner), its value as pShown.
void RefuseSetting(const tPexBaseProperty *pSetting, const QString &pShown, const QString &pRule);

// Notes the values refused while it lives, on this thread; checks nest, the inner one noting.
class tRefusalCheck
{
public:
    tRefusalCheck();
    ~tRefusalCheck();
    tRefusalCheck(const tRefusalCheck &) = delete;
    tRefusalCheck &operator=(const tRefusalCheck &) = delete;

    // What was refused since the last call.
    QStringList Take();

private:
    friend void RefuseValue(const QString &pMessage);
    QStringList fNoted;
    tRefusalCheck *fOuter;
};
