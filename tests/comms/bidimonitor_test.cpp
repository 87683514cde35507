/*
 * Exercises the Bi Di Monitor window: its starting titles, size and grids, how the data column
 * shares the width, how records fed by a link handler over a test line fill paired rows, where the
 * window reopens on screen, and which tab's grid shows after Clear. rowOf flattens a grid row into
 * text, and tabsOf finds the tab widget holding a grid. The MonitorOnTheLine fixture opens a comms
 * panel on the line before handing it to the handler, and points the handler's monitor at the
 * form.
 */
#include "comms/bidimonitor.h"
#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "controls/dravixstringgrid.h"

#include "linefixture.h"
#include "panel/panelsimulator.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

using panel_sim::waitUntil;

namespace {

// Joins every column of one row with '|', so an empty six-column row reads "|||||", five
// separators and no text.
QString rowOf(const TDravixStringGrid *grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->ColCount(); ++c)
        cells << grid->Cells(c, row);
    return cells.join(u'|');
}

// The "Hex" / "ASCII" tab widget a grid lies on.
QTabWidget *tabsOf(QWidget *grid)
{
    QWidget *w = grid->parentWidget();
    // Climbs the parent chain and stops at the first tab widget; it gives null when no ancestor is
    // one, which the callers assert against.
    while (w && !qobject_cast<QTabWidget *>(w))
        w = w->parentWidget();
    return qobject_cast<QTabWidget *>(w);
}

} // namespace

TEST(BiDiMonitor, StartsWithTitlesAndOneEmptyRowOnEachSide)
{
    TFormBiDiMonitor form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Bi Di Monitor"));
    EXPECT_EQ(form.size(), QSize(752, 341));
    EXPECT_TRUE(form.isHidden());
    EXPECT_EQ(form.PanelTransmissionCaption->text(), QStringLiteral("Transmission"));
    EXPECT_EQ(form.PanelReceptionCaption->text(), QStringLiteral("Reception"));
    EXPECT_EQ(form.TxCaption(), QStringLiteral("Transmission"));
    EXPECT_TRUE(form.LinkFormats());
    // The transmit side's records are framed with a leading SOH; the receive side reads records
    // without one, as the stream fed below shows.
    EXPECT_TRUE(form.Tx()->VKPRec()->UsesSOH());
    EXPECT_FALSE(form.Rx()->VKPRec()->UsesSOH());
    for (TDravixStringGrid *grid : {form.DravixStringGridTxVKPHex, form.DravixStringGridTxVKPASCII,
                                    form.DravixStringGridRxVKPHex, form.DravixStringGridRxVKPASCII}) {
        EXPECT_EQ(grid->ColCount(), 6);
        EXPECT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(rowOf(grid, 0), QStringLiteral("Rec|Type|Len|CS|CS Rcvd|Data"));
        EXPECT_EQ(rowOf(grid, 1), QStringLiteral("|||||"));
    }
    // The first record fills row 1, not the title row.
    form.AddRxString(QString::fromLatin1("\x42\x00\x42", 3));
    // Even the ASCII grid shows type and checksums in hex; only the Data column differs between
    // the two grids.
    EXPECT_EQ(rowOf(form.DravixStringGridRxVKPASCII, 1), QStringLiteral("1|42|0|42|42|"));
    EXPECT_EQ(rowOf(form.DravixStringGridRxVKPASCII, 0), QStringLiteral("Rec|Type|Len|CS|CS Rcvd|Data"));
}

TEST(BiDiMonitor, DataColumnsTakeTheWidthTheOtherColumnsLeave)
{
    TFormBiDiMonitor form;
    form.show();
    form.resize(900, 400);
    // At 900 pixels wide each side panel takes half.
    EXPECT_EQ(form.PanelTx->width(), 450);
    EXPECT_EQ(form.PanelRcv->x(), 450);
    for (TDravixStringGrid *grid : {form.DravixStringGridTxVKPHex, form.DravixStringGridRxVKPHex}) {
        ASSERT_TRUE(grid->isVisible());
        EXPECT_GT(grid->ColWidths(5), 48);
        // The five fixed columns are 48 pixels each, and column 5 takes what the client width
        // leaves.
        EXPECT_EQ(grid->ColWidths(5), grid->ClientWidth() - 5 * 48);
    }
    // The ASCII grid lies on a tab not yet shown; it fits its column once it is laid out.
    QTabWidget *tabs = tabsOf(form.DravixStringGridTxVKPASCII);
    ASSERT_NE(tabs, nullptr);
    // Selecting the ASCII tab makes its grid visible so it is laid out and its column width
    // recomputed.
    tabs->setCurrentIndex(1);
    ASSERT_TRUE(form.DravixStringGridTxVKPASCII->isVisible());
    EXPECT_EQ(form.DravixStringGridTxVKPASCII->ColWidths(5), form.DravixStringGridTxVKPASCII->ClientWidth() - 5 * 48);
}

// The link handler feeds the window: the program-link check and its reply share row 1, the next
// record opens row 2 on both sides; the Clear button starts afresh.
class MonitorOnTheLine : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        // The input time-out is set before the port opens.
        panel.SetInputTimeOut(3000);
        ASSERT_TRUE(openPanel(panel));
        handler.SetCommsPanel(&panel);
        handler.SetMonitor(&form);
        // The three counters let each test wait for acknowledgements, handshakes and whole records
        // by count.
        handler.SetOnAck([this](const tInCommsRecord *) { ++acks; });
        handler.SetOnHandshakeRcvd([this](const tInCommsRecord *) { ++handshakes; });
        handler.SetOnRcvRec([this](const tInCommsRecord *) { ++records; });
    }

    TCommsPanel panel;
    TLCommsHandler handler;
    TFormBiDiMonitor form;
    // The simulator plays the far end of the line, answering the handshake and the records the
    // handler sends.
    panel_sim::PanelSimulator sim{*line};
    int acks = 0;
    int handshakes = 0;
    int records = 0;
};

TEST_F(MonitorOnTheLine, ShowsTheRecordsOfATransferPaired)
{
    handler.SetViewTransfer(true);
    EXPECT_TRUE(form.isVisible());
    handler.SetMode(mNormalMode);
    // Entering normal mode starts the program-link check; one handshake back means the link is up.
    ASSERT_TRUE(waitUntil([&] { return handshakes == 1; }));

    // A 'B' record with no data; the reply is itself a record, counted in records.
    handler.SendRecord(u'B', QString());
    ASSERT_TRUE(waitUntil([&] { return records == 1; }));
    handler.SendRecord(u'J', QString::fromLatin1("\x01\x41", 2));
    ASSERT_TRUE(waitUntil([&] { return acks == 1; }));

    EXPECT_EQ(rowOf(form.DravixStringGridTxVKPHex, 1), QStringLiteral("1|42|0|42|42|"));
    // The reply pairs with the check on row 1: type 0x42, one byte 01, checksum 0x42 + 1 + 1 =
    // 0x44; hex data is written as each byte followed by a space.
    EXPECT_EQ(rowOf(form.DravixStringGridRxVKPHex, 1), QStringLiteral("1|42|1|44|44|01 "));
    // 'J' is 0x4A; checksum 0x4A + 2 + 0x01 + 0x41 = 0x8E.
    EXPECT_EQ(rowOf(form.DravixStringGridTxVKPHex, 2), QStringLiteral("2|4A|2|8E|8E|01 41 "));
    EXPECT_EQ(rowOf(form.DravixStringGridTxVKPASCII, 2), QStringLiteral("2|4A|2|8E|8E|\x01" "A"));
    // The second record opened row 2 on the receive side too, though the only answer was an
    // acknowledgement, so that row stays empty.
    EXPECT_EQ(form.DravixStringGridRxVKPHex->RowCount(), 3);
    EXPECT_EQ(rowOf(form.DravixStringGridRxVKPHex, 2), QStringLiteral("|||||"));

    // This is the Clear button; both grids return to the title row and one empty row.
    form.SpeedButton1->click();
    for (TDravixStringGrid *grid : {form.DravixStringGridTxVKPHex, form.DravixStringGridRxVKPHex}) {
        EXPECT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(rowOf(grid, 1), QStringLiteral("|||||"));
    }

    handler.ToggleTransferWindow();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(handler.ViewTransferState(), vtsHidden);
}

TEST(BiDiMonitor, OpensAndOpensAgainInsideTheScreensFreeArea)
{
    TFormBiDiMonitor form;
    form.SetMonitorVisible(true);
    QApplication::processEvents();
    const QRect free = form.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(form.frameGeometry()));

    // Dragged partly below the screen, hidden and shown again: back in, no further than needed.
    form.SetMonitorVisible(false);
    // The window is 341 pixels high, so 100 pixels above the bottom of the free area leaves part
    // of the frame below it.
    form.move(free.left() + 30, free.bottom() - 100);
    form.SetMonitorVisible(true);
    QApplication::processEvents();
    EXPECT_TRUE(free.contains(form.frameGeometry())) << form.frameGeometry().bottom();
    EXPECT_EQ(form.pos().x(), free.left() + 30);
    // Only the vertical position changes, just enough to bring the frame's bottom edge onto the
    // free area's bottom.
    EXPECT_EQ(form.frameGeometry().bottom(), free.bottom());
}

// Clear hides each grid (the title row alone) and shows it again with its empty row: only the
// grid of the selected tab may show, at start, after Clear and after switching tabs.
TEST(BiDiMonitor, OnlyTheSelectedTabsGridShows)
{
    TFormBiDiMonitor form;
    form.show();
    const std::pair<TDravixStringGrid *, TDravixStringGrid *> sides[] = {
        {form.DravixStringGridTxVKPHex, form.DravixStringGridTxVKPASCII},
        {form.DravixStringGridRxVKPHex, form.DravixStringGridRxVKPASCII},
    };
    for (const auto &[hex, ascii] : sides) {
        QTabWidget *tabs = tabsOf(hex);
        ASSERT_NE(tabs, nullptr);
        ASSERT_EQ(tabsOf(ascii), tabs);
        // Each tab is selected once or twice, and each selection is checked twice with a Clear
        // between, so visibility must survive Clear.
        for (int tab : {0, 1, 0}) {
            tabs->setCurrentIndex(tab);
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(QStringLiteral("%1 tab %2 round %3").arg(hex->objectName()).arg(tab).arg(round).toStdString());
                EXPECT_EQ(hex->isVisible(), tab == 0);
                EXPECT_EQ(ascii->isVisible(), tab == 1);
                // The tab widget's current page is labelled "Hex" for index 0 and "ASCII" for
                // index 1.
                EXPECT_EQ(tabs->tabText(tabs->indexOf(tabs->currentWidget())), tab == 0 ? "Hex" : "ASCII");
                form.Clear();
            }
        }
    }
}
