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
        SetWidth(int(fPanels.size()) - 1, width);
    }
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
    QLabel *panel = Panel(pPanel);
    if (!panel)
        return;
    panel->setHidden(pWidth <= 0);
    if (pWidth <= 0)
        return;
    // The drawn width while the window has room for it; in a narrow window the panels give way,
    // their texts cut, so that the sheet need not scroll sideways for them.
    const int width = DesignToPixels(panel, pWidth);
    panel->setMinimumWidth(qMin(width, DesignToPixels(panel, kNarrowestPanel)));
    panel->setMaximumWidth(width);
    static_cast<QHBoxLayout *>(layout())->setStretchFactor(panel, width);
}

void TStatusPanels::ShowHint(const QString &pHint)
{
    if (fShowHints)
        SetText(0, pHint);
}
