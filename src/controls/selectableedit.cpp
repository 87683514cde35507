/*
 * Adapts whichever combo box or radio group is bound, so one owner can drive it through one
 * interface. SetGUI unbinds any previous control, keeps the new control's own change or click
 * handler and installs GUIChange in its place; Unbind puts that handler back. Enabled, ItemIndex
 * and Visible are stored in the adapter as well as pushed to the control, so their values outlast
 * binding and unbinding.
 */
#include "controls/selectableedit.h"

#include "controls/choicecontrols.h"
#include "platform/exception.h"

tSelectableEdit::tSelectableEdit() = default;

tSelectableEdit::~tSelectableEdit()
{
    // The control may outlive the adapter; it must not keep a handler into it.
    Unbind();
}

QWidget *tSelectableEdit::GUI() const
{
    if (fComboBox)
        return fComboBox;
    return fRadioGroup;
}

void tSelectableEdit::Unbind()
{
    if (fComboBox)
        fComboBox->OnChange = fOnOriginalChange;
    if (fRadioGroup)
        fRadioGroup->OnClick = fOnOriginalChange;
    fComboBox = nullptr;
    fRadioGroup = nullptr;
    fOnOriginalChange = nullptr;
}

void tSelectableEdit::SetGUI(QWidget *pControl)
{
    // Unbinding comes first, so the old control gets its handler back even when the new control is
    // refused by the throw below.
    Unbind();
    const auto handler = tEvent<void(QObject *)>::Bind(this, &tSelectableEdit::GUIChange);
    if (!pControl) {
        SetVisible(false);
    } else if (auto *box = qobject_cast<platform::ComboBox *>(pControl)) {
        fComboBox = box;
        box->setEditable(false);
        box->setEnabled(fEnabled);
        fOnOriginalChange = box->OnChange;
        box->OnChange = handler;
        // The adapter's visibility is read from the newly bound control rather than forced onto
        // it; enabled state goes the other way.
        fVisible = !box->isHidden();
    } else if (auto *group = qobject_cast<platform::RadioGroup *>(pControl)) {
        fRadioGroup = group;
        group->setEnabled(fEnabled);
        fOnOriginalChange = group->OnClick;
        group->OnClick = handler;
        fVisible = !group->isHidden();
    } else {
        // Only the previous control has been unbound by now, so the adapter is left with nothing
        // bound.
        throw platform::Error(QStringLiteral("Illegal GUI Type"));
    }
}

void tSelectableEdit::SetEnabled(bool pValue)
{
    fEnabled = pValue;
    if (QWidget *control = GUI())
        control->setEnabled(pValue);
}

void tSelectableEdit::SetItemIndex(int pValue)
{
    fItemIndex = pValue;
    if (fComboBox)
        fComboBox->SetItemIndex(pValue);
    else if (fRadioGroup)
        fRadioGroup->SetItemIndex(pValue);
}

void tSelectableEdit::SetVisible(bool pValue)
{
    fVisible = pValue;
    if (QWidget *control = GUI())
        control->setVisible(pValue);
}

QStringList tSelectableEdit::Items() const
{
    if (fComboBox)
        return fComboBox->Items();
    if (fRadioGroup)
        return fRadioGroup->Items();
    return {};
}

void tSelectableEdit::SetItems(const QStringList &pItems)
{
    if (fComboBox)
        fComboBox->SetItems(pItems);
    else if (fRadioGroup)
        fRadioGroup->SetItems(pItems);
}

void tSelectableEdit::GUIChange(QObject *Sender)
{
    // Copies the control's new index into fItemIndex; with nothing bound, the stored index is
    // simply applied again.
    SetItemIndex(fComboBox ? fComboBox->ItemIndex() : fRadioGroup ? fRadioGroup->ItemIndex() : fItemIndex);
    const auto original = fOnOriginalChange; // OnChange may rebind the adapter
    Fire(OnChange, Sender);
    // The saved handler runs after OnChange, so the owner sees the updated ItemIndex before the
    // control's own handler runs.
    Fire(original, Sender);
}
