#include "ui/zonesheet.h"

#include "ui/mainform.h"

TZoneSheet::TZoneSheet(TMainForm &pForm, QWidget *parent)
    : QWidget(parent)
    , fForm(pForm)
{
}

void TZoneSheet::BuildRows()
{
}

void TZoneSheet::ShowZoneEquations()
{
}
