/*
 * Paints one page recorded by a preview printer, scaled so that the page's device size fills the
 * widget, with an optional grid line every ppix and ppiy device pixels. It also hands mouse events
 * to whichever callbacks are set. SetPage only stores its arguments and schedules a repaint.
 */
#include "reports/pagebox.h"

#include "reports/metafilecanvas.h"
#include "reports/previewprinter.h"

#include <QMouseEvent>
#include <QPainter>

TPageBox::TPageBox(QWidget *parent)
    : QWidget(parent)
{
    // Every paint fills the whole rect with white first, so Qt need not erase the background
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPageBox::SetPage(const TPreviewPrinter *printer, int page, bool grid)
{
    fPrinter = printer;
    fPage = page;
    fGrid = grid;
    update();
}

int TPageBox::ShownPage() const
{
    return fPrinter && fPage >= 0 && fPage < fPrinter->LastAvailPage() ? fPage : -1;
}

void TPageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // ShownPage also covers a page index that has gone past LastAvailPage; such a box stays blank
    // white.
    if (ShownPage() < 0)
        return;
    const TDeviceMetrics &m = fPrinter->PageMetrics(fPage);
    // A zero size would divide by zero in the scale below.
    if (m.sizex <= 0 || m.sizey <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The whole physical page fills the box.
    painter.scale(double(width()) / m.sizex, double(height()) / m.sizey);
    DrawRecordedPage(painter, fPrinter->GetMetaFile(fPage));
    if (!fGrid || m.ppix <= 0 || m.ppiy <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(192, 192, 192));
    // A cosmetic pen stays one screen pixel wide, whatever the scale.
    pen.setCosmetic(true);
    painter.setPen(pen);
    // With sizex 2550 and ppix 300, the integer division gives 8, so lines fall at 300 through
    // 2400 and none lands past the page.
    for (int i = 1; i <= m.sizex / m.ppix; ++i)
        painter.drawLine(i * m.ppix, 0, i * m.ppix, m.sizey);
    for (int j = 1; j <= m.sizey / m.ppiy; ++j)
        painter.drawLine(0, j * m.ppiy, m.sizex, j * m.ppiy);
}

void TPageBox::mousePressEvent(QMouseEvent *event)
{
    if (OnMouseDown)
        OnMouseDown(event);
}

void TPageBox::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove)
        OnMouseMove(event);
}

void TPageBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (OnMouseUp)
        OnMouseUp(event);
}
