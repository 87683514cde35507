#pragma once

#include "ui/equationeditor.h"

#include <array>

class TData;

// Edits a group's divert equation: the groups a call diverts to, picked from "1" to "32".
// The caller fills the slots through SetField and, after ACCEPT, reads them back through
// GetField in slot order.
class TfrmGroupEquation : public tEquationEditor
{
public:
    explicit TfrmGroupEquation(const TData &pData, QWidget *parent = nullptr);

    // "---" for a value above 31, else the group number.
    void SetField(int pField, int pValue);
    // 32 for "---", else the slot's group number less one.
    int GetField(int pField) const;

    int Term(int pTag) const override { return GroupEquation[size_t(pTag - 1)]; }
    int NoneValue() const override;
    QString ShowEquationField(int pValue) const override;

protected:
    void FillPickList() override;
    bool TextValue(const QString &pText, int &pValue) const override;
    void StoreTerm(int pTag, int pValue) override { GroupEquation[size_t(pTag - 1)] = pValue; }
    // The divert equation of group GroupNo.Tag.
    void LoadTerms() override;

private:
    const TData &fData;
    std::array<int, SlotCount> GroupEquation{};
};
