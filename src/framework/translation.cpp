/*
 * Implements the translation table as a list of "Item" children keyed by English text. Find scans
 * the children in order under exact comparison, and Add, Translate, Delete and CreateChild all
 * build on it. Translate answers from the table, and a table that is not Condensed records each
 * unknown text with an empty translation, so the text becomes an entry waiting for its
 * translation. Load reads lines up to the block's termination line and skips the list's
 * bookkeeping lines. It adds each entry through Add, so a duplicate English text in the file
 * throws out of Load.
 */
#include "framework/translation.h"

#include "framework/errorlist.h"
#include "framework/propertylist.h"
#include "framework/textformat.h"
#include "framework/textrules.h"
#include "platform/exception.h"

namespace {

const QString kItem = QStringLiteral("Item");

} // namespace

int TPexTranslation::Find(const QString &pEnglish) const
{
    // A linear scan: each lookup costs one comparison per entry, and the first match wins.
    for (int i = 0; i < Count(); ++i) {
        if (Entry(i)->Index() == pEnglish)
            return i;
    }
    return -1;
}

void TPexTranslation::Add(const QString &pEnglish, const QString &pTranslation)
{
    if (Find(pEnglish) >= 0)
        throw platform::Error(QStringLiteral("Duplicate Translation Entry"));
    // Find has just failed for pEnglish, so English texts stay unique. The new child takes the
    // English text as its index and the translation as its value.
    NewProperty<tPexSimpleProperty>(kItem, pEnglish, this)->SetValue(pTranslation);
}

QString TPexTranslation::Translate(const QString &s)
{
    // An empty text is never looked up or learned.
    if (s.isEmpty())
        return QString();
    const int found = Find(s);
    if (found >= 0) {
        const QString translation = Entry(found)->Value();
        // An entry with an empty translation, such as one learned by an earlier call, answers the
        // English text.
        return translation.isEmpty() ? s : translation;
    }
    // Add cannot throw here, because Find has just missed. The next call for s then finds the new
    // entry.
    if (!Condensed)
        Add(s, QString());
    return s;
}

bool TPexTranslation::Delete(const QString &pEnglish)
{
    const int found = Find(pEnglish);
    if (found < 0)
        return false;
    Children()->Delete(found);
    return true;
}

void TPexTranslation::Sort()
{
    Children()->Sort([](tPexBaseProperty *a, tPexBaseProperty *b) {
        return QString::localeAwareCompare(a->Index(), b->Index());
    });
    SetIsDirty(true);
}

tPexBaseProperty *TPexTranslation::CreateChild(const QString &pPropertyText, const QString &pIndexText,
                                               const QString &pValue, const QString &, tErrorList *, int, int)
{
    // The line's name is matched apart from ASCII case, but the entry is always named kItem. Any
    // other name answers nullptr.
    if (!SameText(pPropertyText, kItem))
        return nullptr;
    auto *entry = NewProperty<tPexSimpleProperty>(kItem, pIndexText, this);
    entry->SetValue(pValue);
    return entry;
}

bool TPexTranslation::Load(const QStringList &pFile, int &pLine, bool, bool pIsDirty, tErrorList *pErrors)
{
    const QString endLine = TerminationString();
    QString name, index, value, comment;
    while (pLine < pFile.size()) {
        if (!ParseLine(pFile.at(pLine), name, index, value, comment)) {
            SetIsDirty(pIsDirty);
            return false;
        }
        ++pLine;
        // pLine has already moved past the termination line, so the caller goes on after the
        // block.
        if (SameText(name, endLine)) {
            SetIsDirty(pIsDirty);
            return true;
        }
        if (SameText(name, QStringLiteral("Active Child")) || SameText(name, QStringLiteral("Max")))
            continue;
        // Condensed tables keep only texts that have a translation.
        if (Condensed && value.isEmpty())
            continue;
        // A repeated English text throws here and ends the whole load.
        Add(index, value);
    }
    // Reported as it stands: passing it through this table's Translate would add it as an entry.
    if (pErrors)
        pErrors->Add(es_Error, int(pFile.size()), QStringLiteral("Unexpected end of file"), nullptr);
    return false;
}

QString TPexTranslation::ClassType() const
{
    return QStringLiteral("Translator");
}

bool TPexTranslation::ChildMustExist() const
{
    return false;
}
