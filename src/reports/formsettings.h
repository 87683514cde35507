#pragma once

#include <QFlags>
#include <QObject>
#include <QString>

class QSettings;
class QWidget;

enum class TSaveValOpt : unsigned {
    svEdit = 0x01,
    svMemo = 0x02,
    svCheckBox = 0x04,
    svRadioButton = 0x08,
    svListBox = 0x10,
    svComboBox = 0x20,
    svFontDialog = 0x40,
};
Q_DECLARE_FLAGS(TSaveValSet, TSaveValOpt)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSaveValSet)

// Keeps a form's placement and the values of its controls in the user's settings, under
// "Software\<application>\<form name>" unless a key is given: the section "Position" holds the
// bounds and window state, "Values" each edit's text, each check box's and radio button's state,
// each list's index and each font dialog's font, by component name.
class TFormSettings : public QObject
{
    Q_OBJECT

public:
    // owner is the form whose placement and controls are kept.
    explicit TFormSettings(QWidget *owner);

    bool SavePosition = true;
    bool SaveValues = false;
    bool LoadValues = false;
    TSaveValSet SaveValueOptions = TSaveValSet(0x7f);
    QString KeyName;
    // Whose controls are kept; none means the owner form.
    QWidget *RootControl = nullptr;

    // The settings key actually used.
    QString Key() const;

    // Called once the form is built, as a form description's reading ends.
    void Loaded();
    void LoadSettings();
    void SaveSettings();

private:
    QWidget *Owner() const;
    QWidget *Root() const;
    void ReadControlValues(QSettings &settings);
    void WriteControlValues(QSettings &settings);
    void ExchangeControlValues(QSettings &settings, bool read);
};
