// The controls of the "Paging  Config" sheet and how they are laid out.

#include "ui/pagingsheet.h"

#include "controls/choicecontrols.h"
#include "controls/timespinbutton.h"
#include "model/settingranges.h"
#include "model/tonetypes.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Creates a caption label with the given object name, owned by parent.
QLabel *Label(const QString &pName, const QString &pCaption, QWidget *parent)
{
    auto *label = new QLabel(pCaption, parent);
    label->setObjectName(pName);
    return label;
}

// A raised, styled frame used as a group panel.
QFrame *Panel(const QString &pName, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(pName);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

// Each mask edit carries a tag. The sheet gives it the tone type number, 1 to kToneTypes, which
// its handlers use to find the cap code or tone behind the edit.
TKeyEdit *MaskEdit(const QString &pName, int pTag, const QString &pMask, int pWidth, QWidget *parent)
{
    auto *edit = new TKeyEdit(parent);
    edit->setObjectName(pName);
    edit->SetTag(pTag);
    edit->setInputMask(QtInputMask(pMask));
    edit->setFixedWidth(pWidth);
    return edit;
}

platform::ComboBox *List(const QString &pName, const QStringList &pItems, QWidget *parent)
{
    auto *list = new platform::ComboBox(parent);
    list->setObjectName(pName);
    list->SetItems(pItems);
    return list;
}

// Turns a fixed table of Latin-1 texts into combo box items in table order, so item i is table
// entry i.
template <size_t N>
QStringList ListTexts(const std::array<const char *, N> &pTexts)
{
    QStringList items;
    for (const char *text : pTexts)
        items << QString::fromLatin1(text);
    return items;
}

// Keeps the label's own font and size and only makes it bold.
QLabel *Bold(QLabel *pLabel)
{
    QFont font = pLabel->font();
    font.setBold(true);
    pLabel->setFont(font);
    return pLabel;
}

} // namespace

void TPagingSheet::CreateControls()
{
    // The area block spans the top. Below it, the tone type panel keeps its size and the options
    // panel takes the spare width (stretch 1). The final stretch holds all the blocks at the top.
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(CreateAreaControl());
    auto *lower = new QHBoxLayout;
    lower->addWidget(CreateToneTypePanel());
    lower->addWidget(CreateOptionsPanel(), 1);
    outer->addLayout(lower);
    outer->addStretch();
}

QWidget *TPagingSheet::CreateAreaControl()
{
    TabControlPagerConfigArea = new QWidget(this);
    TabControlPagerConfigArea->setObjectName(QStringLiteral("TabControlPagerConfigArea"));
    auto *column = new QVBoxLayout(TabControlPagerConfigArea);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // A bare tab bar, not a tab widget: the single page below it is refilled for whichever area is
    // chosen.
    AreaTabs = new QTabBar(TabControlPagerConfigArea);
    AreaTabs->setObjectName(QStringLiteral("AreaTabs"));
    AreaTabs->setExpanding(false);
    AreaTabs->setUsesScrollButtons(false);
    AreaTabs->setDrawBase(false);
    // 26 tabs, A to Z; tab index i stands for area i+1, the same 1 to 26 range the up-down gets
    // below.
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        AreaTabs->addTab(QString(QChar(letter)));
    column->addWidget(AreaTabs);

    QFrame *page = Panel(QStringLiteral("AreaPage"), TabControlPagerConfigArea);
    column->addWidget(page);
    auto *row = new QHBoxLayout(page);

    // The area selector: its letter large, stepped by the up-down.
    auto *selector = new QGridLayout;
    LabelArea = Label(QStringLiteral("LabelArea"), QStringLiteral("Area"), page);
    LblCapCodeArea = Label(QStringLiteral("LblCapCodeArea"), QStringLiteral("A"), page);
    QFont big = LblCapCodeArea->font();
    // The letter is drawn at three times the normal point size, and the label is kept at least one
    // 'W' plus 8 pixels wide so the widest letter fits.
    big.setPointSize(big.pointSize() * 3);
    big.setBold(true);
    LblCapCodeArea->setFont(big);
    LblCapCodeArea->setAlignment(Qt::AlignCenter);
    LblCapCodeArea->setMinimumWidth(QFontMetrics(big).horizontalAdvance(u'W') + 8);
    UpDownCapCodeArea = new TUpDown(Qt::Vertical, page);
    UpDownCapCodeArea->setObjectName(QStringLiteral("UpDownCapCodeArea"));
    UpDownCapCodeArea->SetRange(1, 26);
    // Starts on area 1, to match the first tab and the "A" label.
    UpDownCapCodeArea->SetPosition(1);
    selector->addWidget(LabelArea, 0, 0, 1, 2, Qt::AlignHCenter);
    selector->addWidget(LblCapCodeArea, 1, 0);
    selector->addWidget(UpDownCapCodeArea, 1, 1);
    selector->setRowStretch(2, 1);
    row->addLayout(selector);
    row->addSpacing(24);

    auto *codes = new QGridLayout;
    LabelPagingConfigDay = Bold(Label(QStringLiteral("LabelPagingConfigDay"), QStringLiteral("Day"), page));
    LabelPagingConfigNight = Bold(Label(QStringLiteral("LabelPagingConfigNight"), QStringLiteral("Night"), page));
    codes->addWidget(LabelPagingConfigDay, 0, 1, Qt::AlignHCenter);
    codes->addWidget(LabelPagingConfigNight, 0, 2, Qt::AlignHCenter);
    // Wide enough for eight zeros plus 16 pixels, one digit more than the seven-digit mask.
    const int width = QFontMetrics(font()).horizontalAdvance(QStringLiteral("00000000")) + 16;
    // Row 0 holds the Day and Night headings, so tone type n sits on row n.
    for (int n = 1; n <= kToneTypes; ++n) {
        const size_t i = size_t(n - 1);
        CapCodeLabel[i] = Label(QStringLiteral("CapCodeLabel%1").arg(n), ToneTypeName(n), page);
        // Seven required digits, the radio-pager form; each refill of the sheet sets the mask
        // again for the current mode.
        MskCapCodeDay[i] = MaskEdit(QStringLiteral("MskCapCodeDay%1").arg(n), n, QStringLiteral("0000000;1;_"), width, page);
        MskCapCodeNight[i] =
            MaskEdit(QStringLiteral("MskCapCodeNight%1").arg(n), n, QStringLiteral("0000000;1;_"), width, page);
        codes->addWidget(CapCodeLabel[i], n, 0);
        codes->addWidget(MskCapCodeDay[i], n, 1);
        codes->addWidget(MskCapCodeNight[i], n, 2);
    }
    codes->setColumnMinimumWidth(0, 100);
    row->addLayout(codes);
    row->addStretch();
    return TabControlPagerConfigArea;
}

QFrame *TPagingSheet::CreateToneTypePanel()
{
    PanelToneTypeList = Panel(QStringLiteral("PanelToneTypeList"), this);
    auto *grid = new QGridLayout(PanelToneTypeList);
    LabelToneTypeList =
        Bold(Label(QStringLiteral("LabelToneTypeList"), QStringLiteral("Tone Type List"), PanelToneTypeList));
    LabelToneTypeDay = Bold(Label(QStringLiteral("LabelToneTypeDay"), QStringLiteral("Day"), PanelToneTypeList));
    LabelToneTypeNight = Bold(Label(QStringLiteral("LabelToneTypeNight"), QStringLiteral("Night"), PanelToneTypeList));
    grid->addWidget(LabelToneTypeList, 0, 0, 1, 3);
    grid->addWidget(LabelToneTypeDay, 1, 1, Qt::AlignHCenter);
    grid->addWidget(LabelToneTypeNight, 1, 2, Qt::AlignHCenter);
    // Room for two wide letters plus 16 pixels, for a field that holds a single character.
    const int width = QFontMetrics(font()).horizontalAdvance(QStringLiteral("WW")) + 16;
    for (int n = 1; n <= kToneTypes; ++n) {
        const size_t i = size_t(n - 1);
        ToneTypeLabel[i] = Label(QStringLiteral("ToneTypeLabel%1").arg(n), ToneTypeName(n), PanelToneTypeList);
        // In Qt mask terms, "A" requires one letter; the ">" on the first tone type's day field
        // also upper-cases what is typed.
        MskToneTypeDay[i] = MaskEdit(QStringLiteral("MskToneTypeDay%1").arg(n), n,
                                     n == 1 ? QStringLiteral(">A;1;_") : QStringLiteral("A;1;_"), width, PanelToneTypeList);
        MskToneTypeNight[i] =
            MaskEdit(QStringLiteral("MskToneTypeNight%1").arg(n), n, QStringLiteral("A;1;_"), width, PanelToneTypeList);
        // Rows 0 and 1 hold the headings, so tone type n sits on row n+1, and the stretch goes on
        // the row after the last one.
        grid->addWidget(ToneTypeLabel[i], n + 1, 0);
        grid->addWidget(MskToneTypeDay[i], n + 1, 1, Qt::AlignHCenter);
        grid->addWidget(MskToneTypeNight[i], n + 1, 2, Qt::AlignHCenter);
    }
    grid->setRowStretch(kToneTypes + 2, 1);
    return PanelToneTypeList;
}

QFrame *TPagingSheet::CreateOptionsPanel()
{
    Panel4 = Panel(QStringLiteral("Panel4"), this);
    auto *grid = new QGridLayout(Panel4);
    grid->addWidget(Bold(Label(QStringLiteral("Label50"), QStringLiteral("Pager Options"), Panel4)), 0, 0, 1, 3);

    LabelPagingMode = Label(QStringLiteral("LabelPagingMode"), QStringLiteral("Paging"), Panel4);
    ComboBoxPagingMode = List(QStringLiteral("ComboBoxPagingMode"), ListTexts(kPagingModeTexts), Panel4);
    LabelRadioPager = Label(QStringLiteral("LabelRadioPager"), QStringLiteral("Radio Pager"), Panel4);
    // Starts empty; SetRadioPagerOpts fills in the pager levels.
    lstRadioPager = List(QStringLiteral("lstRadioPager"), {}, Panel4);
    LabelDECTProtocol = Label(QStringLiteral("LabelDECTProtocol"), QStringLiteral("DECT Protocol"), Panel4);
    ComboBoxDECTProtocol = List(QStringLiteral("ComboBoxDECTProtocol"), ListTexts(kDECTProtocolTexts), Panel4);
    // An item is a setting a save sends; a save refuses the others.
    Q_ASSERT(ComboBoxPagingMode->count() == kPagingModeRange.Last + 1);
    Q_ASSERT(ComboBoxDECTProtocol->count() == kDECTProtocolRange.Last + 1);
    LabelRepeat = Label(QStringLiteral("LabelRepeat"), QStringLiteral("Pager Repeat Interval"), Panel4);
    spnRePageTime = new TTimeSpinButton(Panel4);
    spnRePageTime->setObjectName(QStringLiteral("spnRePageTime"));
    spnRePageTime->SetFormat(tsbS);
    // The spinner steps within the kRepageMinutes range and shows "Disabled" at its infinity
    // value; the sheet stores infinity as a re-page time of 0.
    spnRePageTime->SetMinValue(QString::number(kRepageMinutes.First));
    spnRePageTime->SetMaxValue(QString::number(kRepageMinutes.Last));
    // With the editor off and every key dropped by the sheet, the value changes only through the
    // buttons.
    spnRePageTime->SetEditorEnabled(false);
    spnRePageTime->SetInfinityText(QStringLiteral("Disabled"));
    spnRePageTime->SetIsInfinityAllowed(true);
    // Starts at "Disabled" until a refill shows the stored time.
    spnRePageTime->SetValue(spnRePageTime->Infinity());
    LabelRepeatMins = Label(QStringLiteral("LabelRepeatMins"), QStringLiteral("Mins"), Panel4);

    grid->addWidget(LabelPagingMode, 1, 0);
    grid->addWidget(ComboBoxPagingMode, 1, 1);
    grid->addWidget(LabelRadioPager, 2, 0);
    grid->addWidget(lstRadioPager, 2, 1);
    grid->addWidget(LabelDECTProtocol, 3, 0);
    grid->addWidget(ComboBoxDECTProtocol, 3, 1);
    grid->addWidget(LabelRepeat, 4, 0);
    grid->addWidget(spnRePageTime, 4, 1);
    grid->addWidget(LabelRepeatMins, 4, 2);
    // Column 3 and row 5 are empty and take the spare space, keeping the controls packed to the
    // top left.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);
    return Panel4;
}
