/*
 * Builds the page-number dialog: a spin box starting at 1, with OK and Cancel buttons wired to
 * accept and reject, in a form layout. The dialog's fixed width is the larger of the layout's own
 * width and a width worked out from the caption in bold.
 */
#include "reports/gopageform.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

TGoPageForm::TGoPageForm(QWidget *parent)
    : QDialog(parent)
    , PageNum(new QSpinBox(this))
{
    setObjectName(QStringLiteral("GoPageForm"));
    setWindowTitle(QStringLiteral("Go to Page Number"));
    PageNum->setObjectName(QStringLiteral("PageNum"));
    PageNum->setMinimum(1);
    PageNum->setValue(1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Page:"), PageNum);
    layout->addRow(buttons);
    // Wide enough for the title bar to show the caption whole, as the window manager writes it
    // (in bold, with the program's name after it), beside its buttons.
    QString caption = windowTitle();
    if (!QGuiApplication::applicationDisplayName().isEmpty())
        caption += QStringLiteral(" \u2014 ") + QGuiApplication::applicationDisplayName();
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    // For a caption 200 pixels wide in a bold font 16 pixels high, this gives 200 * 6 / 5 + 6 * 16
    // = 240 + 96 = 336. The multiply comes before the integer division, so no fraction is lost
    // first.
    const int titleWidth = title.horizontalAdvance(caption) * 6 / 5 + 6 * title.height();
    setFixedSize(std::max(sizeHint().width(), titleWidth), sizeHint().height());
}
