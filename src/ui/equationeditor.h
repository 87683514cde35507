#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

#include <array>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class tEquationSlot;

namespace platform {
class StringGrid;
}

// The design the three equation editors share: eight slots for the terms of one equation, a
// list on the right to pick values from, DEL, ACCEPT and REJECT. A pick fills the current slot
// and moves on to the next; a value that a slot already holds is refused with a message, a
// blinking border and a beep; typed keys are refused with a flashing list and a beep, as the
// terms are only ever picked. The current slot blinks grey.
//
// The members say what the terms are (their list, their none value, their texts) and where
// they come from and go to.
class tEquationEditor : public QDialog
{
public:
    static constexpr int SlotCount = 8;

    // Shows the form modally; true when it closed with ACCEPT.
    bool Execute();

    // Off while the caller prepares the form and after it closed, on while it is shown: losing
    // the focus examines a slot only while it is on.
    bool AllowAnimation() const { return AnimationAllowed; }
    void SetAllowAnimation(bool pValue) { AnimationAllowed = pValue; }

    // The number box (GroupNo or ZoneNo): its text, and the group or zone number it carries.
    QLineEdit *NumberBox() const { return fNumberBox; }
    int NumberTag() const { return fNumberTag; }
    void SetNumber(int pNumber);

    QLabel *Label1() const { return fLabel1; }
    QLabel *Label2() const { return fLabel2; }
    // Slots 1 to 8, and the hidden template 9.
    QLineEdit *Slot(int pTag) const;
    platform::StringGrid *PickList() const { return fPickList; }
    QLabel *ErrorLabel() const { return fError; }
    QPushButton *AcceptButton() const { return fAccept; }
    QPushButton *RejectButton() const { return fReject; }
    QTimer *Timer1() const { return fTimer1; }
    QTimer *Timer2() const { return fTimer2; }
    int HelpContext() const { return fHelpContext; }

    // The current slot, 1 to 8.
    int CurrentSlot() const { return FEquation; }
    // The value held for slot pTag (1 to 8).
    virtual int Term(int pTag) const = 0;
    // The none value of the terms.
    virtual int NoneValue() const = 0;
    // A slot's text for a value.
    virtual QString ShowEquationField(int pValue) const = 0;

    // --- handlers -----------------------------------------------------------------------
    void FormShow();
    // The click on the list's row pRow.
    void PickFromList(int pRow);
    // DEL and Backspace: the current slot holds nothing.
    void Button1Click();
    void SlotClick(int pTag);
    // A typed character in a slot; every one is discarded after handling.
    void SlotKeyPress(int pTag, QChar pKey);
    void SlotExit(int pTag);
    void Timer1Timer();
    void Timer2Timer();
    // The last of slots 1 to 8 that holds pValue; 0 when none does (the none value never does).
    int FindField(int pValue) const;
    void FlashDuplicate(int pTag);
    void SortEquation();
    // Keeps the window's messages flowing for pMs milliseconds, in ticks of Timer1.
    void Delay(int pMs);

    QColor WindowColour() const { return fWindowColour; }
    QColor GreyColour() const { return fGreyColour; }
    QColor SlotColour(int pTag) const;

protected:
    struct tDesign
    {
        QString Caption;
        int HelpContext = 0;
        QString ListName;         // sgrdLoop1 or sgrdLoop2
        QString NumberBoxName;    // GroupNo or ZoneNo
        QString NumberLabel;      // Label1
        QString Title;            // Label2
        QString Instruction;      // Label3
        QString DuplicateMessage; // Error
        QString SlotHint;
        bool SlotsReadOnly = false;
    };

    tEquationEditor(const tDesign &pDesign, QWidget *parent);

    // Fills the list, heading row included.
    virtual void FillPickList() = 0;
    // The value of list row pRow, read from its first cell; false for a heading or a row that
    // holds none.
    bool RowValue(int pRow, int &pValue) const;
    // The value a slot text stands for; false for a text that stands for none.
    virtual bool TextValue(const QString &pText, int &pValue) const = 0;
    virtual void StoreTerm(int pTag, int pValue) = 0;
    // Takes the values to edit when the form is shown.
    virtual void LoadTerms() {}
    virtual void FormClose() {}
    // Called when the current slot moves away from pPrevious.
    virtual void CurrentSlotLeft(int pPrevious) { (void)pPrevious; }

    void SetSlotColour(int pTag, const QColor &pColour);
    // A one-column list just wide enough for its column.
    void FitSingleColumnList(int pColumnWidth);
    void SetCurrentSlot(int pTag);
    void showEvent(QShowEvent *event) override;
    void done(int r) override;

    int FEquation = 1;
    int TTick = 0;
    bool AnimationAllowed = false;
    bool AnimationInProgress = false;

private:
    void BuildForm(const tDesign &pDesign);
    void FlashPickList();

    int fHelpContext = 0;
    int fNumberTag = 0;
    QColor fWindowColour;
    QColor fGreyColour;
    std::array<tEquationSlot *, SlotCount + 1> fSlots{};
    QLineEdit *fNumberBox = nullptr;
    QLabel *fLabel1 = nullptr;
    QLabel *fLabel2 = nullptr;
    QLabel *fLabel3 = nullptr;
    QLabel *fLabel4 = nullptr;
    QLabel *fError = nullptr;
    QPushButton *fButton1 = nullptr;
    QPushButton *fAccept = nullptr;
    QPushButton *fReject = nullptr;
    platform::StringGrid *fPickList = nullptr;
    QTimer *fTimer1 = nullptr;
    QTimer *fTimer2 = nullptr;
};
