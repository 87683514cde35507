/*
 * Adapts tEquationEditor to area terms. The editor calls back Term, StoreTerm, TextValue and
 * ShowEquationField to read, write, parse and show slot values. Equation makes the tLAreaArray on
 * first use and fills it with NoAreaTerm. SetupData copies the caller's terms in and fills the
 * slots, and FormClose sorts the result. Values 0 to NoAreaTerm − 1 are shown as letters starting
 * at "A"; NoAreaTerm and above show "---".
 */
#include "ui/areaequation.h"

#include "controls/stringgrid.h"
#include "model/areaarray.h"

#include <QLineEdit>

TfrmAreaEquation::TfrmAreaEquation(QWidget *parent)
    : tEquationEditor(
        tDesign{
            QStringLiteral("Edit Device Equation"),
            32,
            QStringLiteral("sgrdLoop2"),
            QStringLiteral("ZoneNo"),
            QStringLiteral("For Zone"),
            QStringLiteral("Edit Area Equation"),
            QStringLiteral("Select the required Area by"),
            QStringLiteral("That Area has already been selected!"),
            QStringLiteral("Select from the list on the right"),
            false,
        },
        parent)
{
    setObjectName(QStringLiteral("frmAreaEquation"));
}

TfrmAreaEquation::~TfrmAreaEquation() = default;

tLAreaArray &TfrmAreaEquation::Equation()
{
    if (!fEquation) {
        fEquation = NewRootProperty<tLAreaArray>(QStringLiteral("Equation"), nullptr);
        // Every item from 0 to Max starts empty, so unfilled slots read as no term.
        for (int i = 0; i <= fEquation->Max(); ++i)
            fEquation->SetIntegerItem(i, NoAreaTerm);
    }
    return *fEquation;
}

void TfrmAreaEquation::SetupData(const tLAreaArray &pEquation)
{
    tLAreaArray &equation = Equation();
    // Item 0 goes along unseen, so that storing the result back leaves the owner's item 0 as
    // it was.
    for (int i = 0; i <= SlotCount; ++i)
        equation.SetIntegerItem(i, pEquation.GetIntegerItem(i));
    // Slots are tagged from 1; item 0 has no slot.
    for (int tag = 1; tag <= SlotCount; ++tag)
        Slot(tag)->setText(ShowEquationField(equation.GetIntegerItem(tag)));
}

int TfrmAreaEquation::Term(int pTag) const
{
    // Before Equation is first made, every slot reads as empty.
    return fEquation ? fEquation->GetIntegerItem(pTag) : NoAreaTerm;
}

void TfrmAreaEquation::StoreTerm(int pTag, int pValue)
{
    Equation().SetIntegerItem(pTag, pValue);
}

int TfrmAreaEquation::NoneValue() const
{
    return NoAreaTerm;
}

QString TfrmAreaEquation::ShowEquationField(int pValue) const
{
    // Any value at or above NoAreaTerm shows "---". For example, 0 shows "A" and 25 shows "Z".
    if (pValue > NoAreaTerm - 1)
        return QStringLiteral("---");
    return QString(QChar(char16_t(65 + pValue)));
}

void TfrmAreaEquation::FillPickList()
{
    platform::StringGrid *list = PickList();
    list->SetColCount(1);
    // One header row plus one row per area, so rows 1 to NoAreaTerm hold the letters.
    list->SetRowCount(NoAreaTerm + 1);
    list->SetCells(0, 0, QStringLiteral("AREA"));
    for (int a = 0; a < NoAreaTerm; ++a)
        list->SetCells(0, a + 1, QString(QChar(char16_t(65 + a))));
    FitSingleColumnList(80);
}

bool TfrmAreaEquation::TextValue(const QString &pText, int &pValue) const
{
    // Only one capital letter from "A" to "Z" is accepted; anything else, including empty text,
    // fails and leaves pValue unchanged.
    if (pText.size() != 1 || pText.at(0) < u'A' || pText.at(0) > u'Z')
        return false;
    // Example: "C" gives 67 − 65 = 2.
    pValue = pText.at(0).unicode() - 65;
    return true;
}

void TfrmAreaEquation::FormClose()
{
    SortEquation();
}

void TfrmAreaEquation::CurrentSlotLeft(int pPrevious)
{
    // The slot just left goes back to the window colour.
    SetSlotColour(pPrevious, WindowColour());
}
