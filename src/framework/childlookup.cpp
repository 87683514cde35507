#include "framework/childlookup.h"

#include "framework/textrules.h"

namespace {

// pName and pIndex folded as names are compared, as one key.
QString Key(QStringView pName, QStringView pIndex)
{
    QString key;
    key.reserve(pName.size() + 1 + pIndex.size());
    const auto append = [&key](QStringView pText) {
        for (QChar c : pText)
            key += QChar(FoldAscii(c.unicode()));
    };
    append(pName);
    key += QChar(0x1F);
    append(pIndex);
    return key;
}

} // namespace

tPexBaseProperty *tChildLookup::Find(const QString &pName, const QString &pIndex)
{
    const size_t count = fItems.size();
    if (fNext < count && fItems[fNext]->IsMe(pName, pIndex))
        return fItems[fNext++].get();
    if (fKeyed > count)
        Rebuild();
    std::optional<size_t> at = KeyedPosition(pName, pIndex, count);
    if (at && (*at >= count || !fItems[*at]->IsMe(pName, pIndex))) {
        // The list changed in its middle meanwhile.
        Rebuild();
        at = KeyedPosition(pName, pIndex, count);
    }
    if (!at)
        return nullptr;
    fNext = *at + 1;
    return fItems[*at].get();
}

std::optional<size_t> tChildLookup::KeyedPosition(const QString &pName, const QString &pIndex, size_t pCount)
{
    while (fKeyed < pCount)
        AddKeys(fKeyed++);
    const auto found = fByKey.constFind(Key(pName, pIndex));
    if (found == fByKey.constEnd())
        return std::nullopt;
    return *found;
}

void tChildLookup::Rebuild()
{
    fByKey.clear();
    fKeyed = 0;
}

// The names a line may give the child at pAt: its own, and the block keyword followed by it.
// The first child with a key keeps it, as a search in order would find it first.
void tChildLookup::AddKeys(size_t pAt)
{
    const tPexBaseProperty *child = fItems[pAt].get();
    const QString index = child->Indexed() ? child->Index() : QString();
    const auto keep = [this, pAt](const QString &pKey) {
        if (!fByKey.contains(pKey))
            fByKey.insert(pKey, pAt);
    };
    keep(Key(child->PropertyName(), index));
    const QString type = child->ClassType();
    if (!type.isEmpty())
        keep(Key(type + u' ' + child->PropertyName(), index));
}
