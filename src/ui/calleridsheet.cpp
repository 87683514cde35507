/*
 * Builds and drives the caller-ID sheet: a panel with the send-to-displays check box, a hint label
 * and a two-column grid. Row 0 holds the titles and rows 1 to 255 number the IDs. SetupGrid fills
 * the titles and numbers and ties the name column's width to grid resizes. RefreshCallerIDPage
 * copies names and the flag from the site file. A double click edits the topmost selected row's
 * name through fEditText and writes it to both the grid and the site file. Toggling the check box
 * writes the flag straight back to the site's caller-ID page.
 */
#include "ui/calleridsheet.h"

#include "controls/dravixstringgrid.h"
#include "model/calleridconfig.h"
#include "model/callerids.h"
#include "model/sitefile.h"
#include "ui/editbox.h"
#include "ui/sheetcontext.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// These are pixel widths of the ID and name columns at creation, and the default row height.
constexpr int kIDColumnWidth = 64;
constexpr int kNameColumnWidth = 224;
constexpr int kRowHeight = 16;

} // namespace

TCallerIDSheet::TCallerIDSheet(tSheetContext &pContext, QWidget *parent)
    : QWidget(parent)
    , fContext(pContext)
    , fEditText([this](QString &pText, int pMaxLength) { return EditWithDialog(pText, pMaxLength); })
{
    auto *outer = new QVBoxLayout(this);
    Panel7 = new QFrame(this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    outer->addWidget(Panel7);

    CheckBoxIDsSentToDisplays = new QCheckBox(QStringLiteral("IDs Sent To Displays"), Panel7);
    CheckBoxIDsSentToDisplays->setObjectName(QStringLiteral("CheckBoxIDsSentToDisplays"));
    LabelDoubleClickToEdit = new QLabel(QStringLiteral("(Double-click to edit)"), Panel7);
    LabelDoubleClickToEdit->setObjectName(QStringLiteral("LabelDoubleClickToEdit"));
    DravixStringGridCallerID = new TDravixStringGrid(Panel7);
    DravixStringGridCallerID->setObjectName(QStringLiteral("DravixStringGridCallerID"));
    DravixStringGridCallerID->SetColCount(2);
    // There are 256 rows: the title row plus IDs 1 to 255.
    DravixStringGridCallerID->SetRowCount(256);
    DravixStringGridCallerID->SetDefaultRowHeight(kRowHeight);
    DravixStringGridCallerID->SetColWidths(0, kIDColumnWidth);
    DravixStringGridCallerID->SetColWidths(1, kNameColumnWidth);
    // The minimum width is the two columns plus 24 pixels.
    DravixStringGridCallerID->setMinimumWidth(kIDColumnWidth + kNameColumnWidth + 24);

    auto *column = new QVBoxLayout(Panel7);
    auto *header = new QHBoxLayout;
    header->addWidget(CheckBoxIDsSentToDisplays);
    header->addStretch();
    header->addWidget(LabelDoubleClickToEdit);
    column->addLayout(header);
    column->addWidget(DravixStringGridCallerID, 1);

    connect(CheckBoxIDsSentToDisplays, &QCheckBox::toggled, this, &TCallerIDSheet::CheckBoxIDsSentToDisplaysClick);
    // A double click on the title row edits nothing, whatever row is selected.
    connect(DravixStringGridCallerID, &QTableWidget::cellDoubleClicked, this, [this](int pRow, int) {
        if (pRow >= DravixStringGridCallerID->FixedRows())
            ListBoxCallerIDsDblClick();
    });
}

TCallerIDSheet::~TCallerIDSheet() = default;

void TCallerIDSheet::SetupGrid()
{
    TDravixStringGrid *grid = DravixStringGridCallerID;
    // The number column and the grid lines; the names take the rest, at whatever width.
    fDravixStringGridCallerIDWidth = grid->ColWidths(0) + 2 * grid->GridLineWidth();
    // Every grid resize refits the name column.
    grid->OnResize = tEvent<void(QObject *)>::Bind(this, [this](QObject *) { FitNameColumn(); });
    grid->SetCells(0, 0, fContext.Translate(QStringLiteral("ID")));
    grid->SetCells(1, 0, fContext.Translate(QStringLiteral("Name")));
    // Row n is labelled with ID n.
    for (int row = 1; row < grid->RowCount(); ++row)
        grid->SetCells(0, row, QString::number(row));
}

void TCallerIDSheet::FitNameColumn()
{
    TDravixStringGrid *grid = DravixStringGridCallerID;
    // Example: a client width of 300, with a 64-pixel ID column and 1-pixel lines, leaves 300 − 66
    // = 234 pixels. A narrower grid gives 0, never a negative width.
    grid->SetColWidths(1, qMax(0, grid->ClientWidth() - fDravixStringGridCallerIDWidth));
}

void TCallerIDSheet::RefreshCallerIDPage()
{
    TLumetraSiteFileNew &site = fContext.SiteFile();
    // The last row is capped by both the list's Max and the grid. For example, a list Max of 300
    // fills only rows 1 to 255.
    const int last = qMin(site.CallerIDList()->Max(), DravixStringGridCallerID->RowCount() - 1);
    for (int row = 1; row <= last; ++row)
        DravixStringGridCallerID->SetCells(1, row, site.GetCallerID(row));
    CheckBoxIDsSentToDisplays->setChecked(site.CallerIDList()->IDsSentToDisplays());
}

void TCallerIDSheet::SetCallerIDConfigEnabled(bool pOn)
{
    LabelDoubleClickToEdit->setEnabled(pOn);
    CheckBoxIDsSentToDisplays->setEnabled(pOn);
    DravixStringGridCallerID->setEnabled(pOn);
    QPalette palette = DravixStringGridCallerID->palette();
    const QPalette standard = QApplication::palette(DravixStringGridCallerID);
    // The grid's text colour follows the application's standard active or disabled colour and is
    // set in all three colour groups, so it reflects pOn whatever group the grid is drawn in.
    const QColor text = pOn ? standard.color(QPalette::Active, QPalette::WindowText)
                            : standard.color(QPalette::Disabled, QPalette::WindowText);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, text);
    DravixStringGridCallerID->setPalette(palette);
}

void TCallerIDSheet::ListBoxCallerIDsDblClick()
{
    const QList<QTableWidgetSelectionRange> ranges = DravixStringGridCallerID->selectedRanges();
    // The topmost selected row is used; with no selection, the current row.
    int row = ranges.isEmpty() ? DravixStringGridCallerID->currentRow() : ranges.first().topRow();
    for (const QTableWidgetSelectionRange &range : ranges)
        row = qMin(row, range.topRow());
    // Row 0 (the titles) and −1 (no row) edit nothing.
    if (row <= 0)
        return;
    QString name = DravixStringGridCallerID->Cells(1, row);
    // A cancelled edit leaves both the grid and the site file unchanged.
    if (!fEditText(name, kNameLength))
        return;
    DravixStringGridCallerID->SetCells(1, row, name);
    // The grid and the site file are kept in step.
    fContext.SiteFile().SetCallerID(row, name);
}

bool TCallerIDSheet::EditWithDialog(QString &pText, int pMaxLength)
{
    // The dialog is made on first use and kept as a child of the sheet.
    if (!fEditBox)
        fEditBox = new TfrmEditBox(this);
    fEditBox->TEditBox->setMaxLength(pMaxLength);
    fEditBox->TEditBox->setText(pText);
    if (!fEditBox->Execute())
        return false;
    // The edited text goes back to the caller only on OK.
    pText = fEditBox->TEditBox->text();
    return true;
}

void TCallerIDSheet::CheckBoxIDsSentToDisplaysClick()
{
    fContext.SiteFile().CallerIDPage()->SetIDsSentToDisplays(CheckBoxIDsSentToDisplays->isChecked());
}
