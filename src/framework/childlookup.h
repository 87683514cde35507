#pragma once

#include "framework/baseproperty.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// Finds the child of a list that a file's line names, as IsMe decides. Files list the children in
// the tree's own order, so the child after the one found last is tried first; any other line is
// looked up by its name and index with ASCII letter case folded. So neither a file that lists
// thousands of items in another order nor thousands of lines that match nothing make a load
// quadratic. Children appended meanwhile are found too; a list that shrank is looked up anew.
class tChildLookup
{
public:
    explicit tChildLookup(const std::vector<tPropertyPtr<tPexBaseProperty>> &pItems) : fItems(pItems) {}

    tPexBaseProperty *Find(const QString &pName, const QString &pIndex);

private:
    void Rebuild();
    // Keys the children not yet keyed, then answers where the name and index were keyed.
    std::optional<size_t> KeyedPosition(const QString &pName, const QString &pIndex, size_t pCount);
    void AddKeys(size_t pAt);

    const std::vector<tPropertyPtr<tPexBaseProperty>> &fItems;
    size_t fNext = 0;
    QHash<QString, size_t> fByKey;
    size_t fKeyed = 0;
};
