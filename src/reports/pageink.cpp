#include "reports/pageink.h"

#include <algorithm>

namespace {

// Boxes that only touch leave the texts readable; so do lines of text stacked at their font's
// height rounded to whole pixels, which overlap by a fraction of one.
bool Overlap(const QRectF &a, const QRectF &b)
{
    constexpr double kPixel = 1.0;
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > kPixel &&
           std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > kPixel;
}

} // namespace

void tPageInk::AddText(const QRectF &box)
{
    if (box.width() > 0 && box.height() > 0)
        fTexts.push_back(box);
}

void tPageInk::AddRule(const QRectF &band)
{
    fRules.push_back(band);
}

bool tPageInk::ReachesBelow(double y) const
{
    return std::any_of(fTexts.begin(), fTexts.end(), [y](const QRectF &text) { return text.bottom() > y; }) ||
           std::any_of(fRules.begin(), fRules.end(), [y](const QRectF &rule) { return rule.center().y() > y; });
}

bool tPageInk::Collides() const
{
    for (auto text = fTexts.begin(); text != fTexts.end(); ++text) {
        if (std::any_of(text + 1, fTexts.end(), [&](const QRectF &other) { return Overlap(*text, other); }))
            return true;
        if (std::any_of(fRules.begin(), fRules.end(), [&](const QRectF &rule) { return Overlap(*text, rule); }))
            return true;
    }
    return false;
}
