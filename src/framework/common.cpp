/*
 * Keeps sets of up to 32 members in one word, a flag that is raised while the error box is open,
 * and text helpers that turn control and high Latin-1 characters into readable tags. Every bit
 * routine goes through bitOf, so index 33 touches bit 1. PrintableText builds its result by
 * passing each character through ControlCharName.
 */
#include "framework/common.h"

#include "platform/messageservice.h"

namespace {

constexpr tSetWord bitOf(unsigned pIndex)
{
    // Masking with 31 keeps the shift below the word's width, so index 37 addresses bit 5.
    return tSetWord(1) << (pIndex & 31u);
}

constexpr const char *kControlNames[32] = {
    "<NUL>", "<SOH>", "<STX>", "<ETX>", "<EOT>", "<ENQ>", "<ACK>", "<BEL>",
    "<BS>",  "<HT>",  "<LF>",  "<VT>",  "<FF>",  "<CR>",  "<SO>",  "<SI>",
    "<DLE>", "<DC1>", "<DC2>", "<DC3>", "<DC4>", "<NAK>", "<SYN>", "<ETB>",
    "<CAN>", "<EM>",  "<SUB>", "<ESC>", "<FS>",  "<GS>",  "<RS>",  "<US>",
};

} // namespace

bool ErrorMessageShowing = false;

void SetBitState(tSetWord &pSet, unsigned pIndex, bool pState)
{
    if (pState)
        IncludeBit(pSet, pIndex);
    else
        ExcludeBit(pSet, pIndex);
}

bool IsBitSet(tSetWord pSet, unsigned pIndex)
{
    return (pSet & bitOf(pIndex)) != 0;
}

void IncludeBit(tSetWord &pSet, unsigned pIndex)
{
    pSet |= bitOf(pIndex);
}

void ExcludeBit(tSetWord &pSet, unsigned pIndex)
{
    pSet &= ~bitOf(pIndex);
}

void ShowErrorMessage(const QString &pText)
{
    ErrorMessageShowing = true;
    // The flag must fall again even when a handler run inside the box's loop throws.
    struct Reset { ~Reset() { ErrorMessageShowing = false; } } reset;
    platform::messages().error(pText);
}

QChar ExtractFirstChar(QString &pText)
{
    if (pText.isEmpty())
        return QChar(0);
    const QChar first = pText.at(0);
    pText.remove(0, 1);
    return first;
}

QString ControlCharName(QChar pChar)
{
    const char16_t code = pChar.unicode();
    // Here code is below 32, so it indexes the 32-entry table directly.
    if (code < 32)
        return QString::fromLatin1(kControlNames[code]);
    if (code == 127)
        return QStringLiteral("<DEL>");
    if (code >= 128 && code <= 255)
        return QStringLiteral("<#%1>").arg(unsigned(code), 2, 16, QChar(u'0')).toUpper();
    // Printable ASCII and everything above 255 pass through unchanged.
    return QString(pChar);
}

QString PrintableText(const QString &pText)
{
    QString result;
    result.reserve(pText.size());
    for (QChar c : pText)
        result += ControlCharName(c);
    return result;
}
