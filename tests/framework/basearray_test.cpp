#include "valuetree.h"

#include "framework/arrayproperty.h"
#include "framework/objectarray.h"
#include "framework/undoredo.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace property_testing;

namespace {

using tMakeList = std::function<tPexBaseArray *(tPexCompoundProperty *pOwner)>;

// A list of either kind under a root, its events in the tree's log.
struct ListTree : tValueTree
{
    tPexBaseArray *list;

    explicit ListTree(const tMakeList &pMake)
        : list(pMake(root.get()))
    {
        list->OnAddChild = [this](tPexBaseProperty *c) { actions << "add " + c->Index(); };
        list->OnDelete = [this](int i, tPexBaseProperty *) { actions << "delete " + QString::number(i); };
        list->OnActiveChildChange = [this](tPexBaseProperty *, int i) { actions << "active " + QString::number(i); };
        list->SetOnMaxChange([this](tPexBaseProperty *, int v) { actions << "max " + QString::number(v); });
        if (auto *records = dynamic_cast<tPexObjectArray *>(list))
            records->OnCountChange = [this](tPexBaseProperty *, int v) { actions << "count " + QString::number(v); };
        Settle();
    }

    std::vector<tPexBaseProperty *> Items() const
    {
        std::vector<tPexBaseProperty *> items;
        for (int i = 0; i < list->Count(); ++i)
            items.push_back(list->GetItem(i));
        return items;
    }

    // A resize as the user makes it: one step of the history.
    void Resize(int pMax)
    {
        const tUndoGroup group(link.history);
        list->SetMax(pMax);
    }
};

struct ResizeCase
{
    const char *name;
    tMakeList make;
    QStringList grow;   // from empty to Max 2
    QStringList shrink; // then down to Max 0
};

} // namespace

// Both lists record every item they add or delete, so a resize made as one step is undone and
// redone whole in either. Only the object array brackets the resize with the undoChangeMax
// events, holds back its active child until the resize is over and announces the new size.
TEST(BaseArray, BothListsUndoAResizeAsOneStepAndOnlyTheObjectArrayAnnouncesIt)
{
    const ResizeCase cases[] = {
        {"array",
         [](tPexCompoundProperty *pOwner) { return NewProperty<tPexIntegerArray>("Terms", pOwner); },
         {
             "undoable Terms undoAdd 0", "active 0", "add 0",
             "undoable Terms undoAdd 1", "active 1", "add 1",
             "undoable Terms undoAdd 2", "active 2", "add 2",
         },
         {
             "delete 2", "undoable Terms undoDelete2 2", "active -1",
             "delete 1", "undoable Terms undoDelete2 1",
         }},
        {"object array",
         [](tPexCompoundProperty *pOwner) { return NewProperty<tPexObjectArray>("Records", pOwner); },
         {
             "prepare Records undoChangeMax -1",
             "undoable Records undoAdd 0", "add 0",
             "undoable Records undoAdd 1", "add 1",
             "undoable Records undoAdd 2", "add 2",
             "complete Records undoChangeMax 2",
             "active 2", "max 2", "count 3",
         },
         {
             "prepare Records undoChangeMax 2",
             "delete 2", "undoable Records undoDelete2 2",
             "delete 1", "undoable Records undoDelete2 1",
             "complete Records undoChangeMax 0",
             "active 0", "max 0", "count 1",
         }},
    };
    for (const ResizeCase &c : cases) {
        ListTree t(c.make);
        t.Resize(2);
        EXPECT_EQ(t.actions, c.grow) << c.name;
        const std::vector<tPexBaseProperty *> grown = t.Items();
        t.actions.clear();
        t.Resize(0);
        EXPECT_EQ(t.actions, c.shrink) << c.name;
        EXPECT_EQ(t.list->Max(), 0) << c.name;

        t.actions.clear();
        t.link.history.Undo();
        EXPECT_EQ(t.list->Max(), 2) << c.name;
        EXPECT_EQ(t.Items(), grown) << c.name;
        t.link.history.Undo();
        EXPECT_EQ(t.list->Max(), -1) << c.name;
        EXPECT_EQ(t.list->Count(), 0) << c.name;
        t.link.history.Redo();
        EXPECT_EQ(t.Items(), grown) << c.name;
        t.link.history.Redo();
        EXPECT_EQ(t.list->Max(), 0) << c.name;
        EXPECT_EQ(t.list->Count(), 1) << c.name;
        EXPECT_FALSE(t.link.history.CanRedo()) << c.name;
        // Undo and redo retrace the single items: neither list announces a new size for them.
        EXPECT_TRUE(t.actions.filter("max ").isEmpty()) << c.name;
    }
}
