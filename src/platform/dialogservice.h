#pragma once

#include <QString>
#include <QStringList>

namespace platform {

enum class FileDialogKind { Open, Save };

// What a file dialog is opened with, in the terms the callers keep: a filter in the
// "Description|*.EXT;*.EX2|..." form, a filter index counted from 1, a default extension
// without its dot.
struct FileDialogRequest
{
    FileDialogKind kind = FileDialogKind::Open;
    QString title;
    QString fileName;
    QString initialDir;
    QString defaultExt;
    QString filter;
    int filterIndex = 1;
};

struct FileDialogResult
{
    bool accepted = false;
    QString fileName;
    int filterIndex = 1;
};

// The common file dialogs. Lower layers call it without knowing whether a real dialog or a
// test script answers.
class DialogService
{
public:
    virtual ~DialogService() = default;

    virtual FileDialogResult execute(const FileDialogRequest &request) = 0;

    FileDialogResult openFile(FileDialogRequest request);
    FileDialogResult saveFile(FileDialogRequest request);
};

// The service the process uses. A program installs the widget-backed one at start; tests
// install a scripted one. With none installed every dialog is cancelled, so core code never
// blocks.
DialogService &dialogs();

// Installs a service (not owned) and answers the one it replaces; nullptr restores the default.
DialogService *installDialogService(DialogService *service);

// "Desc|*.A;*.B|Other|*" becomes the name filters "Desc (*.A *.B)" and "Other (*)". A
// description that already ends with its patterns in brackets is kept as it is, and a
// description without patterns is left out.
QStringList ConvertFilter(const QString &filter);

// A saved name without an extension gets the default one, as the save dialog promises.
QString ApplyDefaultExt(const QString &fileName, const QString &defaultExt);

} // namespace platform
