#pragma once

#include "framework/lifetime.h"

#include <QString>

#include <vector>

class tPexBaseProperty;

// The values of every property below some blocks, kept to be put back: the changes made since
// are undone as changes of their own, undoable and marking the tree dirty like any other.
// Properties freed since are passed over.
class tValueSnapshot
{
public:
    void Take(const std::vector<tPexBaseProperty *> &pRoots);
    // Writes back every value that differs; answers how many were written.
    int Restore() const;
    void Clear() { fEntries.clear(); }
    bool IsEmpty() const { return fEntries.empty(); }

private:
    void Add(tPexBaseProperty *pProperty);

    struct tEntry
    {
        tGuardedPtr<tPexBaseProperty> Property;
        QString Value;
    };
    std::vector<tEntry> fEntries;
};
