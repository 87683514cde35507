/*
 * Builds the Device Summary sheet and keeps its zone list in step with the panel's version.
 * CreateControls makes the device tool bar, the status panels, the six-column grid and a hidden
 * radio group, and binds the grid's click, double-click, key and edit events to the summary grid
 * handlers. CreateSidePanel adds the sort order, the fitted filter, the Enable changes check and
 * stacked lists of zones, groups and areas. InitDeviceSummary sizes the grid to the site file, and
 * RefreshSummaryPage fills the lists, the hints and the rows. The sort and filter handlers rebuild
 * the rows, while leaving the page or activating it clears Enable changes.
 */
#include "ui/devicesummarysheet.h"

#include "controls/choicecontrols.h"
#include "controls/stringgrid.h"
#include "model/datamodule.h"
#include "model/loopdevices.h"
#include "model/sitefile.h"
#include "ui/designunits.h"
#include "ui/devicetoolbar.h"
#include "ui/editlock.h"
#include "ui/sheetcontext.h"
#include "ui/namesform.h"
#include "ui/statuspanels.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The tool bar is made with kTypeButtons buttons, and tool tips are set on types 1 to
// kHintedTypeButtons.
constexpr int kTypeButtons = 15;
constexpr int kHintedTypeButtons = 12;
constexpr int kGroupCount = 32;
constexpr int kAreaCount = 26;
// Sites in version range v07A99 get kOldFirmwareZones zone entries; all others get kZones.
constexpr int kOldFirmwareZones = 32;
constexpr int kZones = 64;

// Design widths of the six columns, in column order, turned into pixels by DesignToPixels.
constexpr int kColumnWidths[] = {46, 93, 91, 93, 46, 46};
constexpr int kTypeColumn = 1;

QListWidget *NewList(const QString &pName, const QStringList &pItems, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(pName);
    list->addItems(pItems);
    return list;
}

} // namespace

TDeviceSummarySheet::TDeviceSummarySheet(tSheetContext &pContext, QWidget *parent)
    : QWidget(parent)
    , fContext(pContext)
{
    CreateControls();
}

TDeviceSummarySheet::~TDeviceSummarySheet() = default;

void TDeviceSummarySheet::CreateControls()
{
    DeviceToolBar = new TDeviceToolBar(kTypeButtons, this);
    DeviceToolBar->SetVisibleTypes({1, 4, 6, 7, 9});
    DeviceToolBar->OnMouseMove = tEvent<void(QToolButton *)>::Bind(this, [this](QToolButton *pButton) {
        // The status panels show the hovered button's tool tip, and a null button clears the hint.
        stbarLoopInfo->ShowHint(pButton ? pButton->toolTip() : QString());
    });

    stbarLoopInfo = new TStatusPanels({640, 100}, this);
    stbarLoopInfo->setObjectName(QStringLiteral("stbarLoopInfo"));

    sgrdLoop = new platform::StringGrid(this);
    sgrdLoop->setObjectName(QStringLiteral("sgrdLoop"));
    sgrdLoop->SetColCount(6);
    sgrdLoop->SetFixedCols(0);
    // The column widths and row height are the original's, made for its 11-pixel font; the
    // widths keep their proportion to the text in the platform's wider face, so that the
    // headings and type names are not cut.
    QFont gridFont = sgrdLoop->font();
    gridFont.setPixelSize(11);
    sgrdLoop->setFont(gridFont);
    sgrdLoop->SetDefaultRowHeight(16);
    // The 24 pixels beyond the two frame sides leave room for the vertical scroll bar, which is
    // always on. The horizontal bar is off, so the fixed width must hold every column.
    int gridWidth = 2 * sgrdLoop->frameWidth() + 24;
    for (int c = 0; c < 6; ++c) {
        sgrdLoop->SetColWidths(c, DesignToPixels(sgrdLoop, kColumnWidths[c]));
        gridWidth += sgrdLoop->ColWidths(c);
    }
    // The type column shows every type name whole, also where the face or a translation makes
    // one wider than the drawn column.
    int typeWidth = sgrdLoop->ColWidths(kTypeColumn);
    for (int type = 0; type < TLDeviceTypeList::TypeCount(); ++type)
        typeWidth = qMax(typeWidth, sgrdLoop->TextColWidth(fContext.SiteFile().ShortDeviceName(type)));
    // gridWidth grows by what the type column gained. If the column was 93 pixels and the widest
    // name needs 110, the grid grows by 17.
    gridWidth += typeWidth - sgrdLoop->ColWidths(kTypeColumn);
    sgrdLoop->SetColWidths(kTypeColumn, typeWidth);
    sgrdLoop->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    sgrdLoop->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgrdLoop->setFixedWidth(gridWidth);
    sgrdLoop->OnClick = tEvent<void(QObject *)>::Bind(this, [this](QObject *) { sgrdLoopClick(); });
    sgrdLoop->OnDblClick = tEvent<void(QObject *)>::Bind(this, [this](QObject *) { sgrdLoopDblClick(); });
    sgrdLoop->OnKeyPress = tEvent<void(QObject *, QChar &)>::Bind(this, [this](QObject *, QChar &pKey) {
        sgrdLoopKeyPress(pKey);
    });
    sgrdLoop->OnSetEditText = tEvent<void(QObject *, int, int, const QString &)>::Bind(
        this, [this](QObject *, int pCol, int pRow, const QString &pValue) { sgrdLoopSetEditText(pCol, pRow, pValue); });

    radgrpZoneGroup = new platform::RadioGroup(this);
    radgrpZoneGroup->setObjectName(QStringLiteral("radgrpZoneGroup"));
    radgrpZoneGroup->setTitle(QStringLiteral("Show zones, groups or areas"));
    radgrpZoneGroup->SetItems({QStringLiteral("Zone"), QStringLiteral("Group"), QStringLiteral("Area")});
    radgrpZoneGroup->SetItemIndex(0);
    // The radio group stays hidden. Grid clicks set its index from the device's kind, and the
    // index only picks which list the stack shows.
    radgrpZoneGroup->hide();
    radgrpZoneGroup->OnClick = tEvent<void(QObject *)>::Bind(this, [this](QObject *) { radgrpZoneGroupClick(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DeviceToolBar);
    layout->addWidget(stbarLoopInfo);
    auto *body = new QHBoxLayout;
    body->addWidget(sgrdLoop);
    body->addWidget(CreateSidePanel());
    body->addStretch(1);
    layout->addLayout(body, 1);
}

QWidget *TDeviceSummarySheet::CreateSidePanel()
{
    auto *panel = new QWidget(this);
    lblOrderBy = new QLabel(QStringLiteral("Sort by"), panel);
    lblOrderBy->setObjectName(QStringLiteral("lblOrderBy"));
    cboReportType = new platform::ComboBox(panel);
    cboReportType->setObjectName(QStringLiteral("cboReportType"));
    cboReportType->SetItems({QStringLiteral("Device Number"), QStringLiteral("Device Type")});
    cboReportType->SetItemIndex(0);
    cboReportType->OnChange = tEvent<void(QObject *)>::Bind(this, [this](QObject *) { cboReportTypeChange(); });
    lblOrderBy->setBuddy(cboReportType);

    chkFitted = new QCheckBox(QStringLiteral("Show Fitted Only"), panel);
    chkFitted->setObjectName(QStringLiteral("chkFitted"));
    connect(chkFitted, &QCheckBox::toggled, this, &TDeviceSummarySheet::chkFittedClick);
    // The order and the filter only change what the grid shows, so they stay usable during a transfer.
    tEditLock::MarkViewOnly(*cboReportType);
    tEditLock::MarkViewOnly(*chkFitted);
    chkEnableZoneChanges = new QCheckBox(QStringLiteral("Enable changes"), panel);
    chkEnableZoneChanges->setObjectName(QStringLiteral("chkEnableZoneChanges"));

    QStringList zones, groups, areas;
    for (int i = 1; i <= kZones; ++i)
        zones << QStringLiteral("Zone %1").arg(i);
    for (int i = 1; i <= kGroupCount; ++i)
        groups << QStringLiteral("Group %1").arg(i);
    // The group list ends with a blank entry after Group 32, giving 33 rows.
    groups << QStringLiteral(" ");
    for (int i = 0; i < kAreaCount; ++i)
        areas << QStringLiteral("Area ") + QChar(65 + i);
    fLists = new QStackedWidget(panel);
    // The three lists sit in the stack in the same order as radgrpZoneGroup's items, so an item
    // index matches a list.
    lstZones = NewList(QStringLiteral("lstZones"), zones, fLists);
    lstGroups = NewList(QStringLiteral("lstGroups"), groups, fLists);
    lstAreas = NewList(QStringLiteral("lstAreas"), areas, fLists);
    fLists->addWidget(lstZones);
    fLists->addWidget(lstGroups);
    fLists->addWidget(lstAreas);
    // Wide enough for the longest entry with room for the scroll bar.
    fLists->setFixedWidth(fLists->fontMetrics().horizontalAdvance(QStringLiteral("Group 32")) * 2);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblOrderBy);
    layout->addWidget(cboReportType);
    layout->addWidget(chkFitted);
    layout->addWidget(chkEnableZoneChanges);
    layout->addWidget(fLists, 1);
    return panel;
}

TNamesForm &TDeviceSummarySheet::NamesForm()
{
    // The names form is made on first use with the sheet as its parent, and later calls reuse it.
    if (!fNamesForm)
        fNamesForm = new TNamesForm(fContext.DataModule(), this);
    return *fNamesForm;
}

// --- pages and lists -------------------------------------------------------------------------

void TDeviceSummarySheet::InitDeviceSummary()
{
    DeviceToolBar->SetImages(fImages);
    sgrdLoop->SetRowCount(2);
    sgrdLoop->SetRowCount(fContext.SiteFile().Max_Device() + 1);
    sgrdLoop->SetFixedRows(1);
}

void TDeviceSummarySheet::RefreshSummaryPage()
{
    // Lists come first, then tool tips, then the rows.
    FillZoneList();
    UpdateToolButtonHints();
    RefreshSummaryGrid();
}

void TDeviceSummarySheet::FillZoneList()
{
    const int count = fContext.VersionRange() == v07A99 ? kOldFirmwareZones : kZones;
    // The zone list is rebuilt only when the version changes its length, and a selection that
    // still fits is kept. For example, row 40 selected and a drop to 32 zones loses the selection.
    if (lstZones->count() != count) {
        const int selected = lstZones->currentRow();
        lstZones->clear();
        for (int i = 1; i <= count; ++i)
            lstZones->addItem(QStringLiteral("Zone %1").arg(i));
        // A selection beyond the new entries is lost.
        if (selected >= 0 && selected < count)
            lstZones->setCurrentRow(selected);
    }
    // The radio index picks the shown list: 1 for groups, 2 for areas, and 0 or any other value
    // for zones.
    switch (radgrpZoneGroup->ItemIndex()) {
    case 1:
        fLists->setCurrentWidget(lstGroups);
        break;
    case 2:
        fLists->setCurrentWidget(lstAreas);
        break;
    default:
        fLists->setCurrentWidget(lstZones);
        break;
    }
}

void TDeviceSummarySheet::PageChanging()
{
    // Leaving the page clears Enable changes and moves the cursor to the first data cell.
    UncheckEnableZoneChanges();
    ResetCurrentCell();
}

void TDeviceSummarySheet::Activated()
{
    // Activation rebuilds the rows, matches the zone list to the version and clears Enable
    // changes.
    radgrpLoopClick();
    FillZoneList();
    UncheckEnableZoneChanges();
}

void TDeviceSummarySheet::radgrpLoopClick()
{
    // The page's Load and Save captions are the window's, set with every page change.
    RefreshSummaryGrid();
}

void TDeviceSummarySheet::UpdateToolButtonHints()
{
    for (int type = 1; type <= kHintedTypeButtons; ++type)
        DeviceToolBar->ToolButton(type)->setToolTip(fContext.SiteFile().FullDeviceName(type));
    DeviceToolBar->ToolButtonRemove()->setToolTip(QStringLiteral("Remove device"));
}

void TDeviceSummarySheet::ResetCurrentCell()
{
    // Column 0 of row 1 is the first data cell below the heading.
    sgrdLoop->SetCurrentCell(0, 1);
}

void TDeviceSummarySheet::UncheckEnableZoneChanges()
{
    chkEnableZoneChanges->setChecked(false);
}

void TDeviceSummarySheet::SelectFirstItems()
{
    cboReportType->SetItemIndex(0);
    // Each list starts at its first entry.
    lstGroups->setCurrentRow(0);
    lstAreas->setCurrentRow(0);
    lstZones->setCurrentRow(0);
}

void TDeviceSummarySheet::cboReportTypeChange()
{
    RefreshSummaryGrid();
}

void TDeviceSummarySheet::chkFittedClick()
{
    // The flag is stored before the rebuild, because AddSummaryRow reads FShowFittedOnly for each
    // device.
    FShowFittedOnly = chkFitted->isChecked();
    RefreshSummaryGrid();
}

void TDeviceSummarySheet::radgrpZoneGroupClick()
{
    FillZoneList();
}
