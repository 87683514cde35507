/*
 * Tests of the preview window driven through its widgets and handlers. The fixture records a short
 * document on a fake 150 dpi printer into a TPreviewPrinter, then builds and shows the form from
 * it. Each test then clicks buttons, picks zoom entries or calls mouse handlers directly, and
 * checks page labels, enabled states, panel geometry and zoom factors. Dialogs are scripted: the
 * print dialog through ScriptedDialogs, and the go-to-page dialog by swapping the form's
 * ExecuteGoPage hook. Open must run before any test touches form, and settings on pp such as
 * ShowGrid or ZoomOption must be set before it.
 */
#include "fakeprinter.h"
#include "reports/gopageform.h"
#include "reports/metafilecanvas.h"
#include "reports/pagebox.h"
#include "reports/previewform.h"
#include "reports/previewlayout.h"
#include "reports/previewprinter.h"
#include "support/scripteddialogs.h"
#include "support/scriptedmessages.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class PreviewWindow : public ::testing::Test
{
protected:
    // Only pages after the first call NewPage, so asking for n pages records exactly n. The wait
    // for exposure lets the geometry checks read laid-out sizes; a failed ASSERT here only leaves
    // Open, not the test.
    void Open(int pages)
    {
        pp.BeginDoc();
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                pp.NewPage();
            pp.Canvas().TextOut(300, 300, QStringLiteral("Page %1").arg(i + 1));
        }
        pp.EndDoc();
        form = GetPreviewForm(pp);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    // Selecting an entry alone is not checked to apply it, so the change handler is called as the
    // combo box would call it.
    void Choose(const char *entry)
    {
        form->SelectZoom(QString::fromLatin1(entry));
        form->ZoomBoxChange();
    }
    // The fitted sizes are measured against this viewport: a page fitted to the page is its height
    // less 20, fitted to width its width less 20.
    QSize Client() const { return form->ScrollBox1->viewport()->size(); }
    // True only when every listed widget's enabled state equals expected; an empty list gives
    // true.
    bool Enabled(std::initializer_list<QWidget *> widgets, bool expected)
    {
        bool all = true;
        for (QWidget *w : widgets)
            all = all && w->isEnabled() == expected;
        return all;
    }

    // Members are initialised in declaration order, so printer already exists when pp is built
    // with its address.
    FakePrinter printer{150};
    TPreviewPrinter pp{&printer};
    std::unique_ptr<TPreviewForm> form;
};

} // namespace

TEST_F(PreviewWindow, OpensFittedOnTheFirstPageWithTheZoomTool)
{
    Open(3);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Preview Form"));
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(form->ZoomBox->currentText(), QStringLiteral("Fit To Page"));
    EXPECT_TRUE(form->FitPageBut->isChecked());
    EXPECT_TRUE(form->ZoomCursorBut->isChecked());
    EXPECT_TRUE(form->OnePageBut->isChecked());
    EXPECT_FALSE(form->AboutBut->isVisible());
    EXPECT_EQ(form->CurPageLabel->text(), QStringLiteral("Page 1 of 3"));
    EXPECT_EQ(form->PB1->ShownPage(), 0);
    // Fitted: the page is the client height less 20 pixels, standing at 10.
    EXPECT_EQ(form->PagePanel->height(), Client().height() - 20);
    EXPECT_EQ(form->PagePanel->y(), 10);
    // The label shows the zoom factor as a rounded percentage.
    EXPECT_EQ(form->ZoomLabel->text(), QStringLiteral("%1%").arg(qRound(form->CurrentZoom() * 100)));
}

TEST_F(PreviewWindow, NavigationButtonsFollowThePage)
{
    Open(3);
    EXPECT_TRUE(Enabled({form->PrevPageBut, form->PrevPageSpeed, form->FirstPageSpeed}, false));
    EXPECT_TRUE(Enabled({form->NextPageBut, form->NextPageSpeed, form->LastPageSpeed, form->PageNumSpeed}, true));

    QTest::mouseClick(form->NextPageBut, Qt::LeftButton);
    EXPECT_EQ(form->CurPage(), 1);
    EXPECT_TRUE(Enabled({form->PrevPageBut, form->NextPageBut, form->FirstPageSpeed, form->LastPageSpeed}, true));
    QTest::mouseClick(form->LastPageSpeed, Qt::LeftButton);
    EXPECT_EQ(form->CurPageLabel->text(), QStringLiteral("Page 3 of 3"));
    EXPECT_EQ(form->PB1->ShownPage(), 2);
    EXPECT_TRUE(Enabled({form->NextPageBut, form->NextPageSpeed, form->LastPageSpeed}, false));
    QTest::mouseClick(form->PrevPageSpeed, Qt::LeftButton);
    EXPECT_EQ(form->CurPage(), 1);
    QTest::mouseClick(form->FirstPageSpeed, Qt::LeftButton);
    EXPECT_EQ(form->CurPage(), 0);

    int shownMax = 0;
    int shownValue = 0;
    // The hook replaces the dialog's modal run. The dialog counts pages from 1 and CurPage from 0,
    // so page 0 shows as 1, and entering 3 accepted lands on CurPage 2.
    form->ExecuteGoPage = [&](TGoPageForm &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Go to Page Number"));
        shownMax = dialog.PageNum->maximum();
        shownValue = dialog.PageNum->value();
        dialog.PageNum->setValue(3);
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(form->PageNumSpeed, Qt::LeftButton);
    EXPECT_EQ(shownMax, 3);
    EXPECT_EQ(shownValue, 1);
    EXPECT_EQ(form->CurPage(), 2);
    // A rejected dialog discards the value it holds, so the page stays at 2.
    form->ExecuteGoPage = [](TGoPageForm &dialog) {
        dialog.PageNum->setValue(1);
        return int(QDialog::Rejected);
    };
    form->PageNumSpeedClick();
    EXPECT_EQ(form->CurPage(), 2);
}

TEST_F(PreviewWindow, OnePageDocumentHasNowhereToGo)
{
    Open(1);
    EXPECT_TRUE(Enabled({form->NextPageBut, form->PrevPageBut, form->FirstPageSpeed, form->PrevPageSpeed,
                         form->NextPageSpeed, form->LastPageSpeed, form->PageNumSpeed},
                        false));
}

TEST_F(PreviewWindow, TwoPagesSideBySideUntilAZoomIsChosen)
{
    Open(3);
    QTest::mouseClick(form->TwoPageBut, Qt::LeftButton);
    EXPECT_TRUE(form->TwoPageBut->isChecked());
    EXPECT_TRUE(form->PagePanel2->isVisible());
    EXPECT_EQ(form->PB2->ShownPage(), 1);
    // The second panel stands a 20 pixel gap to the right of the first.
    EXPECT_EQ(form->PagePanel2->x(), form->PagePanel->x() + form->PagePanel->width() + 20);
    // On the last page the second panel stays empty.
    form->LastPageSpeedClick();
    EXPECT_EQ(form->PB1->ShownPage(), 2);
    EXPECT_EQ(form->PB2->ShownPage(), -1);

    // Choosing any zoom entry drops the two-page view and the fit buttons.
    Choose("200%");
    EXPECT_TRUE(form->OnePageBut->isChecked());
    EXPECT_FALSE(form->PagePanel2->isVisible());
    EXPECT_FALSE(form->FitPageBut->isChecked());
    EXPECT_DOUBLE_EQ(form->CurrentZoom(), 2.0);
    // The panel is the sheet's 8.5 inch width at screen resolution times the zoom, for example 96
    // dpi × 2 × 8.5 = 1632 pixels.
    EXPECT_EQ(form->PagePanel->width(), int(form->logicalDpiX() * 2.0 * 8.5));
    EXPECT_EQ(form->ZoomLabel->text(), QStringLiteral("200%"));

    form->FitWidthButClick();
    EXPECT_EQ(form->ZoomBox->currentText(), QStringLiteral("Fit To Width"));
    EXPECT_TRUE(form->FitWidthBut->isChecked());
    EXPECT_FALSE(form->FitPageBut->isChecked());
    EXPECT_EQ(form->PagePanel->width(), Client().width() - 20);
    form->FitPageButClick();
    EXPECT_TRUE(form->FitPageBut->isChecked());
    EXPECT_EQ(form->PagePanel->height(), Client().height() - 20);
}

TEST_F(PreviewWindow, ZoomToolMultipliesByOneAndAHalf)
{
    Open(2);
    Choose("100%");
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form->PB1, Qt::LeftButton, {}, QPoint(20, 20));
    // Three left clicks multiply 1 by 1.5 each time: 1.5³ = 3.375, and the label rounds 337.5 to
    // 338%.
    EXPECT_DOUBLE_EQ(form->CurrentZoom(), 3.375);
    EXPECT_EQ(form->ZoomBox->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(form->ZoomLabel->text(), QStringLiteral("338%"));

    Choose("100%");
    QTest::mouseClick(form->PB1, Qt::RightButton, {}, QPoint(20, 20));
    // A right click divides by 1.5, so 1 becomes 2/3.
    EXPECT_DOUBLE_EQ(form->CurrentZoom(), 2.0 / 3.0);

    // Clicking on and on stays within the bounds.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // Twenty more divisions would fall far below the floor, so the zoom stops at kMinZoom and the
    // panel keeps at least one pixel.
    for (int i = 0; i < 20; ++i)
        form->PB1MouseDown(&right);
    EXPECT_DOUBLE_EQ(form->CurrentZoom(), kMinZoom);
    EXPECT_GE(form->PagePanel->width(), 1);
}

TEST_F(PreviewWindow, HandToolPansByTheMouseDistance)
{
    Open(1);
    Choose("400%");
    QTest::mouseClick(form->HandCursorBut, Qt::LeftButton);
    EXPECT_FALSE(form->ZoomCursorBut->isChecked());
    EXPECT_EQ(form->PB1->cursor().shape(), Qt::PointingHandCursor);
    QScrollBar *h = form->ScrollBox1->horizontalScrollBar();
    QScrollBar *v = form->ScrollBox1->verticalScrollBar();
    // The scroll positions start away from 0 so a pan in either direction can be seen.
    h->setValue(300);
    v->setValue(400);
    const auto event = [](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        return QMouseEvent(type, at, at, Qt::LeftButton, held, Qt::NoModifier);
    };
    QMouseEvent down = event(QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton);
    form->PB1MouseDown(&down);
    QMouseEvent move = event(QEvent::MouseMove, {150, 170}, Qt::LeftButton);
    form->PB1MouseMove(&move);
    // Dragging from 200,200 to 150,170 scrolls by the distance the mouse moved against its
    // direction: 300 + 50 = 350 and 400 + 30 = 430.
    EXPECT_EQ(h->value(), 350);
    EXPECT_EQ(v->value(), 430);
    EXPECT_DOUBLE_EQ(form->CurrentZoom(), 4.0); // the hand does not zoom
    QMouseEvent up = event(QEvent::MouseButtonRelease, {150, 170}, Qt::NoButton);
    form->PB1MouseUp(&up);
    // After release a move with no button held pans nothing.
    QMouseEvent after = event(QEvent::MouseMove, {0, 0}, Qt::NoButton);
    form->PB1MouseMove(&after);
    EXPECT_EQ(h->value(), 350);
}

TEST_F(PreviewWindow, GridAndHintsAndTheOpeningOptions)
{
    // Both options are read when the form is built, so they are set before Open.
    pp.ShowGrid = true;
    pp.ZoomOption = TZoomOption::zoTwoPages;
    Open(2);
    EXPECT_TRUE(form->GridBut->isChecked());
    EXPECT_TRUE(form->PB1->Grid());
    EXPECT_TRUE(form->PagePanel2->isVisible());
    QTest::mouseClick(form->GridBut, Qt::LeftButton);
    EXPECT_FALSE(form->PB1->Grid());
    EXPECT_FALSE(form->PB2->Grid());

    // The hint label is filled from the status tip event the button sends.
    QStatusTipEvent tip(form->NextPageBut->statusTip());
    QCoreApplication::sendEvent(form->NextPageBut, &tip);
    EXPECT_EQ(form->HintLabel->text(), QStringLiteral("Advance to Next Page in Document"));

    // A custom zoom of 150 opens the form at a factor of 1.5.
    pp.ZoomOption = TZoomOption::zoCustom;
    pp.ZoomVal = 150;
    EXPECT_DOUBLE_EQ(GetPreviewForm(pp)->CurrentZoom(), 1.5);
    // Building a preview while a document is still being recorded fails with TAssertionFailure.
    pp.BeginDoc();
    EXPECT_THROW(GetPreviewForm(pp), TAssertionFailure);
    pp.EndDoc();
}

TEST_F(PreviewWindow, PrintReportsAFailedPrintAndNothingWhenCancelled)
{
    testing_support::ScriptedDialogs dialogs;
    testing_support::ScriptedMessages messages;
    Open(2);
    // A cancelled print dialog prints nothing and shows no message.
    dialogs.cancelPrint();
    QTest::mouseClick(form->PrintBut, Qt::LeftButton);
    EXPECT_TRUE(messages.shown.isEmpty());

    // A refused job shows the printer's error as one message.
    printer.refuseJob = true;
    dialogs.printAll();
    messages.expect(QStringLiteral("no paper"));
    QTest::mouseClick(form->PrintBut, Qt::LeftButton);
    EXPECT_EQ(messages.shown.size(), 1);

    // A good print adds one job and no further message.
    printer.refuseJob = false;
    dialogs.printAll();
    QTest::mouseClick(form->PrintBut, Qt::LeftButton);
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(messages.shown.size(), 1);
}

// The preview's own dialogs open above it, so they take the focus there.
TEST_F(PreviewWindow, ItsDialogsOpenAboveIt)
{
    testing_support::ScriptedDialogs dialogs;
    Open(2);
    // The form is not kept on top; instead its dialogs take it as parent so they open above it.
    EXPECT_FALSE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    dialogs.cancelPrint();
    QTest::mouseClick(form->PrintBut, Qt::LeftButton);
    ASSERT_EQ(dialogs.printRequests.size(), 1);
    EXPECT_EQ(dialogs.printRequests[0].parent, form.get());
    QWidget *goPageParent = nullptr;
    form->ExecuteGoPage = [&](TGoPageForm &dialog) {
        goPageParent = dialog.parentWidget();
        return int(QDialog::Rejected);
    };
    QTest::mouseClick(form->PageNumSpeed, Qt::LeftButton);
    EXPECT_EQ(goPageParent, form.get());
}
