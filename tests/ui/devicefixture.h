#pragma once

// The main window, or the summary sheet alone, with helpers for the device sheets: devices set
// up without history, the summary grid's cells clicked and double-clicked as a user does, and
// modal dialogs answered.

#include "controls/choicecontrols.h"
#include "controls/stringgrid.h"
#include "framework/undoredo.h"
#include "mainformfixture.h"
#include "sheetfixture.h"
#include "model/loopdevices.h"
#include "ui/devicesummarysheet.h"
#include "ui/devicetoolbar.h"
#include "ui/loopframe.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <ostream>

inline void PrintTo(const QString &pText, std::ostream *pOut)
{
    *pOut << '"' << pText.toStdString() << '"';
}

namespace ui_testing {

// Runs pAct on the modal dialog of class T once its loop runs.
template <typename T>
void WhileModal(std::function<void(T *)> pAct)
{
    QTimer::singleShot(0, [pAct] {
        auto *dialog = dynamic_cast<T *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        pAct(dialog);
    });
}

struct tDeviceSetup
{
    int Number;
    int Type;
    int Zone = 0;
    bool Enabled = true;
    const char *Suffix = "";
};

// The window's two device sheets.
class tDeviceSheetsInWindow : public MainFormFixture
{
protected:
    TDeviceSummarySheet &Summary() { return *Form->DeviceSummarySheet(); }
    TfrmLoop &Frame() { return *Form->frmLoop1(); }
    QWidget *FrameTab() { return Form->tabDevices(); }
    tUndoRedo &History() { return Form->UndoRedo(); }
    // pSheet (the summary by default) shown and refilled.
    void ShowSetup(QWidget *pSheet)
    {
        Show(pSheet ? pSheet : Form->tabLoopSummary());
        Form->RefreshActivePage();
    }
};

// One sheet alone over a stand-in for the window, shown after a setup as the window shows it.
template <typename Sheet>
class tDeviceSheetAlone : public sheet_testing::SheetFixture
{
protected:
    tDeviceSheetAlone()
        : fSheet(Make<Sheet>())
    {
    }

    // The page change to the sheet and the refill that follow a setup in the window.
    void ShowSetup(QWidget *)
    {
        ShowQuietly({fSheet.get()}, *fSheet);
        fSheet->Refresh();
    }

    testing_support::ScriptedMessages &Messages = messages;
    std::unique_ptr<Sheet> fSheet;
};

// The summary sheet alone, after a new setup as the window shows it.
class tDeviceSummaryAlone : public tDeviceSheetAlone<TDeviceSummarySheet>
{
protected:
    tDeviceSummaryAlone()
    {
        fSheet->SelectFirstItems();
        fSheet->InitDeviceSummary();
        const tRefillGuard quiet(context->refill);
        fSheet->Refresh();
    }

    TDeviceSummarySheet &Summary() { return *fSheet; }
};

// The device grid frame alone, in edit mode over the history as the window shows it.
class tLoopFrameAlone : public tDeviceSheetAlone<TfrmLoop>
{
protected:
    tLoopFrameAlone()
    {
        fSheet->SetUndoRedo(&History());
        fSheet->SetEditPoint(true);
    }

    TfrmLoop &Frame() { return *fSheet; }
    QWidget *FrameTab() { return nullptr; }
};

// Helpers for the device sheets, over the window's (Base = tDeviceSheetsInWindow) or over one
// sheet alone (Base = tDeviceSummaryAlone or tLoopFrameAlone).
template <typename Base>
class tDeviceSheetSteps : public Base
{
protected:
    platform::StringGrid &Grid() { return *this->Summary().sgrdLoop; }
    TLDeviceType &Device(int pNumber) { return *this->Site().Device()->Item(pNumber); }

    // Writes the devices straight into the model, leaves no history and shows pSheet.
    void Setup(std::initializer_list<tDeviceSetup> pDevices, QWidget *pSheet = nullptr)
    {
        for (const tDeviceSetup &d : pDevices) {
            TLDeviceType &device = Device(d.Number);
            device.SetDevType(d.Type);
            device.SetZone(d.Zone);
            device.SetDeviceEnabled(d.Enabled);
            device.SetName(QString::fromLatin1(d.Suffix));
        }
        this->History().Clear();
        this->ShowSetup(pSheet);
    }
    void EnableChanges(bool pOn = true) { this->Summary().chkEnableZoneChanges->setChecked(pOn); }
    // The grid row that shows device pNumber; -1 when none does.
    int RowOf(int pNumber)
    {
        for (int r = 1; r < Grid().RowCount(); ++r)
            if (Grid().Cells(0, r) == QString::number(pNumber))
                return r;
        return -1;
    }
    QStringList RowText(int pNumber)
    {
        QStringList cells;
        const int row = RowOf(pNumber);
        for (int c = 0; c < 6; ++c)
            cells << Grid().Cells(c, row);
        return cells;
    }
    QPoint CellCentre(int pCol, int pRow)
    {
        Grid().scrollTo(Grid().model()->index(pRow, pCol));
        return Grid().visualRect(Grid().model()->index(pRow, pCol)).center();
    }
    void ClickCell(int pCol, int pRow) { QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, CellCentre(pCol, pRow)); }
    void DoubleClickCell(int pCol, int pRow)
    {
        const QPoint at = CellCentre(pCol, pRow);
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, at);
    }
    void PressTool(TDeviceToolBar &pBar, int pTag)
    {
        QToolButton *button = pTag == 0 ? pBar.ToolButtonRemove() : pBar.ToolButton(pTag);
        button->click();
    }
    QLineEdit *Editor() { return qobject_cast<QLineEdit *>(Grid().InplaceEditor()); }
    void Type(int pKey)
    {
        QWidget *target = Editor() ? static_cast<QWidget *>(Editor()) : &Grid();
        QTest::keyClick(target, Qt::Key(pKey), {});
    }
    void TypeChar(char pChar)
    {
        QWidget *target = Editor() ? static_cast<QWidget *>(Editor()) : &Grid();
        QTest::keyClick(target, pChar);
    }
    bool GroupOpen() { return this->History().GroupUndoActive(); }
};

using DeviceSheetTest = tDeviceSheetSteps<tDeviceSheetsInWindow>;
using DeviceSummaryAloneTest = tDeviceSheetSteps<tDeviceSummaryAlone>;

} // namespace ui_testing
