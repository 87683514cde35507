#include "platform/qtwindowplacement.h"

#include <QWidget>

#include <gtest/gtest.h>

using platform::WindowState;

TEST(QtWindowPlacement, ReadsAndSetsTheWindowsPlacement)
{
    QWidget window;
    window.setGeometry(50, 60, 300, 200);
    window.show();
    platform::QtWindowPlacement placement(&window);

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
    placement.SetState(WindowState::Minimized);
    EXPECT_EQ(placement.State(), WindowState::Minimized);
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMaximized));
    placement.SetState(WindowState::Normal);
    EXPECT_EQ(placement.State(), WindowState::Normal);
}
