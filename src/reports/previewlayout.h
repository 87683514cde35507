#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// The zoom list of the preview window, in its order.
QStringList PreviewZoomEntries();

// What the preview window's layout depends on.
struct TPreviewLayoutInput
{
    QString entry;          // the zoom list's entry
    double currentZoom = 1; // the zoom "Custom" keeps
    bool twoPages = false;
    QSize client;           // the scroll box's client area
    double screenPpi = 96;  // the window's pixels per inch
    double pageWidthIn = 0; // the page in inches
    double pageHeightIn = 0;
};

// Where the page panels go and at which zoom.
struct TPreviewLayout
{
    bool fitPageDown = false;
    bool fitWidthDown = false;
    bool twoPages = false;
    double zoom = 1;
    QSize panel;
    QSize container;
    QPoint firstPos;
    QPoint secondPos;
    QString zoomText;
};

// Zooms stay within these whatever the window's size or the clicks ask for.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 10.0;

TPreviewLayout LayoutPreview(const TPreviewLayoutInput &in);
