/*
 * Builds the Devices sheet: a four-panel status bar, a scrolled vertical tool bar of device types
 * and the 16 by 16 draw grid, whose events go to the handlers below. FDevIndex follows the mouse.
 * FPopupDevIndex is the device a command acts on, copied from FDevIndex when a cell is selected or
 * a menu opens. FCurrentIndex is the type the down tool places, and 0 means removal. Each change
 * goes to the site file's device inside a tUndoGroup on History(), so one command is one undo
 * step, and the grid is then repainted.
 */
#include "ui/loopframe.h"

#include "framework/undoredo.h"
#include "model/datamodule.h"
#include "model/loopdevices.h"
#include "model/sitefile.h"
#include "platform/messageservice.h"
#include "ui/devicehelpers.h"
#include "ui/deviceconfigdialog.h"
#include "ui/devicetoolbar.h"
#include "ui/loopdrawgrid.h"
#include "ui/sheetcontext.h"
#include "ui/statuspanels.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace devicesheets;

namespace {

// Tool buttons for types 1 to kTypeButtons; UpdateTools gives each its tooltip.
constexpr int kTypeButtons = 12;
// Side of the coloured frame drawn at a cell's top left; in the 62 by 80 cell it leaves room below
// for the device number.
constexpr int kFrameSize = 53;
const QSize kCellSize(62, 80);
constexpr tZoneWords kStatusZoneWords{"Group No=", "Area = ", "Zone No = "};
const QString kEnabledText = QStringLiteral("Enabled");
const QString kDisabledText = QStringLiteral("Disabled");

const QString kReplaceQuestion = QStringLiteral(" Are you sure that you want to change the current device to this new type ?");
const QString kRemoveQuestion = QStringLiteral(" Are you sure that you want to remove this device ?");
const QString kRemoveCurrentQuestion = QStringLiteral(" Are you sure that you want to remove the current device?");

} // namespace

TfrmLoop::TfrmLoop(tSheetContext &pContext, QWidget *parent)
    : QWidget(parent)
    , fContext(pContext)
{
    setObjectName(QStringLiteral("frmLoop1"));
    CreateControls();
    CreateMenus();
}

TfrmLoop::~TfrmLoop() = default;

void TfrmLoop::CreateControls()
{
    // Panel widths 200, 255, 95 and 50; dwgLoopMouseMove sets the first three back to these after
    // a tool hint widened panel 0.
    stbarLoopInfo = new TStatusPanels({200, 255, 95, 50}, this);
    stbarLoopInfo->setObjectName(QStringLiteral("stbarLoopInfo"));
    ResetStatusPanels();
    stbarLoopInfo->SetText(3, kEnabledText);
    stbarLoopInfo->SetWholeTexts(3, {kEnabledText, kDisabledText});

    DeviceToolBar = new TDeviceToolBar(kTypeButtons, this);
    DeviceToolBar->setOrientation(Qt::Vertical);
    DeviceToolBar->SetVisibleTypes({1, 4, 6, 7, 9});
    DeviceToolBar->OnClick = tEvent<void(QToolButton *)>::Bind(this, &TfrmLoop::ToolButton1Click);
    DeviceToolBar->OnMouseMove = tEvent<void(QToolButton *)>::Bind(this, &TfrmLoop::ToolButtonMouseMove);
    auto *ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidget(DeviceToolBar);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as the buttons, with room for the scroll bar that a short window shows.
    ScrollBox1->setFixedWidth(DeviceToolBar->sizeHint().width() + 2 * ScrollBox1->frameWidth() +
                              ScrollBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent));

    dwgLoop = new TLoopDrawGrid(kColumns, kRows, kCellSize, this);
    dwgLoop->setObjectName(QStringLiteral("dwgLoop"));
    dwgLoop->OnDrawCell = tEvent<void(QPainter &, int, int, const QRect &)>::Bind(this, &TfrmLoop::dwgLoopDrawCell);
    dwgLoop->OnSelectCell = tEvent<void(int, int)>::Bind(this, &TfrmLoop::dwgLoopSelectCell);
    dwgLoop->OnDblClick = tEvent<void()>::Bind(this, &TfrmLoop::dwgLoopDblClick);
    dwgLoop->OnMouseMove = tEvent<void(const QPoint &)>::Bind(this, &TfrmLoop::dwgLoopMouseMove);
    // popupPointPopup first copies the hovered device into FPopupDevIndex, so the menu's commands
    // act on the device under the mouse; the grid point is mapped to the screen for exec.
    dwgLoop->OnContextMenu = tEvent<void(const QPoint &)>::Bind(this, [this](const QPoint &pPoint) {
        popupPointPopup();
        popupPoint->exec(dwgLoop->mapToGlobal(pPoint));
    });
    fScroller = new QScrollArea(this);
    fScroller->setWidget(dwgLoop);
    fScroller->setBackgroundRole(QPalette::Button);

    auto *body = new QHBoxLayout;
    body->addWidget(ScrollBox1);
    body->addWidget(fScroller, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(stbarLoopInfo);
    layout->addLayout(body, 1);
}

void TfrmLoop::CreateMenus()
{
    popupPoint = new QMenu(this);
    popupPoint->setObjectName(QStringLiteral("popupPoint"));
    Edit1 = popupPoint->addAction(QStringLiteral("Edit Device"), this, &TfrmLoop::Edit1Click);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    ResetParameters1 = popupPoint->addAction(QStringLiteral("Reset Parameters"), this, &TfrmLoop::ResetParameters1Click);
    ResetParameters1->setObjectName(QStringLiteral("ResetParameters1"));
    RemoveDevice1 = popupPoint->addAction(QStringLiteral("Remove Device"), this, &TfrmLoop::RemoveDevice1Click);
    RemoveDevice1->setObjectName(QStringLiteral("RemoveDevice1"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Replacedevice1 = PopupMenu1->addAction(QStringLiteral("Replace device"), this, &TfrmLoop::Replacedevice1Click);
    Replacedevice1->setObjectName(QStringLiteral("Replacedevice1"));
    Editdeviceproperties1 = PopupMenu1->addAction(QStringLiteral("Edit device properties"), this, &TfrmLoop::Edit1Click);
    Editdeviceproperties1->setObjectName(QStringLiteral("Editdeviceproperties1"));
}

TDeviceConfig2 &TfrmLoop::DeviceConfig2()
{
    // QPointer turns null if the dialog is destroyed, so a new one is made on the next use.
    if (!fDeviceConfig)
        fDeviceConfig = new TDeviceConfig2(fContext.DataModule(), this);
    return *fDeviceConfig;
}

void TfrmLoop::SetUndoRedo(tUndoRedo *pUndoRedo)
{
    fUndoRedo = pUndoRedo;
}

tUndoRedo &TfrmLoop::History() const
{
    return fUndoRedo ? *fUndoRedo : fContext.UndoRedo();
}

void TfrmLoop::SetEditPoint(bool pValue)
{
    FEditPoint = pValue;
}

void TfrmLoop::Refresh()
{
    UpdateTools();
    hide();
    show();
}

void TfrmLoop::UpdateTools()
{
    DeviceToolBar->SetImages(fImages);
    // ToolButtonMouseMove later shows these tooltips in the status bar.
    for (int type = 1; type <= kTypeButtons; ++type)
        DeviceToolBar->ToolButton(type)->setToolTip(fContext.SiteFile().FullDeviceName(type));
    DeviceToolBar->ToolButtonRemove()->setToolTip(QStringLiteral("Remove device"));
}

void TfrmLoop::Redraw()
{
    dwgLoop->update();
}

bool TfrmLoop::Ask(const QString &pQuestion) const
{
    // Only Yes answers true, so any other way of closing the box counts as No.
    const platform::MessageRequest request{platform::MessageKind::Warning, QString(), pQuestion,
                                           platform::MessageButton::Yes | platform::MessageButton::No,
                                           platform::MessageButton::None};
    return platform::messages().show(request) == platform::MessageButton::Yes;
}

// --- changing devices ------------------------------------------------------------------------

void TfrmLoop::UpdatePointDevice()
{
    TLumetraSiteFileNew &site = fContext.SiteFile();
    {
        // The group closes before ShowDeviceInfo, so the type change and the zone reset are one
        // undo step.
        const tUndoGroup group(History());
        // DeviceAt gives null for a number the site does not hold, and then nothing changes.
        if (TLDeviceType *device = DeviceAt(site, FPopupDevIndex)) {
            device->SetDevType(FCurrentIndex);
            ResetZoneForKind(site, FPopupDevIndex);
        }
    }
    ShowDeviceInfo(FPopupDevIndex);
}

void TfrmLoop::ResetDeviceParameters()
{
    TLDeviceType *device = DeviceAt(fContext.SiteFile(), FPopupDevIndex);
    if (!device)
        return;
    // Name, zone, group and text pointer are cleared as one undo step.
    const tUndoGroup group(History());
    device->SetName(QString());
    device->SetZone(0);
    device->SetGroup(0);
    device->SetTextPtr(0);
    Redraw();
}

void TfrmLoop::EditDevice()
{
    const int last = fContext.SiteFile().Max_Device();
    // Device numbers run from 1 to Max_Device.
    if (FPopupDevIndex < 1 || FPopupDevIndex > last)
        return;
    TDeviceConfig2 &dialog = DeviceConfig2();
    // Each pass runs the dialog for FPopupDevIndex in its own undo group. Cancel stores nothing
    // and leaves, Ok stores and leaves. Yes stores and moves to the next device, and any other
    // result moves to the previous one, both wrapping. With a Max_Device of 200, Yes on 200 opens
    // device 1.
    for (;;) {
        {
            const tUndoGroup group(History());
            const int result = dialog.Execute(FPopupDevIndex);
            if (result == TDeviceConfig2::mrCancel)
                break;
            dialog.SetDeviceProperties();
            if (result == TDeviceConfig2::mrOk)
                break;
            if (result == TDeviceConfig2::mrYes)
                FPopupDevIndex = FPopupDevIndex >= last ? 1 : FPopupDevIndex + 1;
            else
                FPopupDevIndex = FPopupDevIndex <= 1 ? last : FPopupDevIndex - 1;
        }
        // Repainting between passes shows the stored change while the dialog opens on the next
        // device.
        Redraw();
    }
    Redraw();
}

void TfrmLoop::RemoveDevice1Click()
{
    // Device 1 is never removed here. FCurrentIndex 0 makes UpdatePointDevice set type 0.
    if (FPopupDevIndex > 1 && Ask(kRemoveCurrentQuestion)) {
        FCurrentIndex = 0;
        UpdatePointDevice();
    }
    Redraw();
    // After the removal the placing type goes back to the tag of the down tool; a tag below 1
    // leaves it at 0.
    const int tag = DeviceToolBar->Tag(DeviceToolBar->DownButton());
    if (tag >= 1)
        FCurrentIndex = tag;
}

void TfrmLoop::Replacedevice1Click()
{
    // Uses FCurrentIndex, the tool's type, on FPopupDevIndex, which PopupMenu1Popup set as the
    // menu opened.
    if (Ask(kReplaceQuestion))
        UpdatePointDevice();
    Redraw();
}

void TfrmLoop::popupPointPopup()
{
    FPopupDevIndex = FDevIndex;
}

void TfrmLoop::PopupMenu1Popup()
{
    FPopupDevIndex = FDevIndex;
}

// --- the grid and the tools --------------------------------------------------------------

void TfrmLoop::dwgLoopSelectCell(int ACol, int ARow)
{
    const TLumetraSiteFileNew &site = fContext.SiteFile();
    // Row 2, column 3 gives device 2 * 16 + 3 + 1 = 36.
    const int device = CellDevice(ACol, ARow);
    const TLDeviceType *item = DeviceAt(site, device);
    if (!item)
        return;
    FDevIndex = device;
    FPopupDevIndex = device;
    // In edit mode the dialog opens. A cell that is empty (type 0 or below) or already of the
    // tool's type is set at once. A different fitted device is offered Replace through the menu
    // when a type tool is down, and removal after a question under type 0. Device 1 skips both of
    // the last two.
    if (FEditPoint) {
        EditDevice();
    } else if (item->DevType() == FCurrentIndex || item->DevType() <= 0) {
        UpdatePointDevice();
    } else if (FCurrentIndex > 0 && device > 1) {
        PopupMenu1Popup();
        // Opens at the cursor's screen position, not at the grid point.
        PopupMenu1->exec(QCursor::pos());
    } else if (FCurrentIndex == 0 && device > 1) {
        if (Ask(kRemoveQuestion))
            UpdatePointDevice();
    }
    Redraw();
}

void TfrmLoop::dwgLoopDrawCell(QPainter &pCanvas, int ACol, int ARow, const QRect &pRect)
{
    // Each cell is cleared first, so the cells past the last device stay plain.
    pCanvas.fillRect(pRect, palette().button());
    const int number = CellDevice(ACol, ARow);
    const TLDeviceType *device = DeviceAt(fContext.SiteFile(), number);
    if (!device)
        return;
    const int type = device->DevType();
    const bool enabled = device->DeviceEnabled();
    // Type 0 draws the empty image; other types take the picture for their enabled state.
    const QPixmap picture = type == 0 ? fImages.EmptyImage() : fImages.Picture(type, enabled);

    pCanvas.setRenderHint(QPainter::Antialiasing, false);
    // Green frame for an enabled device, red for a disabled one.
    pCanvas.setPen(QPen(enabled ? QColor(0, 255, 0) : QColor(255, 0, 0), 1));
    pCanvas.setBrush(Qt::NoBrush);
    pCanvas.drawRect(QRect(pRect.topLeft(), QSize(kFrameSize, kFrameSize)));
    // The picture sits 2 pixels inside the frame's corner.
    pCanvas.drawPixmap(pRect.topLeft() + QPoint(2, 2), picture);

    pCanvas.setPen(Qt::black);
    const QFontMetrics metrics(pCanvas.font());
    // The number's top sits near y 57, below the 53-pixel frame, with its left edge at x 20.
    pCanvas.drawText(pRect.topLeft() + QPoint(20, 57 + metrics.ascent()), QString::number(number));
}

void TfrmLoop::ResetStatusPanels()
{
    // Panel 3 keeps the last enabled text shown.
    stbarLoopInfo->SetText(0, QStringLiteral("Device Type="));
    stbarLoopInfo->SetText(1, QStringLiteral("Name="));
    stbarLoopInfo->SetText(2, QStringLiteral("Zone No="));
}

void TfrmLoop::dwgLoopMouseMove(const QPoint &pPoint)
{
    int col = 0;
    int row = 0;
    if (!dwgLoop->MouseToCell(pPoint, col, row))
        return;
    // FDevIndex follows the hover even past the last device; the menus copy it from here.
    FDevIndex = CellDevice(col, row);
    // This undoes ToolButtonMouseMove's single wide hint panel and restores the widths from
    // CreateControls.
    stbarLoopInfo->SetShowHints(false);
    stbarLoopInfo->SetWidth(0, 200);
    stbarLoopInfo->SetWidth(1, 255);
    stbarLoopInfo->SetWidth(2, 95);
    if (FDevIndex < 1 || FDevIndex > fContext.SiteFile().Max_Device())
        ResetStatusPanels();
    else
        ShowDeviceInfo(FDevIndex);
}

void TfrmLoop::ShowDeviceInfo(int pDevice)
{
    TLumetraSiteFileNew &site = fContext.SiteFile();
    const TLDeviceType *device = DeviceAt(site, pDevice);
    if (!device)
        return;
    stbarLoopInfo->SetText(0, QStringLiteral("Device Type=") + site.ShortDeviceName(device->DevType()));
    stbarLoopInfo->SetText(1, QStringLiteral("Place Name=") + fContext.PlaceNameText(pDevice) + QStringLiteral(" ")
                                  + device->Name());
    stbarLoopInfo->SetText(2, ZoneGroupAreaText(site, pDevice, kStatusZoneWords));
    stbarLoopInfo->SetText(3, device->DeviceEnabled() ? kEnabledText : kDisabledText);
}

void TfrmLoop::ToolButton1Click(QToolButton *pButton)
{
    FCurrentIndex = DeviceToolBar->Tag(pButton);
    // A checked button turns edit mode off, so a selected cell takes its type; an unchecked one
    // turns edit mode on.
    FEditPoint = !pButton->isChecked();
}

void TfrmLoop::ToolButtonMouseMove(QToolButton *pButton)
{
    // A null button, or one with a tag below 1, shows no hint.
    if (!pButton || DeviceToolBar->Tag(pButton) < 1)
        return;
    stbarLoopInfo->SetShowHints(true);
    // Panel 0 takes the whole 650 pixels for the hint, and the next two collapse to 0.
    stbarLoopInfo->SetWidth(0, 650);
    stbarLoopInfo->SetWidth(1, 0);
    stbarLoopInfo->SetWidth(2, 0);
    stbarLoopInfo->ShowHint(pButton->toolTip());
}
