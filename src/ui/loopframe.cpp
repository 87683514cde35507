#include "ui/loopframe.h"

#include "ui/mainform.h"

TfrmLoop::TfrmLoop(TMainForm &pForm, QWidget *parent)
    : QWidget(parent)
    , fForm(pForm)
{
}

void TfrmLoop::SetUndoRedo(tUndoRedo *pUndoRedo)
{
    Q_UNUSED(pUndoRedo);
}

void TfrmLoop::SetEditPoint(bool pValue)
{
    Q_UNUSED(pValue);
}

void TfrmLoop::UpdateTools()
{
}
