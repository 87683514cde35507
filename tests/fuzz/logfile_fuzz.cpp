// Any bytes loaded as an event-log file give lines, never a crash or a hang, and the lines
// written in the log's rich-text form read back unchanged.
#include "loaderfuzz.h"

#include "platform/richtext.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t pSize)
{
    const QString name = loader_fuzz::WriteInput(pData, pSize, QStringLiteral("fuzz.log"));
    const platform::TextReadResult read = platform::readRichTextFile(name);
    if (!read.ok)
        std::abort();
    const QString document = platform::richTextDocument(read.lines).join(QStringLiteral("\r\n"));
    if (platform::richTextLines(document) != read.lines)
        std::abort();
    return 0;
}
