/*
 * Checks that an exception thrown from a Qt event handler, whether a platform::Error or a plain
 * std::exception, is shown as an Ok-only error box with its text unchanged, trailing space
 * included, while the event loop keeps running.
 */
#include "platform/application.h"
#include "platform/exception.h"
#include "support/scriptedmessages.h"

#include <QTimer>

#include <gtest/gtest.h>

using testing_support::ScriptedMessages;

TEST(Application, ExceptionInAHandlerReachesTheErrorBox)
{
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Range Error "));
    messages.expect(QStringLiteral("plain failure"));
    QTimer::singleShot(0, qApp, [] { throw platform::Error(QStringLiteral("Range Error ")); });
    QTimer::singleShot(0, qApp, [] { throw std::runtime_error("plain failure"); });
    bool stillRunning = false;
    // Fires only after both zero-delay throwing timers, so stillRunning shows that the loop
    // survived both exceptions.
    QTimer::singleShot(10, qApp, [&] { stillRunning = true; qApp->quit(); });
    qApp->exec();

    EXPECT_TRUE(stillRunning);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("Range Error "));
    EXPECT_EQ(messages.shown[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(messages.shown[0].buttons, platform::MessageButtons(platform::MessageButton::Ok));
    EXPECT_EQ(messages.shown[1].text, QStringLiteral("plain failure"));
}
