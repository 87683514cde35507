/*
 * Finds and reads the program's definition file. A given name goes straight to the file property's
 * loader, while an empty one falls back to DefaultFileName, which is read only if that file
 * exists.
 */
#include "framework/cfgfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

tPexCfgFile::tPexCfgFile()
    : tPexFileProperty(QStringLiteral("Cfg"), nullptr)
{
}

QString tPexCfgFile::DefaultFileName()
{
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    QString name = executable.fileName();
    // Only the last dot is cut, so "tool.v2.bin" gives "tool.v2.cfg", and a name without a dot
    // keeps all of it before ".cfg" is added.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return QDir(executable.path()).filePath(name + QStringLiteral(".cfg"));
}

bool tPexCfgFile::Load(const QString &pFileName)
{
    bool answer = true;
    if (!pFileName.isEmpty()) {
        answer = tPexFileProperty::Load(pFileName);
    } else {
        const QString name = DefaultFileName();
        if (QFileInfo::exists(name))
            answer = tPexFileProperty::Load(name);
        else
            SetFileName(name);
    }
    SetIsDirty(false);
    return answer;
}
