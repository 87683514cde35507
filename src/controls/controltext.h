#pragma once

#include <QString>

// StrToInt of the text rules without the exception: false for a text that is not an integer.
bool TryStrToInt(const QString &pText, int &pResult);
