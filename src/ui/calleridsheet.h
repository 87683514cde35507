#pragma once

#include "ui/configsheet.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class TDravixStringGrid;
class tSheetContext;
class TfrmEditBox;

// The "Caller ID Config" sheet: the caller-ID grid and whether IDs go to the displays.
class TCallerIDSheet : public QWidget, public tConfigSheet
{
public:
    // A caller-ID name is edited in at most this many characters.
    static constexpr int kNameLength = 16;

    TCallerIDSheet(tSheetContext &pContext, QWidget *parent = nullptr);
    ~TCallerIDSheet() override;

    // Titles and row numbers, once at creation; keeps the width the name column leaves.
    void SetupGrid();
    void RefreshCallerIDPage();

    // tConfigSheet
    QWidget &Widget() override { return *this; }
    void Refresh() override { RefreshCallerIDPage(); }
    void Activated() override { RefreshCallerIDPage(); }

    void SetCallerIDConfigEnabled(bool pOn);
    // The name column takes every change of the grid's width.
    void FitNameColumn();

    // How a name is edited: the text in, True and the edited text out for OK. The text dialog
    // unless replaced (tests).
    using tEditText = std::function<bool(QString &pText, int pMaxLength)>;
    void SetEditText(tEditText pEditText) { fEditText = std::move(pEditText); }

    // --- handlers ---------------------------------------------------------------------------
    void ListBoxCallerIDsDblClick();
    void CheckBoxIDsSentToDisplaysClick();

    // --- controls -------------------------------------------------------------------------
    QFrame *Panel7;
    TDravixStringGrid *DravixStringGridCallerID;
    QCheckBox *CheckBoxIDsSentToDisplays;
    QLabel *LabelDoubleClickToEdit;

private:
    bool EditWithDialog(QString &pText, int pMaxLength);

    tSheetContext &fContext;
    // The grid's client width less the name column's, taken at creation.
    int fDravixStringGridCallerIDWidth = 0;
    TfrmEditBox *fEditBox = nullptr;
    tEditText fEditText;
};
