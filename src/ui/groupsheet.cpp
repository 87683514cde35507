/*
 * Shows and edits the group equations. RowCount table rows each hold three boxes for one group
 * (primary areas, night areas, divert groups), named by a box prefix followed by the group number.
 * ShowGroupEquations writes each group's equations into its boxes as text. Clicking a box opens
 * the context's shared area editor or this sheet's own divert editor. An accepted edit is written
 * back to the model inside one undo group, and then the active page is refreshed.
 */
#include "ui/groupsheet.h"

#include "model/areaarray.h"
#include "model/datamodule.h"
#include "model/equationtext.h"
#include "model/loopgroups.h"
#include "ui/areaequation.h"
#include "ui/equationtable.h"
#include "ui/groupequation.h"
#include "ui/sheetcontext.h"
#include "framework/undoredo.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TGroupSheet::TGroupSheet(tSheetContext &pContext, QWidget *parent)
    : QWidget(parent)
    , fContext(pContext)
    , fTable(new tEquationTable(QStringLiteral("ScrollBox4"), QStringLiteral("Label23"),
                                QStringLiteral("Corridor display routing equations"), this))
    , fGroupEquation(new TfrmGroupEquation(pContext.DataModule(), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fTable);
    // The last argument is the column width.
    fTable->AddColumn(QStringLiteral("Label43"), QStringLiteral("Primary Areas"), QStringLiteral("Edit4"), 161);
    fTable->AddColumn(QStringLiteral("Label44"), QStringLiteral("Night Areas (Beep)"), QStringLiteral("Edit5"), 161);
    fTable->AddColumn(QStringLiteral("Label45"), QStringLiteral("Divert to Groups"), QStringLiteral("Edit3"), 137);
}

void TGroupSheet::BuildRows()
{
    // Translated once and reused for every row label.
    const QString group = fContext.Translate(QStringLiteral("Group"));
    const std::vector<QString> boxes{QStringLiteral("iPrimaryAreaEditBox"), QStringLiteral("iNightAreaEditBox"),
                                     QStringLiteral("iDivertEditBox")};
    // The order matches boxes, so each box prefix gets its own handler: primary areas, then night
    // areas, then divert.
    const std::vector<tEvent<void(QObject *)>> handlers{
        tEvent<void(QObject *)>::Bind(this, &TGroupSheet::PrimaryAreaChange),
        tEvent<void(QObject *)>::Bind(this, &TGroupSheet::NightAreaChange),
        tEvent<void(QObject *)>::Bind(this, &TGroupSheet::GroupEquationClicked)};
    for (int n = 1; n <= RowCount; ++n)
        fTable->AddRow(group + u' ' + QString::number(n), n, boxes, handlers);
}

tEquationBox *TGroupSheet::PrimaryAreaBox(int pGroup) const
{
    // Finds the box by prefix plus number, for example "iPrimaryAreaEditBox3"; callers check for a
    // null result.
    return fTable->Box(QStringLiteral("iPrimaryAreaEditBox") + QString::number(pGroup));
}

tEquationBox *TGroupSheet::NightAreaBox(int pGroup) const
{
    return fTable->Box(QStringLiteral("iNightAreaEditBox") + QString::number(pGroup));
}

tEquationBox *TGroupSheet::DivertBox(int pGroup) const
{
    return fTable->Box(QStringLiteral("iDivertEditBox") + QString::number(pGroup));
}

void TGroupSheet::ShowGroupEquations()
{
    const tGUIType style = fContext.DataModule().GUIType();
    for (int n = 1; n <= RowCount; ++n) {
        const TLGroup *group = fContext.DataModule().Group(n);
        // Groups the model does not have are skipped, and their boxes keep their current text.
        if (!group)
            continue;
        if (tEquationBox *box = PrimaryAreaBox(n))
            box->setText(EquationText(*group->PrimaryArea(), tEquationTerms::Areas, style));
        if (tEquationBox *box = NightAreaBox(n))
            box->setText(EquationText(*group->NightArea(), tEquationTerms::Areas, style));
        if (tEquationBox *box = DivertBox(n))
            box->setText(EquationText(*group->Divert(), tEquationTerms::Groups, style));
    }
}

void TGroupSheet::PrimaryAreaChange(QObject *Sender)
{
    EditAreas(Sender, true);
}

void TGroupSheet::NightAreaChange(QObject *Sender)
{
    EditAreas(Sender, false);
}

void TGroupSheet::EditAreas(QObject *Sender, bool pPrimary)
{
    const int n = tEquationBox::TagOf(Sender);
    TfrmAreaEquation *editor = &fContext.AreaEditor();
    // Animation is turned off before the group check below, so this happens even when nothing
    // opens.
    editor->SetAllowAnimation(false);
    // A sender without a positive tag, or a group number the model lacks, opens nothing.
    const TLGroup *group = n > 0 ? fContext.DataModule().Group(n) : nullptr;
    if (!group)
        return;
    editor->SetupData(pPrimary ? *group->PrimaryArea() : *group->NightArea());
    editor->NumberBox()->setText(QString::number(n));
    editor->Label2()->setText(pPrimary ? QStringLiteral("Edit Primary Area Equation")
                                       : QStringLiteral("Edit Night Area Equation"));
    editor->Label1()->setText(QStringLiteral("For Group"));
    // One step for the whole equation, as for a zone: term by term, an undo after a sort could
    // leave a duplicate behind.
    tUndoGroup undoGroup(fContext.UndoRedo());
    // Only an accepted edit writes; a cancelled one leaves the undo group with nothing in it.
    if (editor->Execute()) {
        // The group is looked up again to get a writable pointer; the group found above is const.
        if (TLGroup *target = fContext.DataModule().Group(n)) {
            if (pPrimary)
                target->SetPrimaryArea(editor->Equation());
            else
                target->SetNightArea(editor->Equation());
        }
        fContext.RefreshActivePage();
    }
}

void TGroupSheet::GroupEquationClicked(QObject *Sender)
{
    const int n = tEquationBox::TagOf(Sender);
    fGroupEquation->SetAllowAnimation(false);
    const TLGroup *group = n > 0 ? fContext.DataModule().Group(n) : nullptr;
    if (!group)
        return;
    // Opened before the fields are filled, so that every divert item written after acceptance
    // falls within one undo step.
    tUndoGroup undoGroup(fContext.UndoRedo());
    fGroupEquation->SetNumber(n);
    // The divert items already start at 0, which is the form SetField takes; SetField adds one for
    // display.
    for (int i = 1; i <= tEquationEditor::SlotCount; ++i)
        fGroupEquation->SetField(i, group->Divert()->GetIntegerItem(i));
    if (fGroupEquation->Execute()) {
        if (TLGroup *target = fContext.DataModule().Group(n))
            for (int i = 1; i <= tEquationEditor::SlotCount; ++i)
                target->Divert()->SetIntegerItem(i, fGroupEquation->GetField(i));
        fContext.RefreshActivePage();
    }
}
