#pragma once

#include "framework/event.h"

#include <QPointer>
#include <QStringList>

class QObject;
class QWidget;

namespace platform {
class ComboBox;
class RadioGroup;
}

// Lets one owner drive either a combo box or a radio group as its editor through one
// interface. The bound control's own change handler is kept and called after the adapter's
// OnChange; unbinding (or binding another control) gives it back.
class tSelectableEdit : public tLifetime
{
public:
    tSelectableEdit();
    ~tSelectableEdit();
    tSelectableEdit(const tSelectableEdit &) = delete;
    tSelectableEdit &operator=(const tSelectableEdit &) = delete;

    // The combo box when one is bound, else the radio group, else null.
    QWidget *GUI() const;
    // Binds a platform::ComboBox or platform::RadioGroup (or a descendant), or nothing; any other
    // control raises platform::Error "Illegal GUI Type" after the previous one was unbound.
    void SetGUI(QWidget *pControl);

    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool pValue);
    int ItemIndex() const { return fItemIndex; }
    void SetItemIndex(int pValue);
    bool Visible() const { return fVisible; }
    void SetVisible(bool pValue);

    // The bound control's items; empty, and not settable, while nothing is bound.
    QStringList Items() const;
    void SetItems(const QStringList &pItems);

    tEvent<void(QObject *)> OnChange;

    // The bound control's change or click event.
    void GUIChange(QObject *Sender);

private:
    void Unbind();

    QPointer<platform::ComboBox> fComboBox;
    QPointer<platform::RadioGroup> fRadioGroup;
    tEvent<void(QObject *)> fOnOriginalChange;
    bool fEnabled = true;
    int fItemIndex = 0;
    bool fVisible = false;
};
