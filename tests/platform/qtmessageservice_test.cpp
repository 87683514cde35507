#include "platform/qtmessageservice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::MessageButton;

// What a box showed while it was open, closed afterwards with a click on OK.
struct tSeenBox
{
    bool shown = false;
    QRect frame;
    QRect ok; // the OK button, in screen coordinates
    bool okVisible = false;
    QString text;
    bool scrolls = false; // the text lies in a scrolling area
    int scrollRange = 0;
    MessageButton answer = MessageButton::None;
};

tSeenBox ShowWarning(const QString &pText)
{
    tSeenBox seen;
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (seen.shown) {
            // A click that did not close the box must not hold the test for ever.
            if (clock.elapsed() > 30000)
                QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        seen.shown = true;
        seen.frame = box->frameGeometry();
        QPushButton *ok = qobject_cast<QPushButton *>(box->button(QMessageBox::Ok));
        ASSERT_TRUE(ok);
        seen.ok = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        seen.okVisible = ok->isVisible() && box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size()));
        seen.text = box->text();
        if (const auto *scroll = box->findChild<QScrollArea *>()) {
            seen.scrolls = true;
            seen.scrollRange = scroll->verticalScrollBar()->maximum();
        }
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    look.start();
    platform::QtMessageService service;
    seen.answer = service.warning(pText);
    return seen;
}

QString Lines(int pCount, const std::function<QString(int)> &pLine)
{
    QStringList lines;
    for (int i = 1; i <= pCount; ++i)
        lines << pLine(i);
    return lines.join(u'\n');
}

} // namespace

TEST(QtMessageService, ALongBoxKeepsInsideTheScreensFreeAreaWithItsButtonReachable)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // A laptop's screen, which ctest gives this program (see CMakeLists.txt).
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1366, 768))
        << "run with QT_QPA_PLATFORM=offscreen:configfile=<tests/platform/laptopscreen.json>";

    // Two lists of twenty long entries, as a file full of faults gives them; many short lines;
    // one paragraph that wraps into many.
    const QString lists =
        QStringLiteral("These values of the imported file could not be used; the values of a new setup were kept:\n")
        + Lines(20, [](int i) {
              return QStringLiteral("line %1: [Detector Type] D%2=").arg(2 * i + 300).arg(i) + QString(60, u'9')
                     + QStringLiteral("...");
          })
        + QStringLiteral("\n... and 236 more\n\nThese texts of the imported file were longer than the program "
                         "keeps; they were cut:\n")
        + Lines(20, [](int i) {
              return QStringLiteral("line %1: [Detector Names] DS%2: longer than 4 characters").arg(2 * i + 3).arg(i);
          })
        + QStringLiteral("\n... and 236 more");
    const QString shortLines = Lines(200, [](int i) { return QStringLiteral("entry %1").arg(i); });
    QString paragraph;
    for (int i = 0; i < 3000; ++i)
        paragraph += QStringLiteral("word%1 ").arg(i);

    for (const QString &text : {lists, shortLines, paragraph}) {
        const tSeenBox seen = ShowWarning(text);
        const QString start = text.section(u'\n', 0, 0).left(40);
        ASSERT_TRUE(seen.shown) << start.toStdString();
        EXPECT_TRUE(free.contains(seen.frame))
            << start.toStdString() << ": " << seen.frame.y() << " + " << seen.frame.height();
        EXPECT_TRUE(free.contains(seen.ok)) << start.toStdString() << ": " << seen.ok.y();
        EXPECT_TRUE(seen.okVisible) << start.toStdString();
        EXPECT_EQ(seen.answer, MessageButton::Ok) << start.toStdString();
        // Nothing of the text is lost: what does not fit scrolls.
        EXPECT_EQ(seen.text, text);
        EXPECT_GT(seen.scrollRange, 0) << start.toStdString();
    }
}

TEST(QtMessageService, AShortBoxIsThePlainBox)
{
    const tSeenBox seen = ShowWarning(QStringLiteral("The current function has been aborted by the user."));
    ASSERT_TRUE(seen.shown);
    EXPECT_FALSE(seen.scrolls);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(seen.frame));
    EXPECT_EQ(seen.answer, MessageButton::Ok);
}
