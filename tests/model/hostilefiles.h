#pragma once

// Site and CFG files that once crashed, froze or bloated the program, made to size. Shared by
// the loader tests and the benchmark of opening them; tests/fuzz/make_seeds.py writes smaller
// ones of the same kinds as fuzzing seeds.

#include <QByteArray>
#include <QStringList>

namespace hostile_files {

inline QByteArray Join(const QStringList &pLines)
{
    return pLines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

// A site file whose "Custom Names" hold pDepth "ObjectArray" blocks, each inside the one before.
inline QByteArray NestedSiteFile(int pDepth)
{
    QStringList lines{"File Lumetra Site File", "  Object Config Data", "    Object Custom PlaceNames Page",
                      "      Object Custom Place Names", "        ObjectArray Custom Names", "          Max = 44"};
    for (int i = 0; i < pDepth; ++i)
        lines << QStringLiteral("ObjectArray Custom Names");
    for (int i = 0; i < pDepth; ++i)
        lines << QStringLiteral("End ObjectArray");
    lines << "        End ObjectArray" << "      End Object" << "    End Object" << "  End Object" << "End File";
    return Join(lines);
}

// The same nesting under a CFG file's "Standard Names".
inline QByteArray NestedCfgFile(int pDepth)
{
    QStringList lines{"File Cfg", "  ObjectArray Standard Names"};
    for (int i = 0; i < pDepth; ++i)
        lines << QStringLiteral("ObjectArray Standard Names");
    for (int i = 0; i < pDepth; ++i)
        lines << QStringLiteral("End ObjectArray");
    lines << "  End ObjectArray" << "End File";
    return Join(lines);
}

// A site file whose device list holds devices 0 to pCount - 1, each of type 1 and named after
// its number, with "Max = pCount - 1" unless pWithMax is false.
inline QByteArray DeviceSiteFile(int pCount, bool pWithMax = true)
{
    QStringList lines{"File Lumetra Site File", "  Object Config Data", "    Object Device Summary Page",
                      "      Object Devices", "        Object Point Data", "          ObjectArray Devices"};
    if (pWithMax)
        lines << QStringLiteral("            Max = %1").arg(pCount - 1);
    for (int i = 0; i < pCount; ++i) {
        lines << QStringLiteral("            Object Item( %1 )").arg(i) << "              Device Type = 1"
              << QStringLiteral("              Name = D%1").arg(i) << "            End Object";
    }
    lines << "          End ObjectArray" << "        End Object" << "      End Object" << "    End Object"
          << "  End Object" << "End File";
    return Join(lines);
}

// A site file whose caller-ID list holds pCount names.
inline QByteArray CallerIDSiteFile(int pCount)
{
    QStringList lines{"File Lumetra Site File",       "  Object Config Data",        "    Object Caller IDs Page",
                      "      Object Caller Ids Rec",  "        ObjectList Caller IDs", "          ObjectArray Caller IDs",
                      QStringLiteral("            Max = %1").arg(pCount - 1)};
    for (int i = 0; i < pCount; ++i)
        lines << QStringLiteral("            Item( %1 ) = Caller %1").arg(i);
    lines << "          End ObjectArray" << "        End ObjectList" << "      End Object" << "    End Object"
          << "  End Object" << "End File";
    return Join(lines);
}

// A site file's first line followed by pLength characters and no line end.
inline QByteArray UnendedLineSiteFile(int pLength)
{
    return QByteArray("File Lumetra Site File\r\n") + QByteArray(pLength, 'x');
}

// The same for a CFG file.
inline QByteArray UnendedLineCfgFile(int pLength)
{
    return QByteArray("File Cfg\r\n") + QByteArray(pLength, 'x');
}

// An event-log RTF file that opens pCount groups after its own and closes none.
inline QByteArray OpenGroupsLogFile(int pCount)
{
    return QByteArray("{\\rtf1 ") + QByteArray(pCount, '{');
}

} // namespace hostile_files
