#pragma once

// What a reader would see as a fault on a laid-out page: two texts over each other, or a rule
// drawn through a text. Texts are taken as the boxes their fonts give them (advance by height),
// rules as the 4-pixel pen the report draws them with.

#include "textrunrecorder.h"

#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>

inline QRectF RunBox(const TextRun &run)
{
    return {double(run.x), double(run.y), run.width, run.height};
}

// An underlined text plays back its underline as a rule of its own width (a picture recorded
// against a printer drops the underline from the text's font, so only the rule tells).
inline bool IsUnderline(const TextRun &run, const QLineF &line)
{
    const QRectF box = RunBox(run);
    return line.y1() == line.y2() && line.y1() > box.top() && line.y1() < box.bottom() &&
           std::abs(std::min(line.x1(), line.x2()) - box.left()) < 2 &&
           std::abs(std::max(line.x1(), line.x2()) - box.right()) < 2;
}

// The collisions on one page, one readable line each; none on a sound page.
inline QStringList PageCollisions(const RecordedPage &page)
{
    // Less than a pixel is rounding of the recorded corners, not a collision.
    constexpr double kSlack = 1.0;
    constexpr double kHalfPen = 2.0;
    const auto overlap = [](const QRectF &a, const QRectF &b) {
        return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) > kSlack &&
               std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) > kSlack;
    };
    QStringList found;
    for (std::size_t i = 0; i < page.runs.size(); ++i) {
        const TextRun &run = page.runs[i];
        if (run.text.trimmed().isEmpty())
            continue;
        const QRectF box = RunBox(run);
        for (std::size_t j = i + 1; j < page.runs.size(); ++j) {
            if (!page.runs[j].text.trimmed().isEmpty() && overlap(box, RunBox(page.runs[j])))
                found << QStringLiteral("\"%1\" over \"%2\"").arg(run.Line(), page.runs[j].Line());
        }
        for (const QLineF &line : page.lines) {
            if (IsUnderline(run, line))
                continue;
            const QRectF ink = QRectF(line.p1(), line.p2()).normalized().adjusted(-kHalfPen, -kHalfPen, kHalfPen,
                                                                                  kHalfPen);
            if (overlap(box, ink))
                found << QStringLiteral("rule %1,%2-%3,%4 through \"%5\"")
                             .arg(line.x1())
                             .arg(line.y1())
                             .arg(line.x2())
                             .arg(line.y2())
                             .arg(run.Line());
        }
    }
    return found;
}
