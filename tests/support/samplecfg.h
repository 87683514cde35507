#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace testing_support {

// The CFG file the program ships with, read where the source tree keeps it.
inline QString SampleCfgFile()
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../data/lumetra-pc-tools.cfg"));
}

} // namespace testing_support
