#pragma once

#include <QFrame>
#include <QStringList>

#include <vector>

class QLabel;

// A status bar of panels side by side with set widths, as the device sheets show above their
// grids. In hint mode the first panel shows the hint of the control under the mouse.
class TStatusPanels : public QFrame
{
public:
    // One panel per width.
    TStatusPanels(const std::vector<int> &pWidths, QWidget *parent = nullptr);

    int PanelCount() const { return int(fPanels.size()); }
    QString Text(int pPanel) const;
    void SetText(int pPanel, const QString &pText);
    // A width in design units (see DesignToPixels); 0 hides the panel.
    void SetWidth(int pPanel, int pWidth);
    QLabel *Panel(int pPanel) const;
    // The panel never gets narrower than the widest of pTexts, the words it shows, which a cut
    // would make unreadable; the other panels give way first.
    void SetWholeTexts(int pPanel, const QStringList &pTexts);

    bool ShowHints() const { return fShowHints; }
    void SetShowHints(bool pValue) { fShowHints = pValue; }
    // Shown in the first panel while hints are on.
    void ShowHint(const QString &pHint);

private:
    // The panel's width limits from its set width and its whole texts.
    void ApplyWidth(int pPanel);

    std::vector<QLabel *> fPanels;
    std::vector<int> fWidths;
    std::vector<int> fWholeWidths;
    bool fShowHints = true;
};
