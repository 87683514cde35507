#pragma once

#include "ui/configsheet.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class tSheetContext;
class TfrmEditBox;

// The "Place Names" sheet: the CFG file's standard names beside the 45 custom names, which a
// double click edits. At most one name on the sheet is selected.
class TPlaceNameSheet : public QWidget, public tConfigSheet
{
public:
    // The custom names shown, and their longest text.
    static constexpr int CustomLines = 45;
    static constexpr int NameLength = 11;

    TPlaceNameSheet(tSheetContext &pContext, QWidget *parent = nullptr);

    void FillStandardNames(const QStringList &pNames);
    void ShowCustomNames();

    // tConfigSheet
    QWidget &Widget() override { return *this; }
    void Refresh() override { ShowCustomNames(); }

    // Both lists follow the window's height.
    void SetListHeights(int pHeight);

    void ListBox1Click();
    void ListBox2Click();
    void ListBox2DblClick();

    QListWidget *ListBox1() const { return fListBox1; }
    QListWidget *ListBox2() const { return fListBox2; }
    // None until the first double click.
    TfrmEditBox *frmEditBox() const { return fEditBox; }

private:
    // The text dialog on pText, at most NameLength characters; true for OK.
    bool EditCustomName(QString &pText);

    tSheetContext &fContext;
    QListWidget *fListBox1;
    QListWidget *fListBox2;
    // The text dialog, made on first use.
    TfrmEditBox *fEditBox = nullptr;
};
