// The main window made narrow: every tab can still be reached with the mouse, and no sheet
// squeezes its edits below the text they hold.

#include "mainformfixture.h"

#include "ui/loopframe.h"
#include "ui/statuspanels.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace ui_testing;

namespace {

class MainFormLayout : public MainFormFixture
{
protected:
    // About the width of a small laptop screen's window, below what the tabs need in one row.
    void MakeNarrow()
    {
        Form->resize(700, 500);
        QApplication::processEvents();
        ASSERT_EQ(Form->width(), 700);
    }
    QTabBar *Bar() { return Form->ConfigPages()->tabBar(); }
    // Wholly in view and under none of the bar's own buttons.
    bool InView(int pTab)
    {
        const QRect tab = Bar()->tabRect(pTab);
        if (!Bar()->rect().contains(tab))
            return false;
        for (const QToolButton *button : Bar()->findChildren<QToolButton *>())
            if (button->isVisible() && button->geometry().intersects(tab))
                return false;
        return true;
    }
    // The bar's scroll button towards the tab.
    QToolButton *ScrollTowards(int pTab)
    {
        const bool right = Bar()->tabRect(pTab).center().x() > Bar()->width() / 2;
        return Bar()->findChild<QToolButton *>(right ? QStringLiteral("ScrollRightButton")
                                                     : QStringLiteral("ScrollLeftButton"));
    }
};

TEST_F(MainFormLayout, EveryTabIsReachedWithTheMouseInANarrowWindow)
{
    MakeNarrow();
    const int count = Bar()->count();
    QList<int> order;
    for (int i = 0; i < count; ++i)
        order << i;
    for (int i = count - 2; i >= 0; --i)
        order << i;
    for (int tab : order) {
        SCOPED_TRACE(Bar()->tabText(tab).toStdString());
        for (int click = 0; click < count && !InView(tab); ++click) {
            QToolButton *scroll = ScrollTowards(tab);
            ASSERT_TRUE(scroll && scroll->isVisible() && scroll->isEnabled());
            QTest::mouseClick(scroll, Qt::LeftButton);
        }
        ASSERT_TRUE(InView(tab));
        QTest::mouseClick(Bar(), Qt::LeftButton, {}, Bar()->tabRect(tab).center());
        EXPECT_EQ(Bar()->currentIndex(), tab);
    }
}

TEST_F(MainFormLayout, NoSheetSqueezesAnEditBelowFourDigitsInANarrowWindow)
{
    MakeNarrow();
    QTabWidget *pages = Form->ConfigPages();
    for (int i = 0; i < pages->count(); ++i) {
        QWidget *sheet = pages->widget(i);
        Show(sheet);
        const QString digits(4, QLatin1Char('0'));
        for (QLineEdit *edit : sheet->findChildren<QLineEdit *>()) {
            if (!edit->isVisibleTo(sheet))
                continue;
            // The text area: the edit less its frame and the two-pixel margins Qt keeps.
            const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            const int room = edit->width() - 2 * frame - 4;
            const QWidget *named = qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) ? edit->parentWidget() : edit;
            EXPECT_GE(room, edit->fontMetrics().horizontalAdvance(digits))
                << pages->tabText(i).toStdString() << ": " << named->objectName().toStdString();
        }
    }
}

TEST_F(MainFormLayout, TheDevicesSheetShowsTheEnabledStateWholeInANarrowWindow)
{
    MakeNarrow();
    Show(Form->tabDevices());
    QLabel *state = Form->frmLoop1()->stbarLoopInfo->Panel(3);
    for (const QString &text : {QStringLiteral("Enabled"), QStringLiteral("Disabled")}) {
        state->setText(text);
        EXPECT_GE(state->width(), state->sizeHint().width()) << text.toStdString();
    }
}

} // namespace
