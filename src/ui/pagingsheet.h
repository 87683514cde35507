#pragma once

#include "model/pagingmode.h"
#include "ui/configsheet.h"
#include "ui/editcontrols.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QTabBar;
class TLCapcode;
class TLumetraSiteFileNew;
class tSheetContext;
class TTimeSpinButton;
class tLPagingConfig;
namespace platform {
class ComboBox;
}

// The "Paging  Config" sheet: cap codes per area and tone type, tone types, paging mode,
// DECT protocol, pager levels and the re-page interval.
class TPagingSheet : public QWidget, public tConfigSheet
{
public:
    static constexpr int kToneTypes = 6;

    TPagingSheet(tSheetContext &pContext, QWidget *parent = nullptr);

    void RefreshPagingPage();

    // tConfigSheet
    QWidget &Widget() override { return *this; }
    void Refresh() override { RefreshPagingPage(); }

    // The paging controls that follow the firmware version.
    void SetPagingControlsEnabled(bool pOn);
    void SetComboBoxPagingModeEnabled(bool pOn);
    // The pager-level list of the current version range.
    void SetRadioPagerOpts();
    // Area A shown again (the window's CapCodeArea is 1).
    void ResetCapCodeArea();

    // The list item of a pager level for the current range, and back.
    void ShowPagerLevel(int pLevel);
    int SelectedPagerLevel() const;

    // --- handlers ---------------------------------------------------------------------------
    void TabControlPagerConfigAreaChange();
    void UpDownCapCodeAreaClick(QObject *Sender, tUDBtnType Button);
    void MskCapCodeDay1Change(QObject *Sender);
    void MskCapCodeNight1Change(QObject *Sender);
    // An edit left with an incomplete code shows the model's code again.
    void MskCapCodeExit(QObject *Sender);
    void MskToneTypeDay1Change(QObject *Sender);
    void MskToneTypeNight1Change(QObject *Sender);
    void MskToneTypeExit(QObject *Sender);
    void MskToneTypeDay1KeyPress(QObject *Sender, QChar &Key);
    void ComboBoxPagingModeChange(QObject *Sender);
    void ComboBoxDECTProtocolChange(QObject *Sender);
    void lstRadioPagerClick(QObject *Sender);
    void spnRePageTimeChange(QObject *Sender);
    void spnRePageTimeKeyPress(QObject *Sender, QChar &Key);

    // --- controls -------------------------------------------------------------------------
    QWidget *TabControlPagerConfigArea;
    QTabBar *AreaTabs;
    QLabel *LabelArea;
    QLabel *LblCapCodeArea;
    TUpDown *UpDownCapCodeArea;
    QLabel *LabelPagingConfigDay;
    QLabel *LabelPagingConfigNight;
    std::array<QLabel *, kToneTypes> CapCodeLabel;
    std::array<TKeyEdit *, kToneTypes> MskCapCodeDay;
    std::array<TKeyEdit *, kToneTypes> MskCapCodeNight;
    QFrame *PanelToneTypeList;
    QLabel *LabelToneTypeList;
    QLabel *LabelToneTypeDay;
    QLabel *LabelToneTypeNight;
    std::array<QLabel *, kToneTypes> ToneTypeLabel;
    std::array<TKeyEdit *, kToneTypes> MskToneTypeDay;
    std::array<TKeyEdit *, kToneTypes> MskToneTypeNight;
    QFrame *Panel4;
    QLabel *LabelPagingMode;
    platform::ComboBox *ComboBoxPagingMode;
    QLabel *LabelRadioPager;
    platform::ComboBox *lstRadioPager;
    QLabel *LabelDECTProtocol;
    platform::ComboBox *ComboBoxDECTProtocol;
    QLabel *LabelRepeat;
    TTimeSpinButton *spnRePageTime;
    QLabel *LabelRepeatMins;

private:
    // Building the controls (paginglayout.cpp).
    void CreateControls();
    QWidget *CreateAreaControl();
    QFrame *CreateToneTypePanel();
    QFrame *CreateOptionsPanel();
    void ConnectHandlers();

    TLumetraSiteFileNew &SiteFile() const;
    tLPagingConfig &Page() const;
    bool Updating() const;
    bool IsDECT() const;
    // Cap code pToneType of the area shown; none outside the table.
    TLCapcode *CapCode(int pToneType) const;
    // The code an edit shows for the model, in the form of the paging mode.
    QString CapCodeText(int pToneType, bool pDay) const;
    QString ToneText(int pToneType, bool pDay) const;
    void StoreCapCode(TKeyEdit *pEdit, bool pDay);
    void StoreTone(TKeyEdit *pEdit, bool pDay);
    void SelectAreaTab(int pIndex);
    // The pager-level list has the short form of the firmware versions 07A99 and 08A00.
    bool ShortPagerLevels() const;

    tSheetContext &fContext;
};
