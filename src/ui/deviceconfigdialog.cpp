/*
 * Builds and drives the device configuration dialog for one device. Execute sets the device index,
 * loads the device into the controls and runs the dialog. It returns mrOk, mrNo for Prev, mrYes
 * for Next, or mrCancel. The list shows groups, areas or zones depending on the device's kind.
 * SetDeviceProperties writes the selected row, suffix, enabled flag and place-name index back to
 * the device. The place name is picked through a names form that opens when the read-only name
 * field is clicked. The enabled flag and device type are kept in fields and drive the button
 * caption and the picture.
 */
#include "ui/deviceconfigdialog.h"

#include "model/allcfgdata.h"
#include "model/datamodule.h"
#include "model/loopdevices.h"
#include "model/sitefile.h"
#include "ui/devicehelpers.h"
#include "ui/namesform.h"
#include "platform/qtwindowplacement.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace devicesheets;

namespace {

// The help context number, the suffix's usual maximum length, and the zone count used for version
// range v07A99.
constexpr int kHelpContext = 22;
constexpr int kSuffixLength = 4;
constexpr int kOldFirmwareZones = 32;

QPushButton *NewButton(const QString &pName, const QString &pCaption, QWidget *parent)
{
    auto *button = new QPushButton(pCaption, parent);
    button->setObjectName(pName);
    // No button takes Enter when focused; only the default OK button responds to it.
    button->setAutoDefault(false);
    return button;
}

QLabel *NewLabel(const QString &pName, const QString &pCaption, QWidget *parent)
{
    auto *label = new QLabel(pCaption, parent);
    label->setObjectName(pName);
    return label;
}

} // namespace

TDeviceConfig2::TDeviceConfig2(TData &pData, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , fData(pData)
{
    setObjectName(QStringLiteral("DeviceConfig2"));
    setWindowTitle(QStringLiteral("Device Configuration"));
    // The help context is stored as a dynamic property on the dialog.
    setProperty("HelpContext", kHelpContext);
    CreateControls();
}

TDeviceConfig2::~TDeviceConfig2() = default;

void TDeviceConfig2::CreateControls()
{
    auto *pnlPointNo = new QFrame(this);
    pnlPointNo->setObjectName(QStringLiteral("pnlPointNo"));
    pnlPointNo->setFrameShape(QFrame::StyledPanel);
    lblPointNo = NewLabel(QStringLiteral("lblPointNo"), QString(), pnlPointNo);
    lblDeviceType = NewLabel(QStringLiteral("lblDeviceType"), QString(), pnlPointNo);
    QFont bold = lblPointNo->font();
    bold.setBold(true);
    lblPointNo->setFont(bold);
    auto *pointLayout = new QVBoxLayout(pnlPointNo);
    pointLayout->addWidget(lblPointNo);
    pointLayout->addWidget(lblDeviceType);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setReadOnly(true);
    txtName->setCursor(Qt::PointingHandCursor);
    txtName->setToolTip(QStringLiteral("Click to choose the place name"));
    // The name field is read-only and filtered, so a click opens the names form and typed keys are
    // swallowed.
    txtName->installEventFilter(this);
    txtSuffix = new QLineEdit(this);
    txtSuffix->setObjectName(QStringLiteral("txtSuffix"));
    txtSuffix->setMaxLength(kSuffixLength);

    lblAllocated = NewLabel(QStringLiteral("lblAllocated"), QStringLiteral("Allocated to"), this);
    Label2 = NewLabel(QStringLiteral("Label2"), QString(), this);
    lstZone = new QListWidget(this);
    lstZone->setObjectName(QStringLiteral("lstZone"));

    imgDevice = NewLabel(QStringLiteral("imgDevice"), QString(), this);
    // The picture frame is eight pixels larger than the device image each way.
    imgDevice->setFixedSize(TDeviceImages::Size + 8, TDeviceImages::Size + 8);
    imgDevice->setAlignment(Qt::AlignCenter);
    imgDevice->setFrameShape(QFrame::Panel);
    imgDevice->setFrameShadow(QFrame::Sunken);
    BitBtnDisable = NewButton(QStringLiteral("BitBtnDisable"), QStringLiteral("Disable"), this);

    BitBtnAccept = NewButton(QStringLiteral("BitBtnAccept"), QStringLiteral("OK"), this);
    BitBtnAccept->setDefault(true);
    BitBtnPrev = NewButton(QStringLiteral("BitBtnPrev"), QStringLiteral("Prev"), this);
    BitBtnNext = NewButton(QStringLiteral("BitBtnNext"), QStringLiteral("Next "), this);
    BitBtnCancel = NewButton(QStringLiteral("BitBtnCancel"), QStringLiteral("Cancel"), this);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Place name"), this), 0, 0);
    fields->addWidget(txtName, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Suffix"), this), 1, 0);
    fields->addWidget(txtSuffix, 1, 1);
    fields->addWidget(lblAllocated, 2, 0);
    fields->addWidget(Label2, 2, 1);
    fields->addWidget(lstZone, 3, 0, 1, 2);

    auto *picture = new QVBoxLayout;
    picture->addWidget(imgDevice, 0, Qt::AlignHCenter);
    picture->addWidget(BitBtnDisable);
    picture->addStretch(1);

    auto *middle = new QHBoxLayout;
    middle->addLayout(fields, 1);
    middle->addLayout(picture);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtnPrev);
    buttons->addWidget(BitBtnNext);
    buttons->addStretch(1);
    buttons->addWidget(BitBtnAccept);
    buttons->addWidget(BitBtnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pnlPointNo);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    connect(BitBtnDisable, &QPushButton::clicked, this, &TDeviceConfig2::BitBtnDisableClick);
    // Each navigation button ends the dialog with its own result code, which Execute passes on.
    connect(BitBtnAccept, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BitBtnPrev, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(BitBtnNext, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(BitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

int TDeviceConfig2::Execute(int pDevIndex)
{
    // The index must be set before LoadDevice, which reads the device at that index.
    fDeviceIndex = pDevIndex;
    LoadDevice();
    platform::CentreOnScreen(*this);
    const int result = exec();
    // Escape and the window's close are Cancel.
    return result == mrOk || result == mrYes || result == mrNo ? result : int(mrCancel);
}

bool TDeviceConfig2::FillZoneList()
{
    const TLumetraSiteFileNew &site = *fData.SiteFile();
    const tDeviceKind kind = KindOf(site, fDeviceIndex);
    QStringList entries;
    switch (kind) {
    case tDeviceKind::Group:
        // Groups are listed from 1, so row 0 is group "1". The stored Zone is the row index, not
        // the number shown.
        for (int i = 1; i <= fData.Max_Group(); ++i)
            entries << QString::number(i);
        Label2->setText(QStringLiteral("Group"));
        break;
    case tDeviceKind::Area:
        // Areas are listed from index 0 as letters.
        for (int i = 0; i < fData.Max_Area(); ++i)
            entries << AreaLetter(i);
        Label2->setText(QStringLiteral("Area"));
        break;
    case tDeviceKind::Zone: {
        // Version range v07A99 always lists kOldFirmwareZones zones; other versions list Max_Zone.
        const int zones = fData.SiteFile()->AllCfgData()->VersionRange() == v07A99 ? kOldFirmwareZones
                                                                                  : fData.Max_Zone();
        for (int i = 1; i <= zones; ++i)
            entries << QStringLiteral("Zone ") + QString::number(i);
        Label2->setText(QStringLiteral("Zone"));
        break;
    }
    case tDeviceKind::None:
        // A device of no kind names nothing: an empty list, so no entry of another device's
        // list can be written into its Zone.
        lstZone->clear();
        lstZone->setEnabled(false);
        Label2->clear();
        return false;
    }
    // The entries are collected first, then the list is cleared and refilled in one step.
    lstZone->clear();
    lstZone->addItems(entries);
    lstZone->setEnabled(true);
    return true;
}

void TDeviceConfig2::LoadDevice()
{
    const TLumetraSiteFileNew &site = *fData.SiteFile();
    const TLDeviceType *device = DeviceAt(site, fDeviceIndex);
    // The list must be filled before a row can be selected in it.
    fZoneListIsDevices = FillZoneList();
    const int zone = device ? device->Zone() : -1;
    // A missing device, a kindless device or a Zone outside the list leaves nothing selected. For
    // example, Zone 40 in a 32-entry list selects no row.
    if (fZoneListIsDevices && zone >= 0 && zone < lstZone->count())
        lstZone->setCurrentRow(zone);
    else
        lstZone->setCurrentRow(-1);

    lblPointNo->setText(QStringLiteral("Device number: ") + QString::number(fDeviceIndex));
    // SetDeviceType also redraws the picture; type 0 is used when the device is missing.
    SetDeviceType(device ? device->DevType() : 0);
    lblDeviceType->setText(QStringLiteral("Device type: ") + fData.SiteFile()->FullDeviceName(fDeviceType));

    fNameIndex = device ? device->TextPtr() : 0;
    txtName->setText(fData.PlaceName(fNameIndex));

    SetSuffixName(device ? device->Name() : QString());
    // A missing device counts as disabled.
    fEnabled = device && device->DeviceEnabled();
    ShowEnabled();
}

void TDeviceConfig2::SetDeviceProperties()
{
    TLDeviceType *device = DeviceAt(*fData.SiteFile(), fDeviceIndex);
    // With no device at the index, nothing is written.
    if (!device)
        return;
    QListWidgetItem *current = lstZone->currentItem();
    // Zone is written only when the list belongs to this device and a row is actually selected;
    // otherwise the stored Zone stays as it was.
    if (fZoneListIsDevices && current && current->isSelected())
        device->SetZone(lstZone->row(current));
    device->SetName(txtSuffix->text());
    device->SetDeviceEnabled(fEnabled);
    device->SetTextPtr(fNameIndex);
}

void TDeviceConfig2::SetDeviceType(int pValue)
{
    fDeviceType = pValue;
    ShowDeviceImage();
}

void TDeviceConfig2::SetEnabled(bool pValue)
{
    fEnabled = pValue;
    ShowEnabled();
}

void TDeviceConfig2::SetSuffixName(const QString &pValue)
{
    fSuffixName = pValue;
    // A longer suffix from a file is shown whole, so OK does not cut it unasked.
    txtSuffix->setMaxLength(qMax(kSuffixLength, int(pValue.size())));
    txtSuffix->setText(pValue);
}

void TDeviceConfig2::ShowEnabled()
{
    // The button shows the action it would take: Disable for an enabled device.
    BitBtnDisable->setText(fEnabled ? QStringLiteral("Disable") : QStringLiteral("Enable"));
    ShowDeviceImage();
}

void TDeviceConfig2::ShowDeviceImage()
{
    // Type 0 always shows image 0; other types show a picture that depends on the enabled flag.
    imgDevice->setPixmap(fDeviceType == 0 ? fImages.Image(0) : fImages.Picture(fDeviceType, fEnabled));
}

void TDeviceConfig2::BitBtnDisableClick()
{
    // The toggle changes only the dialog's copy; the device changes when SetDeviceProperties runs.
    fEnabled = !fEnabled;
    ShowEnabled();
}

TNamesForm &TDeviceConfig2::NamesForm()
{
    // The names form is made on first use as a child of this dialog and kept.
    if (!fNamesForm)
        fNamesForm = new TNamesForm(fData, this);
    return *fNamesForm;
}

void TDeviceConfig2::txtNameClick()
{
    TNamesForm &names = NamesForm();
    names.SetNameIndex(fNameIndex);
    // Cancelling the names form keeps the current place name.
    if (!names.Execute())
        return;
    fNameIndex = names.NameIndex();
    txtName->setText(fData.PlaceName(fNameIndex));
}

bool TDeviceConfig2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtName) {
        // The release is consumed so the read-only field does not handle the click itself.
        if (event->type() == QEvent::MouseButtonRelease) {
            txtNameClick();
            return true;
        }
        // The place name is chosen, never typed.
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Keys that produce text are swallowed; keys with no text, such as Tab or the arrows,
            // pass through for navigation.
            return !key->text().isEmpty();
        }
    }
    // Other widgets and events get the dialog's default filtering.
    return QDialog::eventFilter(watched, event);
}
