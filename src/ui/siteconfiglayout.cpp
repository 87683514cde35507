// The controls of the "Site Config" sheet and how they are laid out.

#include "ui/siteconfigsheet.h"

#include "controls/choicecontrols.h"
#include "model/settingranges.h"
#include "ui/designunits.h"
#include "ui/textlengths.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Dates as the form gives them: two-digit day, month and year, each digit optional.
const QString kDateMask = QStringLiteral("!99/99/99;1;_");

// Every panel is a raised, styled frame with an object name; CreateControls then takes the frame
// off the outermost one.
QFrame *Panel(const QString &pName, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(pName);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

TKeyEdit *Edit(const QString &pName, int pMaxLength, QWidget *parent)
{
    auto *edit = new TKeyEdit(parent);
    edit->setObjectName(pName);
    edit->SetMaxLength(pMaxLength);
    return edit;
}

// Captions get no object name; LabelSystemName is named afterwards because the sheet keeps it.
QLabel *Label(const QString &pCaption, QWidget *parent)
{
    return new QLabel(pCaption, parent);
}

QCheckBox *CheckBox(const QString &pName, const QString &pCaption, QWidget *parent)
{
    auto *box = new QCheckBox(pCaption, parent);
    box->setObjectName(pName);
    return box;
}

// A drop-down list with a name, filled in the given order, so an item's index is its position in
// pItems.
platform::ComboBox *List(const QString &pName, const QStringList &pItems, QWidget *parent)
{
    auto *list = new platform::ComboBox(parent);
    list->setObjectName(pName);
    list->SetItems(pItems);
    return list;
}

// All four up-downs are vertical and get the same range of -1000 to 1000.
TUpDown *UpDown(const QString &pName, QWidget *parent)
{
    auto *upDown = new TUpDown(Qt::Vertical, parent);
    upDown->setObjectName(pName);
    upDown->SetRange(-1000, 1000);
    return upDown;
}

} // namespace

void TSiteConfigSheet::CreateControls()
{
    auto *outer = new QVBoxLayout(this);
    auto *pnlSiteConfig = Panel(QStringLiteral("pnlSiteConfig"), this);
    pnlSiteConfig->setFrameShape(QFrame::NoFrame);
    outer->addWidget(pnlSiteConfig);

    // The client and installer panel spans all three columns on the first row; the other three
    // panels share the second row in equal columns, and the empty third row takes the spare
    // height.
    auto *grid = new QGridLayout(pnlSiteConfig);
    grid->addWidget(CreateClientInstallPanel(), 0, 0, 1, 3);
    grid->addWidget(CreateAccessCodePanel(), 1, 0);
    grid->addWidget(CreateDelayTimePanel(), 1, 1);
    grid->addWidget(CreateLockoutTimePanel(), 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    // The details in the order Enter walks them: the client's side, then the installer's.
    fDetailEdits = {txtClientName};
    // Each call sets the Tab order from the last edit in the list to the next one and then appends
    // it, so fDetailEdits ends up holding 18 edits in the same order that Tab follows: the
    // client's column top to bottom, then the installer's, not row by row across the grid.
    const auto chain = [this](TKeyEdit *pNext) {
        setTabOrder(fDetailEdits.last(), pNext);
        fDetailEdits.append(pNext);
    };
    for (TKeyEdit *edit : txtClientAdd)
        chain(edit);
    chain(txtClientTel);
    chain(txtPanelLocation);
    chain(txtInstallDate);
    chain(txtInstallName);
    for (TKeyEdit *edit : txtInstallAdd)
        chain(edit);
    chain(txtServiceNo);
    chain(txtEngineer);
    chain(txtCommissionDate);
}

QFrame *TSiteConfigSheet::CreateClientInstallPanel()
{
    QFrame *panel = Panel(QStringLiteral("pnlClient_Install_Info"), this);
    auto *grid = new QGridLayout(panel);

    txtClientName = Edit(QStringLiteral("txtClientName"), SiteTextLength, panel);
    txtClientTel = Edit(QStringLiteral("txtClientTel"), TelephoneLength, panel);
    txtPanelLocation = Edit(QStringLiteral("txtPanelLocation"), SiteTextLength, panel);
    txtInstallName = Edit(QStringLiteral("txtInstallName"), SiteTextLength, panel);
    txtServiceNo = Edit(QStringLiteral("txtServiceNo"), TelephoneLength, panel);
    txtEngineer = Edit(QStringLiteral("txtEngineer"), SiteTextLength, panel);
    // The two dates take their length from the input mask below instead of a text length.
    txtInstallDate = Edit(QStringLiteral("txtInstallDate"), 0, panel);
    txtCommissionDate = Edit(QStringLiteral("txtCommissionDate"), 0, panel);
    // Both date edits share the one date mask.
    txtInstallDate->setInputMask(QtInputMask(kDateMask));
    txtCommissionDate->setInputMask(QtInputMask(kDateMask));
    EditFirmwareVersion = Edit(QStringLiteral("EditFirmwareVersion"), 10, panel);
    // Each side has five address lines; index 4 is the postcode and gets PostcodeLength, the
    // others SiteTextLength. The tags run from 1 to 5, so txtClientAdd5 carries tag 5.
    for (int i = 0; i < 5; ++i) {
        const int length = i == 4 ? PostcodeLength : SiteTextLength;
        txtClientAdd[size_t(i)] = Edit(QStringLiteral("txtClientAdd%1").arg(i + 1), length, panel);
        txtClientAdd[size_t(i)]->SetTag(i + 1);
        txtInstallAdd[size_t(i)] = Edit(QStringLiteral("txtInstallAdd%1").arg(i + 1), length, panel);
        txtInstallAdd[size_t(i)]->SetTag(i + 1);
    }

    // Client on the left, installer on the right, label beside each edit.
    const auto row = [grid, panel](int pRow, int pColumn, const QString &pCaption, QWidget *pEdit) {
        if (!pCaption.isEmpty())
            grid->addWidget(Label(pCaption, panel), pRow, pColumn);
        grid->addWidget(pEdit, pRow, pColumn + 1);
    };
    row(0, 0, QStringLiteral("Clients Name"), txtClientName);
    row(0, 2, QStringLiteral("Installers Name"), txtInstallName);
    for (int i = 0; i < 4; ++i) {
        row(1 + i, 0, i == 0 ? QStringLiteral("Clients Address") : QString(), txtClientAdd[size_t(i)]);
        row(1 + i, 2, i == 0 ? QStringLiteral("Installers Address ") : QString(), txtInstallAdd[size_t(i)]);
    }
    row(5, 0, QStringLiteral("Postcode"), txtClientAdd[4]);
    row(5, 2, QStringLiteral("Postcode"), txtInstallAdd[4]);
    row(6, 0, QStringLiteral("Tel"), txtClientTel);
    row(6, 2, QStringLiteral("Tel"), txtServiceNo);
    row(7, 0, QStringLiteral("Location of Panel"), txtPanelLocation);
    row(7, 2, QStringLiteral("Engineers Name"), txtEngineer);
    row(8, 0, QStringLiteral("Installed on"), txtInstallDate);
    row(8, 2, QStringLiteral("Commissioned on"), txtCommissionDate);
    // The firmware version has a row only on the installer's side, so the client's side of row 9
    // stays empty.
    row(9, 2, QStringLiteral("Firmware Version"), EditFirmwareVersion);
    // Only the edit columns stretch, so labels keep their width; the 110-pixel minimum on the
    // installer's label column keeps a gap after the client's edits.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 110);
    return panel;
}

QFrame *TSiteConfigSheet::CreateAccessCodePanel()
{
    QFrame *panel = Panel(QStringLiteral("pnlAccessCode"), this);
    auto *grid = new QGridLayout(panel);

    // The four access codes are limited to four characters each.
    txtLvl2 = Edit(QStringLiteral("txtLvl2"), 4, panel);
    txtLvl3 = Edit(QStringLiteral("txtLvl3"), 4, panel);
    txtCallCode = Edit(QStringLiteral("txtCallCode"), 4, panel);
    txtAttackCode = Edit(QStringLiteral("txtAttackCode"), 4, panel);
    txtAccTimeout = new TExitSpinEdit(panel);
    txtAccTimeout->setObjectName(QStringLiteral("txtAccTimeout"));
    txtDivTimeout = new TExitSpinEdit(panel);
    txtDivTimeout->setObjectName(QStringLiteral("txtDivTimeout"));
    // Both timeouts share kTimeoutRange and start at its first value.
    for (TExitSpinEdit *spin : {txtAccTimeout, txtDivTimeout}) {
        spin->SetMinValue(kTimeoutRange.First);
        spin->SetMaxValue(kTimeoutRange.Last);
        spin->SetValue(kTimeoutRange.First);
    }

    const QList<QPair<QString, QWidget *>> rows = {
        {QStringLiteral("User (AL2) Code"), txtLvl2},
        {QStringLiteral("Engineer (AL3) Code"), txtLvl3},
        {QStringLiteral("Call Reset Code"), txtCallCode},
        {QStringLiteral("Attack Reset Code"), txtAttackCode},
        {QStringLiteral("Call Accept Timeout"), txtAccTimeout},
        {QStringLiteral("Divert Timeout"), txtDivTimeout},
    };
    // Each pair becomes one row: the caption in column 0 and the control in column 1.
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(Label(rows[i].first, panel), i, 0);
        grid->addWidget(rows[i].second, i, 1);
        // None of these is reached with Tab: a code is changed on purpose or not at all.
        rows[i].second->setFocusPolicy(Qt::ClickFocus);
        // Four digits and the spin buttons whatever the font: a narrow window scrolls the
        // sheet instead of squeezing the codes.
        rows[i].second->setFixedWidth(DesignToPixels(rows[i].second, 52));
    }
    // The row after the last control takes the spare height, keeping the six rows at the top of
    // the panel.
    grid->setRowStretch(rows.size(), 1);
    return panel;
}

QFrame *TSiteConfigSheet::CreateDelayTimePanel()
{
    QFrame *panel = Panel(QStringLiteral("pnlDelayTime"), this);
    auto *grid = new QGridLayout(panel);

    chkHTM2015 = CheckBox(QStringLiteral("chkHTM2015"), QStringLiteral("Enable HTM08-03 Mode"), panel);
    chkAutoNightMode = CheckBox(QStringLiteral("chkAutoNightMode"), QStringLiteral("Enable Auto Night Mode"), panel);
    // Both times take at most five characters.
    mskNightMode = Edit(QStringLiteral("mskNightMode"), 5, panel);
    mskDayMode = Edit(QStringLiteral("mskDayMode"), 5, panel);
    // UpDown2 and UpDown1 are placed around the night start time, UpDown4 and UpDown3 around the
    // night end time; in each pair the first is placed left of the time.
    UpDown1 = UpDown(QStringLiteral("UpDown1"), panel);
    UpDown2 = UpDown(QStringLiteral("UpDown2"), panel);
    UpDown3 = UpDown(QStringLiteral("UpDown3"), panel);
    UpDown4 = UpDown(QStringLiteral("UpDown4"), panel);
    CheckBoxCallFollowInDayMode = CheckBox(QStringLiteral("CheckBoxCallFollowInDayMode"),
                                           QStringLiteral("Enable Call Follow in Day Mode"), panel);
    // Items are listed in setting order; the last, "After 100 events", is index 12, so the count
    // is 13 and the assert holds only while kLoggerSettingRange.Last is 12.
    lstLogger = List(QStringLiteral("lstLogger"),
                     {QStringLiteral("Disabled"), QStringLiteral("Manual Only"), QStringLiteral("On every event"),
                      QStringLiteral("After 10 events"), QStringLiteral("After 20 events"),
                      QStringLiteral("After 30 events"), QStringLiteral("After 40 events"),
                      QStringLiteral("After 50 events"), QStringLiteral("After 60 events"),
                      QStringLiteral("After 70 events"), QStringLiteral("After 80 events"),
                      QStringLiteral("After 90 events"), QStringLiteral("After 100 events")},
                     panel);
    // An item is a setting a save sends; a save refuses the others.
    Q_ASSERT(lstLogger->count() == kLoggerSettingRange.Last + 1);
    chkSurveyor = CheckBox(QStringLiteral("chkSurveyor"), QStringLiteral("Enable Surveyor Mode"), panel);
    // Emergencies and attacks offer the same two choices in the same order.
    const QStringList scope = {QStringLiteral("Locally"), QStringLiteral("Globally")};
    lstEmergSettings = List(QStringLiteral("lstEmergSettings"), scope, panel);
    lstAttackSettings = List(QStringLiteral("lstAttackSettings"), scope, panel);

    // The times are changed only by their buttons: hours on the left, minutes on the right.
    for (TKeyEdit *edit : {mskNightMode, mskDayMode}) {
        // Read-only, narrow and centred: the time is shown, never typed.
        edit->setReadOnly(true);
        edit->setMaximumWidth(60);
        edit->setAlignment(Qt::AlignCenter);
    }
    // Hours button, time, minutes button, then a stretch that keeps the three together at the left
    // of the cell.
    const auto timeRow = [](TUpDown *pHours, TKeyEdit *pEdit, TUpDown *pMinutes) {
        auto *box = new QHBoxLayout;
        box->setSpacing(2);
        box->addWidget(pHours);
        box->addWidget(pEdit);
        box->addWidget(pMinutes);
        box->addStretch();
        return box;
    };

    // The check boxes span both columns, since they have no separate caption.
    grid->addWidget(chkHTM2015, 0, 0, 1, 2);
    grid->addWidget(chkAutoNightMode, 1, 0, 1, 2);
    grid->addWidget(Label(QStringLiteral("Night Mode starts at"), panel), 2, 0);
    grid->addLayout(timeRow(UpDown2, mskNightMode, UpDown1), 2, 1);
    grid->addWidget(Label(QStringLiteral("Night Mode ends at"), panel), 3, 0);
    grid->addLayout(timeRow(UpDown4, mskDayMode, UpDown3), 3, 1);
    grid->addWidget(CheckBoxCallFollowInDayMode, 4, 0, 1, 2);
    grid->addWidget(Label(QStringLiteral("Print Log"), panel), 5, 0);
    grid->addWidget(lstLogger, 5, 1);
    grid->addWidget(chkSurveyor, 6, 0, 1, 2);
    grid->addWidget(Label(QStringLiteral("Emergencies Sent"), panel), 7, 0);
    grid->addWidget(lstEmergSettings, 7, 1);
    grid->addWidget(Label(QStringLiteral("Attacks Sent"), panel), 8, 0);
    grid->addWidget(lstAttackSettings, 8, 1);
    grid->setRowStretch(9, 1);
    return panel;
}

QFrame *TSiteConfigSheet::CreateLockoutTimePanel()
{
    QFrame *panel = Panel(QStringLiteral("pnlLockoutTime"), this);
    auto *grid = new QGridLayout(panel);

    // Both clock labels start empty and in bold.
    stxtCurrentDate = new QLabel(panel);
    stxtCurrentDate->setObjectName(QStringLiteral("stxtCurrentDate"));
    stxtCurrentTime = new QLabel(panel);
    stxtCurrentTime->setObjectName(QStringLiteral("stxtCurrentTime"));
    for (QLabel *clock : {stxtCurrentDate, stxtCurrentTime}) {
        QFont font = clock->font();
        font.setBold(true);
        clock->setFont(font);
    }
    UploadTimeSelect = CheckBox(QStringLiteral("UploadTimeSelect"), QStringLiteral("Copy PC Time to Panel on Program:"),
                                panel);
    // Label gives no object name, so it is set here.
    LabelSystemName = Label(QStringLiteral("System Name"), panel);
    LabelSystemName->setObjectName(QStringLiteral("LabelSystemName"));
    // The panel's own display: green capitals on black in a fixed-pitch face.
    // The name's record carries 16 characters; a longer name would be cut on the way.
    EditSystemName = Edit(QStringLiteral("EditSystemName"), 16, panel);
    // The style hint lets Qt fall back to another fixed-pitch face when this one is missing.
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setBold(true);
    mono.setPointSize(12);
    EditSystemName->setFont(mono);
    // The minimum width fits 17 of the widest letter, one more than the 16 characters the edit
    // allows.
    EditSystemName->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QString(17, u'W')));

    // The clocks, the check box, the caption and the name are stacked in one column; the sixth row
    // takes the spare height.
    grid->addWidget(stxtCurrentDate, 0, 0);
    grid->addWidget(stxtCurrentTime, 1, 0);
    grid->addWidget(UploadTimeSelect, 2, 0, 1, 2);
    grid->addWidget(LabelSystemName, 3, 0, 1, 2);
    grid->addWidget(EditSystemName, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    return panel;
}
