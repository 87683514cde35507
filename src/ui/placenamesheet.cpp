/*
 * Shows two lists side by side: the standard place names a caller passes to FillStandardNames, and
 * a custom list that always has CustomLines lines, filled from the site file's RVXCustNames. A
 * click in either list clears the selection in the other, so the two lists hold at most one
 * selected line between them. A double click on a selected custom line opens a text dialog, made
 * on first use, and an accepted text is written both to the list line and to the model's name
 * object.
 */
#include "ui/placenamesheet.h"

#include "model/custnames.h"
#include "model/sitefile.h"
#include "ui/editbox.h"
#include "ui/sheetcontext.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The lists never shrink below a few lines, however small the window.
constexpr int kMinListHeight = 60;

// A label with its caption and an object name, so the sheet's fixed texts can be found by name
// like the lists.
QLabel *NamedLabel(const QString &pName, const QString &pText, QWidget *parent)
{
    auto *label = new QLabel(pText, parent);
    label->setObjectName(pName);
    return label;
}

} // namespace

TPlaceNameSheet::TPlaceNameSheet(tSheetContext &pContext, QWidget *parent)
    : QWidget(parent)
    , fContext(pContext)
    , fListBox1(new QListWidget(this))
    , fListBox2(new QListWidget(this))
{
    fListBox1->setObjectName(QStringLiteral("ListBox1"));
    fListBox2->setObjectName(QStringLiteral("ListBox2"));
    // Both lists get the same width: sixteen of the widest letter plus 24 pixels of margin, so a
    // custom name of NameLength characters fits without a horizontal scroll.
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMMMMMM")) + 24;
    for (QListWidget *list : {fListBox1, fListBox2}) {
        list->setFixedWidth(width);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // The custom list gets all CustomLines lines once, here, so ShowCustomNames and
    // ListBox2DblClick can use item(i) for any line from 0 to 44 without checking it exists.
    for (int i = 0; i < CustomLines; ++i)
        fListBox2->addItem(QString());

    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(40);
    grid->addWidget(NamedLabel(QStringLiteral("Label1"), QStringLiteral("Standard Place Names"), this), 0, 0);
    grid->addWidget(NamedLabel(QStringLiteral("Label2"), QStringLiteral("Custom Place Names"), this), 0, 1);
    grid->addWidget(fListBox1, 1, 0);
    grid->addWidget(fListBox2, 1, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Label4"), QStringLiteral("(Double-click to edit)"), this), 2, 1);
    // The empty third column and fourth row take all spare space, keeping the labels and lists
    // packed at the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);

    connect(fListBox1, &QListWidget::itemClicked, this, &TPlaceNameSheet::ListBox1Click);
    connect(fListBox2, &QListWidget::itemClicked, this, &TPlaceNameSheet::ListBox2Click);
    connect(fListBox2, &QListWidget::itemDoubleClicked, this, &TPlaceNameSheet::ListBox2DblClick);
}

void TPlaceNameSheet::FillStandardNames(const QStringList &pNames)
{
    fListBox1->clear();
    fListBox1->addItems(pNames);
}

void TPlaceNameSheet::ShowCustomNames()
{
    const TRVXCustNames *names = fContext.SiteFile().RVXCustNames();
    const int count = qMin(names->Count(), CustomLines);
    for (int i = 0; i < CustomLines; ++i) {
        const TLCustomPlaceNames *name = i < count ? names->Item(i) : nullptr;
        fListBox2->item(i)->setText(name ? name->Name() : QString());
    }
}

void TPlaceNameSheet::SetListHeights(int pHeight)
{
    // A height below the minimum is raised to it: a window giving 30 pixels still gets 60-pixel
    // lists.
    fListBox1->setFixedHeight(qMax(pHeight, kMinListHeight));
    fListBox2->setFixedHeight(qMax(pHeight, kMinListHeight));
}

void TPlaceNameSheet::ListBox1Click()
{
    // Together with ListBox2Click this keeps a single selection across the two lists.
    fListBox2->clearSelection();
}

void TPlaceNameSheet::ListBox2Click()
{
    fListBox1->clearSelection();
}

void TPlaceNameSheet::ListBox2DblClick()
{
    // No line, or a line below the names the list holds: there is no name to edit.
    const int line = fListBox2->currentRow();
    // The current row survives clearSelection, so after a click in ListBox1 the custom list still
    // has a current line; the isSelected check stops that deselected line from opening the editor.
    if (line < 0 || !fListBox2->item(line)->isSelected())
        return;
    // The model is asked for the line's name object; when it gives none, there is no name behind
    // the line and nothing is edited.
    TLCustomPlaceNames *name = fContext.SiteFile().RVXCustNames()->Item(line);
    if (!name)
        return;
    QString text = fListBox2->item(line)->text();
    // Cancel leaves both the list line and the model as they were.
    if (!EditCustomName(text))
        return;
    // The list line and the model are both updated here, so the sheet shows the new name without a
    // refill.
    fListBox2->item(line)->setText(text);
    name->SetName(text);
}

bool TPlaceNameSheet::EditCustomName(QString &pText)
{
    // One dialog, owned by the sheet through its parent, serves every later edit.
    if (!fEditBox)
        fEditBox = new TfrmEditBox(this);
    fEditBox->TEditBox->setText(pText);
    // The length limit is set again on every call, before the dialog runs.
    fEditBox->TEditBox->setMaxLength(NameLength);
    if (!fEditBox->Execute())
        return false;
    pText = fEditBox->TEditBox->text();
    return true;
}
