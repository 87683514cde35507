#include "ui/siteconfigsheet.h"

#include "ui/mainform.h"

TSiteConfigSheet::TSiteConfigSheet(TMainForm &pForm, QWidget *parent)
    : QWidget(parent)
    , fForm(pForm)
{
}

void TSiteConfigSheet::RefreshSiteConfigPage()
{
}

void TSiteConfigSheet::ShowFirmwareVersion()
{
}

void TSiteConfigSheet::ShowClock(const QDateTime &pNow)
{
    Q_UNUSED(pNow);
}

tCopyTimeCB TSiteConfigSheet::CopyTimeCB()
{
    return {};
}

void TSiteConfigSheet::UncheckUploadTime()
{
}

void TSiteConfigSheet::SetSystemNameEnabled(bool pOn)
{
    Q_UNUSED(pOn);
}

bool TSiteConfigSheet::CallFollowInDayModeEnabled() const
{
    return false;
}

void TSiteConfigSheet::SetCallFollowInDayModeEnabled(bool pOn)
{
    Q_UNUSED(pOn);
}
