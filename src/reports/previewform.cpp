/*
 * Builds the print preview dialog, which has a toolbar, a scroll area holding one or two page
 * boxes on a dark container, and a status bar with page navigation and labels. Every zoom,
 * page-mode or size change runs through ScrollBox1Resize. It passes the zoom entry, viewport size,
 * screen resolution and page size in inches to LayoutPreview, then applies the returned geometry,
 * zoom and button states and repaints through ShowPages. Page moves go through SetCurPage, which
 * updates the label and repaints, followed by UpdateButtons to enable navigation. Until
 * PrevPrinter is set, as GetPreviewForm does, PageCount is zero and the layout has no page size. A
 * mouse press on the first page box either zooms around the click or starts a hand-tool pan.
 */
#include "reports/previewform.h"

#include "platform/messageservice.h"
#include "reports/gopageform.h"
#include "reports/pagebox.h"
#include "reports/previewicons.h"
#include "reports/previewlayout.h"
#include "reports/previewprinter.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFitToPage = QStringLiteral("Fit To Page");
const QString kFitToWidth = QStringLiteral("Fit To Width");
const QString kCustom = QStringLiteral("Custom");
const QString kPageHint = QStringLiteral(
    "Page View.  With Zoom Tool, left or right click to zoom in/out.  Click && drag with Hand Tool to pan.");

// Tool tips and the status line show the same hint.
template <typename W>
W *Named(W *widget, const char *name, const QString &hint = QString())
{
    widget->setObjectName(QString::fromLatin1(name));
    // An empty hint leaves the tool tip and status tip unset, so such widgets put nothing on the
    // status line.
    if (!hint.isEmpty()) {
        widget->setToolTip(hint);
        widget->setStatusTip(hint);
    }
    return widget;
}

// A flat, auto-raised tool button with 20-pixel icons. Checkable ones act as toggles, or as radio
// choices once they are put in an exclusive button group.
QToolButton *SpeedButton(QWidget *parent, const char *name, const QString &hint, bool checkable)
{
    auto *button = Named(new QToolButton(parent), name, hint);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    button->setIconSize(QSize(20, 20));
    return button;
}

} // namespace

TPreviewForm::TPreviewForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Preview Form"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // A starting size in text units, so the window grows with the font; it stays resizable.
    const QFontMetrics metrics = fontMetrics();
    // For example, an average character width of 7 and a line spacing of 16 give 700 by 480 pixels
    // before the window is maximized.
    resize(metrics.averageCharWidth() * 100, metrics.lineSpacing() * 30);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(BuildToolBar());
    // ScrollBox1 must exist before BuildPages, which makes ContainPanel its widget.
    ScrollBox1 = Named(new QScrollArea(this), "ScrollBox1");
    // The scroll area does not resize its widget. ScrollBox1Resize sizes ContainPanel itself, and
    // scroll bars appear only when that is larger than the viewport.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setFrameShape(QFrame::StyledPanel);
    BuildPages();
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(BuildStatusBar());

    // Creation: fitted page, maximized window, zoom tool.
    SelectZoom(kFitToPage);
    setWindowState(windowState() | Qt::WindowMaximized);
    // This must come after BuildPages, because it sets the cursor on both page boxes. It also
    // checks the zoom tool, which keeps the exclusive tool group consistent.
    ZoomCursorButClick();
    // From here on, every viewport resize reruns the layout through eventFilter.
    ScrollBox1->viewport()->installEventFilter(this);
}

TPreviewForm::~TPreviewForm() = default;

QWidget *TPreviewForm::BuildToolBar()
{
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("ToolPanel"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);

    PrintBut = Named(new QPushButton(QStringLiteral("&Print..."), bar), "PrintBut", QStringLiteral("Print the Current Document"));
    PrevPageBut = Named(new QPushButton(QStringLiteral("Pre&v"), bar), "PrevPageBut", QStringLiteral("Move to Previous Page in Document"));
    // The form opens on the first page, so there is no previous page to go to.
    PrevPageBut->setEnabled(false);
    NextPageBut = Named(new QPushButton(QStringLiteral("&Next"), bar), "NextPageBut", QStringLiteral("Advance to Next Page in Document"));
    ZoomBox = Named(new QComboBox(bar), "ZoomBox");
    // The constants kFitToPage, kFitToWidth and kCustom must match these entries exactly.
    // SelectZoom looks them up with findText, and a mismatch yields index -1.
    ZoomBox->addItems(PreviewZoomEntries());
    ZoomBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    FitPageBut = SpeedButton(bar, "FitPageBut", QStringLiteral("Fit to Page"), true);
    FitPageBut->setIcon(previewicons::FitPage());
    FitWidthBut = SpeedButton(bar, "FitWidthBut", QStringLiteral("Fit to Width"), true);
    FitWidthBut->setIcon(previewicons::FitWidth());
    GridBut = SpeedButton(bar, "GridBut", QStringLiteral("Turns Grid On/Off"), true);
    GridBut->setText(QStringLiteral("Grid"));
    ZoomCursorBut = SpeedButton(bar, "ZoomCursorBut", QStringLiteral("Selects the Zoom Tool to zoom in or out"), true);
    ZoomCursorBut->setIcon(previewicons::Magnifier());
    // The zoom tool is the starting tool; ZoomCursorButClick in the constructor confirms it.
    ZoomCursorBut->setChecked(true);
    HandCursorBut = SpeedButton(bar, "HandCursorBut", QStringLiteral("Selects the Hand Tool to pan across the Page"), true);
    HandCursorBut->setIcon(previewicons::Hand());
    OnePageBut = SpeedButton(bar, "OnePageBut", QStringLiteral("Display One page at a time"), true);
    OnePageBut->setText(QStringLiteral("&1"));
    // One-page view is the starting mode. The pages group keeps exactly one of the two page
    // buttons down.
    OnePageBut->setChecked(true);
    TwoPageBut = SpeedButton(bar, "TwoPageBut", QStringLiteral("Display Two pages side by side"), true);
    TwoPageBut->setText(QStringLiteral("&2"));
    AboutBut = Named(new QPushButton(QStringLiteral("&About..."), bar), "AboutBut");
    // The About button is created and placed in the row but stays hidden.
    AboutBut->hide();
    CloseBut = Named(new QPushButton(QStringLiteral("&Close"), bar), "CloseBut", QStringLiteral("Close the Print Preview window"));
    // Push buttons in a dialog default to auto-default. Turning it off keeps Enter from closing
    // the preview or triggering a print.
    CloseBut->setAutoDefault(false);

    for (QPushButton *button : {PrintBut, PrevPageBut, NextPageBut})
        button->setAutoDefault(false);
    // The fit buttons may all be up, so they are set by the layout rather than grouped.
    auto *tools = new QButtonGroup(bar);
    tools->addButton(ZoomCursorBut);
    tools->addButton(HandCursorBut);
    auto *pages = new QButtonGroup(bar);
    pages->addButton(OnePageBut);
    pages->addButton(TwoPageBut);

    auto separator = [bar]() -> QWidget * {
        auto *line = new QFrame(bar);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    };
    const std::initializer_list<QWidget *> tools_row = {
        PrintBut, separator(), PrevPageBut, NextPageBut, separator(), ZoomBox, FitPageBut, FitWidthBut,
        separator(), GridBut, ZoomCursorBut, HandCursorBut, separator(), OnePageBut, TwoPageBut, AboutBut};
    for (QWidget *w : tools_row)
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(CloseBut);

    connect(PrintBut, &QPushButton::clicked, this, &TPreviewForm::PrintButClick);
    connect(PrevPageBut, &QPushButton::clicked, this, &TPreviewForm::PrevPageButClick);
    connect(NextPageBut, &QPushButton::clicked, this, &TPreviewForm::NextPageButClick);
    // activated fires only for a user's choice, not for setCurrentIndex. That is why SelectZoom
    // can change the entry without rerunning the layout.
    connect(ZoomBox, &QComboBox::activated, this, &TPreviewForm::ZoomBoxChange);
    connect(FitPageBut, &QToolButton::clicked, this, &TPreviewForm::FitPageButClick);
    connect(FitWidthBut, &QToolButton::clicked, this, &TPreviewForm::FitWidthButClick);
    connect(GridBut, &QToolButton::clicked, this, &TPreviewForm::GridButClick);
    connect(ZoomCursorBut, &QToolButton::clicked, this, &TPreviewForm::ZoomCursorButClick);
    connect(HandCursorBut, &QToolButton::clicked, this, &TPreviewForm::HandCursorButClick);
    // The one-page button has two handlers. A full click relays out, and any mouse release also
    // resets the zoom to Fit To Page and relays out.
    connect(OnePageBut, &QToolButton::clicked, this, &TPreviewForm::ScrollBox1Resize);
    connect(OnePageBut, &QToolButton::released, this, &TPreviewForm::OnePageButMouseUp);
    connect(TwoPageBut, &QToolButton::clicked, this, &TPreviewForm::TwoPageButClick);
    // Closing rejects the dialog, so exec in Preview returns Rejected.
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    return bar;
}

QWidget *TPreviewForm::BuildStatusBar()
{
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);

    FirstPageSpeed = SpeedButton(bar, "FirstPageSpeed", QStringLiteral("Go to First Page in Document"), false);
    FirstPageSpeed->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    PrevPageSpeed = SpeedButton(bar, "PrevPageSpeed", QStringLiteral("Move to Previous Page in Document"), false);
    // The previous and next speed buttons use Qt arrow types; the first and last ones use the
    // style's media-skip icons.
    PrevPageSpeed->setArrowType(Qt::LeftArrow);
    NextPageSpeed = SpeedButton(bar, "NextPageSpeed", QStringLiteral("Advance to Next Page in Document"), false);
    NextPageSpeed->setArrowType(Qt::RightArrow);
    LastPageSpeed = SpeedButton(bar, "LastPageSpeed", QStringLiteral("Go to Last Page in Document"), false);
    LastPageSpeed->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    PageNumSpeed = SpeedButton(bar, "PageNumSpeed", QStringLiteral("Go to Page by Page Number"), false);
    PageNumSpeed->setText(QStringLiteral("#"));

    auto panel = [bar](const char *name, const QString &hint) {
        auto *label = Named(new QLabel(bar), name, hint);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMargin(2);
        return label;
    };
    CurPageLabel = panel("CurPageLabel", QStringLiteral("Displays the Current Page of the Document"));
    // The width is reserved for up to three-digit page numbers, plus 12 pixels for the frame and
    // margin, so the label does not jump as the numbers change.
    CurPageLabel->setMinimumWidth(CurPageLabel->fontMetrics().horizontalAdvance(QStringLiteral("Page 888 of 888")) + 12);
    ZoomLabel = panel("ZoomLabel", QStringLiteral("Displays the Current Zoom Level (100% = normal)"));
    // The same applies to zoom text up to four digits with a group separator.
    ZoomLabel->setMinimumWidth(ZoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("1,000%")) + 12);
    ZoomLabel->setAlignment(Qt::AlignCenter);
    HintLabel = Named(new QLabel(bar), "HintLabel");

    const std::initializer_list<QWidget *> status_row = {
        FirstPageSpeed, PrevPageSpeed, NextPageSpeed, LastPageSpeed, PageNumSpeed, CurPageLabel, ZoomLabel};
    for (QWidget *w : status_row)
        row->addWidget(w);
    // The hint label takes all remaining width, so long status tips have room.
    row->addWidget(HintLabel, 1);

    connect(FirstPageSpeed, &QToolButton::clicked, this, &TPreviewForm::FirstPageSpeedClick);
    // The status bar's previous and next buttons reuse the toolbar handlers, so both paths run the
    // same bounds check and button update.
    connect(PrevPageSpeed, &QToolButton::clicked, this, &TPreviewForm::PrevPageButClick);
    connect(NextPageSpeed, &QToolButton::clicked, this, &TPreviewForm::NextPageButClick);
    connect(LastPageSpeed, &QToolButton::clicked, this, &TPreviewForm::LastPageSpeedClick);
    connect(PageNumSpeed, &QToolButton::clicked, this, &TPreviewForm::PageNumSpeedClick);
    return bar;
}

void TPreviewForm::BuildPages()
{
    // The panel has no parent here. setWidget below reparents it into the scroll area, which then
    // owns it.
    ContainPanel = Named(new QWidget, "ContainPanel");
    ContainPanel->setAutoFillBackground(true);
    QPalette shadow = ContainPanel->palette();
    // The window colour is set to the palette's dark colour, so the area around the pages shows as
    // a backdrop.
    shadow.setColor(QPalette::Window, shadow.color(QPalette::Dark));
    ContainPanel->setPalette(shadow);

    // Each page is a one-pixel boxed frame with a TPageBox filling it inside 1-pixel margins. The
    // box is returned through the reference so the member is set.
    auto page = [this](const char *panelName, const char *boxName, TPageBox *&box) {
        auto *panel = Named(new QFrame(ContainPanel), panelName);
        panel->setFrameShape(QFrame::Box);
        panel->setLineWidth(1);
        box = Named(new TPageBox(panel), boxName, kPageHint);
        auto *fill = new QHBoxLayout(panel);
        fill->setContentsMargins(1, 1, 1, 1);
        fill->addWidget(box);
        return panel;
    };
    PagePanel = page("PagePanel", "PB1", PB1);
    PagePanel2 = page("PagePanel2", "PB2", PB2);
    // The second page stays hidden until a layout reports two pages.
    PagePanel2->hide();
    ScrollBox1->setWidget(ContainPanel);

    // PB1's press, move and release are routed to the form's zoom and pan handlers.
    PB1->OnMouseDown = [this](QMouseEvent *e) { PB1MouseDown(e); };
    PB1->OnMouseMove = [this](QMouseEvent *e) { PB1MouseMove(e); };
    PB1->OnMouseUp = [this](QMouseEvent *e) { PB1MouseUp(e); };
}

bool TPreviewForm::event(QEvent *event)
{
    // The hint of whatever the mouse is over goes to the status line while the window shows.
    if (event->type() == QEvent::StatusTip) {
        // The cast is valid because the type was just checked. Returning true consumes the tip, so
        // it does not propagate further up.
        HintLabel->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QDialog::event(event);
}

bool TPreviewForm::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport resizes when the window does and when scroll bars appear or vanish. Either way
    // the layout is recomputed for the new client area.
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize)
        ScrollBox1Resize();
    // The base result is returned unchanged, so the resize is still delivered to the viewport.
    return QDialog::eventFilter(watched, event);
}

void TPreviewForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Each showing starts on the first page. By now PrevPrinter is known, so the label shows the
    // real page count.
    SetCurPage(0);
    UpdateButtons();
}

int TPreviewForm::PageCount() const
{
    // Without a printer there are no pages, and the navigation buttons end up disabled.
    return PrevPrinter ? PrevPrinter->LastAvailPage() : 0;
}

void TPreviewForm::SelectZoom(const QString &entry)
{
    // An entry not in the list gives index -1 and an empty combo box. ScrollBox1Resize then falls
    // back to Fit To Page.
    ZoomBox->setCurrentIndex(ZoomBox->findText(entry));
}

void TPreviewForm::SetCustomZoom(double zoom)
{
    // Zoom is stored first because the layout reads it as the current zoom whenever Custom is the
    // entry.
    Zoom = zoom;
    SelectZoom(kCustom);
}

void TPreviewForm::SetCurPage(int n)
{
    FCurPage = n;
    // The page number is shown 1-based. For example, n = 0 with 5 pages shows "Page 1 of 5". No
    // range check is made here; callers keep n in bounds.
    CurPageLabel->setText(QStringLiteral("Page %1 of %2").arg(n + 1).arg(PageCount()));
    ShowPages();
}

void TPreviewForm::ShowPages()
{
    const bool grid = GridBut->isChecked();
    PB1->SetPage(PrevPrinter, FCurPage, grid);
    // The second box gets the following page only in two-page mode; otherwise it gets -1.
    PB2->SetPage(PrevPrinter, TwoPageBut->isChecked() ? FCurPage + 1 : -1, grid);
}

void TPreviewForm::UpdateButtons()
{
    const int count = PageCount();
    // For example, FCurPage = 1 with 3 pages enables Next (2 < 3) and Prev. On the last page, 3 <
    // 3 fails and Next is disabled.
    NextPageBut->setEnabled(FCurPage + 1 < count);
    PrevPageBut->setEnabled(FCurPage > 0);
    // The status-bar arrows mirror the toolbar buttons, and First and Last follow Prev and Next.
    NextPageSpeed->setEnabled(NextPageBut->isEnabled());
    LastPageSpeed->setEnabled(NextPageBut->isEnabled());
    PrevPageSpeed->setEnabled(PrevPageBut->isEnabled());
    FirstPageSpeed->setEnabled(PrevPageBut->isEnabled());
    // Going to a page by number is enabled only when there is more than one page to choose from.
    PageNumSpeed->setEnabled(count > 1);
}

void TPreviewForm::ScrollBox1Resize()
{
    // An empty selection, for example after SelectZoom with an unknown entry, is treated as Fit To
    // Page.
    if (ZoomBox->currentIndex() < 0)
        SelectZoom(kFitToPage);
    TPreviewLayoutInput in;
    in.entry = ZoomBox->currentText();
    in.currentZoom = Zoom;
    in.twoPages = TwoPageBut->isChecked();
    in.client = ScrollBox1->viewport()->size();
    // The horizontal resolution is used for both axes of the screen.
    in.screenPpi = logicalDpiX();
    // The page size in inches is the printer's pixels divided by its pixels per inch; 5100 by 6600
    // at 600 ppi gives 8.5 by 11. With no printer or a zero resolution the size stays 0, and the
    // panels come out empty.
    if (PrevPrinter && PrevPrinter->PixelsPerInchX() > 0 && PrevPrinter->PixelsPerInchY() > 0) {
        in.pageWidthIn = double(PrevPrinter->PageWidth()) / PrevPrinter->PixelsPerInchX();
        in.pageHeightIn = double(PrevPrinter->PageHeight()) / PrevPrinter->PixelsPerInchY();
    }
    const TPreviewLayout out = LayoutPreview(in);

    // The fit buttons are not grouped, so they mirror the entry here. Under a fixed or custom zoom
    // both are up.
    FitPageBut->setChecked(out.fitPageDown);
    FitWidthBut->setChecked(out.fitWidthDown);
    // The layout allows two pages only at Fit To Page. When it refuses, the one-page button is
    // checked, and the exclusive group unchecks the two-page button.
    if (!out.twoPages)
        OnePageBut->setChecked(true);
    ContainPanel->resize(out.container);
    PagePanel->setGeometry(QRect(out.firstPos, out.panel));
    PagePanel2->setGeometry(QRect(out.secondPos, out.panel));
    PagePanel2->setVisible(out.twoPages);
    // The zoom actually shown is kept, so Custom and the zoom tool continue from the displayed
    // scale rather than from an unclamped value.
    Zoom = out.zoom;
    ZoomLabel->setText(out.zoomText);
    // Pages are repainted last, after the panels have their new size.
    ShowPages();
}

void TPreviewForm::OnePageButMouseUp()
{
    SelectZoom(kFitToPage);
    ScrollBox1Resize();
}

void TPreviewForm::TwoPageButClick()
{
    // Two pages show only at Fit To Page, so that entry is chosen first or the layout would fall
    // back to one page.
    SelectZoom(kFitToPage);
    ScrollBox1Resize();
}

void TPreviewForm::ZoomBoxChange()
{
    // The first pass may bring or take away scroll bars and so change the client area.
    ScrollBox1Resize();
    ScrollBox1Resize();
}

void TPreviewForm::FitPageButClick()
{
    SelectZoom(kFitToPage);
    // The change goes through ZoomBoxChange to get its two layout passes.
    ZoomBoxChange();
}

void TPreviewForm::FitWidthButClick()
{
    SelectZoom(kFitToWidth);
    ZoomBoxChange();
}

void TPreviewForm::GridButClick()
{
    // The grid affects only drawing, not layout, so repainting is enough.
    ShowPages();
}

void TPreviewForm::ZoomCursorButClick()
{
    // The button is checked here as well because the constructor calls this directly, not only
    // through a click.
    ZoomCursorBut->setChecked(true);
    const QCursor cursor = previewicons::ZoomCursor();
    PB1->setCursor(cursor);
    PB2->setCursor(cursor);
}

void TPreviewForm::HandCursorButClick()
{
    HandCursorBut->setChecked(true);
    PB1->setCursor(Qt::PointingHandCursor);
    PB2->setCursor(Qt::PointingHandCursor);
}

void TPreviewForm::NextPageButClick()
{
    // The bounds check makes extra clicks on the last page do nothing. The buttons are still
    // refreshed.
    if (FCurPage + 1 < PageCount())
        SetCurPage(FCurPage + 1);
    UpdateButtons();
}

void TPreviewForm::PrevPageButClick()
{
    if (FCurPage > 0)
        SetCurPage(FCurPage - 1);
    UpdateButtons();
}

void TPreviewForm::FirstPageSpeedClick()
{
    SetCurPage(0);
    UpdateButtons();
}

void TPreviewForm::LastPageSpeedClick()
{
    // The max keeps the page at 0 when there are no pages, instead of -1.
    SetCurPage(std::max(0, PageCount() - 1));
    UpdateButtons();
}

void TPreviewForm::PageNumSpeedClick()
{
    TGoPageForm dialog(this);
    // The spin box maximum is at least 1, even with no pages.
    dialog.PageNum->setMaximum(std::max(1, PageCount()));
    dialog.PageNum->setValue(FCurPage + 1);
    // When set, ExecuteGoPage answers the dialog in place of a modal run.
    const int result = ExecuteGoPage ? ExecuteGoPage(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return;
    // The spin box is 1-based and the current page is 0-based.
    SetCurPage(dialog.PageNum->value() - 1);
    UpdateButtons();
}

void TPreviewForm::PrintButClick()
{
    // Without a printer there is nothing to print.
    if (!PrevPrinter)
        return;
    // A cancelled dialog says nothing; a print that failed says why.
    if (!PrevPrinter->PrintDialog(this) && !PrevPrinter->LastError().isEmpty())
        platform::messages().error(PrevPrinter->LastError());
}

void TPreviewForm::PB1MouseDown(QMouseEvent *event)
{
    // The position is in PB1's coordinates.
    const QPoint at = event->position().toPoint();
    if (ZoomCursorBut->isChecked()) {
        const QSize old = PagePanel->size();
        // A left press zooms in by 1.5 and a right press zooms out. For example, 100% becomes
        // 150%, then 225%, and a right press from 150% returns to 100%. The layout clamps the
        // result between kMinZoom and kMaxZoom. Other buttons do nothing.
        if (event->buttons() & Qt::LeftButton)
            Zoom *= 1.5;
        else if (event->buttons() & Qt::RightButton)
            Zoom /= 1.5;
        else
            return;
        // Custom makes the layout use Zoom instead of a list or fit value.
        SelectZoom(kCustom);
        ScrollBox1Resize();
        // The clicked point comes to the middle of the view.
        const QSize now = PagePanel->size();
        // This guard avoids dividing by zero when the panel was empty before the zoom.
        if (old.width() > 0 && old.height() > 0) {
            // The click is scaled by the panel's growth. For example, an old width of 800, a new
            // width of 1200 and x = 400 give 600, minus half the scroll box width to centre it.
            // The scroll bar clamps values outside its range.
            ScrollBox1->horizontalScrollBar()->setValue(int(double(now.width()) * at.x() / old.width()) - ScrollBox1->width() / 2);
            ScrollBox1->verticalScrollBar()->setValue(int(double(now.height()) * at.y() / old.height()) - ScrollBox1->height() / 2);
        }
    } else {
        // With the hand tool, the press point is remembered and panning starts.
        DownX = at.x();
        DownY = at.y();
        Moving = true;
    }
}

void TPreviewForm::PB1MouseMove(QMouseEvent *event)
{
    if (!Moving)
        return;
    const QPoint at = event->position().toPoint();
    QScrollBar *h = ScrollBox1->horizontalScrollBar();
    QScrollBar *v = ScrollBox1->verticalScrollBar();
    // The bars move against the drag. Because the page moves with them, the cursor returns to the
    // press point in box coordinates. For example, dragging 10 pixels right lowers the horizontal
    // value by 10, and at.x is DownX again at the next move.
    h->setValue(h->value() + DownX - at.x());
    v->setValue(v->value() + DownY - at.y());
}

void TPreviewForm::PB1MouseUp(QMouseEvent *)
{
    // Panning ends on any button release.
    Moving = false;
}

std::unique_ptr<TPreviewForm> GetPreviewForm(TPreviewPrinter &printer, QWidget *parent)
{
    // The pages are still being recorded, so the list is incomplete and the preview is refused.
    if (printer.Printing())
        throw TAssertionFailure(QStringLiteral("The preview is not available while the document is being paginated"));
    auto form = std::make_unique<TPreviewForm>(parent);
    // The printer is attached before the layout below, which needs its page size and resolution.
    form->PrevPrinter = &printer;
    form->GridBut->setChecked(printer.ShowGrid);
    // The printer's zoom option chooses the list entry or the two-page mode. zoTwoPages keeps the
    // Fit To Page chosen by the constructor, which two-page layout requires.
    switch (printer.ZoomOption) {
    case TZoomOption::zoFitToPage:
        form->SelectZoom(QStringLiteral("Fit To Page"));
        break;
    case TZoomOption::zoFitToWidth:
        form->SelectZoom(QStringLiteral("Fit To Width"));
        break;
    case TZoomOption::zoTwoPages:
        form->TwoPageBut->setChecked(true);
        break;
    case TZoomOption::zoCustom:
        // The zoom the printer was given, in percent.
        form->SetCustomZoom(printer.ZoomVal / 100.0);
        break;
    }
    // The first real layout happens now that the page size is known.
    form->ScrollBox1Resize();
    // The caller owns the form and must keep the printer alive while it exists.
    return form;
}

void Preview(TPreviewPrinter &printer, QWidget *parent)
{
    const std::unique_ptr<TPreviewForm> form = GetPreviewForm(printer, parent);
    // exec runs modally. The form is destroyed when this function returns.
    form->exec();
}
