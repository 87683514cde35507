#include "ui/calleridsheet.h"

#include "ui/mainform.h"

TCallerIDSheet::TCallerIDSheet(TMainForm &pForm, QWidget *parent)
    : QWidget(parent)
    , fForm(pForm)
{
}

void TCallerIDSheet::SetupGrid()
{
}

void TCallerIDSheet::RefreshCallerIDPage()
{
}

void TCallerIDSheet::SetCallerIDConfigEnabled(bool pOn)
{
    Q_UNUSED(pOn);
}

void TCallerIDSheet::FitNameColumn()
{
}
