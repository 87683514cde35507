/*
 * Computes the preview window's layout as a function of its input alone. ZoomOf turns the zoom
 * list entry into a scale, and LayoutPreview clamps that scale and sizes each page panel as inches
 * times screen pixels per inch times zoom. It then centres one or two panels with 20-pixel gaps in
 * a container at least as large as the viewport. Entries are compared by text, so
 * PreviewZoomEntries and the strings here must agree.
 */
#include "reports/previewlayout.h"

#include <QLocale>

#include <algorithm>

QStringList PreviewZoomEntries()
{
    return {QStringLiteral("Fit To Page"), QStringLiteral("Fit To Width"), QStringLiteral("Custom"),
            QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
            QStringLiteral("125%"), QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("300%"),
            QStringLiteral("400%")};
}

namespace {

double ZoomOf(const TPreviewLayoutInput &in)
{
    // Without a page size or a screen resolution, the fit entries fall back to 1.0.
    const bool hasPage = in.pageWidthIn > 0 && in.pageHeightIn > 0 && in.screenPpi > 0;
    if (in.entry == QLatin1String("Fit To Page"))
        return hasPage ? (in.client.height() - 20) / in.screenPpi / in.pageHeightIn : 1.0;
    if (in.entry == QLatin1String("Fit To Width"))
        return hasPage ? (in.client.width() - 20) / in.screenPpi / in.pageWidthIn : 1.0;
    // Custom keeps whatever zoom the caller holds.
    if (in.entry == QLatin1String("Custom"))
        return in.currentZoom;
    static const struct { const char *text; double zoom; } fixed[] = {
        {"25%", 0.25}, {"50%", 0.5}, {"75%", 0.75}, {"100%", 1.0}, {"125%", 1.25},
        {"150%", 1.5}, {"200%", 2.0}, {"300%", 3.0}, {"400%", 4.0},
    };
    for (const auto &f : fixed) {
        if (in.entry == QLatin1String(f.text))
            return f.zoom;
    }
    // Text not in the table gives 100%.
    return 1.0;
}

} // namespace

TPreviewLayout LayoutPreview(const TPreviewLayoutInput &in)
{
    TPreviewLayout out;
    const bool fitPage = in.entry == QLatin1String("Fit To Page");
    out.fitPageDown = fitPage;
    out.fitWidthDown = in.entry == QLatin1String("Fit To Width");
    // Two pages side by side only while the page is fitted.
    out.twoPages = in.twoPages && fitPage;
    // A fitted zoom of a tiny window, or a zoom clicked far in or out, stays usable.
    out.zoom = std::clamp(ZoomOf(in), kMinZoom, kMaxZoom);

    const double pixels = in.screenPpi * out.zoom;
    // At 96 ppi and a zoom of 0.758 there are about 72.7 pixels per inch, so an 8.5-inch page is
    // about 618 pixels wide.
    out.panel = QSize(int(pixels * in.pageWidthIn), int(pixels * in.pageHeightIn));
    // e is the span of the panels, each with a 20-pixel gap.
    int e = out.panel.width() + 20;
    if (out.twoPages)
        e += out.panel.width() + 20;
    // Keeping the container one pixel under the client when the pages fit keeps the scroll bars
    // from appearing.
    out.container = QSize(std::max(e, in.client.width() - 1), std::max(out.panel.height() + 20, in.client.height() - 1));

    // The pages are centred vertically when there is room; otherwise they sit 10 pixels from the
    // top, and the view scrolls.
    const int top = out.panel.height() + 20 < out.container.height()
        ? out.container.height() / 2 - out.panel.height() / 2
        : 10;
    // (e - 20) / 2 is half the span without its trailing gap, so the pair is centred. When the
    // pages overflow, they start 10 pixels from the left.
    const int left = e < out.container.width() ? out.container.width() / 2 - (e - 20) / 2 : 10;
    out.firstPos = QPoint(left, top);
    out.secondPos = QPoint(left + out.panel.width() + 20, top);
    // The text is formatted by the locale with no decimals; for example, 0.758 becomes "76%".
    out.zoomText = QLocale().toString(out.zoom * 100, 'f', 0) + QLatin1Char('%');
    return out;
}
