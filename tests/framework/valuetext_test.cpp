#include "valuetree.h"

#include "framework/enumproperty.h"
#include "framework/memoproperty.h"
#include "framework/objectarray.h"
#include "framework/propertylist.h"
#include "framework/typedproperties.h"

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

enum tLinkKind { lk_Serial_line, lk_Modem };

class tProtocol : public tPexIntegerProperty
{
public:
    using tPexIntegerProperty::tPexIntegerProperty;
    QString IntToText(int pValue) const override { return pValue == 1 ? QStringLiteral("DECT") : QStringLiteral("Pager"); }
};

class tZone : public tPexCompoundProperty
{
public:
    tZone(const QString &pName, tPexCompoundProperty *pOwner)
        : tPexCompoundProperty(pName, pOwner)
    {
        Name = NewProperty<tPexSimpleProperty>(QStringLiteral("Name"), this);
        Equation = NewProperty<tPexIntegerArray>(QStringLiteral("Area Eqn"), this);
    }

    tPexSimpleProperty *Name;
    tPexIntegerArray *Equation;
};

class tIDList : public tPexObjectList
{
public:
    tIDList(const QString &pName, tPexCompoundProperty *pOwner)
        : tPexObjectList(pName, pOwner, tPexBasePropertyClass::Of<tPexSimpleProperty>())
    {
        Sent = NewProperty<tPexBooleanProperty>(QStringLiteral("IDs Sent to Display"), this);
    }

    tPexBooleanProperty *Sent;
};

} // namespace

template <>
struct tPexEnumTraits<tLinkKind>
{
    static constexpr const char *Identifiers[] = {"lk_Serial_line", "lk_Modem"};
};

namespace {

// One property of every value class, in the shape of a site file.
struct Site : tValueTree
{
    tPexBooleanProperty *enabled = NewProperty<tPexBooleanProperty>("Enabled", root.get());
    tPexIntegerProperty *count = NewProperty<tPexIntegerProperty>("Count", root.get());
    tProtocol *protocol = NewProperty<tProtocol>("Protocol", root.get());
    tPexEnum<tLinkKind> *linkKind = NewProperty<tPexEnum<tLinkKind>>("Link", root.get());
    tMemoProperty *comments = NewProperty<tMemoProperty>("Comments", root.get());
    tPexIntegerArray *terms = NewProperty<tPexIntegerArray>("Terms", root.get());
    tPexObjectArray *zones = NewProperty<tPexObjectArray>("Zone", root.get(), tPexBasePropertyClass::Of<tZone>());
    tIDList *ids = NewProperty<tIDList>("Caller IDs", root.get());

    Site()
        : tValueTree(QStringLiteral("Site"))
    {
        Settle();
    }

    void Fill()
    {
        enabled->SetValueAsBool(true);
        count->SetValueAsInt(12);
        protocol->SetValueAsInt(1);
        linkKind->SetValueAsInt(1);
        comments->AssignFrom({"Site notes", "", "  second paragraph"});
        terms->SetMax(1);
        terms->SetIntegerItem(1, 26);
        zones->SetMax(1);
        auto *zone = dynamic_cast<tZone *>(zones->GetItem(1));
        zone->Name->SetValue("Ward A");
        zone->Equation->SetMax(0);
        zones->SetActiveChild(0);
        ids->SetMax(0);
        ids->GetItem(0)->SetValue("Not Defined");
    }
};

const QStringList kGolden{
    "Object Site",
    "  Enabled = TRUE",
    "  Count = 12",
    "  Protocol = 1// DECT",
    "  Link = lk_Modem",
    "  Memo Comments",
    "    // Site notes",
    "    // ",
    "    //   second paragraph",
    "  End Memo",
    "  Array Terms",
    "    Max = 1",
    "    Item( 0 ) = 0",
    "    Item( 1 ) = 26",
    "  End Array",
    "  ObjectArray Zone",
    "    Active Child = 0",
    "    Max = 1",
    "    Object Item( 0 )",
    "      Name = ",
    "      Array Area Eqn",
    "        Max = -1",
    "      End Array",
    "    End Object",
    "    Object Item( 1 )",
    "      Name = Ward A",
    "      Array Area Eqn",
    "        Max = 0",
    "        Item( 0 ) = 0",
    "      End Array",
    "    End Object",
    "  End ObjectArray",
    "  ObjectList Caller IDs",
    "    ObjectArray Caller IDs",
    "      Active Child = 0",
    "      Max = 0",
    "      Item( 0 ) = Not Defined",
    "    End ObjectArray",
    "    IDs Sent to Display = FALSE",
    "  End ObjectList",
    "End Object",
};

} // namespace

TEST(ValueText, EveryValueClassWritesTheGoldenTextAndReadsItBack)
{
    Site written;
    written.Fill();
    EXPECT_EQ(written.root->SaveLines(), kGolden);
    EXPECT_FALSE(written.root->IsDirty());

    Site read;
    tErrorList errors;
    ASSERT_TRUE(read.root->LoadLines(kGolden, &errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_TRUE(read.enabled->ValueAsBool());
    EXPECT_EQ(read.linkKind->ValueAsInt(), 1);
    EXPECT_EQ(read.comments->Lines(), QStringList({"Site notes", "", "  second paragraph"}));
    EXPECT_EQ(read.zones->ActiveChild(), 0);
    EXPECT_EQ(dynamic_cast<tZone *>(read.zones->GetItem(1))->Equation->Max(), 0);
    EXPECT_TRUE(read.link.history.UndoStack.IsEmpty());
    EXPECT_EQ(read.root->SaveLines(), kGolden);
}

TEST(ValueText, BlocksNamedByKeywordAreMadeOfTheirClass)
{
    auto root = NewRootProperty<tTestRoot>("Root", nullptr);
    const std::pair<const char *, const char *> cases[] = {
        {"Object A", "Object"},           {"memo B", "Memo"},
        {"ARRAY C", "Array"},             {"ObjectList D", "ObjectList"},
        {"ObjectArray E", "ObjectArray"}, {"Objectarray  F ", "ObjectArray"},
    };
    for (const auto &[text, keyword] : cases) {
        tPexBaseProperty *made = CreatePropertyByKeyword(text, root.get());
        ASSERT_NE(made, nullptr) << text;
        EXPECT_EQ(made->ClassType(), keyword) << text;
        EXPECT_EQ(made->PropertyName(), QString(text).section(' ', 1).trimmed()) << text;
    }
    EXPECT_EQ(CreatePropertyByKeyword("Objects G", root.get()), nullptr);
    EXPECT_EQ(CreatePropertyByKeyword("Memo", root.get()), nullptr);
}

TEST(ValueText, AnArrayReadsUnknownBlocksByTheirKeyword)
{
    tValueTree t;
    auto *terms = NewProperty<tPexIntegerArray>("Terms", t.root.get());
    tErrorList errors;
    EXPECT_TRUE(t.root->LoadLines({"Object Root", "  Array Terms", "    Max = 0", "    Item( 0 ) = 3",
                                   "    Memo Notes", "      // kept", "    End Memo", "  End Array", "End Object"},
                                  &errors));
    EXPECT_EQ(errors.Count(), 0);
    auto *notes = dynamic_cast<tMemoProperty *>(terms->Entry(1));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Lines(), QStringList({"kept"}));
}
