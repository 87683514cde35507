#pragma once

#include "ui/configsheet.h"
#include "ui/devicepictures.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class QPainter;
class QScrollArea;
class QToolButton;
class TDeviceConfig2;
class TDeviceToolBar;
class TLoopDrawGrid;
class tSheetContext;
class TStatusPanels;
class tUndoRedo;

// The "Devices" sheet's frame: the 16 by 16 picture grid of the loop devices, with a tool bar
// of device types to place, replace and remove devices, two pop-up menus and the device dialog.
//
// In edit mode (no tool down) selecting a device opens the device dialog; in placing mode the
// tool that is down is applied. Device 1 is the controller's own: once fitted, the frame never
// removes it or changes its type.
class TfrmLoop : public QWidget, public tConfigSheet
{
public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 16;

    TfrmLoop(tSheetContext &pContext, QWidget *parent = nullptr);
    ~TfrmLoop() override;

    tUndoRedo *UndoRedo() const { return fUndoRedo; }
    void SetUndoRedo(tUndoRedo *pUndoRedo);
    bool EditPoint() const { return FEditPoint; }
    void SetEditPoint(bool pValue);
    void UpdateTools();

    // tConfigSheet: shown again, the frame repaints the grid whole.
    QWidget &Widget() override { return *this; }
    void Refresh() override;
    void Activated() override { UpdateTools(); }

    void UpdatePointDevice();
    void ShowDeviceInfo(int pDevice);
    void EditDevice();
    void ResetDeviceParameters();

    // Handlers.
    void dwgLoopSelectCell(int ACol, int ARow);
    void dwgLoopDblClick() { EditDevice(); }
    void dwgLoopDrawCell(QPainter &pCanvas, int ACol, int ARow, const QRect &pRect);
    void dwgLoopMouseMove(const QPoint &pPoint);
    void ToolButton1Click(QToolButton *pButton);
    void ToolButtonMouseMove(QToolButton *pButton);
    void Edit1Click() { EditDevice(); }
    void ResetParameters1Click() { ResetDeviceParameters(); }
    void RemoveDevice1Click();
    void Replacedevice1Click();
    void popupPointPopup();
    void PopupMenu1Popup();

    // The device dialog, made on first use.
    TDeviceConfig2 &DeviceConfig2();
    // The device of a cell; above Max_Device for the cells past the last device.
    static int CellDevice(int ACol, int ARow) { return ARow * kColumns + ACol + 1; }

    int DevIndex() const { return FDevIndex; }
    int PopupDevIndex() const { return FPopupDevIndex; }
    int CurrentIndex() const { return FCurrentIndex; }

    TLoopDrawGrid *dwgLoop = nullptr;
    TStatusPanels *stbarLoopInfo = nullptr;
    TDeviceToolBar *DeviceToolBar = nullptr;
    QMenu *popupPoint = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Edit1 = nullptr;
    QAction *ResetParameters1 = nullptr;
    QAction *RemoveDevice1 = nullptr;
    QAction *Replacedevice1 = nullptr;
    QAction *Editdeviceproperties1 = nullptr;

private:
    void CreateControls();
    void CreateMenus();
    void ResetStatusPanels();
    bool Ask(const QString &pQuestion) const;
    void Redraw();
    // The history the frame was given; the window's until then.
    tUndoRedo &History() const;

    tSheetContext &fContext;
    int FDevIndex = 1;
    int FPopupDevIndex = 1;
    bool FEditPoint = true;
    int FCurrentIndex = 0;
    tUndoRedo *fUndoRedo = nullptr;
    QScrollArea *fScroller = nullptr;
    TDeviceImages fImages;
    QPointer<TDeviceConfig2> fDeviceConfig;
};
