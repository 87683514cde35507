/*
 * A modal dialog that picks one place name from two lists, standard names on the left and the
 * site's custom names on the right. The choice is kept as a single index in which the custom names
 * follow the standard ones. Execute fills the lists, selects the row NameIndex points to and runs
 * the dialog. Clicks in either list then rewrite NameIndex and clear the other list's selection.
 * The fFilling flag is raised around every selection change made in code, so the
 * itemSelectionChanged handlers ignore those changes.
 */
#include "ui/namesform.h"

#include "model/cfgfile.h"
#include "model/custnames.h"
#include "model/datamodule.h"
#include "model/sitefile.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr int kHelpContext = 12;

} // namespace

TNamesForm::TNamesForm(TData &pData, QWidget *parent)
    : QDialog(parent)
    , fData(pData)
{
    setObjectName(QStringLiteral("NamesForm"));
    setWindowTitle(QStringLiteral("Place Names List"));
    setProperty("HelpContext", kHelpContext);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    BitBtnOK = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setDefault(true);
    BitBtnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Standard Place Names"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Custom Place Names"), this), 0, 1);
    layout->addWidget(ListBox1, 1, 0);
    layout->addWidget(ListBox2, 1, 1);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(BitBtnOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(BitBtnCancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons, 2, 0, 1, 2);
    resize(420, 380);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The selection, not the current row: a list taking the focus gets a current row of its own
    // without anyone choosing it.
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] { ListBox1Click(SelectedRow(ListBox1)); });
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] { ListBox2Click(SelectedRow(ListBox2)); });
}

int TNamesForm::SelectedRow(const QListWidget *pList)
{
    const QList<QListWidgetItem *> selected = pList->selectedItems();
    // Answers -1 when nothing is selected, which the click handlers ignore.
    return selected.isEmpty() ? -1 : pList->row(selected.first());
}

int TNamesForm::StandardCount() const
{
    return fData.CfgFile()->StandardNameCount();
}

bool TNamesForm::Execute()
{
    fFilling = true;
    // The standard names come from the CFG file and are listed only on the first call, while the
    // custom list below is rebuilt on every call.
    if (!fInitialised) {
        BitBtnOK->setText(fData._OK());
        BitBtnCancel->setText(fData._Cancel());
        ListBox1->clear();
        for (int i = 0; i < StandardCount(); ++i)
            ListBox1->addItem(fData.CfgFile()->GetStandardPlaceName(i));
        fInitialised = true;
    }
    ListBox2->clear();
    const TRVXCustNames *custom = fData.SiteFile()->RVXCustNames();
    // Max() is the last index, so there are Max()+1 rows; a missing item still gets an empty row,
    // so that row k stays custom name k.
    for (int k = 0; k <= custom->Max(); ++k) {
        const TLCustomPlaceNames *name = custom->Item(k);
        ListBox2->addItem(name ? name->Name() : QString());
    }

    const int standard = StandardCount();
    QListWidget *selected = fNameIndex >= standard ? ListBox2 : ListBox1;
    QListWidget *other = selected == ListBox1 ? ListBox2 : ListBox1;
    // E.g. with 20 standard names, NameIndex 23 selects row 3 of the custom list and NameIndex 5
    // selects row 5 of the standard list.
    const int row = selected == ListBox2 ? fNameIndex - standard : fNameIndex;
    other->setCurrentRow(-1);
    other->clearSelection();
    // An index that reaches no name selects nothing.
    if (row >= 0 && row < selected->count()) {
        selected->setCurrentRow(row);
    } else {
        selected->setCurrentRow(-1);
        selected->clearSelection();
    }
    fFilling = false;
    return exec() == QDialog::Accepted;
}

void TNamesForm::ListBox1Click(int pRow)
{
    if (fFilling || pRow < 0)
        return;
    // Clearing the other list fires its selection signal, and the raised flag keeps that from
    // counting as a click.
    fFilling = true;
    ListBox2->clearSelection();
    fFilling = false;
    fNameIndex = pRow;
}

void TNamesForm::ListBox2Click(int pRow)
{
    if (fFilling || pRow < 0)
        return;
    fFilling = true;
    ListBox1->clearSelection();
    fFilling = false;
    // Custom rows are offset past the standard names: with 20 standard names, row 2 gives index
    // 22.
    fNameIndex = StandardCount() + pRow;
}
