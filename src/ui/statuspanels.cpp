/*
 * Builds a row of sunken plain-text labels, one per given width, packed at the left with a stretch
 * after them. Each label's stored design width and widest whole text feed ApplyWidth, which the
 * constructor, SetWidth and SetWholeTexts call after changing either. Panel() rejects out-of-range
 * indices, so the accessors and setters ignore them.
 */
#include "ui/statuspanels.h"

#include "ui/designunits.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int kNarrowestPanel = 40;

} // namespace

TStatusPanels::TStatusPanels(const std::vector<int> &pWidths, QWidget *parent)
    : QFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int width : pWidths) {
        auto *panel = new QLabel(this);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setTextFormat(Qt::PlainText);
        panel->setContentsMargins(3, 1, 3, 1);
        layout->addWidget(panel);
        fPanels.push_back(panel);
        fWidths.push_back(width);
        fWholeWidths.push_back(0);
        // ApplyWidth reads all three vectors at the new index, so each must be pushed first.
        ApplyWidth(int(fPanels.size()) - 1);
    }
    // Takes the room the panels' maximum widths leave, keeping them packed at the left.
    layout->addStretch(1);
}

QLabel *TStatusPanels::Panel(int pPanel) const
{
    return pPanel >= 0 && pPanel < PanelCount() ? fPanels[std::size_t(pPanel)] : nullptr;
}

QString TStatusPanels::Text(int pPanel) const
{
    const QLabel *panel = Panel(pPanel);
    return panel ? panel->text() : QString();
}

void TStatusPanels::SetText(int pPanel, const QString &pText)
{
    if (QLabel *panel = Panel(pPanel))
        panel->setText(pText);
}

void TStatusPanels::SetWidth(int pPanel, int pWidth)
{
    if (!Panel(pPanel))
        return;
    fWidths[std::size_t(pPanel)] = pWidth;
    ApplyWidth(pPanel);
}

void TStatusPanels::SetWholeTexts(int pPanel, const QStringList &pTexts)
{
    QLabel *panel = Panel(pPanel);
    if (!panel)
        return;
    const QString shown = panel->text();
    int widest = 0;
    // Each text is measured by showing it and reading the size hint; the shown text goes back
    // afterwards.
    for (const QString &text : pTexts) {
        panel->setText(text);
        widest = qMax(widest, panel->sizeHint().width());
    }
    panel->setText(shown);
    fWholeWidths[std::size_t(pPanel)] = widest;
    ApplyWidth(pPanel);
}

void TStatusPanels::ApplyWidth(int pPanel)
{
    QLabel *panel = fPanels[std::size_t(pPanel)];
    const int designWidth = fWidths[std::size_t(pPanel)];
    panel->setHidden(designWidth <= 0);
    if (designWidth <= 0)
        return;
    // The drawn width while the window has room for it; in a narrow window the panels give way,
    // their texts cut, so that the sheet need not scroll sideways for them.
    const int whole = fWholeWidths[std::size_t(pPanel)];
    const int width = qMax(DesignToPixels(panel, designWidth), whole);
    // If the design width gives 100 pixels and kNarrowestPanel 40, the panel ranges from 40 to
    // 100; with a whole width of 60 it ranges from 60 to 100.
    panel->setMinimumWidth(qMax(qMin(width, DesignToPixels(panel, kNarrowestPanel)), whole));
    panel->setMaximumWidth(width);
    // The stretch weight follows the width, so wider panels take a larger share of the room
    // between minimum and maximum.
    static_cast<QHBoxLayout *>(layout())->setStretchFactor(panel, width);
}

void TStatusPanels::ShowHint(const QString &pHint)
{
    if (fShowHints)
        SetText(0, pHint);
}
