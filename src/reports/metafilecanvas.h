#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

class QPicture;

// The canvas one page is recorded on. It paints into the page's picture in device pixels and
// measures text against the reference device (the printer, or the picture itself without one),
// so widths measured while laying out equal those on paper. Fonts given in points are turned
// into device pixels at the page's resolution, as on a printer.
class TZumMetaFileCanvas
{
public:
    TZumMetaFileCanvas(QPicture &page, QPaintDevice *reference, int ppi);
    ~TZumMetaFileCanvas();
    TZumMetaFileCanvas(const TZumMetaFileCanvas &) = delete;
    TZumMetaFileCanvas &operator=(const TZumMetaFileCanvas &) = delete;

    int PPI() const { return m_ppi; }
    QPainter &Painter() { return m_painter; }

    QFont Font() const { return m_painter.font(); }
    void SetFont(const QFont &font);
    QBrush Brush() const { return m_painter.brush(); }
    void SetBrush(const QBrush &brush) { m_painter.setBrush(brush); }
    QPen Pen() const { return m_painter.pen(); }
    void SetPen(const QPen &pen) { m_painter.setPen(pen); }

    QFontMetricsF Metrics() const;
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;
    void TextOut(double x, double y, const QString &text);

    // Closes the page's picture; later drawing is refused by the painter.
    void End();

private:
    QPainter m_painter;
    QPaintDevice *m_reference;
    int m_ppi;
};

// Plays a recorded page on painter in the page's own device pixels. Qt plays a picture scaled
// by the ratio of the target's resolution to the resolution pictures are recorded at, which
// would put a page recorded in printer pixels far off a printer's sheet.
void DrawRecordedPage(QPainter &painter, const QPicture &page);
