/*
 * Implements the dialog service over Qt's file, print, page-setup and font dialogs. File, print
 * and page-setup dialogs open above the requesting widget or the active window. configure() copies
 * the request into the dialog, the dialog runs modally, and on acceptance resultOf() turns the
 * dialog's state back into a result. On cancel the request's own values come back. Filter indexes
 * are counted from 1 on both sides. When the caller supplies no printer, a temporary one lives
 * only for that call.
 */
#include "platform/qtdialogservice.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace platform {

namespace {

// A dialog opens above the window that asks for it, so it takes the focus there.
QWidget *ParentOf(QWidget *parent)
{
    return parent ? parent : QApplication::activeWindow();
}

} // namespace

void QtDialogService::configure(QFileDialog &dialog, const FileDialogRequest &request)
{
    // A save dialog accepts any name; an open dialog takes only an existing file.
    const bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    const QStringList filters = ConvertFilter(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1; a value outside the list selects the first filter, so 3 with
        // two filters picks filters[0].
        const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
    }
    dialog.setDefaultSuffix(request.defaultExt);
    // Only save dialogs whose request asks for it confirm an overwrite; open dialogs never do.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));
    if (!request.initialDir.isEmpty())
        dialog.setDirectory(request.initialDir);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

FileDialogResult QtDialogService::resultOf(const QFileDialog &dialog, const FileDialogRequest &request)
{
    FileDialogResult result;
    const QStringList chosen = dialog.selectedFiles();
    result.accepted = !chosen.isEmpty();
    if (result.accepted) {
        result.fileName = chosen.first();
        // Only a saved name goes through ApplyDefaultExt with the requested extension.
        if (request.kind == FileDialogKind::Save)
            result.fileName = ApplyDefaultExt(result.fileName, request.defaultExt);
    }
    // The chosen filter is found again in the converted list and counted from 1: the second filter
    // gives index 1, reported as 2. If it is not found, the request's index stays.
    const int index = int(ConvertFilter(request.filter).indexOf(dialog.selectedNameFilter()));
    result.filterIndex = index >= 0 ? index + 1 : request.filterIndex;
    return result;
}

FileDialogResult QtDialogService::execute(const FileDialogRequest &request)
{
    QFileDialog dialog(ParentOf(request.parent));
    configure(dialog, request);
    // Cancel gives no file and keeps the caller's filter index.
    if (dialog.exec() != QDialog::Accepted)
        return {false, QString(), request.filterIndex};
    return resultOf(dialog, request);
}

void QtDialogService::configure(QPrintDialog &dialog, const PrintDialogRequest &request)
{
    // Page numbers are the only range the caller can print.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(request.minPage, request.maxPage);
    dialog.setFromTo(request.fromPage, request.toPage);
    // The dialog always opens on all pages; fromPage and toPage only fill the page-range fields.
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    // The copy count lives on the printer, and resultOf reads it back from there.
    dialog.printer()->setCopyCount(request.copies);
}

PrintDialogResult QtDialogService::resultOf(const QPrintDialog &dialog)
{
    PrintDialogResult result;
    result.accepted = true;
    // pageRange is true only when the user chose a page range.
    result.pageRange = dialog.printRange() == QAbstractPrintDialog::PageRange;
    result.fromPage = dialog.fromPage();
    result.toPage = dialog.toPage();
    result.copies = dialog.printer()->copyCount();
    return result;
}

PrintDialogResult QtDialogService::print(const PrintDialogRequest &request)
{
    std::unique_ptr<QPrinter> own;
    QPrinter *printer = request.printer;
    // Without a caller's printer, a temporary one is made and destroyed on return, so the settings
    // chosen in the dialog are dropped.
    if (!printer) {
        own = std::make_unique<QPrinter>();
        printer = own.get();
    }
    QPrintDialog dialog(printer, ParentOf(request.parent));
    configure(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return {false, false, request.fromPage, request.toPage, request.copies};
    return resultOf(dialog);
}

bool QtDialogService::printerSetup(QPrinter *printer, QWidget *parent)
{
    std::unique_ptr<QPrinter> own;
    // The same temporary printer is used here; the call only reports whether the dialog was
    // accepted.
    if (!printer) {
        own = std::make_unique<QPrinter>();
        printer = own.get();
    }
    QPageSetupDialog dialog(printer, ParentOf(parent));
    return dialog.exec() == QDialog::Accepted;
}

QFont QtDialogService::toFont(const FontDescription &font)
{
    QFont result(font.name);
    // A size of 0 or less keeps QFont's default point size.
    if (font.size > 0)
        result.setPointSize(font.size);
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

FontDescription QtDialogService::toDescription(const QFont &font, int color)
{
    // pointSize() is -1 for a font sized in pixels.
    return {font.family(), font.pointSize(), color, font.bold(), font.italic(), font.underline(), font.strikeOut()};
}

FontDialogResult QtDialogService::font(const FontDescription &font)
{
    bool ok = false;
    // The font dialog always opens over the active window.
    const QFont chosen = QFontDialog::getFont(&ok, toFont(font), QApplication::activeWindow());
    if (!ok)
        return {false, font};
    return {true, toDescription(chosen, font.color)};
}

} // namespace platform
