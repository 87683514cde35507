/*
 * Draws each device-type picture with QPainter onto a transparent 50 by 50 pixmap the first time
 * it is asked for. The result is kept in TDeviceImages' mutable caches, so the const getters can
 * fill them. kDrawings maps a type number to its drawing function by position, and Image draws
 * from it. DisabledImage derives its picture from Image's. A type that HasImage rejects gets the
 * neutral plate, and the empty position has its own cache. The drawing functions use canvas
 * coordinates directly, most around a plate at 9,5 sized 32 by 40.
 */
#include "ui/devicepictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int S = TDeviceImages::Size;

const QColor kOutline(40, 40, 40);
const QColor kPlate(236, 236, 228);
const QColor kCallRed(208, 32, 32);
const QColor kDisplay(24, 64, 40);
const QColor kDisplayText(120, 255, 140);
const QColor kBrass(214, 170, 50);
const QColor kBlue(40, 90, 180);
const QColor kAmber(255, 190, 40);

QPixmap NewCanvas()
{
    QPixmap pixmap(S, S);
    // The transparent fill leaves everything outside the drawn shapes see-through. The disabled
    // variant keeps this through the alpha channel.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The wall plate most devices sit on.
void DrawPlate(QPainter &p, const QRectF &pRect = QRectF(9, 5, 32, 40))
{
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(kPlate);
    // The default rectangle is the one the unknown, not-fitted and neutral pictures also use, so
    // their outlines line up.
    p.drawRoundedRect(pRect, 4, 4);
}

void DrawCallpoint(QPainter &p)
{
    DrawPlate(p);
    p.setBrush(kCallRed);
    p.drawEllipse(QPointF(25, 21), 8, 8);
    p.setBrush(kOutline);
    p.drawRect(QRectF(19, 35, 12, 3));
}

void DrawAudioCallpoint(QPainter &p)
{
    DrawPlate(p);
    p.setBrush(kCallRed);
    p.drawEllipse(QPointF(25, 16), 6.5, 6.5);
    // The speaker grille.
    p.setPen(QPen(kOutline, 1.2));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawPoint(QPointF(19.5 + col * 3.7, 30 + row * 3.5));
}

void DrawUnknown(QPainter &p)
{
    DrawPlate(p);
    QFont font = p.font();
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kOutline);
    // The question mark is centred in the same rectangle as the default plate.
    p.drawText(QRectF(9, 5, 32, 40), Qt::AlignCenter, QStringLiteral("?"));
}

void DrawCorridorDisplay(QPainter &p)
{
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(QColor(90, 90, 96));
    p.drawRoundedRect(QRectF(3, 14, 44, 22), 3, 3);
    p.setBrush(kDisplay);
    p.drawRect(QRectF(7, 18, 36, 14));
    p.setPen(QPen(kDisplayText, 2));
    p.drawLine(QPointF(10, 22), QPointF(36, 22));
    p.drawLine(QPointF(10, 27.5), QPointF(28, 27.5));
}

void DrawDoorbell(QPainter &p)
{
    QPainterPath bell;
    bell.moveTo(11, 36);
    bell.cubicTo(15, 32, 14, 12, 25, 11);
    bell.cubicTo(36, 12, 35, 32, 39, 36);
    bell.closeSubpath();
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(kBrass);
    p.drawPath(bell);
    p.drawEllipse(QPointF(25, 9), 2.5, 2.5);
    p.drawEllipse(QPointF(25, 39), 3.5, 3.5);
}

void DrawMonitoringPoint(QPainter &p)
{
    DrawPlate(p, QRectF(13, 9, 24, 32));
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(25, 25), 6, 6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 1.8));
    for (int r : {12, 18}) {
        // Qt arc angles are in sixteenths of a degree. At radius 12 and again at 18, the first arc
        // spans 150 to 210 degrees on the left and the second spans -30 to 30 on the right.
        p.drawArc(QRectF(25 - r, 25 - r, 2 * r, 2 * r), 150 * 16, 60 * 16);
        p.drawArc(QRectF(25 - r, 25 - r, 2 * r, 2 * r), -30 * 16, 60 * 16);
    }
}

void DrawOverDoorLight(QPainter &p)
{
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(8, 31, 34, 5));
    p.setBrush(kAmber);
    // A chord from 0 to 180 degrees is the upper half of the ellipse, a dome resting on the bar
    // drawn above.
    p.drawChord(QRectF(12, 16, 26, 30), 0, 180 * 16);
    p.setPen(QPen(kAmber.darker(130), 2));
    p.drawLine(QPointF(25, 12), QPointF(25, 5));
    p.drawLine(QPointF(13, 17), QPointF(8, 12));
    p.drawLine(QPointF(37, 17), QPointF(42, 12));
    // The sounder's grille below.
    p.setPen(QPen(kOutline, 1.2));
    // The grille lines sit at x 16, 22, 28 and 34.
    for (int x = 16; x <= 34; x += 6)
        p.drawLine(QPointF(x, 39), QPointF(x, 44));
}

void DrawNetworkController(QPainter &p)
{
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(QColor(205, 205, 212));
    p.drawRoundedRect(QRectF(6, 5, 38, 40), 3, 3);
    p.setBrush(kDisplay);
    p.drawRect(QRectF(11, 10, 28, 10));
    p.setPen(QPen(kDisplayText, 1.5));
    p.drawLine(QPointF(14, 15), QPointF(33, 15));
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(250, 250, 250));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(14 + col * 8, 24 + row * 6, 6, 4));
}

void DrawRadioReceiver(QPainter &p)
{
    p.setPen(QPen(kOutline, 2));
    p.drawLine(QPointF(33, 22), QPointF(40, 4));
    p.setPen(QPen(kOutline, 1.5));
    p.setBrush(QColor(60, 60, 66));
    p.drawRoundedRect(QRectF(8, 22, 34, 22), 3, 3);
    p.setBrush(QColor(80, 220, 80));
    p.drawEllipse(QPointF(15, 33), 3, 3);
    p.setPen(QPen(QColor(200, 200, 200), 1.5));
    p.drawLine(QPointF(22, 29), QPointF(37, 29));
    p.drawLine(QPointF(22, 33), QPointF(37, 33));
    p.drawLine(QPointF(22, 37), QPointF(37, 37));
}

// An empty socket: where a device can go.
void DrawNotFitted(QPainter &p)
{
    p.setPen(QPen(QColor(110, 110, 110), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(9, 5, 32, 40), 4, 4);
    p.setPen(QPen(QColor(110, 110, 110), 1.5));
    p.drawEllipse(QPointF(25, 25), 4, 4);
}

void DrawNeutral(QPainter &p)
{
    p.setPen(QPen(QColor(110, 110, 110), 1.5));
    p.setBrush(QColor(215, 215, 215));
    p.drawRoundedRect(QRectF(9, 5, 32, 40), 4, 4);
}

QPixmap Draw(void (*pDraw)(QPainter &))
{
    QPixmap pixmap = NewCanvas();
    QPainter painter(&pixmap);
    // Antialiasing is set before the drawing function runs, so every picture gets smoothed edges.
    painter.setRenderHint(QPainter::Antialiasing);
    pDraw(painter);
    return pixmap;
}

using tDrawFunction = void (*)(QPainter &);

// An entry's position is its device type: index 0 is the empty socket, 1 the call point, and so
// on. There are exactly Count entries, so Image can index the array for any type HasImage accepts.
constexpr std::array<tDrawFunction, TDeviceImages::Count> kDrawings{
    DrawNotFitted, DrawCallpoint, DrawAudioCallpoint, DrawUnknown, DrawCorridorDisplay,
    DrawDoorbell, DrawMonitoringPoint, DrawOverDoorLight, DrawNetworkController, DrawRadioReceiver,
};

// Grey and faded, with a bar across, so a disabled device reads as such without colour.
QPixmap Disabled(const QPixmap &pEnabled)
{
    QImage image = pEnabled.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            // Halving the grey and adding 128 lifts every pixel into the range 128 to 255. Black
            // becomes 128, a grey of 128 becomes 192, and white stays 255. Alpha is copied, so
            // transparent pixels stay transparent.
            const int faded = 128 + grey / 2;
            line[x] = qRgba(faded, faded, faded, qAlpha(line[x]));
        }
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 3, Qt::SolidLine, Qt::RoundCap));
    // The bar runs corner to corner, from lower left to upper right, over the faded picture.
    painter.drawLine(QPointF(8, 42), QPointF(42, 8));
    return pixmap;
}

} // namespace

QPixmap TDeviceImages::Image(int pType) const
{
    if (!HasImage(pType))
        return NeutralImage();
    // The pixmap is taken by reference into the cache, so a drawing stored here serves every later
    // call. A null pixmap marks a type not yet drawn.
    QPixmap &cached = fEnabled[std::size_t(pType)];
    if (cached.isNull())
        cached = Draw(kDrawings[std::size_t(pType)]);
    return cached;
}

QPixmap TDeviceImages::DisabledImage(int pType) const
{
    if (!HasImage(pType))
        return NeutralImage();
    QPixmap &cached = fDisabled[std::size_t(pType)];
    // The disabled picture is built from Image, so asking for it first also fills the enabled
    // cache for that type.
    if (cached.isNull())
        cached = Disabled(Image(pType));
    return cached;
}

QPixmap TDeviceImages::EmptyImage() const
{
    // The socket drawn here matches type 0's picture, but it is kept in its own cache.
    if (fEmpty.isNull())
        fEmpty = Draw(DrawNotFitted);
    return fEmpty;
}

QPixmap TDeviceImages::NeutralImage() const
{
    if (fNeutral.isNull())
        fNeutral = Draw(DrawNeutral);
    return fNeutral;
}
