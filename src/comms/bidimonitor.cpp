#include "comms/bidimonitor.h"

#include "controls/dravixstringgrid.h"
#include "platform/qtwindowplacement.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kColWidth = 48;
constexpr int kRowHeight = 16;
constexpr int kASCIIDataWidth = 90;
// The grids' text: fixed pitch, so the hex bytes of the data column line up from row to row,
// and sized in pixels like the columns and rows it must fit, whatever the desktop's font
// settings. "CS Rcvd" then fits its 48 pixels once cells clip their one line of text instead of
// eliding or wrapping it.
constexpr int kGridFontPixels = 10;
constexpr int kOptionsMargin = 8;
constexpr int kClearButtonWidth = 75;

// The decoder's view of a grid on the window.
class tGridCells final : public tMonitorGrid
{
public:
    explicit tGridCells(TDravixStringGrid *pGrid)
        : m_grid(pGrid)
    {
    }

    int RowCount() const override { return m_grid->RowCount(); }
    void SetRowCount(int pValue) override { m_grid->SetRowCount(pValue); }
    void SetColCount(int pValue) override { m_grid->SetColCount(pValue); }
    QString Cells(int ACol, int ARow) const override { return m_grid->Cells(ACol, ARow); }
    void SetCells(int ACol, int ARow, const QString &pText) override { m_grid->SetCells(ACol, ARow, pText); }

private:
    TDravixStringGrid *m_grid;
};

QFont GridFont()
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(kGridFontPixels);
    return font;
}

TDravixStringGrid *NewGrid()
{
    auto *grid = new TDravixStringGrid;
    grid->setFont(GridFont());
    grid->setWordWrap(false);
    grid->setTextElideMode(Qt::ElideNone);
    grid->SetDefaultColWidth(kColWidth);
    grid->SetDefaultRowHeight(kRowHeight);
    grid->SetColCount(tVKPRec::kColumns);
    return grid;
}

// A tab page holding one grid. The grid hides and shows itself as its rows come and go; as a
// page of its own it would take the tab widget's part in deciding which page shows, and a grid
// shown again would cover the page that is selected.
QWidget *PageFor(TDravixStringGrid *pGrid)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pGrid);
    return page;
}

// What the columns before the data column take of a grid's width.
int WidthBeforeData(const TDravixStringGrid *pGrid)
{
    int width = 0;
    for (int c = 0; c < tVKPRec::colData; ++c)
        width += pGrid->ColWidths(c);
    return width;
}

} // namespace

TFormBiDiMonitor::TFormBiDiMonitor(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Bi Di Monitor"));

    PanelOptions = new QFrame(this);
    PanelOptions->setObjectName(QStringLiteral("PanelOptions"));
    PanelOptions->setFrameStyle(QFrame::Panel | QFrame::Raised);
    CheckBoxLinkFormats = new QCheckBox(QStringLiteral("Link Formats"), PanelOptions);
    CheckBoxLinkFormats->setObjectName(QStringLiteral("CheckBoxLinkFormats"));
    SpeedButton1 = new QToolButton(PanelOptions);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Clear"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton1->setMinimumWidth(kClearButtonWidth);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Clear(); });
    auto *options = new QHBoxLayout(PanelOptions);
    options->setContentsMargins(kOptionsMargin, kOptionsMargin, kOptionsMargin, kOptionsMargin);
    options->setSpacing(kOptionsMargin * 2);
    options->addWidget(CheckBoxLinkFormats);
    options->addWidget(SpeedButton1);
    options->addStretch();

    PanelTx = BuildSide(PanelTransmissionCaption, DravixStringGridTxVKPHex, DravixStringGridTxVKPASCII);
    PanelTx->setObjectName(QStringLiteral("PanelTx"));
    PanelRcv = BuildSide(PanelReceptionCaption, DravixStringGridRxVKPHex, DravixStringGridRxVKPASCII);
    PanelRcv->setObjectName(QStringLiteral("PanelRcv"));
    DravixStringGridTxVKPHex->setObjectName(QStringLiteral("DravixStringGridTxVKPHex"));
    DravixStringGridTxVKPASCII->setObjectName(QStringLiteral("DravixStringGridTxVKPASCII"));
    DravixStringGridRxVKPHex->setObjectName(QStringLiteral("DravixStringGridRxVKPHex"));
    DravixStringGridRxVKPASCII->setObjectName(QStringLiteral("DravixStringGridRxVKPASCII"));

    // The two sides share the width below the options equally.
    auto *sides = new QHBoxLayout;
    sides->setSpacing(0);
    sides->addWidget(PanelTx, 1);
    sides->addWidget(PanelRcv, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PanelOptions);
    layout->addLayout(sides, 1);

    SetTxCaption(QStringLiteral("Transmission"));
    SetRxCaption(QStringLiteral("Reception"));
    SetLinkFormats(true);
    fNonClientWidthTxVKP = WidthBeforeData(DravixStringGridTxVKPASCII);
    fNonClientWidthRxVKP = WidthBeforeData(DravixStringGridRxVKPASCII);

    TDravixStringGrid *const grids[] = {DravixStringGridTxVKPHex, DravixStringGridTxVKPASCII,
                                        DravixStringGridRxVKPHex, DravixStringGridRxVKPASCII};
    for (size_t i = 0; i < fGridCells.size(); ++i) {
        fGridCells[i] = std::make_unique<tGridCells>(grids[i]);
        const int nonClient = i < 2 ? fNonClientWidthTxVKP : fNonClientWidthRxVKP;
        // A grid laid out later (on a hidden tab, or shown again once it has rows) fits its
        // data column then.
        grids[i]->OnResize = tEvent<void(QObject *)>::Bind(
            this, [this, grid = grids[i], nonClient](QObject *) { FitDataColumn(grid, nonClient); });
    }
    Tx()->VKPRec()->SetVKPHexGrid(fGridCells[0].get());
    Tx()->VKPRec()->SetVKPASCIIGrid(fGridCells[1].get());
    Rx()->VKPRec()->SetVKPHexGrid(fGridCells[2].get());
    Rx()->VKPRec()->SetVKPASCIIGrid(fGridCells[3].get());
    // Start as after Clear, so that the first record does not land on the title row.
    AddBlankLine();

    resize(752, 341);
}

TFormBiDiMonitor::~TFormBiDiMonitor()
{
    // The grids go with the window; the decoders must not reach them through the adapters.
    for (TDravixStringGrid *grid : {DravixStringGridTxVKPHex, DravixStringGridTxVKPASCII,
                                    DravixStringGridRxVKPHex, DravixStringGridRxVKPASCII})
        grid->OnResize = nullptr;
}

QFrame *TFormBiDiMonitor::BuildSide(QLabel *&pCaption, TDravixStringGrid *&pHex, TDravixStringGrid *&pASCII)
{
    auto *panel = new QFrame(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pCaption = new QLabel(panel);
    pCaption->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pCaption->setAlignment(Qt::AlignCenter);
    layout->addWidget(pCaption);

    // Only the "VKP" tab has content; the other two stand as the window always had them.
    auto *formats = new QTabWidget(panel);
    formats->addTab(new QWidget, QStringLiteral("ASCII"));
    formats->addTab(new QWidget, QStringLiteral("Hex"));
    auto *views = new QTabWidget;
    formats->addTab(views, QStringLiteral("VKP"));
    formats->setCurrentWidget(views);
    layout->addWidget(formats, 1);

    pHex = NewGrid();
    pASCII = NewGrid();
    pASCII->SetColWidths(tVKPRec::colData, kASCIIDataWidth);
    views->addTab(PageFor(pHex), QStringLiteral("Hex"));
    views->addTab(PageFor(pASCII), QStringLiteral("ASCII"));
    return panel;
}

void TFormBiDiMonitor::SetMonitorVisible(bool pVisible)
{
    setVisible(pVisible);
}

void TFormBiDiMonitor::setVisible(bool visible)
{
    // Left to the window manager, the window opens wherever there is room beside the main
    // window, which can be below the screen's edge.
    if (visible && !isVisible()) {
        if (fPlaced) {
            platform::KeepOnScreen(*this);
        } else {
            platform::CentreOnScreen(*this);
            fPlaced = true;
        }
    }
    QWidget::setVisible(visible);
}

void TFormBiDiMonitor::SetTxCaption(const QString &pValue)
{
    Tx()->SetCaption(pValue);
    PanelTransmissionCaption->setText(pValue);
}

void TFormBiDiMonitor::SetRxCaption(const QString &pValue)
{
    Rx()->SetCaption(pValue);
    PanelReceptionCaption->setText(pValue);
}

bool TFormBiDiMonitor::LinkFormats() const
{
    return CheckBoxLinkFormats->isChecked();
}

void TFormBiDiMonitor::SetLinkFormats(bool pValue)
{
    CheckBoxLinkFormats->setChecked(pValue);
}

void TFormBiDiMonitor::FitDataColumn(TDravixStringGrid *pGrid, int pNonClientWidth)
{
    pGrid->SetColWidths(tVKPRec::colData, qMax(0, pGrid->ClientWidth() - pNonClientWidth));
}

void TFormBiDiMonitor::FormResize()
{
    FitDataColumn(DravixStringGridTxVKPHex, fNonClientWidthTxVKP);
    FitDataColumn(DravixStringGridTxVKPASCII, fNonClientWidthTxVKP);
    FitDataColumn(DravixStringGridRxVKPHex, fNonClientWidthRxVKP);
    FitDataColumn(DravixStringGridRxVKPASCII, fNonClientWidthRxVKP);
}

void TFormBiDiMonitor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FormResize();
}
