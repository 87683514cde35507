#include "ui/placenamesheet.h"

#include "ui/mainform.h"

TPlaceNameSheet::TPlaceNameSheet(TMainForm &pForm, QWidget *parent)
    : QWidget(parent)
    , fForm(pForm)
{
}

void TPlaceNameSheet::FillStandardNames(const QStringList &pNames)
{
    Q_UNUSED(pNames);
}

void TPlaceNameSheet::ShowCustomNames()
{
}

void TPlaceNameSheet::SetListHeights(int pHeight)
{
    Q_UNUSED(pHeight);
}
