/*
 * Formats the terms of a routing equation as text in three layouts, and copies one equation into
 * another. Each layout walks items iMin to Max, skips terms equal to IgnoreVal and turns each term
 * into text through TermText. ValueAsList groups terms into runs through SubList. ValueAsItems and
 * ValueAsColumns share Joined and differ only in separator and padding. The Alpha and Numeric
 * variants only fix the Alpha flag, and columns of letters use width 1.
 */
#include "model/areaarray.h"

#include <vector>

namespace {

// Worked out in 64 bits: a file may hold any integer, and the sum must not overflow.
QString TermText(bool pAlpha, int pOffset, int pValue)
{
    // Example: Offset 65 and value 2 give code 67, which is the character C when Alpha is set or
    // the text 67 otherwise.
    const qint64 code = qint64(pOffset) + pValue;
    if (pAlpha)
        return QString(QChar(char16_t(code)));
    return QString::number(code);
}

void AppendPart(QString &pResult, const QString &pSeparator, const QString &pPart)
{
    if (!pResult.isEmpty())
        pResult += pSeparator;
    pResult += pPart;
}

} // namespace

tLAreaArray::tLAreaArray(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexIntegerArray(pPropertyName, pOwner)
{
    SetMax(TermCount);
}

QString tLAreaArray::SubList(bool Alpha, int Offset, int iFirst, int iCurr) const
{
    QString result = TermText(Alpha, Offset, iFirst);
    if (iCurr != iFirst)
        result += u'-' + TermText(Alpha, Offset, iCurr);
    return result;
}

QString tLAreaArray::ValueAsList(bool Alpha, int Offset, int iMin, int IgnoreVal) const
{
    const QString separator = QStringLiteral(", ");
    QString result;
    // A run is open while its last value is not IgnoreVal.
    int first = IgnoreVal;
    int last = IgnoreVal;
    // Example, Alpha with Offset 65 and IgnoreVal 26 over values 0, 1, 2, 26, 4: the run grows to
    // 0-2, the 26 is skipped, 4 closes that run and opens a new one, and the text is "A-C, E".
    for (int i = iMin; i <= Max(); ++i) {
        const int value = GetIntegerItem(i);
        // A closed run is opened by the next value, even one equal to IgnoreVal, which leaves the
        // run closed, so leading empty places are passed over.
        if (last == IgnoreVal) {
            first = last = value;
        } else if (value == IgnoreVal) {
            continue;
        } else if (qint64(value) == qint64(last) + 1) {
            last = value;
        } else {
            AppendPart(result, separator, SubList(Alpha, Offset, first, last));
            first = last = value;
        }
    }
    if (last != IgnoreVal)
        AppendPart(result, separator, SubList(Alpha, Offset, first, last));
    return result;
}

QString tLAreaArray::Joined(bool Alpha, int Offset, int iMin, int IgnoreVal, const QString &pSeparator,
                            int pWidth) const
{
    QString result;
    for (int i = iMin; i <= Max(); ++i) {
        const int value = GetIntegerItem(i);
        if (value == IgnoreVal)
            continue;
        const QString term = TermText(Alpha, Offset, value);
        // Numeric items pass width 0, which pads nothing.
        AppendPart(result, pSeparator, Alpha ? term : term.rightJustified(pWidth, u' '));
    }
    return result;
}

QString tLAreaArray::ValueAsItems(bool Alpha, int Offset, int iMin, int IgnoreVal) const
{
    return Joined(Alpha, Offset, iMin, IgnoreVal, QStringLiteral(", "), 0);
}

QString tLAreaArray::ValueAsColumns(bool Alpha, int Offset, int iMin, int IgnoreVal, int Width) const
{
    return Joined(Alpha, Offset, iMin, IgnoreVal, QStringLiteral(" "), Width);
}

QString tLAreaArray::ValueAsAlphaList(int Offset, int iMin, int IgnoreVal) const
{
    return ValueAsList(true, Offset, iMin, IgnoreVal);
}

QString tLAreaArray::ValueAsAlphaItems(int Offset, int iMin, int IgnoreVal) const
{
    return ValueAsItems(true, Offset, iMin, IgnoreVal);
}

QString tLAreaArray::ValueAsAlphaColumns(int Offset, int iMin, int IgnoreVal) const
{
    return ValueAsColumns(true, Offset, iMin, IgnoreVal, 1);
}

QString tLAreaArray::ValueAsNumericList(int Offset, int iMin, int IgnoreVal) const
{
    return ValueAsList(false, Offset, iMin, IgnoreVal);
}

QString tLAreaArray::ValueAsNumericItems(int Offset, int iMin, int IgnoreVal) const
{
    return ValueAsItems(false, Offset, iMin, IgnoreVal);
}

QString tLAreaArray::ValueAsNumericColumns(int Offset, int iMin, int IgnoreVal, int Width) const
{
    return ValueAsColumns(false, Offset, iMin, IgnoreVal, Width);
}

void tLAreaArray::CopyItems(const tLAreaArray &pSource)
{
    // Every item is read before any is written, which leaves the equation unchanged when a read
    // throws.
    std::vector<int> values;
    for (int i = 0; i <= Max(); ++i)
        values.push_back(pSource.GetIntegerItem(i));
    for (int i = 0; i < int(values.size()); ++i)
        SetIntegerItem(i, values[std::size_t(i)]);
}
