#include "ui/groupsheet.h"

#include "ui/mainform.h"

TGroupSheet::TGroupSheet(TMainForm &pForm, QWidget *parent)
    : QWidget(parent)
    , fForm(pForm)
{
}

void TGroupSheet::BuildRows()
{
}

void TGroupSheet::ShowGroupEquations()
{
}
