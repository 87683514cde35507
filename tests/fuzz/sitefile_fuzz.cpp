// Any bytes given as a site file end in a loaded tree or a failed load: never a crash, a hang or
// an exception that leaves the loader.
#include "loaderfuzz.h"

#include "framework/fileproperty.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t pSize)
{
    const QString name = loader_fuzz::WriteInput(pData, pSize, QStringLiteral("fuzz.NLF"));
    tPropertyPtr<tPexFileProperty> site = NewRootProperty<tPexFileProperty>(QStringLiteral("Lumetra Site File"), nullptr);
    site->Load(name);
    return 0;
}
