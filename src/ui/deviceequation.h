#pragma once

#include "ui/equationeditor.h"

#include <array>

class TData;

// Edits a zone's device equation: the devices picked from the fitted area devices of the loop.
// The caller writes the slot texts; ACCEPT sorts the terms and writes them into the device
// equation of zone ZoneNo.Tag itself.
class TfrmDeviceEquation : public tEquationEditor
{
public:
    explicit TfrmDeviceEquation(const TData &pData, QWidget *parent = nullptr);

    int Term(int pTag) const override { return AreaEquation[size_t(pTag - 1)]; }
    int NoneValue() const override;
    // "---" above 256, else the number: the caller passes device numbers, a term plus one.
    QString ShowEquationField(int pValue) const override;

    // Sorts the terms and writes them into the zone's device equation.
    void BitBtnAcceptClick();
    // ACCEPT: the terms are written before the form closes.
    void accept() override;

protected:
    void FillPickList() override;
    bool TextValue(const QString &pText, int &pValue) const override;
    void StoreTerm(int pTag, int pValue) override { AreaEquation[size_t(pTag - 1)] = pValue; }
    // The device equation of zone ZoneNo.Tag; slot 1's text selected.
    void LoadTerms() override;

private:

    const TData &fData;
    std::array<int, SlotCount> AreaEquation{};
};
