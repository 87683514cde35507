#pragma once

#include "platform/dialogservice.h"

#include <QString>
#include <QStringList>

class TData;
class tUndoRedo;

// What the event-log page's commands need of the "View Event Log" sheet.
class tEventLogView
{
public:
    virtual ~tEventLogView() = default;
    // EventLog's lines.
    virtual QStringList LogLines() const = 0;
    virtual void SetLogLines(const QStringList &pLines) = 0;
    virtual void AppendLogLine(const QString &pLine) = 0;
    // TOKCustomNameDlg with "Update Custom Place Names" unchecked, shown modally: true for
    // "Begin", with the check box's state in pUpdateCustomNames.
    virtual bool AskConvert(bool &pUpdateCustomNames) = 0;
    // After a conversion, also one that stopped: FillZoneList, the zone and site pages, the
    // zone and group equation boxes, the custom-name list and the device summary page.
    virtual void RefreshConvertedPages() = 0;
};

// The commands of the "View Event Log" sheet without its widgets: log lines from the panel,
// Clear, Save and Load of ".log" files in the view's rich-text form, and Convert.
class TEventLogPage
{
public:
    // pUndo, when given, makes each conversion one undo group; not owned.
    TEventLogPage(TData &pData, tEventLogView &pView, tUndoRedo *pUndo = nullptr);

    // The link handler's OnRcvLogLine: the line, already printable, goes to the view unchanged.
    void CommsHandlerRcvLogLine(const QString &pLine);
    void LogButtonClear();
    // False when nothing was saved or loaded (cancelled, or the file could not be written or
    // read, which is reported and changes nothing). A loaded line longer than a log line may be
    // is cut, and the user is told.
    bool SaveLogButtonClick();
    bool LoadLogButtonClick();
    void ConvertButtonClick();
    // Converts the view's lines into the site's devices, groups and zones, as one undo group;
    // tells the user how it went.
    void ConvertEventLog(bool pUpdateCustomNames);

    // OpenLogDialog and SaveLogDialog.
    static platform::FileDialogRequest OpenLogDialog();
    static platform::FileDialogRequest SaveLogDialog();

    static const QString NoDataText;
    static const QString BadFormatText;
    static const QString ConvertedText;

private:
    TData &fData;
    tEventLogView &fView;
    tUndoRedo *fUndo;
};
