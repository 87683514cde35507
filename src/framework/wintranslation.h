#pragma once

class QWidget;
class TPexTranslation;

// Passes the captions of a window and of every widget inside it through the translation table:
// push buttons, labels, the window's own title and the titles of tab pages. Other widgets keep
// their texts, menus included, and a window opened from this one (a child dialog) is a form of
// its own, translated by its own call. A plain frame standing for a panel has no caption of its
// own; a panel that shows one shows it in a label.
void TranslateWinComponent(TPexTranslation &pTable, QWidget *iControl);
