// Any bytes given as a site file end in a loaded tree or a failed load: never a crash, a hang or
// an exception that leaves the loader. The records and editors then reach every list by number,
// so the lists the loader promises to leave whole are read once through.
#include "loaderfuzz.h"

#include "framework/objectarray.h"
#include "model/callerids.h"
#include "model/sitefile.h"

#include <vector>

namespace {

// The size and Max of every block of the tree, in tree order: what a read may change beyond
// the values, which the next read clears.
void CollectShape(const tPexBaseProperty *pProperty, std::vector<int> &pShape)
{
    const auto *block = dynamic_cast<const tPexCompoundProperty *>(pProperty);
    if (!block)
        return;
    pShape.push_back(block->Count());
    pShape.push_back(block->Max());
    for (int i = 0; i < block->Count(); ++i)
        CollectShape(block->Entry(i), pShape);
}

// Whether the blocks from pProperty on have the sizes pShape holds from pAt on; leaves pAt after
// them. Compared on the way, since the check runs after every input.
bool SameShape(const tPexBaseProperty *pProperty, const std::vector<int> &pShape, size_t &pAt)
{
    const auto *block = dynamic_cast<const tPexCompoundProperty *>(pProperty);
    if (!block)
        return true;
    if (pAt + 1 >= pShape.size() || pShape[pAt] != block->Count() || pShape[pAt + 1] != block->Max())
        return false;
    pAt += 2;
    for (int i = 0; i < block->Count(); ++i) {
        if (!SameShape(block->Entry(i), pShape, pAt))
            return false;
    }
    return true;
}

// One tree for the whole run, as the program keeps one: building it anew for each input would
// leave little time for the inputs. Every input meets the tree as a new tree is after reading an
// empty site file, so that a failing input fails again on its own. Each run ends by reading that
// file, which clears every value; a list the input left at another size (a file may shorten the
// zones to the ones its panel takes) is given back its size and read over again, and a tree
// that differs in any other way is built anew. Ending the run with the reset, not beginning it,
// frees what the run allocated, so libFuzzer sees no growth to check for leaks.
class tSiteUnderTest
{
public:
    tSiteUnderTest()
        : fEmpty(loader_fuzz::WriteInput(reinterpret_cast<const uint8_t *>(EmptyFile.data()),
                                         size_t(EmptyFile.size()), QStringLiteral("empty.NLF")))
    {
        Build();
        CollectShape(fSite.get(), fShape);
    }

    TLumetraSiteFileNew *Site() const { return fSite.get(); }

    void Reset()
    {
        fSite->Load(fEmpty);
        if (HasNewShape())
            return;
        size_t at = 0;
        if (ResizeLists(fSite.get(), at)) {
            // Unsaved changes would be written over the empty file before it is read.
            fSite->SetIsDirty(false);
            fSite->Load(fEmpty);
            if (HasNewShape())
                return;
        }
        Build();
    }

private:
    static constexpr QByteArrayView EmptyFile = "File Lumetra Site File\r\nEnd File\r\n";

    bool HasNewShape() const
    {
        size_t at = 0;
        return SameShape(fSite.get(), fShape, at) && at == fShape.size();
    }

    void Build()
    {
        fSite = NewRootProperty<TLumetraSiteFileNew>(QStringLiteral("Lumetra Site File"), nullptr);
        fSite->Load(fEmpty);
    }

    // Gives every list whose size differs from the new tree's that size, following the shape
    // from pAt on; false at a difference that is no list's size.
    bool ResizeLists(tPexBaseProperty *pProperty, size_t &pAt)
    {
        auto *block = dynamic_cast<tPexCompoundProperty *>(pProperty);
        if (!block)
            return true;
        if (pAt + 1 >= fShape.size())
            return false;
        const int count = fShape[pAt];
        const int max = fShape[pAt + 1];
        pAt += 2;
        if (block->Count() != count || block->Max() != max) {
            auto *list = dynamic_cast<tPexObjectArray *>(block);
            if (!list || count != max + 1 || list->Count() != list->Max() + 1)
                return false;
            list->SetMax(max);
        }
        for (int i = 0; i < block->Count(); ++i) {
            if (!ResizeLists(block->Entry(i), pAt))
                return false;
        }
        return true;
    }

    QString fEmpty;
    tPropertyPtr<TLumetraSiteFileNew> fSite;
    std::vector<int> fShape;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *pData, size_t pSize)
{
    static tSiteUnderTest tree;
    TLumetraSiteFileNew *site = tree.Site();
    site->Load(loader_fuzz::WriteInput(pData, pSize, QStringLiteral("fuzz.NLF")));
    for (int i = 0; i <= site->Max_Device(); ++i)
        site->IsZone(i);
    for (int i = 0; i <= site->CallerIDList()->Max(); ++i)
        site->CallerIDPadded(i);
    site->RVXCustomNameIndex(QString());
    site->MainVersion();
    tree.Reset();
    return 0;
}
