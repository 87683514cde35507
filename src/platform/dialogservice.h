#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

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
    // A save dialog asks before a chosen file that exists is overwritten.
    bool overwritePrompt = true;
    // The window the dialog opens above; none means the active window.
    QWidget *parent = nullptr;
};

struct FileDialogResult
{
    bool accepted = false;
    QString fileName;
    int filterIndex = 1;
};

// The print dialog asks for a page range (page numbers only, counted from 1) and a number of
// copies. The printer is changed in place when the user picks another one or another sheet;
// it may be null where no printer object exists, and the dialog then only asks.
struct PrintDialogRequest
{
    QPrinter *printer = nullptr;
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;
    int toPage = 1;
    int copies = 1;
    // The window the dialog opens above; none means the active window.
    QWidget *parent = nullptr;
};

struct PrintDialogResult
{
    bool accepted = false;
    bool pageRange = false; // false: all pages
    int fromPage = 1;
    int toPage = 1;
    int copies = 1;
};

// A font as the font dialog and the stored settings see it; the colour is an RGB value that
// the dialog keeps as it was given.
struct FontDescription
{
    QString name;
    int size = 10;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const FontDescription &) const = default;
};

struct FontDialogResult
{
    bool accepted = false;
    FontDescription font;
};

// The common dialogs. Lower layers call it without knowing whether a real dialog or a test
// script answers.
class DialogService
{
public:
    virtual ~DialogService() = default;

    virtual FileDialogResult execute(const FileDialogRequest &request) = 0;
    virtual PrintDialogResult print(const PrintDialogRequest &request);
    // The printer set-up dialog changes printer's sheet, orientation and margins in place; it
    // opens above parent, or above the active window when none is given.
    virtual bool printerSetup(QPrinter *printer, QWidget *parent);
    virtual FontDialogResult font(const FontDescription &font);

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
