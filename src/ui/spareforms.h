#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// Two forms the program makes at start and never shows.

// A warning that a download to the panel's firmware version cannot be completed: OK closes
// it, Help opens its help topic.
class TStopDownloadForm : public QDialog
{
public:
    static constexpr int kHelpContext = 2;

    explicit TStopDownloadForm(QWidget *parent = nullptr);

    void HelpBtnClick();

    QPushButton *OKBtn;
    QPushButton *HelpBtn;
};

// A list of status lines, with no behaviour of its own.
class TFrmStatusList : public QDialog
{
public:
    explicit TFrmStatusList(QWidget *parent = nullptr);

    QListWidget *StatusList;
};
