#pragma once

#include "framework/event.h"

#include <QPointer>
#include <QTableWidget>

namespace platform {

class StringGridDelegate;
class StringGridTitles;

// A grid of texts addressed as Cells(column, row). Its first FixedRows rows and FixedCols
// columns are titles, drawn in the button colour and never selected; the title rows stay in
// view while the data rows scroll beneath them. Qt's own headers are not used. Column widths, the default row height and the resize event follow the original
// grid component.
class StringGrid : public QTableWidget
{
    Q_OBJECT

public:
    explicit StringGrid(QWidget *parent = nullptr);

    int ColCount() const { return columnCount(); }
    void SetColCount(int pValue);
    virtual int RowCount() const;
    virtual void SetRowCount(int pValue);
    virtual int FixedRows() const;
    // Raises platform::Error when no data row would be left.
    virtual void SetFixedRows(int pValue);
    int FixedCols() const { return fFixedCols; }
    void SetFixedCols(int pValue);

    QString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const QString &pText);

    int ColWidths(int ACol) const { return columnWidth(ACol); }
    void SetColWidths(int ACol, int pWidth) { setColumnWidth(ACol, pWidth); }
    // The narrowest column in which pText shows whole in a data cell.
    int TextColWidth(const QString &pText) const;
    int DefaultColWidth() const { return fDefaultColWidth; }
    // Sets every column to the width.
    void SetDefaultColWidth(int pWidth);
    int DefaultRowHeight() const { return fDefaultRowHeight; }
    void SetDefaultRowHeight(int pHeight);
    int GridLineWidth() const { return fGridLineWidth; }
    void SetGridLineWidth(int pWidth) { fGridLineWidth = pWidth; }

    int ClientWidth() const;
    int ClientHeight() const;

    void InvalidateCell(int ACol, int ARow);

    // The current cell, always outside the fixed rows and columns while the grid has a data
    // cell. A move by code runs no click handler; a cell outside the grid is not moved to.
    int Row() const;
    void SetRow(int pValue);
    int Col() const;
    void SetCol(int pValue);
    void SetCurrentCell(int ACol, int ARow);

    // The editing option: while on, a typed key, F2 or a click on the current cell opens the
    // current cell's editor. Switching it off closes an open editor with its text kept.
    bool Editing() const { return fEditing; }
    void SetEditing(bool pValue);
    // The open in-place editor, if any.
    QWidget *InplaceEditor() const;

    tEvent<void(QObject *)> OnResize;
    // Every left click on a data cell and every key that moves the current cell.
    tEvent<void(QObject *)> OnClick;
    // A double click on a data cell.
    tEvent<void(QObject *)> OnDblClick;
    // A typed character, in the grid or in its editor, before it takes effect; a handler that
    // sets Key to a null character discards it, one that sets another character replaces it.
    tEvent<void(QObject *, QChar &Key)> OnKeyPress;
    // The editor's text changed: the cell already holds Value.
    tEvent<void(QObject *, int ACol, int ARow, const QString &Value)> OnSetEditText;

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    friend class StringGridDelegate;

    bool IsDataCell(const QModelIndex &pIndex) const;
    // The height of the title rows, which cover the top of the viewport.
    int TitleHeight() const;
    // Lays the title rows' own view over the top of the viewport.
    void PlaceTitles();
    // Ties a new in-place editor to the key and edited-text events.
    void HookEditor(QWidget *pEditor, const QModelIndex &pIndex);
    bool EditorKeyPress(QWidget *pEditor, QKeyEvent *pEvent);
    // Answers whether the key goes on (with pEvent's text replaced when the handler changed it).
    bool FilterKey(QKeyEvent *pEvent, QString &pText);

    bool fEditing = false;
    bool fForwardingKey = false;
    bool fReplayingKey = false;
    QPointer<QWidget> fEditor;
    StringGridTitles *fTitles = nullptr;
    int fFixedRows = 1;
    int fFixedCols = 1;
    int fDefaultColWidth = 64;
    int fDefaultRowHeight = 24;
    int fGridLineWidth = 1;
};

} // namespace platform
