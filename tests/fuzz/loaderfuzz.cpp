#include "loaderfuzz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace loader_fuzz {

QString WriteInput(const uint8_t *pData, size_t pSize, const QString &pFileName)
{
    static QTemporaryDir folder;
    const QString name = QDir(folder.path()).filePath(pFileName);
    // Removed rather than truncated: a file truncated and written again is flushed to the disk
    // when it closes (ext4 guards replace-by-truncate that way), which cost a third of each run;
    // unbuffered, as one write of the whole input needs no buffer of its own.
    QFile::remove(name);
    QFile file(name);
    // A run that cannot even write its input tests nothing: stop rather than report a pass.
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(reinterpret_cast<const char *>(pData), qint64(pSize)) != qint64(pSize))
        std::abort();
    return name;
}

} // namespace loader_fuzz

