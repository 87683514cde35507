/*
 * Tests the transfer status dialog: how its status lines widen the window, how ticking a line sets
 * the general status text, how the progress bar is bounded and reset, and how the Cancel button
 * asks for confirmation. The fixture links the dialog to a monitor. It routes the cancel handler
 * and every message box shown through ScriptedMessages into one trace, so tests can check the
 * order of the question, the handler and the abort warning. ScriptedMessages supplies the scripted
 * answers and records each box it shows.
 */
#include "comms/bidimonitor.h"
#include "comms/statusdialog.h"
#include "controls/dravixstringgrid.h"

#include "support/scriptedmessages.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

using platform::MessageButton;
using platform::MessageKind;

class StatusDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The monitor has to be set for show() to clear its grids, which
        // ShowingResetsCancelledAndClearsTheMonitorButKeepsTheLines checks.
        status.SetMonitor(&monitor);
        // The handler records the dialog's visibility and Cancelled flag at the moment it runs, so
        // the trace shows whether hiding and setting the flag came before it.
        status.SetOnCancel([this] {
            trace << QStringLiteral("cancel visible=%1 cancelled=%2").arg(status.isVisible()).arg(status.Cancelled());
        });
        // Each box text joins the same trace while the box is open, so boxes and the cancel
        // handler interleave in the true order.
        messages.whileShown = [this](const platform::MessageRequest &r) { trace << "box " + r.text; };
    }

    // Reads the tick of the list item at index, which must exist.
    bool checked(int index) const { return status.StatusList->item(index)->checkState() == Qt::Checked; }

    testing_support::ScriptedMessages messages;
    TFormBiDiMonitor monitor;
    TfrmStatus status;
    QStringList trace;
};

TEST_F(StatusDialog, TheListShowsBesideTheStatusPanelFromTheSecondLineOn)
{
    EXPECT_EQ(status.windowTitle(), QStringLiteral("Status"));
    // The base width with no list beside the status panel.
    EXPECT_EQ(status.width(), 433);

    status.ClearStatusTexts();
    EXPECT_EQ(status.AddStatusText(QStringLiteral("Saving Device Data")), 0);
    // A single status line keeps the list hidden and the window at its base width.
    EXPECT_TRUE(status.StatusList->isHidden());
    EXPECT_EQ(status.width(), 433);

    EXPECT_EQ(status.AddStatusText(QStringLiteral("Saving Zone Data")), 1);
    EXPECT_FALSE(status.StatusList->isHidden());
    // From the second line on, the list sits at the panel's right edge and the window grows from
    // 433 to 682, leaving 249 for the list and the right margin.
    EXPECT_EQ(status.StatusList->x(), 433);
    EXPECT_EQ(status.width(), 682);
    EXPECT_EQ(status.AddStatusText(QStringLiteral("Saving Group Data")), 2);
    EXPECT_EQ(status.width(), 682);
    // Newly added lines start unticked.
    EXPECT_FALSE(checked(0) || checked(1) || checked(2));

    status.ClearStatusTexts();
    // Clearing empties and hides the list and gives back the base width.
    EXPECT_EQ(status.StatusList->count(), 0);
    EXPECT_TRUE(status.StatusList->isHidden());
    EXPECT_EQ(status.width(), 433);
    EXPECT_EQ(status.AddStatusText(QStringLiteral("Loading Device Data")), 0);
    EXPECT_EQ(status.width(), 433);

    // A line wider than the list widens it, still beside the status panel and inside the margin.
    status.AddStatusText(QStringLiteral("Loading ") + QString(60, u'W'));
    EXPECT_GT(status.StatusList->width(), 241);
    EXPECT_EQ(status.StatusList->x(), 433);
    // The window width always follows the list's right edge plus the margin, however wide the list
    // became.
    EXPECT_EQ(status.width(), status.StatusList->x() + status.StatusList->width() + status.Margin());
    // After a clear, lines of normal length give 682 again, so a widened list does not keep its
    // extra width.
    status.ClearStatusTexts();
    status.AddStatusText(QStringLiteral("Loading Device Data"));
    status.AddStatusText(QStringLiteral("Loading Zone Data"));
    EXPECT_EQ(status.width(), 682);
}

TEST_F(StatusDialog, TickingALineMakesItTheGeneralStatus)
{
    status.AddStatusText(QStringLiteral("Loading Device Data"));
    status.AddStatusText(QStringLiteral("Loading Zone Data"));
    status.SetGeneralStatusText(QStringLiteral("Loading version information"));

    status.SetStatusChecked(1);
    EXPECT_TRUE(checked(1));
    EXPECT_FALSE(checked(0));
    EXPECT_EQ(status.GeneralStatusText(), QStringLiteral("Loading Zone Data"));
    // A line that is not there ticks nothing.
    status.SetStatusChecked(2);
    EXPECT_EQ(status.GeneralStatusText(), QStringLiteral("Loading Zone Data"));
}

// A numbered series ticks its line with every record and sets the bar to its number out of the
// highest; hiding the dialog empties the status text and the bar.
TEST_F(StatusDialog, NumberedSeriesMovesTheProgressBar)
{
    // The dialog is driven through its tTransferStatus base, the interface a transfer uses.
    tTransferStatus &model = status;
    const int line = model.AddStatusText(QStringLiteral("Saving Device Data"));
    model.ShowStatus();
    model.SetProgressMax(1);
    model.SetProgressPosition(0);
    for (int device = 1; device <= 256; ++device) {
        model.SetStatusChecked(line);
        // The maximum is set again before each position, as a caller looping over records would
        // do; position 256 then equals the maximum.
        model.SetProgressMax(256);
        model.SetProgressPosition(device);
        // ASSERT stops the loop at the first wrong value instead of reporting up to 256 failures.
        ASSERT_EQ(status.Progress->value(), device);
    }
    EXPECT_EQ(status.Progress->maximum(), 256);
    EXPECT_EQ(status.GeneralStatusText(), QStringLiteral("Saving Device Data"));

    // The next series is shorter: the bar never holds a position beyond its maximum.
    model.SetProgressMax(32);
    EXPECT_EQ(model.ProgressPosition(), 32);
    model.SetProgressPosition(40);
    EXPECT_EQ(model.ProgressPosition(), 32);

    // Hiding clears the general text and the bar, but the status lines stay.
    status.hide();
    EXPECT_EQ(status.GeneralStatusText(), QString());
    EXPECT_EQ(status.Progress->value(), 0);
    EXPECT_EQ(status.StatusList->count(), 1);
}

TEST_F(StatusDialog, ShowingResetsCancelledAndClearsTheMonitorButKeepsTheLines)
{
    status.AddStatusText(QStringLiteral("Saving Device Data"));
    status.AddStatusText(QStringLiteral("Saving Zone Data"));
    status.SetStatusChecked(0);
    monitor.AddTxString(QString::fromLatin1("\x01\x42\x00\x42", 4));
    monitor.AddTxString(QString::fromLatin1("\x01\x42\x00\x42", 4));
    // The two strings raise the hex grid to three rows, so the clearing done by show() can be
    // seen.
    ASSERT_EQ(monitor.DravixStringGridTxVKPHex->RowCount(), 3);
    // Cancelled is set before showing to prove that show() resets it.
    status.SetCancelled(true);

    status.show();
    EXPECT_FALSE(status.Cancelled());
    // Both the transmit hex grid and the receive ASCII grid come back to two rows with an empty
    // cell at (0, 1).
    for (TDravixStringGrid *grid : {monitor.DravixStringGridTxVKPHex, monitor.DravixStringGridRxVKPASCII}) {
        EXPECT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(grid->Cells(0, 1), QString());
    }
    EXPECT_EQ(status.StatusList->count(), 2);
    EXPECT_TRUE(checked(0));

    // Hiding keeps the Cancelled flag; only showing resets it.
    status.SetCancelled(true);
    status.hide();
    EXPECT_TRUE(status.Cancelled());
    status.show();
    EXPECT_FALSE(status.Cancelled());
}

TEST_F(StatusDialog, CancelAnsweredNoChangesNothing)
{
    status.show();
    status.SetGeneralStatusText(QStringLiteral("Saving Device Data"));
    // The scripted answer to the confirmation question is No.
    messages.answer(MessageButton::No);
    status.btnCancel->click();

    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Question);
    // The question text is compared exactly, with its leading space, which also gives the two
    // spaces in the trace entry.
    EXPECT_EQ(messages.shown[0].text, QStringLiteral(" Are you sure that you want to cancel the current operation?"));
    EXPECT_EQ(messages.shown[0].buttons, MessageButton::Yes | MessageButton::No);
    // With No, the dialog stays up, nothing is cancelled, the text is kept and the cancel handler
    // never runs.
    EXPECT_TRUE(status.isVisible());
    EXPECT_FALSE(status.Cancelled());
    EXPECT_EQ(status.GeneralStatusText(), QStringLiteral("Saving Device Data"));
    EXPECT_EQ(trace, QStringList{"box  Are you sure that you want to cancel the current operation?"});
}

TEST_F(StatusDialog, CancelAnsweredYesHidesCallsOnCancelThenTellsOfTheAbort)
{
    status.show();
    status.SetGeneralStatusText(QStringLiteral("Saving Device Data"));
    // The bar is set directly so that its reset to 0 on Yes can be seen.
    status.Progress->setValue(40);
    messages.answer(MessageButton::Yes);
    messages.expect(QStringLiteral("The current function has been aborted by the user."));
    status.btnCancel->click();

    EXPECT_FALSE(status.isVisible());
    EXPECT_TRUE(status.Cancelled());
    EXPECT_EQ(status.GeneralStatusText(), QString());
    EXPECT_EQ(status.Progress->value(), 0);
    // Order under Yes: the question, then the handler running with the dialog already hidden and
    // Cancelled set, then the abort warning.
    EXPECT_EQ(trace, (QStringList{"box  Are you sure that you want to cancel the current operation?",
                                  "cancel visible=0 cancelled=1",
                                  "box The current function has been aborted by the user."}));
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[1].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[1].buttons, MessageButton::Ok);

    // Without a cancel handler the dialog still hides and tells of the abort.
    status.SetOnCancel(nullptr);
    status.show();
    messages.answer(MessageButton::Yes);
    messages.expect(QStringLiteral("The current function has been aborted by the user."));
    status.btnCancel->click();
    EXPECT_FALSE(status.isVisible());
    EXPECT_TRUE(status.Cancelled());
    EXPECT_EQ(messages.texts().last(), QStringLiteral("The current function has been aborted by the user."));
}

// The line is polled while the question is open: when the transfer ends meanwhile (the dialog is
// hidden, and perhaps shown again for the next one), a late Yes has nothing to abort.
TEST_F(StatusDialog, CancelAnsweredYesAfterTheTransferEndedAbortsNothing)
{
    struct Case { const char *name; bool showAgain; };
    // One case leaves the dialog hidden; the other shows it again, as a next transfer would.
    const Case cases[] = {{"ended", false}, {"ended, next begun", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        messages.shown.clear();
        status.show();
        // While the question is open, this closes the transfer by hiding the dialog, and may
        // reopen it, before the Yes answer is returned.
        messages.whileShown = [&](const platform::MessageRequest &r) {
            trace << "box " + r.text;
            status.hide();
            if (c.showAgain)
                status.show();
        };
        messages.answer(MessageButton::Yes);
        status.btnCancel->click();

        // A late Yes sets no Cancelled flag, shows no warning and leaves visibility as the case
        // left it.
        EXPECT_EQ(status.isVisible(), c.showAgain);
        EXPECT_FALSE(status.Cancelled());
        EXPECT_EQ(trace, QStringList{"box  Are you sure that you want to cancel the current operation?"});
        EXPECT_EQ(messages.shown.size(), 1);
        // Hiding resets the dialog for the next case.
        status.hide();
    }
}
