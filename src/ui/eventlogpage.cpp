/*
 * Runs the event-log page's commands: file dialogs for loading and saving the log text, handing
 * panel lines to the view, and converting the view's lines into the site model. ConvertEventLog
 * first checks that there are lines and that at least one is numbered. It then runs
 * TEventLogConversion inside one undo group and catches any std::exception. A conversion that
 * stops part-way therefore still refreshes the pages, and the user is told the row it stopped at
 * and how many rows came before it. Load and Save report a failure through the message service and
 * return false; Load leaves the view as it was.
 */
#include "ui/eventlogpage.h"
#include "ui/eventlogconversion.h"
#include "comms/commsrecords.h"
#include "framework/textrules.h"
#include "framework/undoredo.h"

#include "platform/exception.h"
#include "platform/messageservice.h"
#include "platform/richtext.h"

namespace {

// Description and pattern pairs, separated by "|"; OpenLogDialog sets it, and SaveLogDialog
// inherits it from there.
const QString kLogFilter = QStringLiteral("Event Log Files|*.log|All Files|*.*");

// The warning after a load that cut lines: the first of them, and how many more; a file of
// many is not listed line by line.
QString CutLinesText(const platform::TextReadResult &pRead)
{
    const qsizetype first = pRead.cutLines.first();
    QString text = QStringLiteral("Line %1: %2: \"%3\"")
                       .arg(first + 1)
                       .arg(LogLinesCutText(), MessageQuote(TrimText(pRead.lines.at(first))));
    const qsizetype more = pRead.cutLines.size() - 1;
    if (more == 1)
        text += QStringLiteral("\n1 more line is cut.");
    else if (more > 1)
        text += QStringLiteral("\n%1 more lines are cut.").arg(more);
    return text;
}

} // namespace

const QString TEventLogPage::NoDataText =
    QStringLiteral("There is no data to convert, or it may be incorrectly formatted.");
const QString TEventLogPage::BadFormatText = QStringLiteral("The data is incorrectly formatted.");
const QString TEventLogPage::ConvertedText = QStringLiteral("The data has been converted");

TEventLogPage::TEventLogPage(TData &pData, tEventLogView &pView, tUndoRedo *pUndo)
    : fData(pData), fView(pView), fUndo(pUndo)
{
}

platform::FileDialogRequest TEventLogPage::OpenLogDialog()
{
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogKind::Open;
    request.title = QStringLiteral("Load Event log data");
    request.defaultExt = QStringLiteral("log");
    request.filter = kLogFilter;
    return request;
}

platform::FileDialogRequest TEventLogPage::SaveLogDialog()
{
    // Starting from the open request gives both dialogs the same filter and default extension;
    // only the kind and title change, and the overwrite prompt is added.
    platform::FileDialogRequest request = OpenLogDialog();
    request.kind = platform::FileDialogKind::Save;
    request.title = QStringLiteral("Save Event log data");
    request.overwritePrompt = true;
    return request;
}

void TEventLogPage::CommsHandlerRcvLogLine(const QString &pLine)
{
    fView.AppendLogLine(pLine);
}

void TEventLogPage::LogButtonClear()
{
    fView.SetLogLines({});
}

bool TEventLogPage::SaveLogButtonClick()
{
    // A cancelled dialog or an empty name returns false quietly, with no message.
    const platform::FileDialogResult chosen = platform::dialogs().saveFile(SaveLogDialog());
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return false;
    QString error;
    // Writes the view's current lines in rich-text form; on failure, error holds the reason that
    // is shown.
    if (!platform::writeRichTextFile(chosen.fileName, fView.LogLines(), &error)) {
        platform::messages().error(QStringLiteral("Cannot create file \"%1\". %2").arg(chosen.fileName, error));
        return false;
    }
    return true;
}

bool TEventLogPage::LoadLogButtonClick()
{
    const platform::FileDialogResult chosen = platform::dialogs().openFile(OpenLogDialog());
    if (!chosen.accepted || chosen.fileName.isEmpty())
        return false;
    // Lines longer than kMaxLogLineLength are cut, and their indexes are listed in cutLines.
    const platform::TextReadResult read = platform::readRichTextFile(chosen.fileName, kMaxLogLineLength);
    if (!read.ok) {
        platform::messages().error(QStringLiteral("Cannot open file \"%1\". %2").arg(chosen.fileName, read.error));
        return false;
    }
    // The view is replaced even when lines were cut; the warning comes after, so the user can see
    // the cut lines.
    fView.SetLogLines(read.lines);
    if (!read.cutLines.isEmpty())
        platform::messages().warning(CutLinesText(read));
    return true;
}

void TEventLogPage::ConvertButtonClick()
{
    // The flag only takes the check box's state inside AskConvert, and the conversion runs only
    // when the answer is "Begin".
    bool update = false;
    if (fView.AskConvert(update))
        ConvertEventLog(update);
}

void TEventLogPage::ConvertEventLog(bool pUpdateCustomNames)
{
    const QStringList lines = fView.LogLines();
    if (lines.isEmpty()) {
        platform::messages().warning(NoDataText);
        return;
    }
    // The || stops calling ConvertLineNumber once a match is found. Any result other than 999
    // passes, so a page number of 1000 or more also counts; this only rejects logs that have no
    // numbered line at all.
    bool numbered = false;
    for (const QString &line : lines)
        numbered = numbered || TEventLogConversion::ConvertLineNumber(line) != 999;
    if (!numbered) {
        platform::messages().warning(BadFormatText);
        return;
    }

    // The conversion is declared outside the undo block so its counters and StoppedAt can still be
    // read after the group closes.
    TEventLogConversion conversion(fData, pUpdateCustomNames);
    QString stopped;
    {
        // One step in the history, so that a conversion that stops part-way is taken back whole.
        tUndoGroup group(fUndo);
        // Catching here lets the undo group close at the end of its scope as usual, so the rows
        // written before the stop stay as one undoable step.
        try {
            conversion.ConvertLines(lines);
        } catch (const std::exception &e) {
            stopped = platform::exceptionMessage(e);
        }
    }
    // Runs after a stop too, because the rows before the stop are already in the model.
    fView.RefreshConvertedPages();
    if (!stopped.isEmpty()) {
        const int line = conversion.StoppedAt();
        platform::messages().error(
            QStringLiteral("%1\n\nThe conversion stopped at row %2 (line %3: \"%4\"). %5 rows before it were "
                           "converted; Undo takes the whole conversion back.")
                .arg(stopped)
                .arg(TEventLogConversion::ConvertLineNumber(lines[line]))
                .arg(line + 1)
                .arg(lines[line].trimmed())
                .arg(conversion.Converted()));
        return;
    }
    // Shows the counts only when the whole conversion ran.
    platform::messages().information(ConvertedText
                                     + QStringLiteral("\n\nRows converted: %1\nRows skipped: %2")
                                           .arg(conversion.Converted())
                                           .arg(conversion.Skipped()));
}
