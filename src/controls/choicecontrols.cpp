/*
 * Wraps a Qt combo box and radio button group so that each raises one replaceable handler, and
 * only on a user action. The combo box fires OnChange from activated, which Qt emits only when the
 * user picks an item. The radio group keeps its own item list and index. It rebuilds its buttons
 * with each item's position as the button id, and mirrors the index onto the check marks.
 */
#include "controls/choicecontrols.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace platform {

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] { Fire(OnChange, this); });
}

QStringList ComboBox::Items() const
{
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result.append(itemText(i));
    return result;
}

void ComboBox::SetItems(const QStringList &pItems)
{
    clear();
    addItems(pItems);
}

RadioGroup::RadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , fButtons(new QButtonGroup(this))
{
    // The buttons stay together at the top however tall the group is made.
    fLayout = new QVBoxLayout(this);
    // At first the stretch is the layout's only item. SetItems inserts button i at index i, so the
    // buttons always sit above the stretch.
    fLayout->addStretch();
    connect(fButtons, &QButtonGroup::idClicked, this, &RadioGroup::ButtonClicked);
}

void RadioGroup::SetItems(const QStringList &pItems)
{
    for (QAbstractButton *button : fButtons->buttons()) {
        fButtons->removeButton(button);
        delete button;
    }
    fItems = pItems;
    for (int i = 0; i < fItems.size(); ++i) {
        auto *button = new QRadioButton(fItems[i], this);
        fLayout->insertWidget(i, button);
        fButtons->addButton(button, i);
    }
    // An index past the new list falls back to its last item: index 3 with two items becomes 1. An
    // empty list gives -1, so no button is checked.
    if (fItemIndex >= fItems.size())
        fItemIndex = int(fItems.size()) - 1;
    ShowItemIndex();
}

void RadioGroup::SetItemIndex(int pIndex)
{
    fItemIndex = pIndex >= 0 && pIndex < fItems.size() ? pIndex : -1;
    ShowItemIndex();
}

QAbstractButton *RadioGroup::Button(int pIndex) const
{
    return fButtons->button(pIndex);
}

void RadioGroup::ShowItemIndex()
{
    // An exclusive group cannot uncheck its last checked button.
    fButtons->setExclusive(false);
    for (QAbstractButton *button : fButtons->buttons())
        button->setChecked(fButtons->id(button) == fItemIndex);
    fButtons->setExclusive(true);
}

void RadioGroup::ButtonClicked(int pIndex)
{
    // Clicking the already checked button raises nothing.
    if (pIndex == fItemIndex)
        return;
    fItemIndex = pIndex;
    Fire(OnClick, this);
}

} // namespace platform
