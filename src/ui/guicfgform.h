#pragma once

#include "model/areaarray.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
namespace platform {
class RadioGroup;
}

// The options dialog: how equations are shown, with an example of the chosen style. The
// caller sets GuiType before Execute and, on OK, takes it.
class TFormGUICfg : public QDialog
{
public:
    explicit TFormGUICfg(QWidget *parent = nullptr);

    tGUIType GuiType() const { return fGUIType; }
    // Stores the style, selects its item and shows its examples; a value that is no style
    // leaves the examples as they were.
    void SetGuiType(tGUIType pValue);

    // Shows the form modally; True for OK.
    bool Execute();
    // The same with the style in and, on OK, out.
    bool Execute(tGUIType &pStyle);

    void RadioGroupEquationsGUIClick(QObject *Sender);

    platform::RadioGroup *RadioGroupEquationsGUI;
    QLineEdit *EditNumericEquationsGUI;
    QLineEdit *EditAlphaEquationsGUI;
    QPushButton *BitBtnOK;
    QPushButton *BitBtnCancel;

private:
    tGUIType fGUIType = gtList;
};
