// Any bytes read as an INI file give keys that read without harm, and a value written into what
// was read reads back as it was written, also after the lines are read again.
#include "loaderfuzz.h"

#include "platform/inifile.h"

#include <cstdlib>

namespace {

void Expect(bool pCondition)
{
    if (!pCondition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t pSize)
{
    const QString name = loader_fuzz::WriteInput(pData, pSize, QStringLiteral("fuzz.LCF"));
    platform::IniFile ini;
    ini.load(name);
    const QStringList lines = ini.lines();
    // Keys and sections as the file spells them, and the legacy file's own.
    for (const QString &line : lines.mid(0, 32)) {
        const QString key = line.section(u'=', 0, 0);
        ini.readString(QStringLiteral("Lumetra Header"), key, QString());
        ini.readInteger(line.mid(1, line.indexOf(u']') - 1), QStringLiteral("D1"), 0);
        ini.readBool(QStringLiteral("Site Config"), key, true);
    }
    const QString value = lines.isEmpty() ? QString() : lines.first();
    ini.writeString(QStringLiteral("Site Config"), QStringLiteral("Client Name"), value);
    ini.writeInteger(QStringLiteral("Detector Type"), QStringLiteral("D1"), 5);
    Expect(ini.readString(QStringLiteral("site config"), QStringLiteral("client name"), QStringLiteral("?")) == value);
    Expect(ini.readInteger(QStringLiteral("Detector Type"), QStringLiteral("d1"), 0) == 5);
    platform::IniFile again;
    again.setLines(ini.lines());
    Expect(again.readString(QStringLiteral("Site Config"), QStringLiteral("Client Name"), QStringLiteral("?")) == value);
    return 0;
}
