#include "platform/qtwindowplacement.h"

#include <QGuiApplication>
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

namespace {

QMargins FrameMargins(const QWidget &window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

void CentreOnScreen(QWidget &window)
{
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QMargins frame = FrameMargins(window);
    if (frame.isNull() && window.parentWidget())
        frame = FrameMargins(*window.parentWidget()->window());
    QRect outer = window.geometry().marginsAdded(frame);
    outer.moveCenter(screen->availableGeometry().center());
    // A window's position is its frame's.
    window.move(outer.topLeft());
}

} // namespace platform
