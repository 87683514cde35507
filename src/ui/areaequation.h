#pragma once

#include "framework/baseproperty.h"
#include "ui/equationeditor.h"

class tLAreaArray;

// Edits an area equation, a zone's or a group's primary or night areas, picked from "A" to
// "Z". The caller gives the equation through SetupData and the titles through Label1 and
// Label2, and after ACCEPT stores Equation, which is sorted whenever the form closes.
class TfrmAreaEquation : public tEquationEditor
{
public:
    explicit TfrmAreaEquation(QWidget *parent = nullptr);
    ~TfrmAreaEquation() override;

    // Takes the terms of pEquation and shows them in the slots.
    void SetupData(const tLAreaArray &pEquation);
    // The edited equation, made on first use and kept.
    tLAreaArray &Equation();

    int Term(int pTag) const override;
    int NoneValue() const override;
    QString ShowEquationField(int pValue) const override;

protected:
    void FillPickList() override;
    bool TextValue(const QString &pText, int &pValue) const override;
    void StoreTerm(int pTag, int pValue) override;
    void FormClose() override;
    void CurrentSlotLeft(int pPrevious) override;

private:
    tPropertyPtr<tLAreaArray> fEquation;
};
