/*
 * A modal options dialog for picking how equations are displayed: columns, list or elements. The
 * constructor builds a radio group, two read-only example fields and OK/Cancel buttons, then
 * selects the list style. Each time the style changes, SetGuiType stores it, moves the radio
 * selection to it and refills both example fields from ExamplesOf. Execute(pStyle) loads the
 * caller's style first and writes the chosen style back only when the user presses OK.
 */
#include "ui/guicfgform.h"

#include "controls/choicecontrols.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The examples' devices 3, 5, 11, 12, 13 and 16 and areas A, B, C, F and H, written by the
// equations' own renderings so they look exactly as the pages will.
struct tExamples
{
    QString Numeric;
    QString Alpha;
};

// Builds two throwaway root equations and renders them in the requested style. A value outside the
// three styles returns empty texts.
tExamples ExamplesOf(tGUIType pStyle)
{
    const tPropertyPtr<tLAreaArray> devices = NewRootProperty<tLAreaArray>(QStringLiteral("Devices"), nullptr);
    const tPropertyPtr<tLAreaArray> areas = NewRootProperty<tLAreaArray>(QStringLiteral("Areas"), nullptr);
    // Each array holds eight zero-based terms. The loop indexes them by i - 1, so it relies on
    // TermCount being at most eight. Unused slots hold the same empty-term marker that is passed
    // to the renderers.
    const int deviceTerms[] = {2, 4, 10, 11, 12, 15, NoDeviceTerm, NoDeviceTerm};
    const int areaTerms[] = {0, 1, 2, 5, 7, NoAreaTerm, NoAreaTerm, NoAreaTerm};
    for (int i = 1; i <= tLAreaArray::TermCount; ++i) {
        devices->SetIntegerItem(i, deviceTerms[i - 1]);
        areas->SetIntegerItem(i, areaTerms[i - 1]);
    }
    switch (pStyle) {
    case gtColumns:
        // Only the columns rendering takes an extra argument, 2.
        return {devices->ValueAsNumericColumns(1, 1, NoDeviceTerm, 2), areas->ValueAsAlphaColumns(u'A', 1, NoAreaTerm)};
    case gtList:
        return {devices->ValueAsNumericList(1, 1, NoDeviceTerm), areas->ValueAsAlphaList(u'A', 1, NoAreaTerm)};
    case gtElements:
        return {devices->ValueAsNumericItems(1, 1, NoDeviceTerm), areas->ValueAsAlphaItems(u'A', 1, NoAreaTerm)};
    }
    return {};
}

} // namespace

TFormGUICfg::TFormGUICfg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormGUICfg"));
    setWindowTitle(QStringLiteral("Configuration"));
    RadioGroupEquationsGUI = new platform::RadioGroup(this);
    RadioGroupEquationsGUI->setObjectName(QStringLiteral("RadioGroupEquationsGUI"));
    RadioGroupEquationsGUI->setTitle(QStringLiteral("Visual appearance of equations"));
    RadioGroupEquationsGUI->SetItems(
        {QStringLiteral("Traditional (in columns)"), QStringLiteral("List"), QStringLiteral("Elements")});
    EditNumericEquationsGUI = new QLineEdit(this);
    EditNumericEquationsGUI->setObjectName(QStringLiteral("EditNumericEquationsGUI"));
    EditAlphaEquationsGUI = new QLineEdit(this);
    EditAlphaEquationsGUI->setObjectName(QStringLiteral("EditAlphaEquationsGUI"));
    // The example fields show text only: they are read-only, never take focus and use a monospaced
    // font so the columns line up.
    for (QLineEdit *example : {EditNumericEquationsGUI, EditAlphaEquationsGUI}) {
        example->setReadOnly(true);
        example->setFocusPolicy(Qt::NoFocus);
        example->setFont(QFont(QStringLiteral("Liberation Mono")));
    }
    BitBtnOK = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setDefault(true);
    BitBtnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(RadioGroupEquationsGUI);
    auto *examples = new QVBoxLayout;
    examples->addStretch();
    examples->addWidget(EditNumericEquationsGUI);
    examples->addWidget(EditAlphaEquationsGUI);
    examples->addStretch();
    top->addLayout(examples, 1);
    layout->addLayout(top);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOK);
    buttons->addWidget(BitBtnCancel);
    layout->addLayout(buttons);
    // The width is sized to the numeric list example plus 12 pixels, so the default style's
    // example fits without scrolling.
    EditNumericEquationsGUI->setMinimumWidth(QFontMetrics(EditNumericEquationsGUI->font())
                                                 .horizontalAdvance(QStringLiteral("3, 5, 11, 12, 13, 16 ")) + 12);

    // The radio group reports clicks through its own OnClick event rather than a Qt signal.
    RadioGroupEquationsGUI->OnClick = tEvent<void(QObject *)>::Bind(this, &TFormGUICfg::RadioGroupEquationsGUIClick);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Fills the examples for the default style; without this call the fields would stay empty
    // until the first click.
    SetGuiType(gtList);
}

void TFormGUICfg::SetGuiType(tGUIType pValue)
{
    fGUIType = pValue;
    // The radio item is moved before the range check, so even a value that is not a style reaches
    // the radio group.
    RadioGroupEquationsGUI->SetItemIndex(int(pValue));
    if (pValue != gtColumns && pValue != gtList && pValue != gtElements)
        return;
    const tExamples examples = ExamplesOf(pValue);
    EditNumericEquationsGUI->setText(examples.Numeric);
    EditAlphaEquationsGUI->setText(examples.Alpha);
}

void TFormGUICfg::RadioGroupEquationsGUIClick(QObject *)
{
    // A click on the item that is already chosen is ignored, so the examples are not rebuilt for
    // nothing.
    if (RadioGroupEquationsGUI->ItemIndex() != int(fGUIType))
        SetGuiType(tGUIType(RadioGroupEquationsGUI->ItemIndex()));
}

bool TFormGUICfg::Execute()
{
    return exec() == QDialog::Accepted;
}

bool TFormGUICfg::Execute(tGUIType &pStyle)
{
    // On Cancel, pStyle keeps the caller's value; the dialog still holds the style that was last
    // clicked.
    SetGuiType(pStyle);
    if (!Execute())
        return false;
    pStyle = GuiType();
    return true;
}
