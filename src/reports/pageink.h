#pragma once

#include <QRectF>

#include <vector>

// The texts and rules drawn on one page, kept to tell whether the page reads cleanly: no text
// over another and no rule through a text. A text is the box its font gives it (advance by
// height), a rule the band its pen covers.
class tPageInk
{
public:
    void AddText(const QRectF &box);
    void AddRule(const QRectF &band);
    bool Collides() const;
    // A text or the line of a rule lies below y.
    bool ReachesBelow(double y) const;

private:
    std::vector<QRectF> fTexts;
    std::vector<QRectF> fRules;
};
