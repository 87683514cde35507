#include "comms/statusdialog.h"

#include "comms/bidimonitor.h"
#include "platform/messageservice.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

const QString TfrmStatus::kCancelQuestion = QStringLiteral(" Are you sure that you want to cancel the current operation?");
const QString TfrmStatus::kAbortedMessage = QStringLiteral("The current function has been aborted by the user.");

namespace {

// The widths the dialog is made of: its width is the margins, the status panel and, from the
// second line on, the check list beside it.
constexpr int kBackWidth = 417;
constexpr int kListWidth = 241;
// The list's height is the dialog's, whether the list shows or not, so the dialog keeps its
// height as the list comes and goes.
constexpr int kListHeight = 254;
constexpr int kDefaultMargin = 8;
// Between the status panel's edge and the bar and status text inside it.
constexpr int kBackPadding = 11;
// Above and below the status text inside its frame.
constexpr int kStatusTextPadding = 4;

} // namespace

TfrmStatus::TfrmStatus(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Status"));

    StatusList = new QListWidget(this);
    StatusList->setObjectName(QStringLiteral("StatusList"));
    StatusList->setFixedWidth(kListWidth);
    StatusList->setSelectionMode(QAbstractItemView::NoSelection);
    StatusList->hide();

    pnlBack = new QFrame(this);
    pnlBack->setObjectName(QStringLiteral("pnlBack"));
    pnlBack->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlBack->setFixedWidth(kBackWidth);

    Progress = new QProgressBar(pnlBack);
    Progress->setObjectName(QStringLiteral("Progress"));
    Progress->setTextVisible(false);
    Progress->setRange(0, 100);
    Progress->setValue(0);

    pnlStatus = new QLabel(pnlBack);
    pnlStatus->setObjectName(QStringLiteral("pnlStatus"));
    pnlStatus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlStatus->setAlignment(Qt::AlignCenter);
    pnlStatus->setWordWrap(true);
    // Room for a status text of two lines, so a long one does not make the panel jump.
    pnlStatus->setMinimumHeight(2 * pnlStatus->fontMetrics().lineSpacing() + 2 * pnlStatus->frameWidth()
                                + 2 * kStatusTextPadding);

    auto *back = new QVBoxLayout(pnlBack);
    back->setContentsMargins(kBackPadding, kBackPadding, kBackPadding, kBackPadding);
    back->addWidget(Progress);
    back->addWidget(pnlStatus);

    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmStatus::btnCancelClick);

    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    left->addStretch();
    left->addWidget(pnlBack);
    left->addStretch();
    left->addWidget(btnCancel, 0, Qt::AlignHCenter);
    left->addStretch();

    fLayout = new QHBoxLayout(this);
    fLayout->setSizeConstraint(QLayout::SetFixedSize);
    fLayout->addLayout(left);
    fLayout->addWidget(StatusList);
    fLayout->addStrut(kListHeight);
    SetMargin(kDefaultMargin);

    HideStatusList();
}

TfrmStatus::~TfrmStatus() = default;

void TfrmStatus::ApplyLayout()
{
    // The users read the width as soon as a line is added, shown or not.
    fLayout->invalidate();
    fLayout->activate();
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
    ApplyLayout();
}

void TfrmStatus::ShowStatusList()
{
    FitStatusList();
    StatusList->show();
    ApplyLayout();
}

void TfrmStatus::FitStatusList()
{
    // A desktop font larger than the list was sized for widens it rather than cutting its lines.
    const int needed = StatusList->sizeHintForColumn(0) + 2 * StatusList->frameWidth()
                       + StatusList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, StatusList);
    StatusList->setFixedWidth(qMax(kListWidth, needed));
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
    return fMargin;
}

void TfrmStatus::SetMargin(int pValue)
{
    // The margin is also the gap between the status panel and the list, so the list's left
    // edge is 2 x Margin + the panel's width.
    fMargin = pValue;
    fLayout->setContentsMargins(pValue, pValue, pValue, pValue);
    fLayout->setSpacing(pValue);
    ApplyLayout();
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
