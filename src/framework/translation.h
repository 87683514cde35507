#pragma once

#include "framework/compoundproperty.h"

// Maps English texts to the texts shown to the user. Each entry is a child "Item" whose index
// is the English text and whose value the translation; English texts are unique under exact,
// case-sensitive comparison, and an empty translation shows the English text.
class TPexTranslation : public tPexCompoundProperty
{
public:
    using tPexCompoundProperty::tPexCompoundProperty;

    // A condensed table drops entries without translation when loading and learns no new
    // texts at run time.
    bool Condensed = false;

    // Throws platform::Error "Duplicate Translation Entry" when pEnglish is already present.
    void Add(const QString &pEnglish, const QString &pTranslation);
    // An unknown text answers itself and, unless Condensed, is added with an empty translation.
    QString Translate(const QString &s) override;
    using tPexCompoundProperty::Delete;
    // Removes the first entry for pEnglish (undoably); False when there is none.
    bool Delete(const QString &pEnglish);
    // Orders the entries by English text under the user's locale, letter case significant.
    void Sort();

    tPexBaseProperty *CreateChild(const QString &pPropertyText, const QString &pIndexText, const QString &pValue,
                                  const QString &pComment, tErrorList *pErrors, int pErrorLine,
                                  int pErrorPos) override;
    // Reads one entry per line up to "End Translator". A line that cannot be split ends the
    // table without being consumed, so the enclosing list reports it and the rest of the block.
    bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors) override;
    QString ClassType() const override;
    bool ChildMustExist() const override;

private:
    // The entry for pEnglish, compared exactly; none when absent.
    int Find(const QString &pEnglish) const;
};
