#pragma once

#include "framework/event.h"

#include <QHash>
#include <QLineEdit>
#include <QScrollArea>
#include <QString>

#include <vector>

class QGridLayout;
class QLabel;

// A read-only equation of one row: a click anywhere in it opens its editor (OnClick, with the
// box as Sender). Tag is the zone or group number of the row.
class tEquationBox : public QLineEdit
{
public:
    tEquationBox(const QString &pName, int pTag, QWidget *parent);

    // The row number of a click's Sender; 0 when the Sender is no equation box.
    static int TagOf(const QObject *Sender);

    int Tag() const { return fTag; }
    // Enabled on white, or disabled on silver.
    void SetActive(bool pActive);

    tEvent<void(QObject *)> OnClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int fTag;
};

// The scroll box of the zone and group sheets: a title, a heading per equation column, and one
// row per zone or group with its label and its equation boxes. Each column has a hidden
// template edit that gives its boxes their width.
class tEquationTable : public QScrollArea
{
public:
    tEquationTable(const QString &pName, const QString &pTitleName, const QString &pTitle, QWidget *parent);

    // A column headed pHeading (label pHeadingName), its boxes as wide as the hidden template
    // edit pTemplateName, which is pWidth wide.
    void AddColumn(const QString &pHeadingName, const QString &pHeading, const QString &pTemplateName, int pWidth);
    // Row pTag labelled pLabel, with one box per column named by its prefix and the tag.
    void AddRow(const QString &pLabel, int pTag, const std::vector<QString> &pBoxPrefixes,
                const std::vector<tEvent<void(QObject *)>> &pHandlers);
    tEquationBox *Box(const QString &pName) const;

private:
    QWidget *fContent;
    QGridLayout *fGrid;
    std::vector<QLineEdit *> fTemplates;
    // The boxes by name, held as they are made: a lookup among the children would also meet
    // the template edits, which are line edits too.
    QHash<QString, tEquationBox *> fBoxes;
    int fRows = 0;
};
