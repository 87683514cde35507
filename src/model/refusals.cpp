#include "model/refusals.h"

#include "framework/compoundproperty.h"
#include "framework/textrules.h"
#include "model/settinglabels.h"
#include "platform/exception.h"

#include <utility>

namespace {

thread_local tRefusalCheck *sCheck = nullptr;

} // namespace

void RefuseValue(const QString &pMessage)
{
    if (!sCheck)
        throw platform::Error(pMessage);
    sCheck->fNoted << pMessage;
}

// The value is quoted short: a damaged file can hold a value of millions of characters, and a
// box laying out all of them holds the window for a minute.
QString RefusalText(const tPexBaseProperty *pSender, const QString &pKey, const QString &pShown, const QString &pRule)
{
    return QStringLiteral("%1 \"%2\"%3 cannot be sent to the panel: %4")
        .arg(SettingLabel(pSender, pKey), MessageQuote(pShown), OnSettingSheet(pSender, pKey), pRule);
}

void RefuseSetting(const tPexBaseProperty *pSetting, const QString &pShown, const QString &pRule)
{
    RefuseValue(RefusalText(pSetting->Owner(), pSetting->PropertyName(), pShown, pRule));
}

tRefusalCheck::tRefusalCheck()
    : fOuter(std::exchange(sCheck, this))
{
}

tRefusalCheck::~tRefusalCheck()
{
    sCheck = fOuter;
}

QStringList tRefusalCheck::Take()
{
    return std::exchange(fNoted, QStringList());
}
