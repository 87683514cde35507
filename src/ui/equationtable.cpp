/*
 * Lays out the zone and group equation sheet as a grid inside a scroll area. Row 0 holds the
 * title, row 1 a gap, row 2 the column headings, and each zone or group has a row from row 3 on;
 * labels sit in column 0 and equation boxes from column 1. Columns must be added before rows,
 * because AddRow sizes each box from its column's hidden template and makes boxes only for
 * existing templates. Boxes are read-only, take no focus and report a left click through OnClick;
 * the table keeps them by name for Box.
 */
#include "ui/equationtable.h"

#include "ui/designunits.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Header rows above the first zone or group.
constexpr int kFirstRow = 3;

QColor RowColour(bool pActive)
{
    return pActive ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0);
}

} // namespace

tEquationBox::tEquationBox(const QString &pName, int pTag, QWidget *parent)
    : QLineEdit(parent)
    , fTag(pTag)
{
    setObjectName(pName);
    setReadOnly(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    SetActive(true);
}

int tEquationBox::TagOf(const QObject *Sender)
{
    // A null Sender, or any other object such as a template edit, gives 0.
    const auto *box = dynamic_cast<const tEquationBox *>(Sender);
    return box ? box->Tag() : 0;
}

void tEquationBox::SetActive(bool pActive)
{
    // Disabled widgets paint with the Disabled colour group, so the base colour is set in all
    // three groups to show the row colour in every state.
    setEnabled(pActive);
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::Base, RowColour(pActive));
    colours.setColor(QPalette::Inactive, QPalette::Base, RowColour(pActive));
    colours.setColor(QPalette::Disabled, QPalette::Base, RowColour(pActive));
    setPalette(colours);
}

void tEquationBox::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    // Every button reaches the base handler, but only the left button fires OnClick.
    if (event->button() == Qt::LeftButton)
        Fire(OnClick, this);
}

tEquationTable::tEquationTable(const QString &pName, const QString &pTitleName, const QString &pTitle,
                               QWidget *parent)
    : QScrollArea(parent)
    , fContent(new QWidget)
    , fGrid(new QGridLayout(fContent))
{
    setObjectName(pName);
    // The content widget is resized with the scroll area, so the stretch row and column take the
    // spare space.
    setWidgetResizable(true);
    fGrid->setHorizontalSpacing(20);
    fGrid->setVerticalSpacing(4);
    fGrid->setColumnStretch(0, 0);

    auto *title = new QLabel(pTitle, fContent);
    title->setObjectName(pTitleName);
    QFont font = title->font();
    font.setBold(true);
    font.setUnderline(true);
    title->setFont(font);
    // A column span of -1 reaches the grid's last column, so the title spans every heading.
    fGrid->addWidget(title, 0, 0, 1, -1);
    fGrid->setRowMinimumHeight(1, 8);
    setWidget(fContent);
}

void tEquationTable::AddColumn(const QString &pHeadingName, const QString &pHeading, const QString &pTemplateName,
                               int pWidth)
{
    // Column 0 holds the row labels, so the first column added becomes grid column 1.
    const int column = int(fTemplates.size()) + 1;
    auto *heading = new QLabel(pHeading, fContent);
    heading->setObjectName(pHeadingName);
    fGrid->addWidget(heading, 2, column);

    auto *edit = new QLineEdit(fContent);
    edit->setObjectName(pTemplateName);
    edit->setFixedWidth(DesignToPixels(edit, pWidth));
    edit->setCursor(Qt::ArrowCursor);
    // The template is never put in the grid; its fixed width only serves as the width source for
    // AddRow.
    edit->hide();
    fTemplates.push_back(edit);
    // The last column takes what is left, so the rows stay together on the left.
    fGrid->setColumnStretch(column, 0);
    fGrid->setColumnStretch(column + 1, 1);
}

void tEquationTable::AddRow(const QString &pLabel, int pTag, const std::vector<QString> &pBoxPrefixes,
                            const std::vector<tEvent<void(QObject *)>> &pHandlers)
{
    // Rows follow the header rows: the first AddRow lands on grid row 3, the next on row 4.
    const int row = kFirstRow + fRows++;
    auto *label = new QLabel(pLabel, fContent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fGrid->addWidget(label, row, 0);
    // Prefixes beyond the added columns are ignored, and a column with no handler keeps the box's
    // default OnClick.
    for (size_t c = 0; c < pBoxPrefixes.size() && c < fTemplates.size(); ++c) {
        // Prefix Z with tag 12 makes the name Z12. A repeated name replaces the earlier box in
        // fBoxes.
        auto *box = new tEquationBox(pBoxPrefixes[c] + QString::number(pTag), pTag, fContent);
        box->setFixedWidth(fTemplates[c]->width());
        box->setCursor(fTemplates[c]->cursor());
        if (c < pHandlers.size())
            box->OnClick = pHandlers[c];
        fBoxes.insert(box->objectName(), box);
        fGrid->addWidget(box, row, int(c) + 1);
    }
    fGrid->setRowStretch(row, 0);
    // As with columns, only the row below the last one stretches, which keeps the rows packed at
    // the top.
    fGrid->setRowStretch(row + 1, 1);
}

tEquationBox *tEquationTable::Box(const QString &pName) const
{
    // An unknown name gives nullptr.
    return fBoxes.value(pName);
}
