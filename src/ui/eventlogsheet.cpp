#include "ui/eventlogsheet.h"

#include "ui/mainform.h"

TEventLogSheet::TEventLogSheet(TMainForm &pForm, QWidget *parent)
    : QWidget(parent)
    , fForm(pForm)
{
}

void TEventLogSheet::ClearLog()
{
}

void TEventLogSheet::AddLogLine(const QString &pLine)
{
    Q_UNUSED(pLine);
}

tEventLogLines *TEventLogSheet::Lines()
{
    return nullptr;
}

void TEventLogSheet::ClearLogButtonClick()
{
}

void TEventLogSheet::LoadLogButtonClick()
{
}

void TEventLogSheet::SaveLogButtonClick()
{
}

void TEventLogSheet::ConvertButtonClick()
{
}
