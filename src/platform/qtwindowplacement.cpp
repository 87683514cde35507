#include "platform/qtwindowplacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace platform {

QtWindowPlacement::QtWindowPlacement(QWidget *window)
    : m_window(window)
{
}

WindowState QtWindowPlacement::State() const
{
    if (m_window->isMinimized())
        return WindowState::Minimized;
    if (m_window->isMaximized())
        return WindowState::Maximized;
    return WindowState::Normal;
}

int QtWindowPlacement::Top() const { return m_window->y(); }
int QtWindowPlacement::Left() const { return m_window->x(); }
int QtWindowPlacement::Width() const { return m_window->width(); }
int QtWindowPlacement::Height() const { return m_window->height(); }

void QtWindowPlacement::SetState(WindowState state)
{
    Qt::WindowStates states = m_window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == WindowState::Maximized)
        states |= Qt::WindowMaximized;
    else if (state == WindowState::Minimized)
        states |= Qt::WindowMinimized;
    m_window->setWindowState(states);
}

void QtWindowPlacement::SetTop(int value) { m_window->move(m_window->x(), value); }
void QtWindowPlacement::SetLeft(int value) { m_window->move(value, m_window->y()); }
void QtWindowPlacement::SetWidth(int value) { m_window->resize(value, m_window->height()); }
void QtWindowPlacement::SetHeight(int value) { m_window->resize(m_window->width(), value); }
void QtWindowPlacement::KeepOnScreen() { platform::KeepOnScreen(*m_window); }

namespace {

QMargins FrameMargins(const QWidget &window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// A window's position is its frame's.
QRect OuterRect(const QWidget &window, const QMargins &frame)
{
    return {window.pos(), window.size().grownBy(frame)};
}

void PlaceOuterRect(QWidget &window, const QRect &outer, const QMargins &frame)
{
    if (outer.size() != window.size().grownBy(frame))
        window.resize(outer.size().shrunkBy(frame));
    window.move(outer.topLeft());
}

const QScreen *ScreenOf(const QRect &outer)
{
    if (const QScreen *screen = QGuiApplication::screenAt(outer.center()))
        return screen;
    const QScreen *best = QGuiApplication::primaryScreen();
    qint64 bestOverlap = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry() & outer;
        const qint64 overlap = qint64(common.width()) * common.height();
        if (overlap > bestOverlap) {
            best = screen;
            bestOverlap = overlap;
        }
    }
    return best;
}

// Keeps the frame inside the free area of the screen it is mostly on, taking the frame to be
// as wide as the margins say.
void KeepFrameOnScreen(QWidget &window, const QMargins &frame)
{
    const QRect outer = OuterRect(window, frame);
    const QScreen *screen = ScreenOf(outer);
    if (!screen)
        return;
    const QRect inside = KeepInside(outer, screen->availableGeometry());
    if (inside != outer)
        PlaceOuterRect(window, inside, frame);
}

// Watches a window kept on the screen before the window manager had framed it, when its frame
// could only be guessed: a window placed before it is first shown gets its title bar and
// borders later, and a frame bigger than the guess would stand out past the screen's lower or
// right edge. Once the frame is known, the whole of it is brought inside; then, or when the
// window is hidden first, the watch ends.
class tFrameWatch final : public QObject
{
public:
    static inline const QString kName = QStringLiteral("FrameWatch");

    // One watch a window: the first one made does it.
    static void Watch(QWidget &window)
    {
        if (!window.findChild<QObject *>(kName, Qt::FindDirectChildrenOnly))
            new tFrameWatch(window);
    }

private:
    explicit tFrameWatch(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(kName);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (const QMargins frame = FrameMargins(m_window); !frame.isNull()) {
                End();
                KeepFrameOnScreen(m_window, frame);
            }
            break;
        case QEvent::Hide:
            End();
            break;
        default:
            break;
        }
        return false;
    }

    void End()
    {
        m_window.removeEventFilter(this);
        // Renamed at once, so that a later keeping on the screen can watch anew.
        setObjectName(QString());
        deleteLater();
    }

    QWidget &m_window;
};

// Marks a dialog as placed once it has been shown, so that QDialog leaves its place alone at
// the next showing.
class tPlaceKeeper final : public QObject
{
public:
    explicit tPlaceKeeper(QDialog &dialog)
        : QObject(&dialog)
    {
        dialog.installEventFilter(this);
    }

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched == parent())
            static_cast<QWidget *>(watched)->setAttribute(Qt::WA_Moved);
        return false;
    }
};

} // namespace

QMargins ExpectedFrameMargins(const QWidget &window)
{
    QMargins frame = FrameMargins(window);
    if (frame.isNull() && window.parentWidget())
        frame = FrameMargins(*window.parentWidget()->window());
    if (frame.isNull() && QApplication::activeWindow() && QApplication::activeWindow() != &window)
        frame = FrameMargins(*QApplication::activeWindow());
    return frame;
}

void KeepPlaceBetweenShowings(QDialog &dialog)
{
    new tPlaceKeeper(dialog);
}

void CentreOnScreen(QWidget &window)
{
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = ExpectedFrameMargins(window);
    QRect outer = OuterRect(window, frame);
    outer.moveCenter(screen->availableGeometry().center());
    PlaceOuterRect(window, KeepInside(outer, screen->availableGeometry()), frame);
}

void KeepOnScreen(QWidget &window)
{
    KeepFrameOnScreen(window, ExpectedFrameMargins(window));
    if (FrameMargins(window).isNull())
        tFrameWatch::Watch(window);
}

} // namespace platform
