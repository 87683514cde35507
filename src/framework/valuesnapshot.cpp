#include "framework/valuesnapshot.h"

#include "framework/compoundproperty.h"

namespace {

// A value written back may set others through their owners' change handlers; the passes after
// the first write those back again, and a tree that keeps changing stops here.
constexpr int kMaxPasses = 3;

} // namespace

void tValueSnapshot::Take(const std::vector<tPexBaseProperty *> &pRoots)
{
    fEntries.clear();
    for (tPexBaseProperty *root : pRoots) {
        if (root)
            Add(root);
    }
}

void tValueSnapshot::Add(tPexBaseProperty *pProperty)
{
    if (auto *block = dynamic_cast<tPexCompoundProperty *>(pProperty)) {
        for (int i = 0; i < block->Count(); ++i)
            Add(block->Entry(i));
        return;
    }
    fEntries.push_back({pProperty, pProperty->Value()});
}

int tValueSnapshot::Restore() const
{
    int written = 0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        int changed = 0;
        for (const tEntry &entry : fEntries) {
            tPexBaseProperty *property = entry.Property.get();
            if (property && property->Value() != entry.Value) {
                property->SetValue(entry.Value);
                ++changed;
            }
        }
        written += changed;
        if (changed == 0)
            break;
    }
    return written;
}
