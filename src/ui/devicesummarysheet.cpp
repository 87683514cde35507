#include "ui/devicesummarysheet.h"

#include "ui/mainform.h"

TDeviceSummarySheet::TDeviceSummarySheet(TMainForm &pForm, QWidget *parent)
    : QWidget(parent)
    , fForm(pForm)
{
}

void TDeviceSummarySheet::InitDeviceSummary()
{
}

void TDeviceSummarySheet::RefreshSummaryPage()
{
}

void TDeviceSummarySheet::FillZoneList()
{
}

void TDeviceSummarySheet::RefreshSummaryGrid()
{
}

void TDeviceSummarySheet::radgrpLoopClick()
{
}

void TDeviceSummarySheet::UpdateToolButtonHints()
{
}

void TDeviceSummarySheet::ResetCurrentCell()
{
}

void TDeviceSummarySheet::UncheckEnableZoneChanges()
{
}

void TDeviceSummarySheet::SelectFirstItems()
{
}
