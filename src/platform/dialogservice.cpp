/*
 * Keeps the process-wide dialog service behind one pointer that starts at a built-in service
 * cancelling every dialog. openFile and saveFile set the dialog kind and pass the request to
 * execute. Two helpers turn a caller's pipe-separated filter into name filters and add a default
 * extension to a bare file name.
 */
#include "platform/dialogservice.h"

#include <QDebug>
#include <QFileInfo>

namespace platform {

namespace {

class CancellingDialogService final : public DialogService
{
public:
    FileDialogResult execute(const FileDialogRequest &request) override
    {
        qWarning().noquote() << "file dialog cancelled, no dialog service:" << request.title;
        // The filter index comes back as given, so the caller's choice survives the cancel.
        return {false, QString(), request.filterIndex};
    }
};

CancellingDialogService g_cancelling;
DialogService *g_service = &g_cancelling;

} // namespace

// Without a dialog to ask, every dialog is cancelled.
PrintDialogResult DialogService::print(const PrintDialogRequest &request)
{
    qWarning("print dialog cancelled, no dialog service");
    return {false, false, request.fromPage, request.toPage, request.copies};
}

bool DialogService::printerSetup(QPrinter *, QWidget *)
{
    qWarning("printer set-up dialog cancelled, no dialog service");
    return false;
}

FontDialogResult DialogService::font(const FontDescription &font)
{
    qWarning("font dialog cancelled, no dialog service");
    return {false, font};
}

FileDialogResult DialogService::openFile(FileDialogRequest request)
{
    request.kind = FileDialogKind::Open;
    return execute(request);
}

FileDialogResult DialogService::saveFile(FileDialogRequest request)
{
    request.kind = FileDialogKind::Save;
    return execute(request);
}

DialogService &dialogs()
{
    return *g_service;
}

DialogService *installDialogService(DialogService *service)
{
    // The built-in default is answered as none, so installing the answer again restores exactly
    // what was there.
    DialogService *previous = g_service == &g_cancelling ? nullptr : g_service;
    g_service = service ? service : &g_cancelling;
    return previous;
}

QStringList ConvertFilter(const QString &filter)
{
    QStringList result;
    if (filter.isEmpty())
        return result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Only whole pairs are read: "A|*.a|B" gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString raw = parts[i + 1].trimmed();
        QStringList patterns = raw.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &p : patterns)
            p = p.trimmed();
        const QString bracketed = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
        QString shown = description;
        // Both the joined "(*.A *.B)" and the raw "(*.A;*.B)" count as patterns already shown:
        // "Text (*.txt)|*.txt" gives "Text (*.txt)", not the brackets twice.
        for (const QString &given : QStringList{bracketed, QLatin1Char('(') + raw + QLatin1Char(')')}) {
            if (shown.endsWith(given)) {
                shown.chop(given.size());
                shown = shown.trimmed();
                break;
            }
        }
        result.append(shown.isEmpty() ? bracketed : shown + QLatin1Char(' ') + bracketed);
    }
    return result;
}

QString ApplyDefaultExt(const QString &fileName, const QString &defaultExt)
{
    QString ext = defaultExt;
    // Leading dots are dropped, so ".txt" and "txt" both give "name.txt".
    while (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    // Only the last path part is checked for a dot, so a dot in a folder name does not block the
    // extension.
    if (fileName.isEmpty() || ext.isEmpty() || QFileInfo(fileName).fileName().contains(QLatin1Char('.')))
        return fileName;
    return fileName + QLatin1Char('.') + ext;
}

} // namespace platform
