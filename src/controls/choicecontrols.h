#pragma once

#include "framework/event.h"

#include <QComboBox>
#include <QGroupBox>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QVBoxLayout;

namespace platform {

// A combo box whose change event is one replaceable handler, raised when the user picks an
// item and never when the program sets the index.
class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget *parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList &pItems);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int pIndex) { setCurrentIndex(pIndex); }

    tEvent<void(QObject *)> OnChange;
};

// A titled group of radio buttons, one per item. Its click event is raised when the user
// selects another item, never when the program sets the index.
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit RadioGroup(QWidget *parent = nullptr);

    QStringList Items() const { return fItems; }
    // Keeps the selected item while it still exists.
    void SetItems(const QStringList &pItems);
    int ItemIndex() const { return fItemIndex; }
    void SetItemIndex(int pIndex);

    // The button of an item, for tests and layout; null outside the items.
    QAbstractButton *Button(int pIndex) const;

    tEvent<void(QObject *)> OnClick;

private:
    void ShowItemIndex();
    void ButtonClicked(int pIndex);

    QStringList fItems;
    int fItemIndex = -1;
    QButtonGroup *fButtons;
    QVBoxLayout *fLayout;
};

} // namespace platform
