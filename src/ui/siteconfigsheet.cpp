/*
 * Builds the "Site Config" sheet's behaviour and keeps its controls and the site file in step.
 * Each control's handler writes the model at once. RefreshSiteConfigPage copies the model back
 * under the shared refill flag, so the handlers it fires store nothing. Mode check boxes store
 * inside an undo group together with the site's KeepRules, and ShowModes then shows what the model
 * kept. The four codes are checked against the model whenever they change, when a code edit is
 * entered or left, and by CheckCodes before commands run, with fCodeMessageShown keeping one bad
 * code from being reported twice.
 */
#include "ui/siteconfigsheet.h"

#include "controls/choicecontrols.h"
#include "controls/controltext.h"
#include "framework/textrules.h"
#include "framework/undoredo.h"
#include "model/allcfgdata.h"
#include "model/sitefile.h"
#include "platform/messageservice.h"
#include "ui/refillguard.h"
#include "ui/sheetcontext.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolTip>

namespace {

// Messages shared by the exit checks, SiteCodeProblem and CheckCodes, so a command can tell
// whether a code edit has just shown the same one.
const QString kAccessLevelMessage = QStringLiteral("Error. Access Level code must have 4 digits");
const QString kCallCodeMessage = QStringLiteral("Error. Call Accept code must have 4 characters");
const QString kAttackCodeMessage = QStringLiteral("Error. Attack Accept code must have 4 characters");
const QString kLevelKeys = QStringLiteral("123");
const QString kResetKeys = QStringLiteral("UDA");
constexpr int kCodeLength = 4;

// True only for exactly four characters, each found in pKeys. With keys "123", "1233" passes,
// "1243" fails on '4' and "123" fails on length. The comparison is case-sensitive, so reset codes
// are upper-cased before they reach it.
bool IsCode(const QString &pCode, const QString &pKeys)
{
    if (pCode.size() != kCodeLength)
        return false;
    for (QChar c : pCode)
        if (!pKeys.contains(c))
            return false;
    return true;
}

// Pads to width 2 with '0' in base 10, so 7 gives "07" and 23 gives "23".
QString TwoDigits(int pValue)
{
    return QStringLiteral("%1").arg(pValue, 2, 10, QChar(u'0'));
}

// Binds a member with the single QObject* sender signature that most controls' OnChange, OnEnter
// and OnExit events take.
template <typename T, typename M>
tEvent<void(QObject *)> Handler(T *pObject, M pMethod)
{
    return tEvent<void(QObject *)>::Bind(pObject, pMethod);
}

} // namespace

// Reports only the first problem found, in a fixed order: either access level code, then the call
// code, then the attack code. For example, a bad AL3 code hides a bad call code until it is
// mended.
QString SiteCodeProblem(const TLumetraSiteFileNew &pSiteFile)
{
    if (!IsCode(pSiteFile.AL2Code(), kLevelKeys) || !IsCode(pSiteFile.AL3Code(), kLevelKeys))
        return kAccessLevelMessage;
    if (!IsCode(pSiteFile.CallCode(), kResetKeys))
        return kCallCodeMessage;
    if (!IsCode(pSiteFile.AttackCode(), kResetKeys))
        return kAttackCodeMessage;
    return QString();
}

TSiteConfigSheet::TSiteConfigSheet(tSheetContext &pContext, QWidget *parent)
    : QWidget(parent)
    , fContext(pContext)
{
    // The controls must exist before ConnectHandlers assigns events to their pointers.
    CreateControls();
    ConnectHandlers();
    // The firmware version starts read-only; only a Ctrl+click opens it.
    ShowVersionReadOnly(true);
    SetSystemNameEnabled(true);
}

void TSiteConfigSheet::ConnectHandlers()
{
    using Sheet = TSiteConfigSheet;
    // The five client address edits share one handler, as do the five installer address edits; the
    // handler tells them apart by Tag().
    txtClientName->OnChange = Handler(this, &Sheet::txtClientNameChange);
    for (TKeyEdit *edit : txtClientAdd)
        edit->OnChange = Handler(this, &Sheet::txtClientAdd1Change);
    for (TKeyEdit *edit : txtInstallAdd)
        edit->OnChange = Handler(this, &Sheet::txtInstallAdd1Change);
    txtClientTel->OnChange = Handler(this, &Sheet::txtClientTelChange);
    txtPanelLocation->OnChange = Handler(this, &Sheet::txtPanelLocationChange);
    txtInstallName->OnChange = Handler(this, &Sheet::txtInstallNameChange);
    txtEngineer->OnChange = Handler(this, &Sheet::txtEngineerChange);
    txtServiceNo->OnChange = Handler(this, &Sheet::txtServiceNoChange);
    txtInstallDate->OnChange = Handler(this, &Sheet::txtInstallDateChange);
    txtCommissionDate->OnChange = Handler(this, &Sheet::txtCommissionDateChange);
    // Enter moves through fDetailEdits in order. The commission date edit is left out here because
    // it wraps back to the client name instead.
    for (TKeyEdit *edit : fDetailEdits)
        if (edit != txtCommissionDate)
            edit->OnKeyPress = tEvent<void(QObject *, QChar &)>::Bind(this, &Sheet::txtSiteConfigKeyPress);
    txtCommissionDate->OnKeyPress = tEvent<void(QObject *, QChar &)>::Bind(this, &Sheet::txtCommissionDateKeyPress);

    txtLvl2->OnChange = Handler(this, &Sheet::txtLvl2Change);
    txtLvl3->OnChange = Handler(this, &Sheet::txtLvl3Change);
    txtCallCode->OnChange = Handler(this, &Sheet::txtCallCodeChange);
    txtAttackCode->OnChange = Handler(this, &Sheet::txtAttackCodeChange);
    // Both access level edits share key filtering, entry and exit handling; the call and attack
    // edits below share theirs.
    for (TKeyEdit *edit : {txtLvl2, txtLvl3}) {
        edit->OnKeyPress = tEvent<void(QObject *, QChar &)>::Bind(this, &Sheet::txtLvl2KeyPress);
        edit->OnEnter = Handler(this, &Sheet::txtLvl2Enter);
        edit->OnExit = Handler(this, &Sheet::txtLvl2Exit);
    }
    for (TKeyEdit *edit : {txtCallCode, txtAttackCode}) {
        edit->OnKeyPress = tEvent<void(QObject *, QChar &)>::Bind(this, &Sheet::txtCallCodeKeyPress);
        edit->OnExit = Handler(this, &Sheet::txtCallCodeExit);
    }
    txtAccTimeout->OnChange = Handler(this, &Sheet::txtAccTimeoutChange);
    txtDivTimeout->OnChange = Handler(this, &Sheet::txtDivTimeoutChange);
    // One exit handler serves both timeouts and tells them apart by the sender.
    txtAccTimeout->OnExit = Handler(this, &Sheet::txtTimeoutExit);
    txtDivTimeout->OnExit = Handler(this, &Sheet::txtTimeoutExit);

    mskNightMode->OnChange = Handler(this, &Sheet::mskNightModeChange);
    mskDayMode->OnChange = Handler(this, &Sheet::mskDayModeChange);
    using UpDownHandler = tEvent<void(QObject *, tUDBtnType)>;
    // The four arrow buttons step the night and day times; see StepTime for which part each one
    // moves.
    UpDown1->OnClick = UpDownHandler::Bind(this, &Sheet::UpDown1Click);
    UpDown2->OnClick = UpDownHandler::Bind(this, &Sheet::UpDown2Click);
    UpDown3->OnClick = UpDownHandler::Bind(this, &Sheet::UpDown3Click);
    UpDown4->OnClick = UpDownHandler::Bind(this, &Sheet::UpDown4Click);

    // Check boxes react to every change of state, the program's included; what a refill sets
    // only shows the controls a mode locks.
    connect(chkAutoNightMode, &QCheckBox::toggled, this, &Sheet::AutoNightModeClick);
    connect(chkHTM2015, &QCheckBox::toggled, this, &Sheet::chkHTM2015ModeClick);
    connect(chkSurveyor, &QCheckBox::toggled, this, &Sheet::chkSurveyorClick);
    connect(CheckBoxCallFollowInDayMode, &QCheckBox::toggled, this, &Sheet::CheckBoxCallFollowInDayModeClick);
    lstLogger->OnChange = Handler(this, &Sheet::lstLoggerClick);
    lstEmergSettings->OnChange = Handler(this, &Sheet::lstEmergSettingsClick);
    lstAttackSettings->OnChange = Handler(this, &Sheet::lstAttackSettingsClick);

    EditSystemName->OnChange = Handler(this, &Sheet::EditSystemNameChange);
    EditFirmwareVersion->OnChange = Handler(this, &Sheet::EditFirmwareVersionChange);
    EditFirmwareVersion->OnMouseDown =
        tEvent<void(QObject *, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers)>::Bind(
            this, &Sheet::EditFirmwareVersionMouseDown);
}

TLumetraSiteFileNew &TSiteConfigSheet::SiteFile() const
{
    // The site file is owned by the context, so the sheet always works on the one currently
    // loaded.
    return fContext.SiteFile();
}

tLSiteConfig &TSiteConfigSheet::Page() const
{
    // Dereferences the site config page the site file returns.
    return *SiteFile().SiteConfigPage();
}

bool TSiteConfigSheet::Updating() const
{
    // The refill flag is shared through the context and is set while a tRefillGuard is alive.
    return fContext.Refilling();
}

// --- refill --------------------------------------------------------------------------------

void TSiteConfigSheet::RefreshSiteConfigPage()
{
    // While this guard lives, every handler fired by the setText and setChecked calls below sees
    // Updating() and leaves the model alone.
    const tRefillGuard quiet(fContext.RefillFlag());
    TLumetraSiteFileNew &site = SiteFile();

    txtClientName->setText(site.ClientName());
    // Indexes 0 to 4 fill the five edits; the change handlers map an edit back to the same index
    // as Tag() - 1.
    for (int i = 0; i < 5; ++i) {
        txtClientAdd[size_t(i)]->setText(Page().GetClientAddress(i));
        txtInstallAdd[size_t(i)]->setText(Page().GetInstallerAddress(i));
    }
    txtInstallName->setText(site.InstallerName());
    txtClientTel->setText(site.ClientTel());
    txtInstallDate->setText(site.InstallDate());
    txtCommissionDate->setText(site.CommissionDate());
    txtLvl2->setText(site.AL2Code());
    txtLvl3->setText(site.AL3Code());
    txtCallCode->setText(site.CallCode());
    txtAttackCode->setText(site.AttackCode());
    txtPanelLocation->setText(site.PanelLocation());
    txtEngineer->setText(site.Engineer());
    txtServiceNo->setText(site.EngineerNo());
    mskNightMode->setText(site.NightModeTime());
    mskDayMode->setText(site.DayModeTime());

    chkAutoNightMode->setChecked(site.NightModeAutoenable());
    chkHTM2015->setChecked(site.HTM2015Enable());
    chkSurveyor->setChecked(site.SurveyorEnable());

    txtAccTimeout->SetText(QString::number(site.AccTimeout()));
    txtDivTimeout->SetText(QString::number(site.DivTimeout()));
    CheckBoxCallFollowInDayMode->setChecked(Page().CallFollowInDayMode());

    // Item 1 means the state is on; the list handlers store on for any index above 0.
    lstEmergSettings->SetItemIndex(site.EmergState() ? 1 : 0);
    lstAttackSettings->SetItemIndex(site.AttackState() ? 1 : 0);

    EditSystemName->setText(Page().SystemName());
    // A print log the list does not offer (from a file or the panel) shows no entry and is kept.
    ShowModes();
    // Runs last, so the code verdict follows the codes just loaded rather than the previous site.
    UpdateCodeOK();
}

void TSiteConfigSheet::ShowFirmwareVersion()
{
    // The guard makes EditFirmwareVersionChange ignore the text it sets.
    const tRefillGuard quiet(fContext.RefillFlag());
    EditFirmwareVersion->setText(SiteFile().MainVersion());
}

void TSiteConfigSheet::ShowClock(const QDateTime &pNow)
{
    stxtCurrentDate->setText(pNow.toString(QStringLiteral("dd/MM/yyyy")));
    stxtCurrentTime->setText(pNow.toString(QStringLiteral("HH:mm:ss")));
}

// Hands the site page two callbacks bound to this sheet, so it can read and clear the copy-time
// box without knowing the widget.
tCopyTimeCB TSiteConfigSheet::CopyTimeCB()
{
    tCopyTimeCB result;
    result.Checked = tEvent<bool()>::Bind(this, &TSiteConfigSheet::UploadTimeChecked);
    result.Uncheck = tEvent<void()>::Bind(this, &TSiteConfigSheet::UncheckUploadTime);
    return result;
}

bool TSiteConfigSheet::UploadTimeChecked() const
{
    return UploadTimeSelect->isChecked();
}

void TSiteConfigSheet::UncheckUploadTime()
{
    UploadTimeSelect->setChecked(false);
}

void TSiteConfigSheet::SetSystemNameEnabled(bool pOn)
{
    LabelSystemName->setEnabled(pOn);
    EditSystemName->setEnabled(pOn);
    QPalette palette = EditSystemName->palette();
    // When enabled, the field is green on black; otherwise its background returns to the
    // application's base colour.
    const QColor background = pOn ? QColor(Qt::black) : QApplication::palette(EditSystemName).color(QPalette::Base);
    // Every colour group is set, so the text keeps its green whether the window is active,
    // inactive or the field is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Text, QColor(0, 255, 0));
    }
    EditSystemName->setPalette(palette);
}

bool TSiteConfigSheet::CallFollowInDayModeEnabled() const
{
    return CheckBoxCallFollowInDayMode->isEnabled();
}

void TSiteConfigSheet::SetCallFollowInDayModeEnabled(bool pOn)
{
    CheckBoxCallFollowInDayMode->setEnabled(pOn);
}

// --- plain texts ---------------------------------------------------------------------------

void TSiteConfigSheet::txtClientNameChange(QObject *)
{
    // Each plain text handler stores the edit's whole text only when a user edit, not a refill,
    // fired it.
    if (!Updating())
        SiteFile().SetClientName(txtClientName->text());
}

void TSiteConfigSheet::txtClientAdd1Change(QObject *Sender)
{
    auto *edit = static_cast<TKeyEdit *>(Sender);
    // Tag() - 1 turns the edit's tag into the index the page uses, the same index
    // RefreshSiteConfigPage filled it from.
    if (!Updating())
        Page().SetClientAddress(edit->Tag() - 1, edit->text());
}

void TSiteConfigSheet::txtInstallAdd1Change(QObject *Sender)
{
    auto *edit = static_cast<TKeyEdit *>(Sender);
    if (!Updating())
        Page().SetInstallerAddress(edit->Tag() - 1, edit->text());
}

void TSiteConfigSheet::txtClientTelChange(QObject *)
{
    if (!Updating())
        SiteFile().SetClientTel(txtClientTel->text());
}

void TSiteConfigSheet::txtPanelLocationChange(QObject *)
{
    if (!Updating())
        SiteFile().SetPanelLocation(txtPanelLocation->text());
}

void TSiteConfigSheet::txtInstallNameChange(QObject *)
{
    if (!Updating())
        SiteFile().SetInstallerName(txtInstallName->text());
}

void TSiteConfigSheet::txtEngineerChange(QObject *)
{
    if (!Updating())
        SiteFile().SetEngineer(txtEngineer->text());
}

void TSiteConfigSheet::txtServiceNoChange(QObject *)
{
    if (!Updating())
        SiteFile().SetEngineerNo(txtServiceNo->text());
}

void TSiteConfigSheet::txtInstallDateChange(QObject *)
{
    // Dates are stored through MaskedText rather than text().
    if (!Updating())
        SiteFile().SetInstallDate(txtInstallDate->MaskedText());
}

void TSiteConfigSheet::txtCommissionDateChange(QObject *)
{
    if (!Updating())
        SiteFile().SetCommissionDate(txtCommissionDate->MaskedText());
}

void TSiteConfigSheet::txtSiteConfigKeyPress(QObject *Sender, QChar &Key)
{
    // Only Enter (code 13) is handled; every other key passes unchanged.
    if (Key.unicode() != 13)
        return;
    // Clearing the key keeps the Enter from reaching the edit.
    Key = QChar(0);
    const qsizetype i = fDetailEdits.indexOf(static_cast<TKeyEdit *>(Sender));
    // A sender not in the list (index -1), or the last one, moves nothing.
    if (i >= 0 && i + 1 < fDetailEdits.size())
        fDetailEdits[i + 1]->setFocus(Qt::TabFocusReason);
}

void TSiteConfigSheet::txtCommissionDateKeyPress(QObject *, QChar &Key)
{
    if (Key.unicode() != 13)
        return;
    Key = QChar(0);
    // The commission date is the last detail edit, so Enter wraps to the first.
    txtClientName->setFocus(Qt::TabFocusReason);
}

// --- codes ---------------------------------------------------------------------------------

void TSiteConfigSheet::txtLvl2KeyPress(QObject *, QChar &Key)
{
    // Keys below 32 are control keys such as Backspace and pass through; any printable key outside
    // "123" is dropped.
    if (Key.unicode() >= 32 && !kLevelKeys.contains(Key))
        Key = QChar(0);
}

void TSiteConfigSheet::txtCallCodeKeyPress(QObject *, QChar &Key)
{
    // Compared upper-cased, so typing 'u' is accepted; the change handlers then store the code
    // upper-cased.
    if (Key.unicode() >= 32 && !kResetKeys.contains(Key.toUpper()))
        Key = QChar(0);
}

void TSiteConfigSheet::txtLvl2Change(QObject *)
{
    if (Updating())
        return;
    // The code is stored even when incomplete; UpdateCodeOK then reports whether the model's codes
    // are all sound.
    SiteFile().SetAL2Code(txtLvl2->text());
    UpdateCodeOK();
}

void TSiteConfigSheet::txtLvl3Change(QObject *)
{
    if (Updating())
        return;
    SiteFile().SetAL3Code(txtLvl3->text());
    UpdateCodeOK();
}

void TSiteConfigSheet::txtCallCodeChange(QObject *)
{
    if (Updating())
        return;
    SiteFile().SetCallCode(txtCallCode->text().toUpper());
    UpdateCodeOK();
}

void TSiteConfigSheet::txtAttackCodeChange(QObject *)
{
    if (Updating())
        return;
    SiteFile().SetAttackCode(txtAttackCode->text().toUpper());
    UpdateCodeOK();
}

// The verdict follows the codes the model holds, so a pasted or loaded code counts as well as
// a typed one.
void TSiteConfigSheet::UpdateCodeOK()
{
    fContext.SetCodeOK(SiteCodeProblem(SiteFile()).isEmpty());
}

void TSiteConfigSheet::txtLvl2Enter(QObject *)
{
    // Entering an access level edit refreshes the verdict, so it matches the model before the user
    // types.
    UpdateCodeOK();
}

void TSiteConfigSheet::txtLvl2Exit(QObject *Sender)
{
    auto *edit = static_cast<TKeyEdit *>(Sender);
    // Checks the edit's own text. For example, leaving "12" gives the access level message, and
    // "1231" gives an empty one.
    CodeExit(edit, IsCode(edit->text(), kLevelKeys) ? QString() : kAccessLevelMessage);
}

void TSiteConfigSheet::txtCallCodeExit(QObject *Sender)
{
    auto *edit = static_cast<TKeyEdit *>(Sender);
    // One handler serves both reset code edits, so the message is chosen by which edit is being
    // left.
    const QString message = edit == txtAttackCode ? kAttackCodeMessage : kCallCodeMessage;
    CodeExit(edit, IsCode(edit->text().toUpper(), kResetKeys) ? QString() : message);
}

void TSiteConfigSheet::CodeExit(TKeyEdit *pEdit, const QString &pMessage)
{
    // The verdict is refreshed even when the code is sound, so a mended code clears an earlier
    // failure.
    UpdateCodeOK();
    // Taking the focus back makes the edit it came from leave in turn; that one must not take
    // it back again, or two bad codes would pass the focus between them for ever.
    if (pMessage.isEmpty() || fCheckingCode)
        return;
    // The flag is set only while the message shows and the focus moves back, and is restored when
    // this method returns.
    const QScopedValueRollback<bool> checking(fCheckingCode, true);
    // Forced to false even though UpdateCodeOK has just run, so the failure holds while the
    // message box is up.
    fContext.SetCodeOK(false);
    // A command that moved the focus here to have the code checked must not say it again. The
    // mark is dropped once that command has run: the box runs an event loop of its own, so a
    // drop queued before it would come before the command's own check.
    fCodeMessageShown = pMessage;
    platform::messages().error(pMessage);
    // A zero timer runs only after the event now being handled, the command's included, so the
    // mark lasts exactly long enough.
    QTimer::singleShot(0, this, [this] { fCodeMessageShown.clear(); });
    // The focus goes back to the bad edit so the user corrects it before moving on.
    pEdit->setFocus(Qt::OtherFocusReason);
}

bool TSiteConfigSheet::CheckCodes()
{
    const QString problem = SiteCodeProblem(SiteFile());
    // The context's verdict is updated whatever the outcome, so it matches what this check found.
    fContext.SetCodeOK(problem.isEmpty());
    if (problem.isEmpty())
        return true;
    // Skips the message when leaving a code edit has just shown this same text for the command now
    // asking.
    if (problem != fCodeMessageShown)
        platform::messages().error(problem);
    return false;
}

// --- timeouts ------------------------------------------------------------------------------

// A number the edit does not allow is not stored: leaving the edit puts its nearest limit in its
// place, and that is the one step the history keeps. Stored first, the number would be a step
// of its own, which an undo would bring back and a save would send.
void TSiteConfigSheet::txtAccTimeoutChange(QObject *)
{
    int value = 0;
    // Text that is not a number, or is out of range, leaves the stored value as it was; the exit
    // handler settles it.
    if (!Updating() && TryStrToInt(txtAccTimeout->Text(), value) && InRange(*txtAccTimeout, value))
        SiteFile().SetAccTimeout(value);
}

void TSiteConfigSheet::txtDivTimeoutChange(QObject *)
{
    int value = 0;
    if (!Updating() && TryStrToInt(txtDivTimeout->Text(), value) && InRange(*txtDivTimeout, value))
        SiteFile().SetDivTimeout(value);
}

bool TSiteConfigSheet::InRange(const TExitSpinEdit &pSpin, int pValue)
{
    // Both limits are inclusive and come from the spin edit itself.
    return pValue >= pSpin.MinValue() && pValue <= pSpin.MaxValue();
}

// Leaving a timeout shows what the model keeps: an emptied edit its stored value, a number
// beyond the range its nearest limit (which is then stored).
void TSiteConfigSheet::txtTimeoutExit(QObject *Sender)
{
    auto *spin = static_cast<TExitSpinEdit *>(Sender);
    int value = 0;
    // Text that does not parse, such as an emptied edit, is replaced by the value stored for that
    // edit.
    if (!TryStrToInt(spin->Text(), value))
        spin->SetText(QString::number(spin == txtAccTimeout ? SiteFile().AccTimeout() : SiteFile().DivTimeout()));
    else if (!InRange(*spin, value))
        spin->SetValue(value);
}

// --- night-mode times ----------------------------------------------------------------------

void TSiteConfigSheet::mskNightModeChange(QObject *)
{
    // The time text is stored as shown, colon included, and is filled back the same way on refill.
    if (!Updating())
        SiteFile().SetNightModeTime(mskNightMode->text());
}

void TSiteConfigSheet::mskDayModeChange(QObject *)
{
    if (!Updating())
        SiteFile().SetDayModeTime(mskDayMode->text());
}

void TSiteConfigSheet::StepTime(TKeyEdit *pEdit, bool pHours, tUDBtnType pButton)
{
    // The text is read as "HH:MM": the hours at positions 0 to 1 and the minutes at 3 to 4.
    const QString text = pEdit->text();
    // Every button steps by UpDown1's increment, whichever button was clicked.
    const int step = pButton == btNext ? UpDown1->Increment() : -UpDown1->Increment();
    if (pHours) {
        int hours = StrToInt(text.mid(0, 2)) + step;
        // Hours wrap on their own, so 23 plus 1 gives 0 and 0 minus 1 gives 23, with the minutes
        // kept as they were.
        if (hours > 23)
            hours = 0;
        else if (hours < 0)
            hours = 23;
        pEdit->setText(TwoDigits(hours) + u':' + text.mid(3, 2));
    } else {
        int minutes = StrToInt(text.mid(3, 2)) + step;
        // Minutes never carry into the hours. With a step of 1, "08:59" gives "08:00". With a step
        // of 5, 58 gives 63, which becomes 0, not 3.
        if (minutes >= 60)
            minutes = 0;
        else if (minutes < 0)
            minutes = 59;
        pEdit->setText(text.mid(0, 2) + u':' + TwoDigits(minutes));
    }
}

// UpDown1 and UpDown3 step minutes, and UpDown2 and UpDown4 step hours, of the night and day times
// respectively.
void TSiteConfigSheet::UpDown1Click(QObject *, tUDBtnType Button) { StepTime(mskNightMode, false, Button); }
void TSiteConfigSheet::UpDown2Click(QObject *, tUDBtnType Button) { StepTime(mskNightMode, true, Button); }
void TSiteConfigSheet::UpDown3Click(QObject *, tUDBtnType Button) { StepTime(mskDayMode, false, Button); }
void TSiteConfigSheet::UpDown4Click(QObject *, tUDBtnType Button) { StepTime(mskDayMode, true, Button); }

// --- modes ---------------------------------------------------------------------------------

void TSiteConfigSheet::SetTimeModesEnabled(bool pOn)
{
    // The four arrow buttons and both time edits follow the auto night mode box together.
    for (QWidget *control : std::initializer_list<QWidget *>{UpDown1, UpDown2, UpDown3, UpDown4, mskNightMode, mskDayMode})
        control->setEnabled(pOn);
}

// The modes' check boxes and lists only store what the installer chose; the site keeps its own
// rules (KeepRules), in the same step, and the sheet then shows what it holds. A refill stores
// nothing: the site it shows already keeps them, and an undo puts back exactly what it recorded.
void TSiteConfigSheet::AutoNightModeClick()
{
    // The time controls follow the box even during a refill, so their enabled state always matches
    // what is shown.
    if (!Updating())
        SiteFile().SetNightModeAutoenable(chkAutoNightMode->isChecked());
    SetTimeModesEnabled(chkAutoNightMode->isChecked());
}

void TSiteConfigSheet::chkHTM2015ModeClick()
{
    if (!Updating())
        StoreMode([this] { SiteFile().SetHTM2015Enable(chkHTM2015->isChecked()); });
    // Shows whatever the model kept after its rules ran, which may differ from what was clicked.
    ShowModes();
}

void TSiteConfigSheet::chkSurveyorClick()
{
    if (!Updating())
        StoreMode([this] { SiteFile().SetSurveyorEnable(chkSurveyor->isChecked()); });
    ShowModes();
}

void TSiteConfigSheet::StoreMode(const std::function<void()> &pStore)
{
    // The group covers both the store and KeepRules until it is destroyed at return, so one undo
    // takes both back.
    const tUndoGroup group(fContext.UndoRedo());
    pStore();
    SiteFile().AllCfgData()->KeepRules();
}

// What the modes hold, and the controls they lock: auto night mode under HTM08-03 mode, the
// print log under surveyor mode.
void TSiteConfigSheet::ShowModes()
{
    // Setting the auto night mode box below fires AutoNightModeClick; under the guard that handler
    // only updates the time controls.
    const tRefillGuard quiet(fContext.RefillFlag());
    TLumetraSiteFileNew &site = SiteFile();
    chkAutoNightMode->setChecked(site.NightModeAutoenable());
    // Under HTM2015 mode, the auto night mode box can still be seen but not changed.
    chkAutoNightMode->setEnabled(!site.HTM2015Enable());
    SetTimeModesEnabled(chkAutoNightMode->isChecked());
    const int logger = site.LoggerSetting();
    // A value outside the list shows no entry (-1). For example, with three items a stored 5 shows
    // blank and stays stored.
    lstLogger->SetItemIndex(logger >= 0 && logger < lstLogger->count() ? logger : -1);
    lstLogger->setEnabled(!site.SurveyorEnable());
}

void TSiteConfigSheet::CheckBoxCallFollowInDayModeClick()
{
    if (!Updating())
        Page().SetCallFollowInDayMode(CheckBoxCallFollowInDayMode->isChecked());
}

void TSiteConfigSheet::lstLoggerClick(QObject *)
{
    // An empty selection (-1) is never stored, so a value the list cannot show is kept.
    if (!Updating() && lstLogger->ItemIndex() >= 0)
        SiteFile().SetLoggerSetting(lstLogger->ItemIndex());
}

void TSiteConfigSheet::lstEmergSettingsClick(QObject *)
{
    // Index 0 means off and any higher index means on, matching the 1 or 0 the refill selects.
    if (!Updating())
        SiteFile().SetEmergState(lstEmergSettings->ItemIndex() > 0);
}

void TSiteConfigSheet::lstAttackSettingsClick(QObject *)
{
    if (!Updating())
        SiteFile().SetAttackState(lstAttackSettings->ItemIndex() > 0);
}

// --- system name and firmware version ------------------------------------------------------

void TSiteConfigSheet::EditSystemNameChange(QObject *)
{
    if (!Updating())
        Page().SetSystemName(EditSystemName->text());
}

void TSiteConfigSheet::EditFirmwareVersionMouseDown(QObject *, Qt::MouseButton Button, Qt::MouseButtons Buttons,
                                                    Qt::KeyboardModifiers Shift)
{
    // Only a left click with no other button held and Ctrl as the only modifier counts.
    if (Button != Qt::LeftButton || Buttons != Qt::LeftButton || Shift != Qt::ControlModifier)
        return;
    // While the panel supplies the version, the field stays shut and its tooltip is shown just
    // below it to say why.
    if (fVersionFromPanel) {
        // Said where the installer clicked: the field will not open, and why.
        QToolTip::showText(EditFirmwareVersion->mapToGlobal(QPoint(0, EditFirmwareVersion->height())),
                           EditFirmwareVersion->toolTip(), EditFirmwareVersion);
        return;
    }
    // Each qualifying click toggles between read-only and editable.
    ShowVersionReadOnly(!EditFirmwareVersion->isReadOnly());
}

void TSiteConfigSheet::SetVersionFromPanel(bool pFromPanel)
{
    fVersionFromPanel = pFromPanel;
    // Clearing the flag does not reopen the field; it stays read-only until the next Ctrl+click.
    if (pFromPanel)
        ShowVersionReadOnly(true);
    const QString why =
        pFromPanel ? QStringLiteral("The firmware version is the one the connected panel tells. It can be typed "
                                    "only while no panel is connected.")
                   : QString();
    // An empty text removes both tips once no panel supplies the version.
    EditFirmwareVersion->setToolTip(why);
    EditFirmwareVersion->setStatusTip(why);
}

void TSiteConfigSheet::ShowVersionReadOnly(bool pReadOnly)
{
    EditFirmwareVersion->setReadOnly(pReadOnly);
    QPalette palette = EditFirmwareVersion->palette();
    const QPalette standard = QApplication::palette(EditFirmwareVersion);
    // A read-only field takes the standard button colour, and an editable one the standard base
    // colour.
    palette.setColor(QPalette::Base, standard.color(pReadOnly ? QPalette::Button : QPalette::Base));
    EditFirmwareVersion->setPalette(palette);
}

void TSiteConfigSheet::EditFirmwareVersionChange(QObject *)
{
    // Typing is ignored unless the field was opened, no panel supplies the version and no refill
    // is running.
    if (EditFirmwareVersion->isReadOnly() || fVersionFromPanel || Updating())
        return;
    const QString version = EditFirmwareVersion->text();
    // Partial entries are never stored: only five characters starting with 0, 1 or 2, and
    // different from the stored version, are taken. For example, a text starting with 3, or only
    // four characters, is ignored.
    if (version.size() == 5 && version != SiteFile().MainVersion()
        && (version[0] == u'0' || version[0] == u'1' || version[0] == u'2')) {
        // What the version switches (the paging mode and pager level a firmware forces) belongs
        // to this one step.
        const tUndoGroup group(fContext.UndoRedo());
        SiteFile().AllCfgData()->TakeVersion(version);
    }
}
