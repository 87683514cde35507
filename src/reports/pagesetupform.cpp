/*
 * Builds the page setup dialog and moves a preview printer's text options, units and orientation
 * between the printer and the controls. Each radio button holds the integer value of its option as
 * a "tag" property, so SetRadioByTag and GetRadioTag map a whole group to one option.
 * OptionsToControls runs on every show and ControlsToOptions runs on OK. FormSettings1 loads
 * stored values but saves them only during Set Default. GetDefaults sends options through the
 * controls and the stored settings and back, and ApplyPageSetupDefaults and StoredPageMargins do
 * this on a form that is never shown.
 */
#include "reports/pagesetupform.h"

#include "platform/messageservice.h"
#include "platform/qtdialogservice.h"
#include "reports/fontdialogsetting.h"
#include "reports/formsettings.h"
#include "reports/previewprinter.h"

#include <QDebug>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// This is the property name under which each radio button holds the option value it selects.
const char *const kTag = "tag";

QRadioButton *Radio(QWidget *parent, const char *name, const QString &caption, int tag)
{
    auto *button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty(kTag, tag);
    return button;
}

QLineEdit *Edit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QLineEdit *MarginEdit(QWidget *parent, const char *name)
{
    QLineEdit *edit = Edit(parent, name);
    // This leaves room for a margin with three decimals, as MarginText writes it, plus a fixed 16
    // pixels.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000.000")) + 16);
    return edit;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // Because it is not auto-default, a focused button does not take over Enter; only OK is made
    // the default, in BuildButtons.
    button->setAutoDefault(false);
    return button;
}

QLabel *Label(QWidget *parent, const QString &caption, QWidget *buddy)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

QHBoxLayout *Row(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    for (QWidget *w : widgets)
        row->addWidget(w);
    row->addStretch(1);
    return row;
}

QFrame *Shape(QWidget *parent, const char *name, QSize size)
{
    auto *shape = new QFrame(parent);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setFrameShape(QFrame::Box);
    shape->setFixedSize(size);
    shape->setAutoFillBackground(true);
    QPalette white = shape->palette();
    white.setColor(QPalette::Window, Qt::white);
    shape->setPalette(white);
    return shape;
}

QString MarginText(double value)
{
    // This uses the current locale, the same one ReadMargin parses with. In an English locale, 1.5
    // shows as 1.500.
    return QLocale().toString(value, 'f', 3);
}

void ReadMargin(const QLineEdit *edit, double &option)
{
    bool ok = false;
    // Surrounding spaces are trimmed, but an empty or non-numeric text fails, and the option keeps
    // its old value.
    const double value = QLocale().toDouble(edit->text().trimmed(), &ok);
    if (ok)
        option = value;
    else
        qWarning().noquote() << edit->objectName() << "is no number, the margin stays" << option << ":" << edit->text();
}

// A group with no button checked keeps the option it would set.
template <typename E>
void ReadTag(QWidget *container, E &option)
{
    // A negative tag means no button is checked; any other tag is cast straight to E, so every tag
    // given through Radio must be a valid value of E.
    const int tag = TPageSetupForm::GetRadioTag(container);
    if (tag >= 0)
        option = E(tag);
    else
        qWarning().noquote() << container->objectName() << "has no button checked, its option stays as it was";
}

void ShowChosenFont(TFontDialogSetting *dialog, QPushButton *button)
{
    // A description of family Sans with size 10 shows as "Sans 10 pt".
    button->setText(QStringLiteral("%1 %2 pt").arg(dialog->Font.name).arg(dialog->Font.size));
}

void ShowFont(TFontDialogSetting *dialog, QPushButton *button, const QFont &font)
{
    // QFont carries no colour, so the dialog's current colour is kept while the rest of the
    // description is replaced.
    dialog->Font = platform::QtDialogService::toDescription(font, dialog->Font.color);
    ShowChosenFont(dialog, button);
}

QFont FontOf(const TFontDialogSetting *dialog)
{
    return platform::QtDialogService::toFont(dialog->Font);
}

} // namespace

TPageSetupForm::TPageSetupForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PageSetupForm"));
    setWindowTitle(QStringLiteral("Page Setup"));
    // These dialogs must exist before BuildTextGroup runs, because it copies the header and footer
    // dialog pointers into its click handlers; a null copied there would stay null.
    HeaderFontDialog = new TFontDialogSetting(QStringLiteral("HeaderFontDialog"), this);
    FooterFontDialog = new TFontDialogSetting(QStringLiteral("FooterFontDialog"), this);
    PageNumFontDialog = new TFontDialogSetting(QStringLiteral("PageNumFontDialog"), this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(BuildMargins(), 0, 0);
    grid->addWidget(BuildOrientation(), 0, 1);
    grid->addWidget(BuildPageNumbers(), 1, 0, 1, 2);
    HeaderGroup = BuildTextGroup(true);
    FooterGroup = BuildTextGroup(false);
    grid->addWidget(HeaderGroup, 2, 0, 1, 2);
    grid->addWidget(FooterGroup, 3, 0, 1, 2);
    grid->addWidget(BuildButtons(), 0, 2, 4, 1);

    // The laid-out size is where a form without stored bounds starts.
    adjustSize();
    FormSettings1 = new TFormSettings(this);
    // Only placement is saved in normal use. SetDefaultButClick turns SaveValues on just around
    // its own save, and LoadValues lets LoadSettings restore the stored defaults.
    FormSettings1->SavePosition = true;
    FormSettings1->SaveValues = false;
    FormSettings1->LoadValues = true;
    FormSettings1->Loaded();
}

TPageSetupForm::~TPageSetupForm() = default;

QWidget *TPageSetupForm::BuildMargins()
{
    PageMarginGroup = new QGroupBox(QStringLiteral("Page Margins"), this);
    PageMarginGroup->setObjectName(QStringLiteral("PageMarginGroup"));
    InchBut = Radio(PageMarginGroup, "InchBut", QStringLiteral("&Inches"), int(TUnits::unInches));
    CentBut = Radio(PageMarginGroup, "CentBut", QStringLiteral("&Centimeters"), int(TUnits::unCentimeters));
    // Checks made at build time hold only until OptionsToControls sets the groups from the printer
    // and options.
    InchBut->setChecked(true);
    LeftEdit = MarginEdit(PageMarginGroup, "LeftEdit");
    RightEdit = MarginEdit(PageMarginGroup, "RightEdit");
    TopEdit = MarginEdit(PageMarginGroup, "TopEdit");
    BotEdit = MarginEdit(PageMarginGroup, "BotEdit");
    auto *layout = new QGridLayout(PageMarginGroup);
    layout->addLayout(Row({InchBut, CentBut}), 0, 0, 1, 4);
    layout->addWidget(Label(PageMarginGroup, QStringLiteral("&Left"), LeftEdit), 1, 0);
    layout->addWidget(LeftEdit, 1, 1);
    layout->addWidget(Label(PageMarginGroup, QStringLiteral("&Right"), RightEdit), 1, 2);
    layout->addWidget(RightEdit, 1, 3);
    layout->addWidget(Label(PageMarginGroup, QStringLiteral("&Top"), TopEdit), 2, 0);
    layout->addWidget(TopEdit, 2, 1);
    layout->addWidget(Label(PageMarginGroup, QStringLiteral("&Bottom"), BotEdit), 2, 2);
    layout->addWidget(BotEdit, 2, 3);
    return PageMarginGroup;
}

QWidget *TPageSetupForm::BuildOrientation()
{
    PageOrientGroup = new QGroupBox(QStringLiteral("Page Orientation"), this);
    PageOrientGroup->setObjectName(QStringLiteral("PageOrientGroup"));
    PortBut = Radio(PageOrientGroup, "PortBut", QStringLiteral("&Portrait"), int(TPrinterOrientation::poPortrait));
    LandBut = Radio(PageOrientGroup, "LandBut", QStringLiteral("Land&scape"), int(TPrinterOrientation::poLandscape));
    PortBut->setChecked(true);
    // Only one of the two fixed-size frames is visible at a time; PortButClick keeps them that
    // way.
    PortShape = Shape(PageOrientGroup, "PortShape", {34, 44});
    LandShape = Shape(PageOrientGroup, "LandShape", {44, 34});
    LandShape->hide();
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(PortBut);
    buttons->addWidget(LandBut);
    auto *layout = new QHBoxLayout(PageOrientGroup);
    layout->addLayout(buttons);
    layout->addStretch(1);
    layout->addWidget(PortShape);
    layout->addWidget(LandShape);
    layout->addStretch(1);
    connect(PortBut, &QRadioButton::clicked, this, &TPageSetupForm::PortButClick);
    // Both buttons run PortButClick, which reads only PortBut. The clicked signal fires only on
    // user clicks, so OptionsToControls calls PortButClick itself.
    connect(LandBut, &QRadioButton::clicked, this, &TPageSetupForm::PortButClick);
    return PageOrientGroup;
}

QWidget *TPageSetupForm::BuildPageNumbers()
{
    PageNumGroup = new QGroupBox(QStringLiteral("Page Number Options"), this);
    PageNumGroup->setObjectName(QStringLiteral("PageNumGroup"));
    auto panel = [this](const char *name) {
        auto *frame = new QFrame(PageNumGroup);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setFrameShape(QFrame::StyledPanel);
        return frame;
    };
    // Separate parent panels make each group of three buttons its own exclusive radio group and
    // its own GetRadioTag container.
    Panel1 = panel("Panel1");
    PageBotBut = Radio(Panel1, "PageBotBut", QStringLiteral("Bottom"), int(TPrintPageNumber::pnBottom));
    PageTopBut = Radio(Panel1, "PageTopBut", QStringLiteral("Top"), int(TPrintPageNumber::pnTop));
    PageNoneBut = Radio(Panel1, "PageNoneBut", QStringLiteral("None"), int(TPrintPageNumber::pnNone));
    PageBotBut->setChecked(true);
    Panel1->setLayout(Row({PageBotBut, PageTopBut, PageNoneBut}));
    Panel2 = panel("Panel2");
    PageLeftBut = Radio(Panel2, "PageLeftBut", QStringLiteral("Left"), int(TAlignment::taLeftJustify));
    PageCenterBut = Radio(Panel2, "PageCenterBut", QStringLiteral("Center"), int(TAlignment::taCenter));
    PageRightBut = Radio(Panel2, "PageRightBut", QStringLiteral("Right"), int(TAlignment::taRightJustify));
    PageRightBut->setChecked(true);
    Panel2->setLayout(Row({PageLeftBut, PageCenterBut, PageRightBut}));
    PageNumEdit = Edit(PageNumGroup, "PageNumEdit");
    PageNumFontBut = Button(PageNumGroup, "PageNumFontBut", QStringLiteral("&Font..."));
    // The lambda reads PageNumFontDialog when clicked, not when connected.
    connect(PageNumFontBut, &QPushButton::clicked, this, [this] { FontButClick(PageNumFontDialog, PageNumFontBut); });

    auto *layout = new QGridLayout(PageNumGroup);
    layout->addWidget(Panel1, 0, 0);
    layout->addWidget(Panel2, 0, 1);
    layout->addWidget(Label(PageNumGroup, QStringLiteral("Page Number Text (%d = Page)"), PageNumEdit), 1, 0);
    layout->addWidget(PageNumEdit, 2, 0);
    layout->addWidget(PageNumFontBut, 2, 1);
    return PageNumGroup;
}

QGroupBox *TPageSetupForm::BuildTextGroup(bool header)
{
    auto *group = new QGroupBox(header ? QStringLiteral("Header Options") : QStringLiteral("Footer Options"), this);
    group->setObjectName(header ? QStringLiteral("HeaderGroup") : QStringLiteral("FooterGroup"));
    QLineEdit *text = Edit(group, header ? "HeaderEdit" : "FooterEdit");
    QLineEdit *margin = MarginEdit(group, header ? "HdrMarginEdit" : "FtrMarginEdit");
    QRadioButton *left = Radio(group, header ? "HdrLeftBut" : "FtrLeftBut", QStringLiteral("Left"), int(TAlignment::taLeftJustify));
    QRadioButton *center = Radio(group, header ? "HdrCenterBut" : "FtrCenterBut", QStringLiteral("Center"), int(TAlignment::taCenter));
    QRadioButton *right = Radio(group, header ? "HdrRightBut" : "FtrRightBut", QStringLiteral("Right"), int(TAlignment::taRightJustify));
    center->setChecked(true);
    QPushButton *font = Button(group, header ? "HdrFontBut" : "FtrFontBut", QStringLiteral("&Font..."));
    TFontDialogSetting *dialog = header ? HeaderFontDialog : FooterFontDialog;
    connect(font, &QPushButton::clicked, this, [this, dialog, font] { FontButClick(dialog, font); });

    auto *layout = new QGridLayout(group);
    layout->addWidget(Label(group, header ? QStringLiteral("&Header") : QStringLiteral("&Footer"), text), 0, 0);
    layout->addWidget(text, 0, 1, 1, 3);
    layout->addWidget(Label(group, header ? QStringLiteral("Header &Margin") : QStringLiteral("Footer &Margin"), margin), 1, 0);
    layout->addWidget(margin, 1, 1);
    layout->addLayout(Row({left, center, right}), 1, 2);
    layout->addWidget(font, 1, 3);
    layout->setColumnStretch(2, 1);
    // The header and footer boxes line up with each other.
    const QFontMetrics metrics(group->font());
    // If "Header Margin" measures 90 and "Footer Margin" 86, both groups get a first column at
    // least 94 wide.
    layout->setColumnMinimumWidth(0, std::max(metrics.horizontalAdvance(QStringLiteral("Header Margin")),
                                              metrics.horizontalAdvance(QStringLiteral("Footer Margin"))) + 4);

    (header ? HeaderEdit : FooterEdit) = text;
    (header ? HdrMarginEdit : FtrMarginEdit) = margin;
    (header ? HdrLeftBut : FtrLeftBut) = left;
    (header ? HdrCenterBut : FtrCenterBut) = center;
    (header ? HdrRightBut : FtrRightBut) = right;
    (header ? HdrFontBut : FtrFontBut) = font;
    // The members are assigned just before returning; the click handler above uses its own
    // captured copies, not these members.
    return group;
}

QWidget *TPageSetupForm::BuildButtons()
{
    auto *column = new QWidget(this);
    PrinterSetupBut = Button(column, "PrinterSetupBut", QStringLiteral("Printer &Setup..."));
    OKBut = Button(column, "OKBut", QStringLiteral("OK"));
    // OK alone is the default button, so Enter in an edit confirms through OKButClick.
    OKBut->setDefault(true);
    CancelBut = Button(column, "CancelBut", QStringLiteral("Cancel"));
    SetDefaultBut = Button(column, "SetDefaultBut", QStringLiteral("Set &Default"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(OKBut);
    layout->addWidget(CancelBut);
    layout->addSpacing(12);
    layout->addWidget(PrinterSetupBut);
    layout->addWidget(SetDefaultBut);
    layout->addStretch(1);
    connect(OKBut, &QPushButton::clicked, this, &TPageSetupForm::OKButClick);
    // Cancel skips ControlsToOptions, so the options keep their values.
    connect(CancelBut, &QPushButton::clicked, this, &QDialog::reject);
    connect(PrinterSetupBut, &QPushButton::clicked, this, &TPageSetupForm::PrinterSetupButClick);
    connect(SetDefaultBut, &QPushButton::clicked, this, &TPageSetupForm::SetDefaultButClick);
    return column;
}

void TPageSetupForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The controls are refilled from the options after each show, so edits left from an earlier
    // cancelled showing are lost.
    OptionsToControls();
}

bool TPageSetupForm::Execute()
{
    // This is true only after OKButClick accepts; Cancel, Escape and closing the window reject.
    return exec() == QDialog::Accepted;
}

void TPageSetupForm::SetRadioByTag(QWidget *container, int tag)
{
    // findChildren searches nested widgets too. Every button whose tag matches is checked, and
    // among auto-exclusive siblings the last match wins. If nothing matches, the earlier check
    // stays.
    for (QRadioButton *button : container->findChildren<QRadioButton *>()) {
        if (button->property(kTag).toInt() == tag)
            button->setChecked(true);
    }
}

int TPageSetupForm::GetRadioTag(QWidget *container)
{
    // The result stays -1 when no button is checked; if several are checked, the last one found
    // wins.
    int tag = -1;
    for (QRadioButton *button : container->findChildren<QRadioButton *>()) {
        if (button->isChecked())
            tag = button->property(kTag).toInt();
    }
    return tag;
}

void TPageSetupForm::OptionsToControls()
{
    // Both pointers must be set before the dialog is shown; without them the controls keep the
    // checks and texts they were built with.
    if (!TextOpt || !pp)
        return;
    SetRadioByTag(PageMarginGroup, int(pp->Units()));
    LeftEdit->setText(MarginText(TextOpt->MarginLeft));
    RightEdit->setText(MarginText(TextOpt->MarginRight));
    TopEdit->setText(MarginText(TextOpt->MarginTop));
    BotEdit->setText(MarginText(TextOpt->MarginBottom));
    SetRadioByTag(PageOrientGroup, int(pp->Orientation()));
    // Checking a button from code emits no clicked signal, so the shapes are updated here.
    PortButClick();
    SetRadioByTag(Panel1, int(TextOpt->PrintPageNumber));
    SetRadioByTag(Panel2, int(TextOpt->PageNumAlign));
    PageNumEdit->setText(TextOpt->PageNumText);
    // The option's font goes into the dialog's description, so the font dialog starts from it, and
    // ControlsToOptions reads it back through FontOf even if no font is picked.
    ShowFont(PageNumFontDialog, PageNumFontBut, TextOpt->PageNumFont);
    HeaderEdit->setText(TextOpt->Header);
    HdrMarginEdit->setText(MarginText(TextOpt->HeaderMargin));
    SetRadioByTag(HeaderGroup, int(TextOpt->HeaderAlign));
    ShowFont(HeaderFontDialog, HdrFontBut, TextOpt->HeaderFont);
    FooterEdit->setText(TextOpt->Footer);
    FtrMarginEdit->setText(MarginText(TextOpt->FooterMargin));
    SetRadioByTag(FooterGroup, int(TextOpt->FooterAlign));
    ShowFont(FooterFontDialog, FtrFontBut, TextOpt->FooterFont);
}

void TPageSetupForm::ControlsToOptions()
{
    if (!TextOpt || !pp)
        return;
    // This starts from the printer's current units, so a group with no button checked leaves them
    // as they are; SetUnits is then called either way.
    TUnits units = pp->Units();
    ReadTag(PageMarginGroup, units);
    pp->SetUnits(units);
    ReadMargin(LeftEdit, TextOpt->MarginLeft);
    ReadMargin(TopEdit, TextOpt->MarginTop);
    ReadMargin(RightEdit, TextOpt->MarginRight);
    ReadMargin(BotEdit, TextOpt->MarginBottom);
    TPrinterOrientation orientation = pp->Orientation();
    ReadTag(PageOrientGroup, orientation);
    pp->SetOrientation(orientation);
    ReadTag(Panel1, TextOpt->PrintPageNumber);
    ReadTag(Panel2, TextOpt->PageNumAlign);
    TextOpt->PageNumText = PageNumEdit->text();
    TextOpt->PageNumFont = FontOf(PageNumFontDialog);
    TextOpt->Header = HeaderEdit->text();
    ReadMargin(HdrMarginEdit, TextOpt->HeaderMargin);
    ReadTag(HeaderGroup, TextOpt->HeaderAlign);
    TextOpt->HeaderFont = FontOf(HeaderFontDialog);
    TextOpt->Footer = FooterEdit->text();
    ReadMargin(FtrMarginEdit, TextOpt->FooterMargin);
    ReadTag(FooterGroup, TextOpt->FooterAlign);
    TextOpt->FooterFont = FontOf(FooterFontDialog);
}

void TPageSetupForm::GetDefaults()
{
    // The order matters. The controls first get the current options, LoadSettings then overwrites
    // what it has stored values for, and reading back turns only those into changes. With nothing
    // stored, the options return as they went in, except that margins pass through MarginText and
    // come back rounded to three decimals.
    OptionsToControls();
    FormSettings1->LoadSettings();
    ControlsToOptions();
}

void TPageSetupForm::OKButClick()
{
    ControlsToOptions();
    accept();
}

void TPageSetupForm::SetDefaultButClick()
{
    platform::MessageRequest request;
    request.kind = platform::MessageKind::Warning;
    request.text = QStringLiteral("Are you sure you want to save these values as the Default Settings?");
    request.buttons = platform::MessageButton::Yes | platform::MessageButton::No | platform::MessageButton::Cancel;
    request.defaultButton = platform::MessageButton::Yes;
    // Any answer but Yes, including No and Cancel, leaves the stored defaults untouched.
    if (platform::messages().show(request) != platform::MessageButton::Yes)
        return;
    // The values saved are what the controls show now, whether or not OK is pressed later.
    // SaveValues is reset afterwards, so later saves through FormSettings1 keep only placement.
    FormSettings1->SaveValues = true;
    FormSettings1->SaveSettings();
    FormSettings1->SaveValues = false;
}

void TPageSetupForm::PrinterSetupButClick()
{
    platform::dialogs().printerSetup(pp && pp->Port() ? pp->Port()->Printer() : nullptr, this);
}

void TPageSetupForm::PortButClick()
{
    PortShape->setVisible(PortBut->isChecked());
    LandShape->setVisible(!PortBut->isChecked());
}

void TPageSetupForm::FontButClick(TFontDialogSetting *dialog, QPushButton *button)
{
    if (dialog->Execute())
        ShowChosenFont(dialog, button);
}

void ApplyPageSetupDefaults(TPreviewPrinter &printer)
{
    // The form is never shown; it exists only to run GetDefaults through its controls and stored
    // settings, and it is destroyed when this returns.
    auto form = std::make_unique<TPageSetupForm>();
    form->TextOpt = &printer.TextOptions();
    form->pp = &printer;
    form->GetDefaults();
}

QMarginsF StoredPageMargins(double pUnstored)
{
    // A margin that no stored value replaces comes back as the impossible -1.
    TPreviewPrinter scratch;
    TTextOptions &options = scratch.TextOptions();
    // OptionsToControls writes "-1.000" into each margin edit. A stored value replaces that text,
    // and an edit left alone parses back to -1.
    options.MarginLeft = options.MarginTop = options.MarginRight = options.MarginBottom = -1.0;
    ApplyPageSetupDefaults(scratch);
    // These are millimetres per unit: a stored 1.5 in inches gives 1.5 * 25.4 = 38.1, and a stored
    // 2 in centimetres gives 20.
    const double perUnit = scratch.Units() == TUnits::unCentimeters ? 10.0 : 25.4;
    const auto mm = [&](double margin) { return margin < 0 ? pUnstored : margin * perUnit; };
    return {mm(options.MarginLeft), mm(options.MarginTop), mm(options.MarginRight), mm(options.MarginBottom)};
}

bool PageSetupDlg(TPreviewPrinter &printer)
{
    // Unlike ApplyPageSetupDefaults, this shows the dialog, and the options change only when OK is
    // pressed.
    TPageSetupForm form;
    form.TextOpt = &printer.TextOptions();
    form.pp = &printer;
    return form.Execute();
}
