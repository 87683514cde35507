#pragma once

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

// The forms' widths were drawn for a font with digits six pixels wide; with the platform's wider
// font a width keeps its proportion to the text it holds. Never narrower than drawn.
inline int DesignToPixels(const QWidget *pWidget, int pDesignWidth)
{
    const double scale = std::max(1.0, pWidget->fontMetrics().horizontalAdvance(u'0') / 6.0);
    return qRound(pDesignWidth * scale);
}
