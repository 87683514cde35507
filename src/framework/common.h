#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

// Free routines shared by every layer.

// A set of at most 32 members in one word: bit n stands for member n. Only the low five bits
// of a member index count.
using tSetWord = quint32;

void SetBitState(tSetWord &pSet, unsigned pIndex, bool pState);
bool IsBitSet(tSetWord pSet, unsigned pIndex);
void IncludeBit(tSetWord &pSet, unsigned pIndex);
void ExcludeBit(tSetWord &pSet, unsigned pIndex);

// True exactly while the box of ShowErrorMessage is open.
extern bool ErrorMessageShowing;

// Shows pText in the modal error box and returns when the user has closed it.
void ShowErrorMessage(const QString &pText);

// Removes and answers the first character; an empty text answers character 0.
QChar ExtractFirstChar(QString &pText);

// Control characters and codes 127 to 255 as readable tags ("<CR>", "<#A5>"), every other
// character as itself.
QString ControlCharName(QChar pChar);
QString PrintableText(const QString &pText);
