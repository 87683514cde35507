/*
 * The zone sheet builds a 64-row table of area and device equation boxes, fills them from the data
 * module's zones, and opens the matching editor when a box is clicked. RowActive decides for each
 * row whether it may be shown and edited: a zone the list lacks, or one above 32 while the version
 * range is v07A99, is disabled. Both click handlers check RowActive again before touching the zone
 * and only redraw the sheet when it fails. Edits run inside an undo group, and a confirmed dialog
 * refills the active page.
 */
#include "ui/zonesheet.h"

#include "model/areaarray.h"
#include "model/datamodule.h"
#include "model/equationtext.h"
#include "model/loopzones.h"
#include "ui/areaeqndlg.h"
#include "ui/areaequation.h"
#include "ui/deviceequation.h"
#include "ui/equationtable.h"
#include "ui/sheetcontext.h"
#include "framework/undoredo.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Zones a panel older than 08A00 does not have.
constexpr int kOldPanelZones = 32;

} // namespace

TZoneSheet::TZoneSheet(tSheetContext &pContext, QWidget *parent)
    : QWidget(parent)
    , fContext(pContext)
    , fTable(new tEquationTable(QStringLiteral("ScrollBox3"), QStringLiteral("Label24"),
                                QStringLiteral(" Over-door light / addressable sounder routing equations"), this))
    , fAreaEquation(new TfrmAreaEquation(this))
    , fDeviceEquation(new TfrmDeviceEquation(pContext.DataModule(), this))
    , fAreaEqndlg(new TAreaEqndlg(pContext.DataModule(), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fTable);
    fTable->AddColumn(QStringLiteral("Label41"), QStringLiteral("Area Equation"), QStringLiteral("Edit2"), 161);
    fTable->AddColumn(QStringLiteral("Label42"), QStringLiteral("Device Equation"), QStringLiteral("Edit1"), 201);
}

TZoneSheet::~TZoneSheet() = default;

void TZoneSheet::BuildRows()
{
    const QString zone = fContext.Translate(QStringLiteral("Zone"));
    const std::vector<QString> boxes{QStringLiteral("iAreaEqnEditBox"), QStringLiteral("iDeviceEqnEditBox")};
    // Boxes and handlers pair by index: the first box name goes with AreaEquationChange and the
    // second with DeviceEquationClicked. Each row gets n, which the handlers read back through
    // TagOf as the zone number.
    const std::vector<tEvent<void(QObject *)>> handlers{
        tEvent<void(QObject *)>::Bind(this, &TZoneSheet::AreaEquationChange),
        tEvent<void(QObject *)>::Bind(this, &TZoneSheet::DeviceEquationClicked)};
    for (int n = 1; n <= RowCount; ++n)
        fTable->AddRow(zone + u' ' + QString::number(n), n, boxes, handlers);
}

tEquationBox *TZoneSheet::AreaBox(int pZone) const
{
    // A box name is the prefix plus the zone number, so zone 5's area box is "iAreaEqnEditBox5".
    return fTable->Box(QStringLiteral("iAreaEqnEditBox") + QString::number(pZone));
}

tEquationBox *TZoneSheet::DeviceBox(int pZone) const
{
    return fTable->Box(QStringLiteral("iDeviceEqnEditBox") + QString::number(pZone));
}

bool TZoneSheet::RowActive(int pZone) const
{
    // A number of 0 or less is never active. Under range v07A99, zone 33 is inactive even when the
    // list holds it, while zone 32 stays active. Any other range leaves every listed zone active.
    if (pZone < 1 || !fContext.DataModule().Zone(pZone))
        return false;
    return pZone <= kOldPanelZones || fContext.VersionRange() != v07A99;
}

void TZoneSheet::ShowZoneEquations()
{
    const tGUIType style = fContext.DataModule().GUIType();
    for (int n = 1; n <= RowCount; ++n) {
        tEquationBox *area = AreaBox(n);
        tEquationBox *device = DeviceBox(n);
        // A row whose boxes the table does not return is skipped, not filled.
        if (!area || !device)
            continue;
        const TLZone *zone = fContext.DataModule().Zone(n);
        // A zone the list does not hold shows empty boxes, which RowActive then disables.
        area->setText(zone ? EquationText(*zone->AreaEqn(), tEquationTerms::Areas, style) : QString());
        device->setText(zone ? EquationText(*zone->DeviceEqn(), tEquationTerms::Devices, style) : QString());
        const bool active = RowActive(n);
        area->SetActive(active);
        device->SetActive(active);
    }
}

void TZoneSheet::Activated()
{
    ShowZoneEquations();
    fContext.RefreshRoutingSources();
}

void TZoneSheet::AreaEquationChange(QObject *Sender)
{
    const int n = tEquationBox::TagOf(Sender);
    fAreaEquation->SetAllowAnimation(false);
    // The row may still look open after the panel's version took its zone away.
    if (!RowActive(n)) {
        ShowZoneEquations();
        return;
    }
    // Zone(n) is not null here, because RowActive just confirmed the list holds it.
    fAreaEquation->SetupData(*fContext.DataModule().Zone(n)->AreaEqn());
    fAreaEquation->NumberBox()->setText(QString::number(n));
    fAreaEquation->Label2()->setText(QStringLiteral("Edit Area Equation"));
    fAreaEquation->Label1()->setText(QStringLiteral("For Zone"));
    // The group opens before Execute, so everything the dialog and SetAreaEqn change undoes as one
    // step. Its destructor closes the group when the dialog is cancelled as well.
    tUndoGroup group(fContext.UndoRedo());
    if (fAreaEquation->Execute()) {
        // The zone is looked up again after the dialog instead of reusing a pointer taken before
        // it ran.
        if (TLZone *zone = fContext.DataModule().Zone(n))
            zone->SetAreaEqn(fAreaEquation->Equation());
        fContext.RefreshActivePage();
    }
}

void TZoneSheet::DeviceEquationClicked(QObject *Sender)
{
    const int n = tEquationBox::TagOf(Sender);
    fDeviceEquation->SetAllowAnimation(false);
    if (!RowActive(n)) {
        ShowZoneEquations();
        return;
    }
    const TLZone *zone = fContext.DataModule().Zone(n);
    fDeviceEquation->SetNumber(n);
    // Slots 1 to SlotCount show the zone's device-equation integer items, each passed to
    // ShowEquationField with 1 added.
    for (int i = 1; i <= tEquationEditor::SlotCount; ++i)
        fDeviceEquation->Slot(i)->setText(
            fDeviceEquation->ShowEquationField(zone->DeviceEqn()->GetIntegerItem(i) + 1));
    tUndoGroup group(fContext.UndoRedo());
    // No equation is written back here, unlike the area handler; a confirmed dialog only refills
    // the active page.
    if (fDeviceEquation->Execute())
        fContext.RefreshActivePage();
}
