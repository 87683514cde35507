#pragma once

#include "model/areaarray.h"

#include <QString>

// What the terms of an equation stand for; it decides the rendering's offset, none value and
// column width.
enum class tEquationTerms {
    Areas,   // letters from "A", none 26
    Devices, // numbers from 1, none 256, columns three wide
    Groups,  // numbers from 1, none 32, columns two wide
};

// The text of an equation in the display style the user chose, as every page and printout
// shows it.
QString EquationText(const tLAreaArray &pEquation, tEquationTerms pTerms, tGUIType pStyle);
