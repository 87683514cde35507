/*
 * Checks LayoutPreview, which turns a zoom-list entry, a client size, the screen's pixels per inch
 * and a page size in inches into a zoom, a page panel size, a container size, page positions and
 * flags for the fit modes and two-page view. Each test starts from Letter and changes one field,
 * so every expectation can be traced from a letter page at 96 pixels per inch.
 */
#include "reports/previewlayout.h"

#include <gtest/gtest.h>

namespace {

// Defaults to an 800 x 600 client; at 100% the page is 816 x 1056 pixels.
TPreviewLayoutInput Letter(const char *entry, QSize client = {800, 600})
{
    TPreviewLayoutInput in;
    in.entry = QString::fromLatin1(entry);
    in.client = client;
    in.screenPpi = 96;
    in.pageWidthIn = 8.5;
    in.pageHeightIn = 11;
    return in;
}

} // namespace

TEST(PreviewLayout, ZoomOfEachEntry)
{
    struct Case { const char *entry; double zoom; };
    // The fit zooms leave 20 pixels. Fit To Page gives (600 - 20) / (96 * 11) = 580 / 1056, about
    // 0.549. Fit To Width gives (800 - 20) / (96 * 8.5) = 780 / 816, about 0.956. An empty or
    // unknown entry falls back to 1.
    const Case cases[] = {
        {"Fit To Page", 580.0 / 96 / 11}, {"Fit To Width", 780.0 / 96 / 8.5}, {"25%", 0.25},
        {"50%", 0.5}, {"75%", 0.75}, {"100%", 1}, {"125%", 1.25}, {"150%", 1.5}, {"200%", 2},
        {"300%", 3}, {"400%", 4}, {"", 1}, {"banana", 1},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(LayoutPreview(Letter(c.entry)).zoom, c.zoom) << c.entry;
    TPreviewLayoutInput custom = Letter("Custom");
    custom.currentZoom = 3.375;
    EXPECT_DOUBLE_EQ(LayoutPreview(custom).zoom, 3.375);
}

TEST(PreviewLayout, FitToPageFillsTheHeightLess20AndStandsAtTop10)
{
    const TPreviewLayout out = LayoutPreview(Letter("Fit To Page", {900, 601}));
    EXPECT_EQ(out.panel.height(), 581);
    EXPECT_EQ(out.firstPos.y(), 10);
    EXPECT_TRUE(out.fitPageDown);
    EXPECT_FALSE(out.fitWidthDown);
    // Centred across: the container is the client width less one.
    EXPECT_EQ(out.container, QSize(899, 601));
    EXPECT_EQ(out.firstPos.x(), 899 / 2 - out.panel.width() / 2);
}

TEST(PreviewLayout, TwoPagesOnlyWhileFittedAndSideBySide)
{
    TPreviewLayoutInput in = Letter("Fit To Page");
    in.twoPages = true;
    TPreviewLayout out = LayoutPreview(in);
    EXPECT_TRUE(out.twoPages);
    EXPECT_EQ(out.secondPos, QPoint(out.firstPos.x() + out.panel.width() + 20, out.firstPos.y()));
    const int e = 2 * (out.panel.width() + 20);
    // e is the width of both panels with a gap after each, so e - 20 is the pair itself, centred
    // in the container.
    EXPECT_EQ(out.firstPos.x(), out.container.width() / 2 - (e - 20) / 2);

    in.entry = QStringLiteral("200%");
    out = LayoutPreview(in);
    EXPECT_FALSE(out.twoPages);
    EXPECT_FALSE(out.fitPageDown);
    // At 200%, 8.5 * 96 * 2 = 1632 and 11 * 96 * 2 = 2112; the container adds 20 to each, ten on
    // either side.
    EXPECT_EQ(out.panel, QSize(1632, 2112));
    // Larger than the window: the container grows and the page stands at 10, 10.
    EXPECT_EQ(out.container, QSize(1652, 2132));
    EXPECT_EQ(out.firstPos, QPoint(10, 10));
    EXPECT_EQ(out.zoomText, QStringLiteral("200%"));
}

TEST(PreviewLayout, ZoomStaysWithinBounds)
{
    // A window too small to fit anything, a page of no size, and zooms clicked far out and in.
    EXPECT_DOUBLE_EQ(LayoutPreview(Letter("Fit To Page", {5, 5})).zoom, kMinZoom);
    EXPECT_DOUBLE_EQ(LayoutPreview(Letter("Fit To Width", {0, 0})).zoom, kMinZoom);
    TPreviewLayoutInput none = Letter("Fit To Page");
    none.pageWidthIn = none.pageHeightIn = 0;
    // A page of no size gives a zoom of 1 rather than a clamped one.
    EXPECT_DOUBLE_EQ(LayoutPreview(none).zoom, 1.0);
    TPreviewLayoutInput custom = Letter("Custom");
    for (double z : {0.0, -2.0, 1e-9}) {
        custom.currentZoom = z;
        EXPECT_DOUBLE_EQ(LayoutPreview(custom).zoom, kMinZoom) << z;
    }
    custom.currentZoom = 1e6;
    const TPreviewLayout big = LayoutPreview(custom);
    EXPECT_DOUBLE_EQ(big.zoom, kMaxZoom);
    // The clamped panel is ten times the 816 x 1056 page at 100%.
    EXPECT_EQ(big.panel, QSize(8160, 10560));
}
