#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class TData;

// "Place Names List": picks a place name from the CFG file's standard names or the site
// file's custom names and answers its place-name index (standard names first, then the custom
// names).
class TNamesForm : public QDialog
{
public:
    explicit TNamesForm(TData &pData, QWidget *parent = nullptr);

    int NameIndex() const { return fNameIndex; }
    void SetNameIndex(int pValue) { fNameIndex = pValue; }
    // Shows the lists with NameIndex selected; True for OK, NameIndex then holds the choice.
    bool Execute();

    QListWidget *ListBox1 = nullptr;
    QListWidget *ListBox2 = nullptr;
    QPushButton *BitBtnOK = nullptr;
    QPushButton *BitBtnCancel = nullptr;

private:
    void ListBox1Click(int pRow);
    void ListBox2Click(int pRow);
    int StandardCount() const;
    static int SelectedRow(const QListWidget *pList);

    TData &fData;
    bool fInitialised = false;
    int fNameIndex = 0;
    // Set while the lists are filled and preselected, which is no click.
    bool fFilling = false;
};
