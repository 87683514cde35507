#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class TData;

// "Edit Area Equation" as a grid of ticks: one check box per area, ticked when zone 1's area
// equation holds that area. The program keeps one and never shows it.
class TAreaEqndlg : public QDialog
{
public:
    static constexpr int AreaCount = 26;

    explicit TAreaEqndlg(const TData &pData, QWidget *parent = nullptr);

    // Lays out the areas and ticks them from zone 1.
    void FormShow();
    QCheckBox *AreaCheck(int pArea) const { return fChecks[size_t(pArea)]; }
    QLabel *AreaLabel(int pArea) const { return fLabels[size_t(pArea)]; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    const TData &fData;
    std::array<QLabel *, AreaCount> fLabels{};
    std::array<QCheckBox *, AreaCount> fChecks{};
};
