#include "ui/pagingsheet.h"

#include "ui/mainform.h"

TPagingSheet::TPagingSheet(TMainForm &pForm, QWidget *parent)
    : QWidget(parent)
    , fForm(pForm)
{
}

void TPagingSheet::RefreshPagingPage()
{
}

void TPagingSheet::SetPagingControlsEnabled(bool pOn)
{
    Q_UNUSED(pOn);
}

void TPagingSheet::SetComboBoxPagingModeEnabled(bool pOn)
{
    Q_UNUSED(pOn);
}

void TPagingSheet::SetRadioPagerOpts()
{
}

void TPagingSheet::ResetCapCodeArea()
{
}
