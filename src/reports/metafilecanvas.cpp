#include "reports/metafilecanvas.h"

#include <QPicture>

#include <cmath>

TZumMetaFileCanvas::TZumMetaFileCanvas(QPicture &page, QPaintDevice *reference, int ppi)
    : m_reference(reference ? reference : &page)
    , m_ppi(ppi)
{
    m_painter.begin(&page);
}

TZumMetaFileCanvas::~TZumMetaFileCanvas()
{
    End();
}

void TZumMetaFileCanvas::End()
{
    if (m_painter.isActive())
        m_painter.end();
}

void TZumMetaFileCanvas::SetFont(const QFont &font)
{
    QFont sized = font;
    // A size in points becomes whole device pixels, the way a printer's font height is set.
    if (font.pointSizeF() > 0)
        sized.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * m_ppi / 72.0))));
    m_painter.setFont(sized);
}

QFontMetricsF TZumMetaFileCanvas::Metrics() const
{
    return QFontMetricsF(m_painter.font(), m_reference);
}

double TZumMetaFileCanvas::TextWidth(const QString &text) const
{
    return Metrics().horizontalAdvance(text);
}

double TZumMetaFileCanvas::TextHeight(const QString &) const
{
    return Metrics().height();
}

void TZumMetaFileCanvas::TextOut(double x, double y, const QString &text)
{
    // The point is the top-left corner of the text, as on a device context.
    m_painter.drawText(QPointF(x, y + Metrics().ascent()), text);
}

void DrawRecordedPage(QPainter &painter, const QPicture &page)
{
    const QPaintDevice *device = painter.device();
    painter.save();
    if (device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
        painter.scale(double(page.logicalDpiX()) / device->logicalDpiX(), double(page.logicalDpiY()) / device->logicalDpiY());
    painter.drawPicture(0, 0, page);
    painter.restore();
}
