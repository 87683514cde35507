/*
 * Renders an equation as text: area terms as letters, device and group terms as numbers from 1,
 * each with its own none value.
 */
#include "model/equationtext.h"

QString EquationText(const tLAreaArray &pEquation, tEquationTerms pTerms, tGUIType pStyle)
{
    if (pTerms == tEquationTerms::Areas) {
        switch (pStyle) {
        case gtColumns:
            return pEquation.ValueAsAlphaColumns(65, 1, NoAreaTerm);
        case gtElements:
            return pEquation.ValueAsAlphaItems(65, 1, NoAreaTerm);
        case gtList:
            // gtList breaks out, so the list form below is also the result for any style this
            // switch does not name.
            break;
        }
        return pEquation.ValueAsAlphaList(65, 1, NoAreaTerm);
    }
    const bool devices = pTerms == tEquationTerms::Devices;
    const int none = devices ? NoDeviceTerm : NoDivertTerm;
    switch (pStyle) {
    case gtColumns:
        return pEquation.ValueAsNumericColumns(1, 1, none, devices ? 3 : 2);
    case gtElements:
        return pEquation.ValueAsNumericItems(1, 1, none);
    case gtList:
        break;
    }
    return pEquation.ValueAsNumericList(1, 1, none);
}
