#pragma once

#include <QStringList>
#include <QWidget>

class TMainForm;

// The "Place Names" sheet: the CFG file's standard names beside the 45 custom names.
class TPlaceNameSheet : public QWidget
{
public:
    TPlaceNameSheet(TMainForm &pForm, QWidget *parent = nullptr);

    void FillStandardNames(const QStringList &pNames);
    void ShowCustomNames();
    // Both lists follow the window's height.
    void SetListHeights(int pHeight);

private:
    TMainForm &fForm;
};
