/*
 * Checks QtWindowPlacement, which reads and sets a QWidget's position, size and window state. Its
 * KeepOnScreen moves a window into its screen's available geometry, both for a window already
 * shown and for one not yet shown.
 */
#include "platform/qtwindowplacement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using platform::WindowState;

TEST(QtWindowPlacement, ReadsAndSetsTheWindowsPlacement)
{
    QWidget window;
    window.setGeometry(50, 60, 300, 200);
    window.show();
    platform::QtWindowPlacement placement(&window);

    // Each setter acts on the widget at once, so the getters read the new values straight back.
    placement.SetTop(70);
    placement.SetLeft(80);
    placement.SetWidth(320);
    placement.SetHeight(240);
    EXPECT_EQ(placement.Top(), 70);
    EXPECT_EQ(placement.Left(), 80);
    EXPECT_EQ(placement.Width(), 320);
    EXPECT_EQ(placement.Height(), 240);
    EXPECT_EQ(placement.State(), WindowState::Normal);

    placement.SetState(WindowState::Maximized);
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(placement.State(), WindowState::Maximized);
    // Minimizing drops the maximized flag.
    placement.SetState(WindowState::Minimized);
    EXPECT_EQ(placement.State(), WindowState::Minimized);
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMaximized));
    placement.SetState(WindowState::Normal);
    EXPECT_EQ(placement.State(), WindowState::Normal);
}

TEST(QtWindowPlacement, KeepOnScreenBringsAWindowOffEveryScreenIntoTheFreeArea)
{
    QWidget window;
    window.show();
    const QRect free = window.screen()->availableGeometry();
    struct Case
    {
        QRect Placed;
        QSize Size;
    };
    // The cases are a window wholly off every screen, one hanging past the lower right corner, and
    // one twice the free area's size. The last one's default, invalid Size leaves its size
    // unchecked, since it has to shrink to fit.
    const Case cases[] = {
        {{-3000, -3000, 300, 200}, {300, 200}},
        {{free.right() - 10, free.bottom() - 10, 300, 200}, {300, 200}},
        {{free.left() + 20, free.top() + 30, free.width() * 2, free.height() * 2}, {}},
    };
    for (const Case &c : cases) {
        window.move(c.Placed.topLeft());
        window.resize(c.Placed.size());
        platform::QtWindowPlacement(&window).KeepOnScreen();
        // The frame, title bar included, must fit, not just the client area.
        EXPECT_TRUE(free.contains(window.frameGeometry())) << c.Placed.x() << ", " << c.Placed.y();
        if (c.Size.isValid()) {
            EXPECT_EQ(window.size(), c.Size);
        }
    }
    // A window already inside stays where it is.
    window.resize(300, 200);
    window.move(free.topLeft() + QPoint(40, 50));
    platform::QtWindowPlacement(&window).KeepOnScreen();
    EXPECT_EQ(window.pos(), free.topLeft() + QPoint(40, 50));
}

// A window placed before it is first shown has no frame yet: the title bar and borders the
// window manager adds (two pixels round every window on the offscreen platform) must not stand
// out past the screen's lower or right edge once they come.
TEST(QtWindowPlacement, KeepOnScreenBeforeTheFirstShowingKeepsTheFrameThatComesInside)
{
    QWidget window;
    // 5000, 4000 lies beyond the free area, and the window is placed before it has a frame.
    window.move(5000, 4000);
    window.resize(300, 200);
    platform::QtWindowPlacement(&window).KeepOnScreen();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect free = window.screen()->availableGeometry();
    // Without a frame, the test would prove nothing about the room left for one.
    ASSERT_NE(window.frameGeometry(), window.geometry()) << "no frame to keep inside";
    EXPECT_TRUE(free.contains(window.frameGeometry()));
    // The window is pushed into the corner with room for the frame that came later, and its size
    // is kept.
    EXPECT_EQ(window.frameGeometry().bottomRight(), free.bottomRight());
    EXPECT_EQ(window.size(), QSize(300, 200));
}
