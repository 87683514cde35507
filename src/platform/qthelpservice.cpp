/*
 * Opens the help file with the desktop's handler only when it exists, ignoring the context number.
 */
#include "platform/qthelpservice.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

void QtHelpService::showContext(const QString &helpFile, int)
{
    if (QFileInfo::exists(helpFile))
        QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
}

} // namespace platform
