#pragma once

#include <QWidget>

class TMainForm;
class tUndoRedo;

// The "Devices" sheet's frame: the 16 by 16 picture grid of the loop devices.
class TfrmLoop : public QWidget
{
public:
    TfrmLoop(TMainForm &pForm, QWidget *parent = nullptr);

    void SetUndoRedo(tUndoRedo *pUndoRedo);
    void SetEditPoint(bool pValue);
    void UpdateTools();

private:
    TMainForm &fForm;
};
