#pragma once

#include "model/datamodule.h"
#include "ui/configsheet.h"
#include "ui/eventlogpage.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QPlainTextEdit;
class tSheetContext;

// The question before a conversion: whether the custom place names are updated too.
class TOKCustomNameDlg : public QDialog
{
public:
    explicit TOKCustomNameDlg(QWidget *parent = nullptr);

    QCheckBox *chkBox1() const { return fChkBox1; }

private:
    QCheckBox *fChkBox1;
};

// The "View Event Log" sheet: the panel's log lines while the sheet is shown, kept, loaded and
// converted into devices, groups and zones.
class TEventLogSheet : public QWidget, public tConfigSheet, public tEventLogView, public tEventLogLines
{
public:
    TEventLogSheet(tSheetContext &pContext, QWidget *parent = nullptr);
    ~TEventLogSheet() override;

    // The commands need the data module and the undo history, which exist after the sheet.
    void Attach();
    void ClearLog();
    void AddLogLine(const QString &pLine);
    // The view's lines for the data module (the report prints them).
    tEventLogLines *LogLinesForReport() { return this; }
    void ClearLogButtonClick();
    void LoadLogButtonClick();
    void SaveLogButtonClick();
    void ConvertButtonClick();

    // tConfigSheet: the panel's log lines are watched while the sheet is shown.
    QWidget &Widget() override { return *this; }
    void Refresh() override {}
    void Activated() override;
    void Left() override;

    QPlainTextEdit *EventLog() const { return fEventLog; }
    // Answers the conversion question in tests; by default the dialog is shown.
    std::function<bool(TOKCustomNameDlg &)> ExecConvertQuestion;

    // tEventLogView and tEventLogLines
    QStringList LogLines() const override;
    void SetLogLines(const QStringList &pLines) override;
    void AppendLogLine(const QString &pLine) override;
    bool AskConvert(bool &pUpdateCustomNames) override;
    void RefreshConvertedPages() override;
    QStringList Lines() const override { return LogLines(); }

private:
    tSheetContext &fContext;
    QPlainTextEdit *fEventLog;
    std::unique_ptr<TEventLogPage> fPage;
};
