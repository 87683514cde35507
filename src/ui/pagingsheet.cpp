/*
 * Shows and edits the site file's paging settings. For one area at a time, it covers the day and
 * night cap code of each tone type; beyond that, it covers the tone codes, paging mode, DECT
 * protocol, pager level and re-page time. The current area, 1 to 26, lives in the sheet context,
 * and the tab bar and the up-down both set it there and then refill. RefreshPagingPage refills
 * every control under the context's refill flag. While that flag is raised, the handlers that
 * check Updating skip, so a refill writes nothing back.
 */
#include "ui/pagingsheet.h"

#include "controls/choicecontrols.h"
#include "controls/timespinbutton.h"
#include "model/capcodes.h"
#include "model/cfgfile.h"
#include "model/datamodule.h"
#include "model/pagingconfig.h"
#include "model/settingranges.h"
#include "model/sitefile.h"
#include "model/tonetypes.h"
#include "ui/sheetcontext.h"
#include "framework/undoredo.h"
#include "ui/refillguard.h"

#include <QLabel>
#include <QTabBar>

namespace {

// A radio-pager cap code: seven digits, each required.
const QString kRadioPagerMask = QStringLiteral("0000000;1;_");
// The DECT form without a CFG file: two digits.
const QString kDefaultDECTMask = QStringLiteral("00;1;_");
constexpr int kDefaultDECTDigits = 2;

template <typename T, typename M>
tEvent<void(QObject *)> Handler(T *pObject, M pMethod)
{
    // Binds a member function as a control's event that takes only the sender.
    return tEvent<void(QObject *)>::Bind(pObject, pMethod);
}

} // namespace

TPagingSheet::TPagingSheet(tSheetContext &pContext, QWidget *parent)
    : QWidget(parent)
    , fContext(pContext)
{
    CreateControls();
    ConnectHandlers();
}

void TPagingSheet::ConnectHandlers()
{
    using Sheet = TPagingSheet;
    connect(AreaTabs, &QTabBar::currentChanged, this, &Sheet::TabControlPagerConfigAreaChange);
    UpDownCapCodeArea->OnClick = tEvent<void(QObject *, tUDBtnType)>::Bind(this, &Sheet::UpDownCapCodeAreaClick);
    for (int n = 0; n < kToneTypes; ++n) {
        // All rows share these handlers; each handler finds its tone type through the edit's tag,
        // and day or night through which handler fired.
        MskCapCodeDay[size_t(n)]->OnChange = Handler(this, &Sheet::MskCapCodeDay1Change);
        MskCapCodeNight[size_t(n)]->OnChange = Handler(this, &Sheet::MskCapCodeNight1Change);
        MskCapCodeDay[size_t(n)]->OnExit = Handler(this, &Sheet::MskCapCodeExit);
        MskCapCodeNight[size_t(n)]->OnExit = Handler(this, &Sheet::MskCapCodeExit);
        MskToneTypeDay[size_t(n)]->OnChange = Handler(this, &Sheet::MskToneTypeDay1Change);
        MskToneTypeNight[size_t(n)]->OnChange = Handler(this, &Sheet::MskToneTypeNight1Change);
        for (TKeyEdit *tone : {MskToneTypeDay[size_t(n)], MskToneTypeNight[size_t(n)]}) {
            // The day and night tone fields share one key filter.
            tone->OnKeyPress = tEvent<void(QObject *, QChar &)>::Bind(this, &Sheet::MskToneTypeDay1KeyPress);
            tone->OnExit = Handler(this, &Sheet::MskToneTypeExit);
        }
    }
    ComboBoxPagingMode->OnChange = Handler(this, &Sheet::ComboBoxPagingModeChange);
    ComboBoxDECTProtocol->OnChange = Handler(this, &Sheet::ComboBoxDECTProtocolChange);
    lstRadioPager->OnChange = Handler(this, &Sheet::lstRadioPagerClick);
    spnRePageTime->OnChange = Handler(this, &Sheet::spnRePageTimeChange);
    spnRePageTime->OnKeyPress = tEvent<void(QObject *, QChar &)>::Bind(this, &Sheet::spnRePageTimeKeyPress);
}

TLumetraSiteFileNew &TPagingSheet::SiteFile() const
{
    return fContext.SiteFile();
}

tLPagingConfig &TPagingSheet::Page() const
{
    return *SiteFile().PagingConfigPage();
}

bool TPagingSheet::Updating() const
{
    return fContext.Refilling();
}

bool TPagingSheet::IsDECT() const
{
    return Page().PagingMode() == pmDECT;
}

TLCapcode *TPagingSheet::CapCode(int pToneType) const
{
    TLCapCodes *area = SiteFile().CapCodes()->GetItem(fContext.CapCodeArea());
    // A null area, or a tone type the area lacks, gives nullptr, and the text readers below then
    // answer an empty string.
    return area ? area->GetCapCode(pToneType) : nullptr;
}

QString TPagingSheet::CapCodeText(int pToneType, bool pDay) const
{
    const TLCapcode *code = CapCode(pToneType);
    if (!code)
        return QString();
    // DECT shows the short form of the code, while radio pagers show the full form.
    if (IsDECT())
        return pDay ? code->ShortDayPagerString() : code->ShortNightPagerString();
    return pDay ? code->DayPagerString() : code->NightPagerString();
}

QString TPagingSheet::ToneText(int pToneType, bool pDay) const
{
    const tLToneType *tone = SiteFile().ToneTypeList()->GetItem(pToneType);
    if (!tone)
        return QString();
    return (pDay ? tone->DayCode() : tone->NightCode())->ValueToDisplay(IsDECT() ? pmDECT : pmRadioPager);
}

// --- refill --------------------------------------------------------------------------------

void TPagingSheet::RefreshPagingPage()
{
    const tRefillGuard quiet(fContext.RefillFlag());

    QString dectMask = kDefaultDECTMask;
    int digits = kDefaultDECTDigits;
    // A CFG file overrides both the DECT mask and its digit count.
    if (TData &data = fContext.DataModule(); data.CFGFileExists()) {
        dectMask = data.CfgFile()->DECTMask();
        digits = data.CfgFile()->DECTDigits()->ValueAsInt();
    }

    const bool dect = IsDECT();
    LabelRadioPager->setText(dect ? QStringLiteral("DECT") : QStringLiteral("Radio Pager"));
    LabelDECTProtocol->setEnabled(dect);
    ComboBoxDECTProtocol->setEnabled(dect);
    const QString mask = QtInputMask(dect ? dectMask : kRadioPagerMask);
    for (int n = 1; n <= kToneTypes; ++n) {
        // In DECT mode, each code of the area gets the digit count before its text is read below.
        if (dect)
            if (TLCapcode *code = CapCode(n))
                code->SetDECTDigits(digits);
        for (bool day : {true, false}) {
            TKeyEdit *edit = (day ? MskCapCodeDay : MskCapCodeNight)[size_t(n - 1)];
            // The mask is set before the text, so the text is laid into the mask the current mode
            // uses.
            edit->setInputMask(mask);
            edit->setText(CapCodeText(n, day));
            (day ? MskToneTypeDay : MskToneTypeNight)[size_t(n - 1)]->setText(ToneText(n, day));
        }
    }

    ComboBoxDECTProtocol->SetItemIndex(Page().DECTProtocol());
    const int area = fContext.CapCodeArea();
    // E.g. area 3 shows "C" and selects tab index 2.
    LblCapCodeArea->setText(QString(QChar(u'A' + area - 1)));
    SelectAreaTab(area - 1);
    ShowPagerLevel(Page().PagerLevel());
    ComboBoxPagingMode->SetItemIndex(Page().PagingMode());
    // A stored time of 0 shows as the spinner's infinity, "Disabled".
    if (Page().RepageTime() > 0)
        spnRePageTime->SetValue(Page().RepageTime());
    else
        spnRePageTime->SetValue(spnRePageTime->Infinity());
}

void TPagingSheet::SelectAreaTab(int pIndex)
{
    // Signals are blocked so that moving the tab does not fire TabControlPagerConfigAreaChange and
    // refill a second time.
    const QSignalBlocker blocker(AreaTabs);
    AreaTabs->setCurrentIndex(pIndex);
}

void TPagingSheet::ResetCapCodeArea()
{
    // Moves only the controls back to area 1 and leaves the context's area as it is.
    UpDownCapCodeArea->SetPosition(1);
    SelectAreaTab(0);
}

void TPagingSheet::SetPagingControlsEnabled(bool pOn)
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{TabControlPagerConfigArea, LabelArea, LblCapCodeArea, UpDownCapCodeArea,
                                          LabelPagingConfigDay, LabelPagingConfigNight, LabelToneTypeList,
                                          LabelToneTypeDay, LabelToneTypeNight, spnRePageTime, LabelRepeatMins,
                                          LabelRepeat})
        control->setEnabled(pOn);
    for (int n = 0; n < kToneTypes; ++n)
        for (QWidget *control : std::initializer_list<QWidget *>{MskCapCodeDay[size_t(n)], MskCapCodeNight[size_t(n)],
                                                                 MskToneTypeDay[size_t(n)], MskToneTypeNight[size_t(n)],
                                                                 CapCodeLabel[size_t(n)], ToneTypeLabel[size_t(n)]})
            control->setEnabled(pOn);
}

void TPagingSheet::SetComboBoxPagingModeEnabled(bool pOn)
{
    ComboBoxPagingMode->setEnabled(pOn);
    LabelPagingMode->setEnabled(pOn);
}

// --- area ----------------------------------------------------------------------------------

void TPagingSheet::TabControlPagerConfigAreaChange()
{
    // Tab index 0 is area 1. The up-down is moved only when it differs, and then the page is
    // refilled for the new area.
    fContext.SetCapCodeArea(AreaTabs->currentIndex() + 1);
    if (UpDownCapCodeArea->Position() != fContext.CapCodeArea())
        UpDownCapCodeArea->SetPosition(fContext.CapCodeArea());
    RefreshPagingPage();
}

void TPagingSheet::UpDownCapCodeAreaClick(QObject *, tUDBtnType)
{
    fContext.SetCapCodeArea(UpDownCapCodeArea->Position());
    // The up-down position is already the area number, so the tab index is one less.
    SelectAreaTab(fContext.CapCodeArea() - 1);
    RefreshPagingPage();
}

// --- cap codes and tones -------------------------------------------------------------------

// Only a code with a digit in every place of its mask is stored: a shorter one would shorten
// the area's record on the wire and move every code after it.
void TPagingSheet::StoreCapCode(TKeyEdit *pEdit, bool pDay)
{
    // A refill's setText is skipped, and so is any text the mask does not yet accept.
    if (Updating() || !pEdit->hasAcceptableInput())
        return;
    // The tag is the tone type number, 1 to kToneTypes.
    TLCapcode *code = CapCode(pEdit->Tag());
    if (!code)
        return;
    const QString text = pEdit->text();
    if (IsDECT())
        pDay ? code->SetShortDayPagerString(text) : code->SetShortNightPagerString(text);
    else
        pDay ? code->SetDayPagerString(text) : code->SetNightPagerString(text);
}

void TPagingSheet::MskCapCodeDay1Change(QObject *Sender)
{
    StoreCapCode(static_cast<TKeyEdit *>(Sender), true);
}

void TPagingSheet::MskCapCodeNight1Change(QObject *Sender)
{
    StoreCapCode(static_cast<TKeyEdit *>(Sender), false);
}

void TPagingSheet::MskCapCodeExit(QObject *Sender)
{
    auto *edit = static_cast<TKeyEdit *>(Sender);
    // Leaving an incomplete code puts the stored code back, and the guard keeps that setText from
    // storing anything. Day or night is found by comparing the edit with the day edit of the same
    // row.
    if (edit->hasAcceptableInput())
        return;
    const tRefillGuard quiet(fContext.RefillFlag());
    edit->setText(CapCodeText(edit->Tag(), MskCapCodeDay[size_t(edit->Tag() - 1)] == edit));
}

void TPagingSheet::StoreTone(TKeyEdit *pEdit, bool pDay)
{
    // An empty field stores nothing; MskToneTypeExit puts the stored value back when the field is
    // left empty.
    if (Updating() || pEdit->text().isEmpty())
        return;
    if (tLToneType *tone = SiteFile().ToneTypeList()->GetItem(pEdit->Tag()))
        (pDay ? tone->DayCode() : tone->NightCode())->SetValue(pEdit->text());
}

void TPagingSheet::MskToneTypeDay1Change(QObject *Sender)
{
    StoreTone(static_cast<TKeyEdit *>(Sender), true);
}

void TPagingSheet::MskToneTypeNight1Change(QObject *Sender)
{
    StoreTone(static_cast<TKeyEdit *>(Sender), false);
}

void TPagingSheet::MskToneTypeExit(QObject *Sender)
{
    auto *edit = static_cast<TKeyEdit *>(Sender);
    if (!edit->text().isEmpty())
        return;
    const tRefillGuard quiet(fContext.RefillFlag());
    edit->setText(ToneText(edit->Tag(), MskToneTypeDay[size_t(edit->Tag() - 1)] == edit));
}

void TPagingSheet::MskToneTypeDay1KeyPress(QObject *, QChar &Key)
{
    const char16_t c = Key.unicode();
    // DECT tones take the digits 1 to 8 and radio-pager tones the letters A to D; any other key is
    // replaced by a null character.
    const bool allowed = IsDECT() ? (c >= u'1' && c <= u'8') : (c >= u'A' && c <= u'D');
    if (!allowed)
        Key = QChar(0);
}

// --- paging mode and options ---------------------------------------------------------------

// The mode and what the refill re-forms for it are one step for Undo.
void TPagingSheet::ComboBoxPagingModeChange(QObject *)
{
    tUndoGroup group(fContext.UndoRedo());
    // The combo box item index is the paging mode value.
    SiteFile().SetPagingMode(tPagingMode(ComboBoxPagingMode->ItemIndex()));
    RefreshPagingPage();
}

void TPagingSheet::ComboBoxDECTProtocolChange(QObject *)
{
    // The item index is the protocol value; the assert in the layout ties the item count to the
    // protocol range.
    Page().SetDECTProtocol(tDECTProtocol(ComboBoxDECTProtocol->ItemIndex()));
}

bool TPagingSheet::ShortPagerLevels() const
{
    // A short list is recognised by its length alone: a level list as long as
    // kPagerLevelsBefore09A00.
    return PagerLevelsOf(fContext.VersionRange()).size() == kPagerLevelsBefore09A00.size();
}

void TPagingSheet::SetRadioPagerOpts()
{
    QStringList items;
    // Each item's text is looked up by its level value, so item i shows level levels[i].
    for (const int level : PagerLevelsOf(fContext.VersionRange()))
        items << fContext.Translate(QString::fromLatin1(kPagerLevelTexts[size_t(level)]));
    lstRadioPager->SetItems(items);
    // SetItems replaced the list, so the stored level is selected again.
    ShowPagerLevel(Page().PagerLevel());
}

void TPagingSheet::ShowPagerLevel(int pLevel)
{
    int item = pLevel;
    if (ShortPagerLevels())
        item = pLevel == 1 ? 0 : pLevel - 2;
    lstRadioPager->SetItemIndex(item >= 0 && item < lstRadioPager->count() ? item : -1);
}

int TPagingSheet::SelectedPagerLevel() const
{
    const std::span<const int> levels = PagerLevelsOf(fContext.VersionRange());
    const int item = lstRadioPager->ItemIndex();
    // Item i stands for levels[i], the reverse of ShowPagerLevel.
    if (item >= 0 && item < int(levels.size()))
        return levels[item];
    // Nothing chosen: the old panels' list counts as standing at its first item.
    return ShortPagerLevels() ? levels.front() : item;
}

void TPagingSheet::lstRadioPagerClick(QObject *)
{
    SiteFile().SetPagerLevel(SelectedPagerLevel());
}

void TPagingSheet::spnRePageTimeChange(QObject *)
{
    if (Updating())
        return;
    // Infinity is stored as 0, the value the refill shows as "Disabled".
    SiteFile().SetRepageTime(spnRePageTime->IsInfinity() ? 0 : spnRePageTime->Value());
}

void TPagingSheet::spnRePageTimeKeyPress(QObject *, QChar &Key)
{
    // Every key is dropped, so the spinner changes only through its buttons.
    Key = QChar(0);
}
