// The tree answers its chain questions (who listens, what may be dirty) from flags it keeps up
// to date instead of walking every owner or child; these cases change the tree under the flags.
#include "propertytree.h"

#include "framework/objectarray.h"
#include "framework/textformat.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

bool AnyDirty(tPexBaseProperty *p)
{
    if (p->IsDirty())
        return true;
    if (auto *compound = dynamic_cast<tPexCompoundProperty *>(p)) {
        for (int i = 0; i < compound->Count(); ++i) {
            if (AnyDirty(compound->Entry(i)))
                return true;
        }
    }
    return false;
}

} // namespace

TEST(PropertyShortcuts, CleaningReachesEveryDirtyProperty)
{
    auto root = NewRootProperty<tTestRoot>(QStringLiteral("Root"), nullptr);
    auto *block = NewProperty<tPexCompoundProperty>(QStringLiteral("Block"), root.get());
    auto *inner = NewProperty<tPexCompoundProperty>(QStringLiteral("Inner"), block);
    auto *leaf = NewProperty<tPexSimpleProperty>(QStringLiteral("Leaf"), inner);
    root->SetIsDirty(false);
    ASSERT_FALSE(AnyDirty(root.get()));

    // A child deleted while dirty, its owner cleaned, and the child brought back by an undo.
    leaf->SetValue(QStringLiteral("x"));
    inner->Delete(0);
    block->SetIsDirty(false);
    inner->Undo(undoDelete2, QStringLiteral("0"));
    ASSERT_TRUE(leaf->IsDirty());
    QStringList events;
    leaf->OnDirtyChange = [&](tPexBaseProperty *, bool state) { events << (state ? "1" : "0"); };
    root->SetIsDirty(false);
    EXPECT_FALSE(AnyDirty(root.get()));
    EXPECT_EQ(events, QStringList{"0"});

    // A dirty tree built apart and adopted by an array.
    auto *items = NewProperty<tPexObjectArray>(QStringLiteral("Items"), root.get(), tPexBasePropertyClass());
    root->SetIsDirty(false);
    auto loose = NewRootProperty<tPexSimpleProperty>(QStringLiteral("Item"), nullptr);
    ASSERT_TRUE(loose->IsDirty());
    items->Add(tPropertyPtr<tPexBaseProperty>(loose.release()));
    root->SetIsDirty(false);
    EXPECT_FALSE(AnyDirty(root.get()));
}

TEST(PropertyShortcuts, ChangesReachHandlersSetAfterTheTreeWasBuilt)
{
    auto root = NewRootProperty<tTestRoot>(QStringLiteral("Root"), nullptr);
    auto *block = NewProperty<tPexCompoundProperty>(QStringLiteral("Block"), root.get());
    auto *leaf = NewProperty<tPexSimpleProperty>(QStringLiteral("Leaf"), block);
    auto *items = NewProperty<tPexObjectArray>(QStringLiteral("Items"), block, tPexBasePropertyClass());
    QStringList heard;
    root->SetOnChange([&](tPexBaseProperty *p) { heard << p->PropertyName() + "=" + p->Value(); });
    heard.clear();

    leaf->SetValue(QStringLiteral("a"));
    // Built below a listened owner after the handler was set, and adopted into it.
    auto *late = NewProperty<tPexSimpleProperty>(QStringLiteral("Late"), block);
    heard.clear();
    late->SetValue(QStringLiteral("b"));
    auto loose = NewRootProperty<tPexSimpleProperty>(QStringLiteral("Item"), nullptr);
    tPexBaseProperty *adopted = loose.get();
    items->Add(tPropertyPtr<tPexBaseProperty>(loose.release()));
    adopted->SetValue(QStringLiteral("c"));
    EXPECT_EQ(heard, (QStringList{"Late=b", "Item=c"}));

    // Unbound again: a handler further down still hears, the root no longer.
    root->SetOnChange(nullptr);
    QStringList below;
    block->SetOnChange([&](tPexBaseProperty *p) { below << p->PropertyName(); });
    below.clear();
    heard.clear();
    leaf->SetValue(QStringLiteral("d"));
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_EQ(below, QStringList{"Leaf"});
}

TEST(PropertyShortcuts, ProgressHandlerReadingLinesOfItsOwnLeavesTheLoadWhole)
{
    const QStringList lines = {"Object Root",          "  Object Block",  "    Leaf = one",
                               "    Other( 2 ) = two", "  End Object",    "  Last = three",
                               "End Object"};
    const auto load = [&](bool pInterrupt) {
        auto root = NewRootProperty<tTestRoot>(QStringLiteral("Root"), nullptr);
        auto *block = NewProperty<tPexCompoundProperty>(QStringLiteral("Block"), root.get());
        NewProperty<tPexSimpleProperty>(QStringLiteral("Leaf"), block);
        NewProperty<tPexSimpleProperty>(QStringLiteral("Other"), QStringLiteral("2"), block);
        NewProperty<tPexSimpleProperty>(QStringLiteral("Last"), root.get());
        if (pInterrupt) {
            root->OnLoadLine = [](int, int) {
                tLineParts &parts = SharedLineParts();
                parts.Parse(QStringLiteral("Unrelated( 9 ) = nine"));
            };
        }
        tErrorList errors;
        EXPECT_TRUE(root->LoadLines(lines, &errors));
        EXPECT_EQ(errors.Count(), 0);
        return root->SaveLines();
    };
    EXPECT_EQ(load(true), load(false));
    EXPECT_EQ(load(true), lines);
}
