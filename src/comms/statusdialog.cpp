#include "comms/statusdialog.h"

#include "comms/bidimonitor.h"
#include "platform/messageservice.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

const QString TfrmStatus::kCancelQuestion = QStringLiteral(" Are you sure that you want to cancel the current operation?");
const QString TfrmStatus::kAbortedMessage = QStringLiteral("The current function has been aborted by the user.");

namespace {

// Tall enough for the check list and the Cancel button below the status panel.
constexpr int kClientHeight = 270;

} // namespace

TfrmStatus::TfrmStatus(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Status"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    StatusList = new QListWidget(this);
    StatusList->setObjectName(QStringLiteral("StatusList"));
    StatusList->setGeometry(440, 8, 241, 254);
    StatusList->setSelectionMode(QAbstractItemView::NoSelection);
    StatusList->hide();

    pnlBack = new QFrame(this);
    pnlBack->setObjectName(QStringLiteral("pnlBack"));
    pnlBack->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlBack->setGeometry(8, 72, 417, 97);

    pnlStatus = new QLabel(pnlBack);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlStatus->setAlignment(Qt::AlignCenter);
    pnlStatus->setGeometry(11, 16, 393, 57);

    Progress = new QProgressBar(this);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setGeometry(19, 90, 393, 16);
    Progress->setTextVisible(false);
    Progress->setRange(0, 100);
    Progress->setValue(0);
    Progress->raise();

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(184, 208, 75, 25);
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmStatus::btnCancelClick);

    HideStatusList();
}

TfrmStatus::~TfrmStatus() = default;

void TfrmStatus::SetClientWidth(int pWidth)
{
    setFixedSize(pWidth, kClientHeight);
}

int TfrmStatus::AddStatusText(const QString &Value)
{
    auto *line = new QListWidgetItem(Value, StatusList);
    line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    line->setCheckState(Qt::Unchecked);
    const int index = StatusList->row(line);
    // A single line is the general status text once ticked, so the list only shows from two on.
    if (index == 0)
        HideStatusList();
    else
        ShowStatusList();
    return index;
}

void TfrmStatus::SetStatusChecked(int index)
{
    QListWidgetItem *line = StatusList->item(index);
    if (!line)
        return;
    line->setCheckState(Qt::Checked);
    SetGeneralStatusText(line->text());
}

void TfrmStatus::ClearStatusTexts()
{
    StatusList->clear();
    HideStatusList();
}

void TfrmStatus::HideStatusList()
{
    StatusList->hide();
    SetClientWidth(2 * Margin() + pnlBack->width());
}

void TfrmStatus::ShowStatusList()
{
    StatusList->move(2 * Margin() + pnlBack->width(), StatusList->y());
    StatusList->show();
    SetClientWidth(Margin() + StatusList->x() + StatusList->width());
}

QString TfrmStatus::GeneralStatusText() const
{
    return pnlStatus->text();
}

void TfrmStatus::SetGeneralStatusText(const QString &pValue)
{
    pnlStatus->setText(pValue);
}

int TfrmStatus::Margin() const
{
    return pnlBack->x();
}

void TfrmStatus::SetMargin(int pValue)
{
    pnlBack->move(pValue, pnlBack->y());
}

int TfrmStatus::ProgressMax() const
{
    return Progress->maximum();
}

void TfrmStatus::SetProgressMax(int pValue)
{
    // The bar would otherwise drop a position outside its range and show nothing.
    const int position = qMin(Progress->value(), qMax(0, pValue));
    Progress->setMaximum(qMax(0, pValue));
    Progress->setValue(position);
}

int TfrmStatus::ProgressPosition() const
{
    return Progress->value();
}

void TfrmStatus::SetProgressPosition(int pValue)
{
    Progress->setValue(qBound(0, pValue, Progress->maximum()));
}

void TfrmStatus::SetCancelVisible(bool pValue)
{
    btnCancel->setVisible(pValue);
}

void TfrmStatus::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window is no new showing.
    if (!event->spontaneous())
        FormShow();
}

void TfrmStatus::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
}

void TfrmStatus::FormShow()
{
    ++fShowCount;
    fCancelled = false;
    if (QWidget *owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    // The monitor starts afresh with every transfer.
    if (fMonitor)
        fMonitor->Clear();
}

void TfrmStatus::FormHide()
{
    SetGeneralStatusText(QString());
    Progress->setValue(0);
}

void TfrmStatus::btnCancelClick()
{
    const int showing = fShowCount;
    // The line is polled while the question is open, so the transfer may end (and hide the
    // dialog) before the answer: a Yes then has nothing left to abort.
    if (platform::messages().question(kCancelQuestion, platform::MessageButton::Yes | platform::MessageButton::No)
        != platform::MessageButton::Yes)
        return;
    if (!isVisible() || fShowCount != showing)
        return;
    fCancelled = true;
    hide();
    Fire(fOnCancel);
    platform::messages().warning(kAbortedMessage);
}
