/*
 * Edits a group's divert equation. The slots show group numbers starting at 1, while the stored
 * terms start at 0, and NoDivertTerm stands for "no divert". LoadTerms copies the divert items of
 * the numbered group into GroupEquation, which Term and StoreTerm read and write for the base
 * editor. The pick list and TextValue both accept groups 1 to NoDivertTerm.
 */
#include "ui/groupequation.h"

#include "controls/stringgrid.h"
#include "model/areaarray.h"
#include "model/datamodule.h"
#include "model/loopgroups.h"

#include <QLineEdit>

TfrmGroupEquation::TfrmGroupEquation(const TData &pData, QWidget *parent)
    : tEquationEditor(
        tDesign{
            QStringLiteral("Edit Group Equation"),
            42,
            QStringLiteral("sgrdLoop2"),
            QStringLiteral("GroupNo"),
            QStringLiteral("For Group"),
            QStringLiteral("Edit Group Equation"),
            QStringLiteral("Select the required Group by"),
            QStringLiteral("That Group has already been selected!"),
            QStringLiteral("Select group from the list on the Right"),
            true,
        },
        parent)
    , fData(pData)
{
    setObjectName(QStringLiteral("frmGroupEquation"));
    // Every term starts as "none" until LoadTerms finds a group.
    GroupEquation.fill(NoDivertTerm);
}

int TfrmGroupEquation::NoneValue() const
{
    return NoDivertTerm;
}

QString TfrmGroupEquation::ShowEquationField(int pValue) const
{
    return pValue > NoDivertTerm ? QStringLiteral("---") : QString::number(pValue);
}

void TfrmGroupEquation::SetField(int pField, int pValue)
{
    // A missing slot, or a field past SlotCount, is ignored. Values of NoDivertTerm and above show
    // "---"; the others show one more, so 0 shows "1".
    if (QLineEdit *slot = Slot(pField); slot && pField <= SlotCount)
        slot->setText(pValue > NoDivertTerm - 1 ? QStringLiteral("---") : QString::number(pValue + 1));
}

int TfrmGroupEquation::GetField(int pField) const
{
    const QString text = Slot(pField)->text();
    if (text == QLatin1String("---"))
        return NoDivertTerm;
    return text.toInt() - 1;
}

void TfrmGroupEquation::FillPickList()
{
    platform::StringGrid *list = PickList();
    list->SetColCount(1);
    // Row 0 is the "GROUP" header, followed by one row for each group number.
    list->SetRowCount(NoDivertTerm + 1);
    list->SetCells(0, 0, QStringLiteral("GROUP"));
    for (int g = 1; g <= NoDivertTerm; ++g)
        list->SetCells(0, g, QString::number(g));
    FitSingleColumnList(80);
}

bool TfrmGroupEquation::TextValue(const QString &pText, int &pValue) const
{
    bool ok = false;
    // Typed text must be a whole number from 1 to NoDivertTerm; it is stored one lower, so "5"
    // becomes 4.
    const int group = pText.toInt(&ok);
    if (!ok || group < 1 || group > NoDivertTerm)
        return false;
    pValue = group - 1;
    return true;
}

void TfrmGroupEquation::LoadTerms()
{
    // When there is no group with that number, the terms keep their earlier values.
    const TLGroup *group = fData.GroupList()->Group(NumberTag());
    if (!group)
        return;
    for (int tag = 1; tag <= SlotCount; ++tag)
        GroupEquation[size_t(tag - 1)] = group->Divert()->GetIntegerItem(tag);
}
