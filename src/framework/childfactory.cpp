/*
 * Maps the block keywords of the text format to the property classes that hold those blocks.
 * BlockKeyword reports which keyword a line opens with, and CreatePropertyByKeyword builds the
 * matching class under pOwner, which keeps and frees it.
 */
#include "framework/arrayproperty.h"
#include "framework/compoundproperty.h"
#include "framework/fileproperty.h"
#include "framework/memoproperty.h"
#include "framework/objectarray.h"
#include "framework/propertylist.h"
#include "framework/textrules.h"

namespace {

using tMakeBlock = tPexBaseProperty *(*)(const QString &pName, tPexCompoundProperty *pOwner);

// One row of the table: a keyword and the function that builds its class with a name and an owner.
struct tBlockKind
{
    const char *keyword;
    tMakeBlock make;
};

// The block classes a file may name, in the order their keywords are tested. "Object " must
// come before the longer keywords that begin with "Object": the blank after each keyword keeps
// them apart.
const tBlockKind kBlockKinds[] = {
    {"Object", [](const QString &pName, tPexCompoundProperty *pOwner) -> tPexBaseProperty * {
         return NewProperty<tPexCompoundProperty>(pName, pOwner);
     }},
    {"Memo", [](const QString &pName, tPexCompoundProperty *pOwner) -> tPexBaseProperty * {
         return NewProperty<tMemoProperty>(pName, pOwner);
     }},
    {"Array", [](const QString &pName, tPexCompoundProperty *pOwner) -> tPexBaseProperty * {
         return NewProperty<tPexArrayProperty>(pName, pOwner);
     }},
    {"File", [](const QString &pName, tPexCompoundProperty *pOwner) -> tPexBaseProperty * {
         return NewProperty<tPexFileProperty>(pName, pOwner);
     }},
    {"ObjectList", [](const QString &pName, tPexCompoundProperty *pOwner) -> tPexBaseProperty * {
         return NewProperty<tPexObjectList>(pName, pOwner);
     }},
    {"ObjectArray", [](const QString &pName, tPexCompoundProperty *pOwner) -> tPexBaseProperty * {
         return NewProperty<tPexObjectArray>(pName, pOwner);
     }},
};

} // namespace

QString BlockKeyword(const QString &pText)
{
    for (const tBlockKind &kind : kBlockKinds) {
        const QString keyword = QString::fromLatin1(kind.keyword);
        // The size test keeps at() in range, so "Memo" alone matches nothing while "Memo Notes"
        // answers "Memo".
        if (pText.size() > keyword.size() && pText.at(keyword.size()) == u' ' && StartsText(keyword, pText))
            return keyword;
    }
    return QString();
}

tPexBaseProperty *CreatePropertyByKeyword(const QString &pText, tPexCompoundProperty *pOwner)
{
    for (const tBlockKind &kind : kBlockKinds) {
        const QString prefix = QString::fromLatin1(kind.keyword) + u' ';
        if (StartsText(prefix, pText))
            return kind.make(TrimText(pText.mid(prefix.size())), pOwner);
    }
    // No keyword matched, so nothing is built.
    return nullptr;
}
