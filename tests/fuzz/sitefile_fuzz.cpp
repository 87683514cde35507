// Any bytes given as a site file end in a loaded tree or a failed load: never a crash, a hang or
// an exception that leaves the loader. The records and editors then reach every list by number,
// so the lists the loader promises to leave whole are read once through.
#include "loaderfuzz.h"

#include "model/callerids.h"
#include "model/sitefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t pSize)
{
    const QString name = loader_fuzz::WriteInput(pData, pSize, QStringLiteral("fuzz.NLF"));
    // One tree for the whole run, as the program keeps one: building it anew for each input
    // would leave little time for the inputs. Loading an empty site file first brings it to
    // the same state for every input, so that a failing input fails again on its own.
    static tPropertyPtr<TLumetraSiteFileNew> site =
        NewRootProperty<TLumetraSiteFileNew>(QStringLiteral("Lumetra Site File"), nullptr);
    static const QByteArray empty = "File Lumetra Site File\r\nEnd File\r\n";
    site->Load(loader_fuzz::WriteInput(reinterpret_cast<const uint8_t *>(empty.data()), size_t(empty.size()),
                                       QStringLiteral("empty.NLF")));
    site->Load(name);
    for (int i = 0; i <= site->Max_Device(); ++i)
        site->IsZone(i);
    for (int i = 0; i <= site->CallerIDList()->Max(); ++i)
        site->CallerIDPadded(i);
    site->RVXCustomNameIndex(QString());
    site->MainVersion();
    return 0;
}
