/*
 * Paints the preview window's toolbar icons and its zoom cursor with QPainter on transparent 32 by
 * 32 pixmaps. Canvas supplies each blank pixmap, and DrawSheet draws a ruled white page shared by
 * the two fit icons. DrawMagnifier draws the lens shared by the toolbar icon and, scaled to 0.75,
 * the cursor. Every picture uses antialiasing.
 */
#include "reports/previewicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace previewicons {

namespace {

constexpr int kSize = 32;

QPixmap Canvas()
{
    QPixmap pixmap(kSize, kSize);
    // A new QPixmap holds undefined pixels, so it is filled with transparent before painting.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void DrawSheet(QPainter &p, const QRectF &sheet)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(Qt::gray, 1.5));
    // Gray rule lines are drawn every 4 pixels, starting 5 below the sheet's top and stopping 3
    // above its bottom.
    for (double y = sheet.top() + 5; y < sheet.bottom() - 3; y += 4)
        p.drawLine(QPointF(sheet.left() + 4, y), QPointF(sheet.right() - 4, y));
}

void DrawMagnifier(QPainter &p, double scale)
{
    p.save();
    // Scaling lets the cursor reuse the same 32-pixel drawing coordinates.
    p.scale(scale, scale);
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(29, 29));
    p.setPen(QPen(Qt::black, 2.5));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.restore();
}

} // namespace

QIcon FitPage()
{
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSheet(p, QRectF(8, 2, 16, 28));
    return QIcon(pixmap);
}

QIcon FitWidth()
{
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSheet(p, QRectF(2, 6, 28, 24));
    p.setPen(QPen(Qt::darkBlue, 2));
    // A bar above the wide sheet marks the width being fitted.
    p.drawLine(QPointF(4, 3), QPointF(28, 3));
    return QIcon(pixmap);
}

QIcon Magnifier()
{
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawMagnifier(p, 1.0);
    return QIcon(pixmap);
}

QIcon Hand()
{
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(7, 14, 18, 15), 5, 5);
    for (int i = 0; i < 4; ++i)
        hand.addRoundedRect(QRectF(7 + i * 4.5, 4 + (i == 0 || i == 3 ? 4 : 0), 4, 14), 2, 2);
    hand.addRoundedRect(QRectF(2, 14, 9, 4), 2, 2);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 224, 189));
    // simplified merges the overlapping palm, fingers and thumb into a single outline.
    p.drawPath(hand.simplified());
    return QIcon(pixmap);
}

QCursor ZoomCursor()
{
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // At 0.75, the lens centre at (12, 12) lands at (9, 9), which is the hot spot given below.
    DrawMagnifier(p, 0.75);
    // Painting must end before the pixmap is handed to the cursor.
    p.end();
    // The hot spot is the middle of the lens.
    return QCursor(pixmap, 9, 9);
}

} // namespace previewicons
