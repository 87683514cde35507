#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// Points HOME, XDG_CONFIG_HOME and QSettings at a fresh temporary folder for the whole test
// process, so no test reads or writes the user's own settings.
void isolateSettings();

// A temporary folder for one test's files.
class TempFolder
{
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // Writes bytes to the file name in the folder; its path, or an empty text when it could
    // not be written whole.
    QString write(const QString &name, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
};

// Points the user's settings at a fresh empty folder for this object's lifetime, so each test
// starts without stored values; afterwards the process-wide temporary folder is back.
class TempSettings
{
public:
    TempSettings();
    ~TempSettings();
    TempSettings(const TempSettings &) = delete;
    TempSettings &operator=(const TempSettings &) = delete;

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace testing_support
