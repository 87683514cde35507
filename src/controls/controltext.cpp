/*
 * Turns the exception StrToInt raises for a non-integer text into false; pResult is left
 * unassigned then.
 */
#include "controls/controltext.h"

#include "framework/textrules.h"
#include "platform/exception.h"

bool TryStrToInt(const QString &pText, int &pResult)
{
    try {
        pResult = StrToInt(pText);
        return true;
    } catch (const platform::Error &) {
        return false;
    }
}
