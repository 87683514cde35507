/*
 * Checks that a tree holding one property of each value class writes a fixed text and reads it
 * back unchanged, first as lines and then as a file on disk. tValues builds the properties under
 * any compound root and Fill gives each a value, while Site puts them in a tValueTree and settles
 * it so that building leaves no history, dirty mark or log. kGolden is the expected line form, and
 * the file test derives its expected bytes from it. Two last tests check that a block keyword, in
 * any case, makes a property of its class, and that an array takes in a block it does not declare.
 */
#include "valuetree.h"

#include "framework/enumproperty.h"
#include "framework/fileproperty.h"
#include "framework/memoproperty.h"
#include "framework/objectarray.h"
#include "framework/propertylist.h"
#include "framework/translation.h"
#include "framework/typedproperties.h"
#include "support/tempenv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace property_testing;

namespace {

enum tLinkKind { lk_Serial_line, lk_Modem };

class tProtocol : public tPexIntegerProperty
{
public:
    using tPexIntegerProperty::tPexIntegerProperty;
    // Value 1 shows as "DECT" and any other value as "Pager"; the golden line "Protocol = 1//
    // DECT" shows this text saved after the number.
    QString IntToText(int pValue) const override { return pValue == 1 ? QStringLiteral("DECT") : QStringLiteral("Pager"); }
};

class tZone : public tPexCompoundProperty
{
public:
    // Both children are made here, so every item the Zone array creates has a Name and an Area
    // Eqn. That is why item 0, which Fill never touches, still writes both in kGolden.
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
    // Items are simple properties, and Sent is a child of the list beside its inner array, so it
    // is written after the inner ObjectArray block as "IDs Sent to Display = FALSE".
    tIDList(const QString &pName, tPexCompoundProperty *pOwner)
        : tPexObjectList(pName, pOwner, tPexBasePropertyClass::Of<tPexSimpleProperty>())
    {
        Sent = NewProperty<tPexBooleanProperty>(QStringLiteral("IDs Sent to Display"), this);
    }

    tPexBooleanProperty *Sent;
};

} // namespace

// Identifiers follow the enum's order, so the value 1 set in Fill is saved as "lk_Modem" and read
// back as 1.
template <>
struct tPexEnumTraits<tLinkKind>
{
    static constexpr const char *Identifiers[] = {"lk_Serial_line", "lk_Modem"};
};

namespace {

// One property of every value class, in the shape of a site file.
struct tValues
{
    tPexBooleanProperty *enabled;
    tPexIntegerProperty *count;
    tProtocol *protocol;
    tPexEnum<tLinkKind> *linkKind;
    tMemoProperty *comments;
    tPexIntegerArray *terms;
    tPexObjectArray *zones;
    tIDList *ids;

    explicit tValues(tPexCompoundProperty *pRoot)
        : enabled(NewProperty<tPexBooleanProperty>("Enabled", pRoot))
        , count(NewProperty<tPexIntegerProperty>("Count", pRoot))
        , protocol(NewProperty<tProtocol>("Protocol", pRoot))
        , linkKind(NewProperty<tPexEnum<tLinkKind>>("Link", pRoot))
        , comments(NewProperty<tMemoProperty>("Comments", pRoot))
        , terms(NewProperty<tPexIntegerArray>("Terms", pRoot))
        , zones(NewProperty<tPexObjectArray>("Zone", pRoot, tPexBasePropertyClass::Of<tZone>()))
        , ids(NewProperty<tIDList>("Caller IDs", pRoot))
    {
    }

    // SetMax(n) makes items 0 to n, and items left unset keep their defaults: Terms item 0 writes
    // 0 and Zone item 0 writes an empty Name. The active child is set to 0 even though item 1 is
    // the one edited.
    void Fill()
    {
        enabled->SetValueAsBool(true);
        count->SetValueAsInt(12);
        protocol->SetValueAsInt(1);
        linkKind->SetValueAsInt(1);
        // The empty middle line and the leading spaces must survive, as "// " and "//   second
        // paragraph" in kGolden.
        comments->AssignFrom({"Site notes", "", "  second paragraph"});
        terms->SetMax(1);
        terms->SetIntegerItem(1, 26);
        zones->SetMax(1);
        // The cast holds only because the Zone array makes tZone items from the class it was given
        // in tValues.
        auto *zone = dynamic_cast<tZone *>(zones->GetItem(1));
        zone->Name->SetValue("Ward A");
        // Max 0 gives one item, written as "Item( 0 ) = 0", while zone 0's untouched equation
        // writes "Max = -1" and no items.
        zone->Equation->SetMax(0);
        zones->SetActiveChild(0);
        ids->SetMax(0);
        ids->GetItem(0)->SetValue("Not Defined");
    }
};

// The base builds the root before the values member is initialised, and Settle runs in the
// constructor body after both, so everything building recorded is dropped.
struct Site : tValueTree
{
    tValues values{root.get()};

    Site()
        : tValueTree(QStringLiteral("Site"))
    {
        Settle();
    }
};

// When the file cannot be opened, the byte comparison fails and shows "<missing>" instead of an
// empty array.
QByteArray ReadBytes(const QString &pPath)
{
    QFile file(pPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Each level indents two spaces and each block ends with "End" and its keyword. An Array writes
// Max and then every item from 0 to Max, and an ObjectArray writes Active Child before Max.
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
    written.values.Fill();
    EXPECT_EQ(written.root->SaveLines(), kGolden);
    EXPECT_FALSE(written.root->IsDirty());

    // A second, fresh Site reads the text, so nothing it holds can come from the written tree.
    Site read;
    tErrorList errors;
    ASSERT_TRUE(read.root->LoadLines(kGolden, &errors));
    EXPECT_EQ(errors.Count(), 0);
    EXPECT_TRUE(read.values.enabled->ValueAsBool());
    EXPECT_EQ(read.values.linkKind->ValueAsInt(), 1);
    EXPECT_EQ(read.values.comments->Lines(), QStringList({"Site notes", "", "  second paragraph"}));
    EXPECT_EQ(read.values.zones->ActiveChild(), 0);
    EXPECT_EQ(dynamic_cast<tZone *>(read.values.zones->GetItem(1))->Equation->Max(), 0);
    // Loading is not recorded: the read site's history stays empty.
    EXPECT_TRUE(read.link.history.UndoStack.IsEmpty());
    EXPECT_EQ(read.root->SaveLines(), kGolden);
}

TEST(ValueText, EveryPropertyClassInOneFileByteForByte)
{
    testing_support::TempFolder dir;
    // The same values are built under a file root, with a translation table added after them so
    // its block comes last. The tValues holder is returned in a unique_ptr so its pointers outlive
    // the lambda.
    auto makeTree = [](tPropertyPtr<tPexFileProperty> &pFile) {
        pFile = NewRootProperty<tPexFileProperty>("Site", nullptr);
        auto values = std::make_unique<tValues>(pFile.get());
        auto *words = NewProperty<TPexTranslation>("Words", pFile.get());
        return std::make_pair(std::move(values), words);
    };
    tPropertyPtr<tPexFileProperty> written;
    auto [values, words] = makeTree(written);
    values->Fill();
    words->Add("Cancel", "Abbrechen");
    ASSERT_TRUE(written->SaveAs(dir.file("a.nlf"), false));

    // The expected bytes are kGolden without its first and last lines, each line ending in CRLF,
    // framed by "File Site" and "End File", with the translator block put before the close.
    QByteArray expected = "File Site\r\n";
    for (qsizetype i = 1; i + 1 < kGolden.size(); ++i)
        expected += kGolden.at(i).toLatin1() + "\r\n";
    expected += "  Translator Words\r\n    Item( Cancel ) = Abbrechen\r\n  End Translator\r\nEnd File\r\n";
    EXPECT_EQ(ReadBytes(dir.file("a.nlf")), expected);

    tPropertyPtr<tPexFileProperty> read;
    auto [copy, copyWords] = makeTree(read);
    ASSERT_TRUE(read->Load(dir.file("a.nlf")));
    EXPECT_EQ(read->ErrorList()->Count(), 0);
    EXPECT_EQ(copy->comments->Lines(), QStringList({"Site notes", "", "  second paragraph"}));
    EXPECT_EQ(copy->ids->GetItem(0)->Value(), "Not Defined");
    EXPECT_EQ(copyWords->Translate("Cancel"), "Abbrechen");
    // A tree read from the first file must save to the very same bytes.
    ASSERT_TRUE(read->SaveAs(dir.file("b.nlf"), false));
    EXPECT_EQ(ReadBytes(dir.file("b.nlf")), expected);
}

TEST(ValueText, BlocksNamedByKeywordAreMadeOfTheirClass)
{
    auto root = NewRootProperty<tTestRoot>("Root", nullptr);
    // Keywords match in any case, and the name is the rest of the line trimmed, so "Objectarray  F
    // " makes an ObjectArray named "F".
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
    // "Objects" is no keyword even though it starts with one, and a keyword with no name makes
    // nothing.
    EXPECT_EQ(CreatePropertyByKeyword("Objects G", root.get()), nullptr);
    EXPECT_EQ(CreatePropertyByKeyword("Memo", root.get()), nullptr);
}

TEST(ValueText, AnArrayReadsUnknownBlocksByTheirKeyword)
{
    // The default root name "Root" matches the first line "Object Root" of the text below.
    tValueTree t;
    auto *terms = NewProperty<tPexIntegerArray>("Terms", t.root.get());
    tErrorList errors;
    EXPECT_TRUE(t.root->LoadLines({"Object Root", "  Array Terms", "    Max = 0", "    Item( 0 ) = 3",
                                   "    Memo Notes", "      // kept", "    End Memo", "  End Array", "End Object"},
                                  &errors));
    EXPECT_EQ(errors.Count(), 0);
    // The Memo block joins the array as its next entry, after item 0 at Entry(0), and its line "//
    // kept" reads back as "kept".
    auto *notes = dynamic_cast<tMemoProperty *>(terms->Entry(1));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Lines(), QStringList({"kept"}));
}
