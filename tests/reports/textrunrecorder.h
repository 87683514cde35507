#pragma once

// Plays recorded report pages into a paint device that keeps what was drawn as data: each text
// run with its top-left corner, font size and style, and each line. Report tests compare these
// instead of pixels.

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QString>
#include <QStringList>
#include <QTextItem>

#include <cmath>
#include <vector>

struct TextRun
{
    int x = 0;
    int y = 0; // top of the text, as the layout placed it
    QString text;
    int pixelSize = 0;
    bool bold = false;
    bool underline = false;
    // The run's advance and its font's height, as it was played.
    double width = 0;
    double height = 0;

    // "x,y text" for goldens; the style is added where it differs from plain.
    QString Line() const
    {
        QString s = QStringLiteral("%1,%2 %3").arg(x).arg(y).arg(text);
        if (bold || underline)
            s += QStringLiteral(" [%1%2%3]").arg(pixelSize).arg(bold ? QStringLiteral("b") : QString())
                     .arg(underline ? QStringLiteral("u") : QString());
        return s;
    }
};

struct RecordedPage
{
    std::vector<TextRun> runs;
    std::vector<QLineF> lines;

    QStringList Texts() const
    {
        QStringList texts;
        for (const TextRun &run : runs)
            texts << run.text;
        return texts;
    }
    QStringList Golden() const
    {
        QStringList golden;
        for (const TextRun &run : runs)
            golden << run.Line();
        return golden;
    }
    const TextRun *Find(const QString &text) const
    {
        for (const TextRun &run : runs)
            if (run.text == text)
                return &run;
        return nullptr;
    }
    // The lowest point any line or text reaches.
    int Bottom() const
    {
        double bottom = 0;
        for (const QLineF &line : lines)
            bottom = std::max({bottom, line.y1(), line.y2()});
        return int(std::lround(bottom));
    }
};

class TextRunEngine final : public QPaintEngine
{
public:
    explicit TextRunEngine(RecordedPage &page)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_page(page)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QFont font = item.font();
        const QPointF at = painter()->transform().map(p);
        TextRun run;
        run.x = int(std::lround(at.x()));
        run.y = int(std::lround(at.y() - QFontMetricsF(font).ascent()));
        run.text = item.text();
        run.pixelSize = font.pixelSize();
        run.bold = font.bold();
        run.underline = font.underline();
        const double scale = painter()->transform().m11();
        run.width = item.width() * scale;
        run.height = (item.ascent() + item.descent()) * scale;
        m_page.runs.push_back(run);
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_page.lines.push_back(painter()->transform().map(lines[i]));
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            m_page.lines.push_back(painter()->transform().map(QLineF(lines[i])));
    }
    // A picture recorded against a printer plays its lines back as open polylines.
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        if (mode != PolylineMode)
            return;
        for (int i = 1; i < count; ++i)
            m_page.lines.push_back(painter()->transform().map(QLineF(points[i - 1], points[i])));
    }
    void drawPath(const QPainterPath &) override {}

private:
    RecordedPage &m_page;
};

class TextRunDevice final : public QPaintDevice
{
public:
    explicit TextRunDevice(RecordedPage &page, int dpi)
        : m_engine(page)
        , m_dpi(dpi)
    {
    }
    ~TextRunDevice() override = default;
    QPaintEngine *paintEngine() const override { return const_cast<TextRunEngine *>(&m_engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 100000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 100000 * 254 / (10 * m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    TextRunEngine m_engine;
    int m_dpi;
};

// The pages as drawn, played back from their recordings. The device takes the picture's own
// resolution, since a picture is played scaled by the ratio of the two.
inline RecordedPage PlayPage(const QPicture &picture)
{
    RecordedPage page;
    TextRunDevice device(page, picture.logicalDpiY());
    QPainter painter(&device);
    painter.drawPicture(0, 0, picture);
    painter.end();
    return page;
}
