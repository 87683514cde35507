/*
 * Shows one labelled check box per area. The grid is built on the first program-initiated show,
 * and the boxes are re-ticked from zone 1's area equation on every such show.
 */
#include "ui/areaeqndlg.h"

#include "model/areaarray.h"
#include "model/datamodule.h"
#include "model/loopzones.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QShowEvent>

TAreaEqndlg::TAreaEqndlg(const TData &pData, QWidget *parent)
    : QDialog(parent)
    , fData(pData)
{
    setObjectName(QStringLiteral("AreaEqndlg"));
    setWindowTitle(QStringLiteral("Edit Area Equation"));
}

void TAreaEqndlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as restoring from minimised, leave the ticks as they are.
    if (!event->spontaneous())
        FormShow();
}

void TAreaEqndlg::FormShow()
{
    // The widgets are built only once; later calls only re-tick them.
    if (!fLabels[0]) {
        auto *grid = new QGridLayout(this);
        for (int a = 0; a < AreaCount; ++a) {
            const QString letter(QChar(char16_t(u'A' + a)));
            fLabels[size_t(a)] = new QLabel(letter, this);
            fChecks[size_t(a)] = new QCheckBox(this);
            fChecks[size_t(a)]->setObjectName(QStringLiteral("CheckBox") + letter);
            // There are thirteen areas per band, each band a label row over a box row. For
            // example, area 14 ("O") goes in rows 2 and 3, column 1.
            grid->addWidget(fLabels[size_t(a)], (a / 13) * 2, a % 13, Qt::AlignHCenter);
            grid->addWidget(fChecks[size_t(a)], (a / 13) * 2 + 1, a % 13, Qt::AlignHCenter);
        }
    }
    const TLZone *zone = fData.Zone(1);
    for (int a = 0; a < AreaCount; ++a) {
        bool held = false;
        if (zone)
            for (int i = 1; i <= zone->AreaEqn()->Max(); ++i)
                held = held || zone->AreaEqn()->GetIntegerItem(i) == a;
        fChecks[size_t(a)]->setChecked(held);
    }
}
