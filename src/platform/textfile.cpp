#include "platform/textfile.h"
#include "platform/textfile_p.h"
#include "platform/textreader_p.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

QString decodeText(const QByteArray &bytes)
{
    detail::TextDecoder decoder(bytes);
    QString text = decoder.decode(QByteArrayView(bytes).sliced(decoder.markSize()));
    return text + decoder.finish();
}

QStringList splitLines(const QString &text)
{
    detail::LineCollector lines;
    lines.add(text);
    TextReadResult result;
    lines.finish(result);
    return result.lines;
}

QByteArray encodeLines(const QStringList &lines)
{
    // One allocation for the whole file: growing it line by line copied it once a line.
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QByteArray out;
    out.reserve(size);
    for (const QString &line : lines) {
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            out.append(c.unicode() > 0xFF ? '?' : char(c.unicode()));
            // One character, one "?", also where it takes two units.
            if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate())
                ++i;
        }
        out.append("\r\n", 2);
    }
    return out;
}

bool holdsAboveByte(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

qsizetype firstLineAboveByte(const QStringList &lines)
{
    const auto found =
        std::find_if(lines.begin(), lines.end(), [](const QString &line) { return holdsAboveByte(line); });
    return found == lines.end() ? -1 : found - lines.begin();
}

TextReadResult readTextFile(const QString &path, qsizetype lineLimit)
{
    detail::TextFileReader file(path);
    if (!file.open())
        return file.failure();
    return detail::readLines(file, QStringView(), lineLimit);
}

namespace detail {

namespace {
SyncCall gSync = &::fsync;
}

SyncCall replaceSyncCall(SyncCall pCall)
{
    const SyncCall previous = gSync;
    gSync = pCall ? pCall : &::fsync;
    return previous;
}

} // namespace detail

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Qt's text when it has one; a failure it did not name (a short write reports none) gets the
// system's reason for the failed call.
QString reasonOf(const QFileDevice &file, int savedErrno)
{
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return file.errorString();
    if (savedErrno != 0)
        return systemError(savedErrno);
    return QStringLiteral("Could not write %1").arg(file.fileName());
}

// A disk that fills up part-way takes the first bytes and refuses the rest, but only a write
// that moves no byte at all makes Qt record why; so the rest is written again until that call.
bool writeAll(QSaveFile &file, const QByteArray &bytes, QString &reason)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            reason = reasonOf(file, errno);
            return false;
        }
        done += n;
    }
    return true;
}

bool syncCall(int fd, QString &reason)
{
    if (detail::gSync(fd) == 0)
        return true;
    reason = systemError(errno);
    return false;
}

// The rename that commit() made is an entry of the folder, which reaches the disk only when the
// folder itself is flushed.
bool syncFolderOf(const QString &path, QString &reason)
{
    const QFileInfo info(path);
    const QString target = info.canonicalFilePath();
    const QString folder = target.isEmpty() ? info.absolutePath() : QFileInfo(target).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        reason = systemError(errno);
        return false;
    }
    const bool ok = syncCall(fd, reason);
    ::close(fd);
    return ok;
}

} // namespace

bool writeTextFile(const QString &path, const QStringList &lines, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = encodeLines(lines);
    QString reason;
    // Unbuffered, so a short write fails here: a buffered write that fails while commit()
    // flushes still renames the cut-off file over the old one. Until commit() the old file is
    // untouched, and a QSaveFile given up on removes its temporary file.
    bool ok = false;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = reasonOf(file, errno);
    } else if (writeAll(file, bytes, reason) && syncCall(file.handle(), reason)) {
        errno = 0;
        if (!file.commit())
            reason = reasonOf(file, errno);
        else
            ok = syncFolderOf(path, reason);
    }
    if (!ok && error)
        *error = reason;
    return ok;
}

} // namespace platform
