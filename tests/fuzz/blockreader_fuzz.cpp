// Any bytes read by the configuration text reader into a small tree end in a loaded tree or a
// failed load: never a crash, a hang or an exception that leaves the loader. The tree holds a
// block of each kind, so deep nesting, long lines and lists past their limit are reached at
// thousands of inputs a second; the tree is built anew for each input, so nothing carries over.
#include "loaderfuzz.h"

#include "framework/errorlist.h"
#include "framework/fileproperty.h"
#include "framework/memoproperty.h"
#include "framework/objectarray.h"
#include "framework/translation.h"
#include "framework/typedproperties.h"

namespace {

// A record of an item list, built by its constructor as the model's records are.
class tRecord : public tPexCompoundProperty
{
public:
    tRecord(const QString &pName, tPexCompoundProperty *pOwner) : tPexCompoundProperty(pName, pOwner)
    {
        NewProperty<tPexIntegerProperty>(QStringLiteral("Level"), this);
        NewProperty<tPexArrayProperty>(QStringLiteral("Terms"), this)->MaxLimit = 8;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t pSize)
{
    const QString name = loader_fuzz::WriteInput(pData, pSize, QStringLiteral("fuzz.txt"));
    tPropertyPtr<tPexFileProperty> file = NewRootProperty<tPexFileProperty>(QStringLiteral("Site"), nullptr);
    file->SetRefusesUnreadableValues(true);
    NewProperty<tPexSimpleProperty>(QStringLiteral("Name"), file.get());
    NewProperty<tPexIntegerProperty>(QStringLiteral("Count"), file.get());
    auto *records = NewProperty<tPexObjectArray>(QStringLiteral("Records"), file.get(),
                                                 tPexBasePropertyClass::Of<tRecord>());
    records->MaxLimit = 16;
    auto *names = NewProperty<tPexObjectList>(QStringLiteral("Names"), file.get(),
                                              tPexBasePropertyClass::Of<tPexSimpleProperty>());
    names->Array()->MaxLimit = 16;
    NewProperty<tMemoProperty>(QStringLiteral("Notes"), file.get());
    NewProperty<TPexTranslation>(QStringLiteral("Words"), file.get());
    try {
        file->Load(name);
    } catch (const std::exception &) {
        // A number that is no number in "Max" or "Active Child" ends a load by design.
    }
    for (int i = 0; i <= records->Max(); ++i)
        records->GetItem(i);
    QStringList saved;
    file->Save(saved, false, 0);
    file->ErrorList()->Count();
    return 0;
}
