/*
 * Redirects the user settings to temporary folders. isolateSettings sets a process-wide folder
 * once; each TempSettings swaps in its own folder for its lifetime and then returns to that
 * process-wide one; TempFolder holds and writes one test's files.
 */
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdlib>

namespace testing_support {

namespace {

QString &isolatedConfigPath()
{
    static QString path;
    return path;
}

void pointSettingsAt(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace

void isolateSettings()
{
    // Static, so the folder outlives every test and is removed only when the process exits.
    static QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    const QString config = root.filePath(QStringLiteral("config"));
    QDir().mkpath(home);
    QDir().mkpath(config);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    isolatedConfigPath() = config;
}

TempSettings::TempSettings()
{
    Q_ASSERT(m_dir.isValid());
    pointSettingsAt(m_dir.path());
}

TempSettings::~TempSettings()
{
    pointSettingsAt(isolatedConfigPath());
}

TempFolder::TempFolder()
{
    Q_ASSERT(m_dir.isValid());
}

QString TempFolder::write(const QString &name, const QByteArray &bytes) const
{
    const QString path = file(name);
    QFile out(path);
    // A failed open and a short write both give an empty path, which callers can check with
    // isEmpty().
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace testing_support
