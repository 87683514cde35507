/*
 * Implements a text grid on QTableWidget whose first FixedRows rows and FixedCols columns are
 * titles. A delegate paints titles in the button colour and hooks each in-place editor. A second
 * table view over the same model is laid across the top of the viewport by PlaceTitles, which runs
 * again on section resizes, geometry updates and row changes, so the title rows stay visible while
 * data rows scroll. Mouse handling, moveCursor and scrollTo keep the current cell and the view
 * clear of the titles. Keys typed in the grid or its editor pass FilterKey and OnKeyPress once,
 * and two flags stop a key from being filtered again.
 */
#include "controls/stringgrid.h"

#include "platform/exception.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <functional>

namespace platform {

// Paints the title rows and columns like buttons, the way the original grid shows them, and
// hands each in-place editor to the grid, which ties it to its key and edited-text events.
class StringGridDelegate final : public QStyledItemDelegate
{
public:
    explicit StringGridDelegate(StringGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Title cells get the button background and lose the selected and focus states, so a title
        // never looks current even when the view marks it.
        if (index.row() < m_grid->FixedRows() || index.column() < m_grid->FixedCols()) {
            painter->fillRect(option.rect, option.palette.button());
            QStyleOptionViewItem plain = option;
            plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            QStyledItemDelegate::paint(painter, plain, index);
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Each editor is hooked before it is returned, so its keys and edits are caught from the
        // start.
        if (editor)
            m_grid->HookEditor(editor, index);
        return editor;
    }

    // The cell follows the editor while it is typed into; writing the same text back would
    // only move the editor's cursor to the end.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *line = qobject_cast<QLineEdit *>(editor); line && line->text() == index.data().toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }

private:
    StringGrid *m_grid;
};

// A grid draws its own title rows and columns: Qt's headers stay hidden, and a width or height
// of one pixel is allowed, as the grid's columns may be that narrow.
void HideHeaders(QTableView &pView)
{
    pView.horizontalHeader()->hide();
    pView.verticalHeader()->hide();
    pView.horizontalHeader()->setMinimumSectionSize(1);
    pView.verticalHeader()->setMinimumSectionSize(1);
}

// The grid's title rows shown a second time, over the top of its viewport, so that they stay in
// view while the data rows scroll beneath them. They show the grid's own model; a click on them
// reaches nothing (a title is never selected, and the data row under them must not be), and the
// wheel scrolls the grid.
class StringGridTitles final : public QTableView
{
public:
    explicit StringGridTitles(StringGrid *grid)
        : QTableView(grid)
        , m_grid(grid)
    {
        HideHeaders(*this);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The overlay shares the grid's model, so it shows the same texts without copying; its
        // delegate is tied to the grid, so it reads the grid's FixedRows and FixedCols.
        setModel(grid->model());
        setItemDelegate(new StringGridDelegate(grid));
        // It stays hidden until PlaceTitles finds a title height above zero.
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent *event) override { event->accept(); }
    // Forwarding the wheel event to the grid's viewport scrolls the data rows beneath the overlay.
    void wheelEvent(QWheelEvent *event) override { QCoreApplication::sendEvent(m_grid->viewport(), event); }

private:
    StringGrid *m_grid;
};

namespace {

// Passes the editor's typed keys through the grid first, as the grid's own keys are.
class EditorKeyFilter final : public QObject
{
public:
    EditorKeyFilter(StringGrid *grid, QWidget *editor, std::function<bool(QWidget *, QKeyEvent *)> handler)
        : QObject(editor)
        , m_handler(std::move(handler))
    {
        Q_UNUSED(grid);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only key presses reach the handler; a true result keeps the key from the editor.
        if (event->type() == QEvent::KeyPress)
            return m_handler(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
        return false;
    }

private:
    std::function<bool(QWidget *, QKeyEvent *)> m_handler;
};

} // namespace

StringGrid::StringGrid(QWidget *parent)
    : QTableWidget(5, 5, parent)
{
    HideHeaders(*this);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new StringGridDelegate(this));
    // These calls give the five starting columns and rows the default width and height.
    SetDefaultColWidth(fDefaultColWidth);
    SetDefaultRowHeight(fDefaultRowHeight);

    fTitles = new StringGridTitles(this);
    // Stacking the viewport under the overlay makes the title view paint above the data rows.
    viewport()->stackUnder(fTitles);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &StringGrid::PlaceTitles);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &StringGrid::PlaceTitles);
    // Only horizontal scrolling is mirrored onto the overlay, so its columns stay aligned with the
    // data while its rows stay at the top.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, fTitles->horizontalScrollBar(), &QScrollBar::setValue);
    PlaceTitles();
}

void StringGrid::SetColCount(int pValue)
{
    // At least one column is kept, and the fixed columns shrink so that one data column remains.
    // For example, with 2 fixed columns, SetColCount(2) leaves 1 fixed column.
    pValue = qMax(1, pValue);
    if (pValue <= fFixedCols)
        fFixedCols = pValue - 1;
    const int old = columnCount();
    setColumnCount(pValue);
    // Only newly added columns get the default width; existing widths are kept.
    for (int c = old; c < pValue; ++c)
        setColumnWidth(c, fDefaultColWidth);
}

int StringGrid::RowCount() const
{
    return rowCount();
}

void StringGrid::SetRowCount(int pValue)
{
    pValue = qMax(1, pValue);
    if (pValue <= fFixedRows)
        fFixedRows = pValue - 1;
    const int old = rowCount();
    setRowCount(pValue);
    for (int r = old; r < pValue; ++r)
        setRowHeight(r, fDefaultRowHeight);
    // Losing or gaining title rows can change the overlay's height.
    PlaceTitles();
}

int StringGrid::FixedRows() const
{
    return fFixedRows;
}

void StringGrid::SetFixedRows(int pValue)
{
    // For example, with 3 rows, SetFixedRows(3) raises, while SetFixedRows(2) leaves one data row.
    // Negative values become 0.
    if (pValue >= rowCount())
        throw Error(QStringLiteral("Fixed row count must be less than row count"));
    fFixedRows = qMax(0, pValue);
    PlaceTitles();
    viewport()->update();
}

void StringGrid::SetFixedCols(int pValue)
{
    if (pValue >= columnCount())
        throw Error(QStringLiteral("Fixed column count must be less than column count"));
    fFixedCols = qMax(0, pValue);
    // Repainting lets the new title columns take the button colour at once.
    viewport()->update();
}

QString StringGrid::Cells(int ACol, int ARow) const
{
    // The item is looked up by row then column, the reverse of this method's order. A cell that
    // was never written has no item and reads as an empty string.
    const QTableWidgetItem *cell = item(ARow, ACol);
    return cell ? cell->text() : QString();
}

void StringGrid::SetCells(int ACol, int ARow, const QString &pText)
{
    if (QTableWidgetItem *cell = item(ARow, ACol))
        cell->setText(pText);
    else
        setItem(ARow, ACol, new QTableWidgetItem(pText));
}

int StringGrid::TextColWidth(const QString &pText) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The option is built as for an item of this view showing pText, so the width is what the
    // style needs to draw that text.
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = pText;
    const int cell = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width();
    // The grid line is drawn in the column's last pixel.
    return cell + (showGrid() ? 1 : 0);
}

void StringGrid::SetDefaultColWidth(int pWidth)
{
    fDefaultColWidth = pWidth;
    horizontalHeader()->setDefaultSectionSize(pWidth);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, pWidth);
}

void StringGrid::SetDefaultRowHeight(int pHeight)
{
    fDefaultRowHeight = pHeight;
    verticalHeader()->setDefaultSectionSize(pHeight);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, pHeight);
}

int StringGrid::ClientWidth() const
{
    return viewport()->width();
}

int StringGrid::ClientHeight() const
{
    return viewport()->height();
}

void StringGrid::InvalidateCell(int ACol, int ARow)
{
    // Only this cell's rectangle is repainted.
    viewport()->update(visualRect(model()->index(ARow, ACol)));
}

int StringGrid::TitleHeight() const
{
    int height = 0;
    // Only visible title rows count. For example, two 24-pixel title rows with the second hidden
    // give 24. The result is clipped to the viewport height, so the overlay never reaches past it.
    for (int r = 0; r < qMin(fFixedRows, rowCount()); ++r)
        if (!isRowHidden(r))
            height += rowHeight(r);
    return qMin(height, viewport()->height());
}

void StringGrid::PlaceTitles()
{
    // Calls made before the constructor has created the overlay do nothing.
    if (!fTitles)
        return;
    const int height = TitleHeight();
    if (height <= 0) {
        fTitles->hide();
        return;
    }
    fTitles->setShowGrid(showGrid());
    fTitles->setGridStyle(gridStyle());
    // Column visibility and widths are copied on every call, so the overlay's columns match the
    // grid's; only widths that differ are set again.
    for (int c = 0; c < columnCount(); ++c) {
        fTitles->setColumnHidden(c, isColumnHidden(c));
        if (fTitles->columnWidth(c) != columnWidth(c))
            fTitles->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < qMin(fFixedRows, rowCount()); ++r) {
        fTitles->setRowHidden(r, isRowHidden(r));
        if (fTitles->rowHeight(r) != rowHeight(r))
            fTitles->setRowHeight(r, rowHeight(r));
    }
    // The overlay sits at the viewport's top-left corner in grid coordinates and spans the full
    // viewport width and the title height.
    fTitles->setGeometry(QRect(viewport()->geometry().topLeft(), QSize(viewport()->width(), height)));
    // The current offset is copied here because the scroll bar connection only follows later
    // changes.
    fTitles->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    fTitles->show();
}

void StringGrid::updateGeometries()
{
    QTableWidget::updateGeometries();
    // After the base class lays out the view, the viewport may have moved or resized, so the
    // overlay is placed again.
    PlaceTitles();
}

void StringGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTableWidget::scrollTo(index, hint);
    // Invalid indexes and title rows are left alone; a title row is drawn by the overlay wherever
    // the view is scrolled.
    if (!index.isValid() || index.row() < fFixedRows)
        return;
    // The view brings the row to the top edge, where the titles cover it: scroll back until it
    // shows below them.
    const int titles = TitleHeight();
    QScrollBar *bar = verticalScrollBar();
    while (bar->value() > bar->minimum()) {
        const int top = visualRect(index).top();
        if (top >= titles)
            break;
        // In per-item mode this steps back one row at a time. In per-pixel mode it steps back by
        // the covered amount; for example, a row top at 10 under 24-pixel titles moves back 14
        // pixels. The loop stops at the scroll bar's minimum.
        bar->setValue(bar->value() - (verticalScrollMode() == ScrollPerItem ? 1 : titles - top));
    }
}

void StringGrid::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    Fire(OnResize, this);
}

int StringGrid::Row() const
{
    const QModelIndex current = currentIndex();
    // With no current cell, the first data row is reported. The value is capped at the last row;
    // for example, a one-row grid has no fixed row, so it reports row 0.
    return current.isValid() ? current.row() : qMin(fFixedRows, rowCount() - 1);
}

void StringGrid::SetRow(int pValue)
{
    SetCurrentCell(Col(), pValue);
}

int StringGrid::Col() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : qMin(fFixedCols, columnCount() - 1);
}

void StringGrid::SetCol(int pValue)
{
    SetCurrentCell(pValue, Row());
}

void StringGrid::SetCurrentCell(int ACol, int ARow)
{
    // Cells outside the grid are ignored without an error; setCurrentCell takes the row first.
    if (ACol < 0 || ACol >= columnCount() || ARow < 0 || ARow >= rowCount())
        return;
    setCurrentCell(ARow, ACol);
}

void StringGrid::SetEditing(bool pValue)
{
    fEditing = pValue;
    setEditTriggers(pValue ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::SelectedClicked
                           : QAbstractItemView::NoEditTriggers);
    if (!pValue) {
        if (QWidget *editor = InplaceEditor()) {
            // The editor's text is committed before it closes, so switching editing off keeps what
            // was typed.
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
}

QWidget *StringGrid::InplaceEditor() const
{
    // fEditor holds the last hooked editor until that editor is destroyed, so the view's editing
    // state decides whether an editor is open.
    return state() == QAbstractItemView::EditingState ? fEditor.data() : nullptr;
}

bool StringGrid::IsDataCell(const QModelIndex &pIndex) const
{
    // A cell counts as data only when it is valid and lies outside both the title rows and the
    // title columns.
    return pIndex.isValid() && pIndex.row() >= fFixedRows && pIndex.column() >= fFixedCols;
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    // Only the left button selects, and never a title cell.
    if (event->button() != Qt::LeftButton || !IsDataCell(indexAt(event->position().toPoint()))) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
    // OnClick is raised after the base handler has moved the current cell.
    Fire(OnClick, this);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !IsDataCell(indexAt(event->position().toPoint()))) {
        event->accept();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
    Fire(OnDblClick, this);
}

bool StringGrid::FilterKey(QKeyEvent *pEvent, QString &pText)
{
    pText = pEvent->text();
    // Keys whose text is not exactly one character, such as arrows or F2, pass on without
    // OnKeyPress. A false result means a handler dropped the character.
    if (pText.size() != 1)
        return true;
    QChar key = pText.at(0);
    Fire(OnKeyPress, this, key);
    if (key.isNull())
        return false;
    pText = QString(key);
    return true;
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    QString text;
    if (!FilterKey(event, text)) {
        event->accept();
        return;
    }
    const QModelIndex before = currentIndex();
    // A key that opens the editor is handed on to it: it has been through the handler once.
    fForwardingKey = true;
    if (text != event->text()) {
        // A handler replaced the character, so a copy of the event carrying the new text goes to
        // the base class.
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), text, event->isAutoRepeat(),
                           ushort(event->count()));
        QTableWidget::keyPressEvent(&replaced);
    } else {
        QTableWidget::keyPressEvent(event);
    }
    fForwardingKey = false;
    // OnClick is raised only when the key actually moved the current cell.
    if (currentIndex() != before)
        Fire(OnClick, this);
}

QModelIndex StringGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex target = QTableWidget::moveCursor(cursorAction, modifiers);
    // A target in a title row or column is pushed to the nearest data row or column; for example,
    // Home to column 0 with one fixed column lands on column 1. When the grid has no data cell,
    // the current index stays.
    if (!target.isValid() || IsDataCell(target))
        return target;
    if (rowCount() <= fFixedRows || columnCount() <= fFixedCols)
        return currentIndex();
    return model()->index(qMax(target.row(), fFixedRows), qMax(target.column(), fFixedCols));
}

void StringGrid::HookEditor(QWidget *pEditor, const QModelIndex &pIndex)
{
    fEditor = pEditor;
    pEditor->installEventFilter(new EditorKeyFilter(this, pEditor, [this](QWidget *editor, QKeyEvent *event) {
        return EditorKeyPress(editor, event);
    }));
    if (auto *line = qobject_cast<QLineEdit *>(pEditor)) {
        // A persistent index follows row and column insertions and becomes invalid if its cell is
        // removed, which the handler below checks.
        const QPersistentModelIndex cell(pIndex);
        connect(line, &QLineEdit::textEdited, this, [this, cell](const QString &pText) {
            if (!cell.isValid())
                return;
            // The cell is updated first, so OnSetEditText handlers read the new text from the
            // grid.
            SetCells(cell.column(), cell.row(), pText);
            Fire(OnSetEditText, this, cell.column(), cell.row(), pText);
        });
    }
}

bool StringGrid::EditorKeyPress(QWidget *pEditor, QKeyEvent *pEvent)
{
    // Keys the grid is forwarding or replaying have been filtered already; false lets the editor
    // take them.
    if (fForwardingKey || fReplayingKey)
        return false;
    QString text;
    const bool enter = pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter;
    if (enter) {
        // The editor closes before the handler sees Enter, which may move the current cell.
        commitData(pEditor);
        closeEditor(pEditor, QAbstractItemDelegate::NoHint);
        setFocus();
        // Enter runs through FilterKey only to raise OnKeyPress; the result is ignored and the
        // event is consumed.
        FilterKey(pEvent, text);
        return true;
    }
    if (!FilterKey(pEvent, text))
        return true;
    // An unchanged key goes to the editor as typed.
    if (text == pEvent->text())
        return false;
    QKeyEvent replaced(pEvent->type(), pEvent->key(), pEvent->modifiers(), text, pEvent->isAutoRepeat(),
                       ushort(pEvent->count()));
    fReplayingKey = true;
    // The replaced key is sent straight to the editor, and fReplayingKey lets it pass this filter
    // unfiltered.
    QCoreApplication::sendEvent(pEditor, &replaced);
    fReplayingKey = false;
    return true;
}

} // namespace platform
