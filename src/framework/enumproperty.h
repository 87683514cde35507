#pragma once

#include "framework/common.h"
#include "framework/typedproperties.h"

#include <QStringList>

#include <iterator>

// An integer whose values are the items of a choice list. Each value 0 to 31 has a visibility
// bit; only visible values are offered, and an item is a position among the visible values.
class tPexBaseEnumProperty : public tPexBaseIntegerProperty
{
public:
    using tPexBaseIntegerProperty::tPexBaseIntegerProperty;
    using tPexBaseProperty::SetVisible;
    using tPexBaseProperty::Visible;

    // Whether value pIndex is offered (the bit of pIndex modulo 32).
    bool Visible(int pIndex) const;
    void SetVisible(int pIndex, bool pValue);
    void SetAllVisible(bool pValue);
    tSetWord VisibleSet() const { return fVisibleSet; }

    // The value of the pItem-th visible value from MinVal on; an item below 0 answers the first
    // visible value. Throws "Index out of bounds for <name>" when there are too few.
    virtual int MapItemToValue(int Item);
    // The position of pValue among the visible values, or of the nearest visible value below it;
    // -1 below MinVal or with none visible up to it. MaxVal does not limit the count.
    virtual int MapValueToItem(int pValue);

    // Value 0, every value visible.
    void Clear() override;

private:
    tSetWord fVisibleSet = ~tSetWord(0);
};

// The identifiers of an enumerated type, in ordinal order from 0. C++ cannot read them from the
// type, so every type used with tPexEnum specialises this:
//
//   template <> struct tPexEnumTraits<tRadioPagerMapping>
//   {
//       static constexpr const char *Identifiers[] = {"rpm_Lumetra_v2_mapping", ...};
//   };
template <typename T>
struct tPexEnumTraits;

// Shared by every tPexEnum<T>: lookups in an identifier table.
namespace pex_enum {
// The ordinal of pName among pIdentifiers, letter case ignored; -1 when none.
int Ordinal(const QStringList &pIdentifiers, const QString &pName);
// The identifier without everything up to its first underscore, other underscores as blanks.
QString DisplayText(const QString &pIdentifier);
// Throws the conversion error "Illegal value - <pValue>".
[[noreturn]] void IllegalValue(int pValue);
} // namespace pex_enum

// A property holding the identifier of a value of the enumerated type T. It reads as the
// identifier's ordinal (-1 for a text that is no identifier of T, which a file may hold) and is
// shown as the identifier after its first underscore with blanks for the other underscores.
template <typename T>
class tPexEnum : public tPexBaseEnumProperty
{
public:
    tPexEnum(const QString &pPropertyName, tPexCompoundProperty *pOwner)
        : tPexBaseEnumProperty(pPropertyName, pOwner)
    {
        SetBoundsOfType();
    }
    tPexEnum(const QString &pPropertyName, const QString &pIndex, tPexCompoundProperty *pOwner)
        : tPexBaseEnumProperty(pPropertyName, pIndex, pOwner)
    {
        SetBoundsOfType();
    }

    static const QStringList &Identifiers()
    {
        static const QStringList identifiers = [] {
            QStringList list;
            for (const char *name : tPexEnumTraits<T>::Identifiers)
                list << QString::fromLatin1(name);
            return list;
        }();
        return identifiers;
    }
    static int LowestOrdinal() { return 0; }
    static int HighestOrdinal() { return int(std::size(tPexEnumTraits<T>::Identifiers)) - 1; }

    // The ordinal of an identifier of T (letter case ignored), -1 when there is none.
    int StrToInt(const QString &pName) const { return pex_enum::Ordinal(Identifiers(), pName); }

    // The display texts of the visible values from MinVal to MaxVal, in ascending order.
    void AssignItemList(QStringList &pList) const
    {
        pList.clear();
        for (qint64 v = MinVal(); v <= MaxVal(); ++v) {
            if (Visible(int(v)))
                pList << IntToText(int(v));
        }
    }

    // The value lies within MinVal..MaxVal and is visible.
    bool IsConsistent() const
    {
        const int value = ValueAsInt();
        return value >= MinVal() && value <= MaxVal() && Visible(value);
    }

    int GetValueAsInt() const override { return StrToInt(GetValue()); }
    // An unknown identifier reads as -1 and is kept, so that it is written back as it stood.
    QString FileValueProblem(const QString &) const override { return QString(); }

    // Stores the identifier of ordinal pValue. Throws "Illegal value - <pValue>" for a value
    // outside 0..255, outside MinVal..MaxVal (each bound taken by its low eight bits) or without
    // identifier; visibility is not checked. Nothing happens while MinVal equals MaxVal.
    void SetValueAsInt(int pValue) override
    {
        if (Identifiers().isEmpty() || MinVal() == MaxVal())
            return;
        const int low = MinVal() & 0xFF;
        const int high = MaxVal() & 0xFF;
        if (pValue < 0 || pValue > 255 || pValue < low || pValue > high)
            pex_enum::IllegalValue(pValue);
        const QString identifier = Identifiers().value(pValue);
        if (identifier.isEmpty())
            pex_enum::IllegalValue(pValue);
        SetValue(identifier);
    }

    // "rpm_Lumetra_v2_mapping" shows as "Lumetra v2 mapping", passed through OnTranslateValue.
    QString IntToText(int pValue) const override
    {
        const QString text = pex_enum::DisplayText(Identifiers().value(pValue));
        return OnTranslateValue ? OnTranslateValue(text) : text;
    }

    // The enumeration clear, then the bounds of T again.
    void Clear() override
    {
        tPexBaseEnumProperty::Clear();
        SetBoundsOfType();
    }

private:
    void SetBoundsOfType()
    {
        SetMinVal(LowestOrdinal());
        SetMaxVal(HighestOrdinal());
    }
};
