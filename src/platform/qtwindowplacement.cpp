#include "platform/qtwindowplacement.h"

#include <QApplication>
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
    const QMargins frame = ExpectedFrameMargins(window);
    const QRect outer = OuterRect(window, frame);
    const QScreen *screen = ScreenOf(outer);
    if (!screen)
        return;
    const QRect inside = KeepInside(outer, screen->availableGeometry());
    if (inside != outer)
        PlaceOuterRect(window, inside, frame);
}

} // namespace platform
