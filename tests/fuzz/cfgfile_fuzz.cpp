// Any bytes given as the CFG file end in a loaded tree or a failed load: never a crash, a hang
// or an exception that leaves the loader. What a load leaves must also read without harm.
#include "loaderfuzz.h"

#include "framework/translation.h"
#include "model/cfgfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t pSize)
{
    const QString name = loader_fuzz::WriteInput(pData, pSize, QStringLiteral("fuzz.cfg"));
    tPropertyPtr<TCfgFile> cfg = NewRootProperty<TCfgFile>();
    cfg->Load(name);
    for (int i = -1; i <= cfg->StandardNameCount(); ++i)
        cfg->StandardPlaceNameIndex(cfg->GetStandardPlaceName(i));
    cfg->GetLoggerSetting(cfg->LoggerSettingsCount() - 1);
    cfg->DECTMask();
    cfg->PexTranslation()->Translate(QStringLiteral("Yes"));
    return 0;
}
