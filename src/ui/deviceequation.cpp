/*
 * Adapts the shared equation editor to a zone's device equation. The pick list shows the loop's
 * fitted area devices and the slots hold device numbers. The terms live in AreaEquation from
 * LoadTerms until ACCEPT writes them back into the zone. StoreTerm and Term work on AreaEquation
 * by one-based tag. TextValue turns a typed one-based device number into the zero-based term that
 * is stored. BitBtnAcceptClick sorts the terms before writing them.
 */
#include "ui/deviceequation.h"

#include "controls/stringgrid.h"
#include "model/areaarray.h"
#include "model/datamodule.h"
#include "model/loopdevices.h"
#include "model/loopzones.h"
#include "model/sitefile.h"

#include <QHeaderView>
#include <QLineEdit>

namespace {

const QStringList kHeadings{QStringLiteral("Dev No"),    QStringLiteral("Device Type"),
                            QStringLiteral("Zone/Group/Area"), QStringLiteral("Place Name"),
                            QStringLiteral("Suffix"),    QStringLiteral("Enabled")};

} // namespace

TfrmDeviceEquation::TfrmDeviceEquation(const TData &pData, QWidget *parent)
    : tEquationEditor(
        tDesign{
            QStringLiteral("Edit Device Equation"),
            34,
            QStringLiteral("sgrdLoop1"),
            QStringLiteral("ZoneNo"),
            QStringLiteral("For Zone"),
            QStringLiteral("Edit Device Equation"),
            QStringLiteral("Select the required Device by"),
            QStringLiteral("That Device has already been selected!"),
            QStringLiteral("Select from the list on the right"),
            false,
        },
        parent)
    , fData(pData)
{
    setObjectName(QStringLiteral("frmDeviceEquation"));
    // Every slot starts as NoDeviceTerm, the value NoneValue reports. If LoadTerms finds no zone,
    // the slots keep this value.
    AreaEquation.fill(NoDeviceTerm);
}

int TfrmDeviceEquation::NoneValue() const
{
    return NoDeviceTerm;
}

QString TfrmDeviceEquation::ShowEquationField(int pValue) const
{
    // Only values above NoDeviceTerm show as "---". NoDeviceTerm itself and anything below it show
    // as their number.
    return pValue > NoDeviceTerm ? QStringLiteral("---") : QString::number(pValue);
}

void TfrmDeviceEquation::FillPickList()
{
    platform::StringGrid *list = PickList();
    list->clearContents();
    list->SetColCount(int(kHeadings.size()));
    for (int c = 0; c < int(kHeadings.size()); ++c)
        list->SetCells(c, 0, kHeadings.at(c));

    // row counts data rows below the heading row 0, so after each added device the grid needs row
    // + 1 rows.
    int row = 0;
    TLumetraSiteFileNew *site = fData.SiteFile();
    const TLDeviceTypeList *devices = site->Device();
    for (int d = 1; d <= devices->Max(); ++d) {
        const TLDeviceType *device = devices->Item(d);
        // A device is listed only if it exists, is an area and has a type above 0. The Dev No
        // column keeps its one-based number d.
        if (!device || !devices->IsArea(d) || device->DevType() <= 0)
            continue;
        ++row;
        list->SetRowCount(row + 1);
        list->SetCells(0, row, QString::number(d));
        list->SetCells(1, row, site->ShortDeviceName(device->DevType()));
        // The device's Zone is a zero-based area index, so 0 shows as "Area A" and 2 as "Area C".
        list->SetCells(2, row, QStringLiteral("Area ") + QChar(char16_t(65 + device->Zone())));
        list->SetCells(3, row, fData.AppendPlaceName(d));
        list->SetCells(4, row, device->Name());
        list->SetCells(5, row, device->DeviceEnabled() ? fData._Yes() : fData._No());
    }
    // The grid keeps a data row under its heading; without area devices it stays blank.
    list->SetRowCount(qMax(row, 1) + 1);
    list->resizeColumnsToContents();
    // The width covers the frame on both sides plus 24 pixels, then every column is added. For
    // example, a 1-pixel frame and columns summing to 400 give 426.
    int width = list->frameWidth() * 2 + 24;
    for (int c = 0; c < list->ColCount(); ++c)
        width += list->ColWidths(c);
    list->setMinimumWidth(width);
}

bool TfrmDeviceEquation::TextValue(const QString &pText, int &pValue) const
{
    bool ok = false;
    const int device = pText.toInt(&ok);
    // Text that is not a number, or is below 1 or above NoDeviceTerm, is refused and pValue is
    // left untouched. Typing 5 stores term 4.
    if (!ok || device < 1 || device > NoDeviceTerm)
        return false;
    pValue = device - 1;
    return true;
}

void TfrmDeviceEquation::LoadTerms()
{
    // Slot tags are one-based and AreaEquation is zero-based, so tag 1 fills index 0.
    if (const TLZone *zone = fData.Zone(NumberTag()))
        for (int tag = 1; tag <= SlotCount; ++tag)
            AreaEquation[size_t(tag - 1)] = zone->DeviceEqn()->GetIntegerItem(tag);
    // Focus and selection go to the first slot, so typing replaces its text.
    Slot(1)->setFocus();
    Slot(1)->selectAll();
}

void TfrmDeviceEquation::BitBtnAcceptClick()
{
    // Sorting comes first, so the zone receives the terms in sorted order.
    SortEquation();
    // The zone is looked up again: the panel's version may have taken it away while the form
    // was open, and then there is nothing to write to.
    if (TLZone *zone = fData.Zone(NumberTag()))
        for (int tag = 1; tag <= SlotCount; ++tag)
            zone->DeviceEqn()->SetIntegerItem(tag, AreaEquation[size_t(tag - 1)]);
}

void TfrmDeviceEquation::accept()
{
    // The write comes before the base accept, so the zone already holds the new terms when the
    // dialog reports acceptance.
    BitBtnAcceptClick();
    tEquationEditor::accept();
}
