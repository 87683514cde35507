#include "platform/qtdialogservice.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {

void QtDialogService::configure(QFileDialog &dialog, const FileDialogRequest &request)
{
    const bool save = request.kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    const QStringList filters = ConvertFilter(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
        dialog.selectNameFilter(filters[index - 1]);
    }
    dialog.setDefaultSuffix(request.defaultExt);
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
        if (request.kind == FileDialogKind::Save)
            result.fileName = ApplyDefaultExt(result.fileName, request.defaultExt);
    }
    const int index = int(ConvertFilter(request.filter).indexOf(dialog.selectedNameFilter()));
    result.filterIndex = index >= 0 ? index + 1 : request.filterIndex;
    return result;
}

FileDialogResult QtDialogService::execute(const FileDialogRequest &request)
{
    QFileDialog dialog(QApplication::activeWindow());
    configure(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return {false, QString(), request.filterIndex};
    return resultOf(dialog, request);
}

} // namespace platform
