/*
 * Builds the about box: a grid with the program icon spanning two rows beside the bold product
 * name and the version, and a centred OK button that accepts the box. The box has a fixed size. A
 * zero-size spacer shares the button row and is widened by FitCaption so the caption fits the
 * title bar. The icon is refreshed on every show, the caption room is recomputed on title or font
 * changes, and each hide-to-show change centres the box on the screen.
 */
#include "ui/aboutbox.h"

#include "lumetra_version.h"
#include "platform/qtwindowplacement.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TAboutBox::TAboutBox(QWidget *parent, const QString &pFileVersion)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Lumetra PC Tools"));
    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProductName = new QLabel(QStringLiteral("Lumetra PC Tools"), this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont font = ProductName->font();
    font.setBold(true);
    // The name is shown at one and a half times the dialog's font size, for example 9 points
    // becomes 13.5.
    font.setPointSizeF(font.pointSizeF() * 1.5);
    ProductName->setFont(font);
    Version = new QLabel(this);
    Version->setObjectName(QStringLiteral("Version"));
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(ProductName, 0, 1);
    layout->addWidget(Version, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();
    layout->addLayout(buttons, 2, 0, 1, 2);
    // Shares the buttons' row, so that it widens the box without heightening it.
    fCaptionRoom = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addItem(fCaptionRoom, 2, 0, 1, 2);
    layout->setHorizontalSpacing(16);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // An empty version falls back to the build's version macro.
    FormCreate(pFileVersion.isEmpty() ? QStringLiteral(LUMETRA_FILE_VERSION) : pFileVersion);
    ShowProgramIcon();
    // This must run after the layout and fCaptionRoom exist, because it resizes the spacer and
    // invalidates the layout.
    FitCaption();
}

void TAboutBox::FormCreate(const QString &pFileVersion)
{
    Version->setText(QStringLiteral("Version ") + pFileVersion);
}

void TAboutBox::setVisible(bool visible)
{
    // The box is centred only when it goes from hidden to shown, so repeated setVisible(true)
    // calls do not move it.
    if (visible && !isVisible())
        platform::CentreOnScreen(*this);
    QDialog::setVisible(visible);
}

void TAboutBox::showEvent(QShowEvent *event)
{
    ShowProgramIcon();
    QDialog::showEvent(event);
}

void TAboutBox::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange)
        FitCaption();
}

void TAboutBox::FitCaption()
{
    // setWindowTitle in the constructor can raise a title change before the spacer exists, so the
    // null check is needed.
    if (!fCaptionRoom)
        return;
    // Title bars show the caption in a bold face of about the window's size; the bar's icon, its
    // three buttons and the spaces round them and the caption take about six bar heights.
    QFont bold = font();
    bold.setBold(true);
    const int barHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // Example: a 200-pixel bold title with a 24-pixel bar gives 200 + 6 × 24 = 344; with 9-pixel
    // side margins the spacer becomes 326 pixels wide.
    const int wanted = QFontMetrics(bold).horizontalAdvance(windowTitle()) + 6 * barHeight;
    const QMargins margins = layout()->contentsMargins();
    fCaptionRoom->changeSize(qMax(0, wanted - margins.left() - margins.right()), 0, QSizePolicy::Fixed,
                             QSizePolicy::Fixed);
    // The fixed-size layout must recompute, or the wider spacer would not widen the box.
    layout()->invalidate();
}

void TAboutBox::ShowProgramIcon()
{
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    ProgramIcon->setPixmap(icon.pixmap(32, 32));
}
