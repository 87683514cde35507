/*
 * Builds a modal dialog where eight line-edit slots show the terms of one equation and a string
 * grid on the right lists the values to pick. Subclasses supply the terms through Term, StoreTerm,
 * TextValue, ShowEquationField and FillPickList. Each slot passes its clicks, typed characters and
 * focus loss to the editor, which keeps the current slot in FEquation and changes a term only
 * through StoreTerm. A pick fills the current slot unless FindField finds the value elsewhere, and
 * then moves on to the next slot; each refusal flashes and beeps. Timer1 ticks every 25 ms for
 * Delay's wait, which keeps events flowing during the flashes, and Timer2 blinks the current slot
 * grey from FormShow until done.
 */
#include "ui/equationeditor.h"

#include "controls/stringgrid.h"
#include "platform/messageservice.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace {

// The beep of a refusal in the editors.
constexpr unsigned kRefusalBeep = 64;
// The classic grey-text colour: grey enough to blink, light enough to read the term on it.
const QColor kGreyText(0x80, 0x80, 0x80);

} // namespace

// One slot of the equation. It owns nothing: clicks, typed characters and the loss of the focus
// go to the editor, which decides; nothing typed ever reaches the text.
class tEquationSlot : public QLineEdit
{
public:
    tEquationSlot(tEquationEditor &pEditor, int pTag, QWidget *parent)
        : QLineEdit(parent)
        , fEditor(pEditor)
        , fTag(pTag)
    {
        setObjectName(QStringLiteral("Edit%1").arg(pTag));
        // ClickFocus keeps Tab from landing in a slot, so a slot takes the focus only from a
        // click, and that click also makes it current.
        setFocusPolicy(Qt::ClickFocus);
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
    }

    int Tag() const { return fTag; }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // The base press still places the focus and caret as usual, and only then does the editor
        // make this slot current.
        QLineEdit::mousePressEvent(event);
        fEditor.SlotClick(fTag);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        // The dialog's own keys: Escape rejects, Enter accepts.
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Ignoring the event lets it reach the parent dialog instead of being used by
            // QLineEdit; Tab and Backtab go the same way, so they move the focus.
            event->ignore();
            return;
        // Moving the caret changes nothing.
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            QLineEdit::keyPressEvent(event);
            return;
        default:
            break;
        }
        // Every other key is accepted and never reaches QLineEdit, so it cannot change the text.
        // Only its first character is reported, and keys with no text, such as bare modifiers, are
        // dropped without any refusal.
        event->accept();
        const QString text = event->text();
        if (!text.isEmpty())
            fEditor.SlotKeyPress(fTag, text.at(0));
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        // This is reported after the base handler, so the editor examines the text the slot shows
        // once it has lost the focus.
        fEditor.SlotExit(fTag);
    }

private:
    tEquationEditor &fEditor;
    int fTag;
};

tEquationEditor::tEquationEditor(const tDesign &pDesign, QWidget *parent)
    : QDialog(parent)
    , fHelpContext(pDesign.HelpContext)
{
    BuildForm(pDesign);

    // Timer1 runs for the dialog's whole life: Delay waits on the ticks only Timer1Timer counts,
    // and without them it would not end.
    fTimer1 = new QTimer(this);
    fTimer1->setObjectName(QStringLiteral("Timer1"));
    fTimer1->setInterval(25);
    connect(fTimer1, &QTimer::timeout, this, &tEquationEditor::Timer1Timer);
    fTimer1->start();

    fTimer2 = new QTimer(this);
    fTimer2->setObjectName(QStringLiteral("Timer2"));
    fTimer2->setInterval(250);
    // Timer2 is only set up here. FormShow starts it, done stops it, and Timer2Timer switches its
    // interval to make the blink.
    connect(fTimer2, &QTimer::timeout, this, &tEquationEditor::Timer2Timer);
}

void tEquationEditor::BuildForm(const tDesign &pDesign)
{
    setWindowTitle(pDesign.Caption);
    setModal(true);

    fLabel2 = new QLabel(pDesign.Title, this);
    fLabel2->setObjectName(QStringLiteral("Label2"));
    QFont titleFont = fLabel2->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    fLabel2->setFont(titleFont);

    fLabel1 = new QLabel(pDesign.NumberLabel, this);
    fLabel1->setObjectName(QStringLiteral("Label1"));
    fNumberBox = new QLineEdit(this);
    fNumberBox->setObjectName(pDesign.NumberBoxName);
    fNumberBox->setReadOnly(true);
    fNumberBox->setFocusPolicy(Qt::NoFocus);
    fNumberBox->setMaximumWidth(fNumberBox->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);

    fLabel3 = new QLabel(pDesign.Instruction, this);
    fLabel3->setObjectName(QStringLiteral("Label3"));
    fLabel4 = new QLabel(QStringLiteral("Clicking from the list on the Right"), this);
    fLabel4->setObjectName(QStringLiteral("Label4"));

    // Tags 1 to 9 map to fSlots indices 0 to 8. Slot 9 is the hidden template whose size, tooltip
    // and base colour the visible slots copy.
    for (int tag = 1; tag <= SlotCount + 1; ++tag) {
        fSlots[size_t(tag - 1)] = new tEquationSlot(*this, tag, this);
        fSlots[size_t(tag - 1)]->setReadOnly(pDesign.SlotsReadOnly);
    }
    tEquationSlot *edit9 = fSlots[SlotCount];
    // Its width fits four digits plus a margin; FormShow gives each visible slot this same fixed
    // size.
    edit9->setFixedSize(edit9->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 20,
                        edit9->sizeHint().height());
    edit9->setToolTip(pDesign.SlotHint);
    edit9->hide();
    // The template's untouched base colour is the colour every slot goes back to between blinks.
    fWindowColour = edit9->palette().color(QPalette::Base);
    fGreyColour = kGreyText;

    fError = new QLabel(pDesign.DuplicateMessage, this);
    fError->setObjectName(QStringLiteral("Error"));
    QFont errorFont = fError->font();
    errorFont.setBold(true);
    fError->setFont(errorFont);
    fError->setStyleSheet(QStringLiteral("color: #c00000;"));
    // Keeping its space while hidden stops the slots and buttons below from jumping each time
    // FlashDuplicate shows and hides it.
    QSizePolicy errorPolicy = fError->sizePolicy();
    errorPolicy.setRetainSizeWhenHidden(true);
    fError->setSizePolicy(errorPolicy);
    fError->hide();

    fButton1 = new QPushButton(QStringLiteral("DEL"), this);
    fButton1->setObjectName(QStringLiteral("Button1"));
    fButton1->setToolTip(QStringLiteral("Deletes the selected entry"));
    fButton1->setFocusPolicy(Qt::NoFocus);
    connect(fButton1, &QPushButton::clicked, this, &tEquationEditor::Button1Click);

    fAccept = new QPushButton(QStringLiteral("ACCEPT"), this);
    fAccept->setObjectName(QStringLiteral("btnAccept"));
    fAccept->setDefault(true);
    connect(fAccept, &QPushButton::clicked, this, &QDialog::accept);
    fReject = new QPushButton(QStringLiteral("REJECT"), this);
    fReject->setObjectName(QStringLiteral("btnReject"));
    connect(fReject, &QPushButton::clicked, this, &QDialog::reject);

    fPickList = new platform::StringGrid(this);
    fPickList->setObjectName(pDesign.ListName);
    // Row 0 is the fixed heading, which RowValue refuses. The minimum height shows 13 default
    // rows.
    fPickList->SetRowCount(2);
    fPickList->SetColCount(1);
    fPickList->SetFixedCols(0);
    fPickList->SetFixedRows(1);
    fPickList->setMinimumHeight(fPickList->DefaultRowHeight() * 13);
    // As the list's click: a click on a row, or a key that moves to one.
    fPickList->OnClick = tEvent<void(QObject *)>::Bind(this, [this](QObject *) { PickFromList(fPickList->Row()); });

    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(fLabel1);
    numberRow->addWidget(fNumberBox);
    numberRow->addStretch();

    auto *slots = new QGridLayout;
    slots->setHorizontalSpacing(8);
    // Four slots go in each row: tag 5 lands in row 1, column 0, and tag 8 in row 1, column 3.
    // Template slot 9 is never laid out.
    for (int tag = 1; tag <= SlotCount; ++tag)
        slots->addWidget(fSlots[size_t(tag - 1)], (tag - 1) / 4, (tag - 1) % 4);

    auto *delRow = new QHBoxLayout;
    delRow->addWidget(fButton1);
    delRow->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fAccept);
    buttons->addWidget(fReject);

    auto *left = new QVBoxLayout;
    left->addWidget(fLabel2);
    left->addLayout(numberRow);
    left->addSpacing(8);
    left->addWidget(fLabel3);
    left->addWidget(fLabel4);
    left->addSpacing(8);
    left->addLayout(slots);
    left->addWidget(fError);
    left->addLayout(delRow);
    left->addStretch();
    left->addLayout(buttons);

    auto *main = new QHBoxLayout(this);
    main->addLayout(left);
    // Stretch factor 1 gives the list any spare width.
    main->addWidget(fPickList, 1);
}

bool tEquationEditor::Execute()
{
    return exec() == QDialog::Accepted;
}

void tEquationEditor::SetNumber(int pNumber)
{
    fNumberTag = pNumber;
    fNumberBox->setText(QString::number(pNumber));
}

QLineEdit *tEquationEditor::Slot(int pTag) const
{
    // Tags outside 1 to 9 give nullptr.
    if (pTag < 1 || pTag > SlotCount + 1)
        return nullptr;
    return fSlots[size_t(pTag - 1)];
}

QColor tEquationEditor::SlotColour(int pTag) const
{
    // pTag must be 1 to 9, because the slot is used without a check; SetSlotColour has the same
    // rule.
    return Slot(pTag)->palette().color(QPalette::Active, QPalette::Base);
}

void tEquationEditor::SetSlotColour(int pTag, const QColor &pColour)
{
    QLineEdit *slot = Slot(pTag);
    QPalette palette = slot->palette();
    palette.setColor(QPalette::Base, pColour);
    slot->setPalette(palette);
}

void tEquationEditor::FitSingleColumnList(int pColumnWidth)
{
    fPickList->SetColWidths(0, pColumnWidth);
    // The fixed width is the column, plus the frame on both sides, plus room for the vertical
    // scroll bar, so the column fits beside a shown scroll bar.
    fPickList->setFixedWidth(pColumnWidth + fPickList->frameWidth() * 2
                             + fPickList->verticalScrollBar()->sizeHint().width());
}

void tEquationEditor::SetCurrentSlot(int pTag)
{
    // FEquation changes before the hook runs, so CurrentSlotLeft already sees the new current
    // slot. Setting the slot that is already current calls nothing.
    const int previous = FEquation;
    FEquation = pTag;
    if (previous != pTag)
        CurrentSlotLeft(previous);
}

void tEquationEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window. Only
    // the show caused by exec refills the list and reloads the terms.
    if (!event->spontaneous())
        FormShow();
}

void tEquationEditor::FormShow()
{
    // From here until done clears it, SlotExit examines a slot that loses the focus.
    AnimationAllowed = true;
    FillPickList();
    LoadTerms();
    const QLineEdit *edit9 = Slot(SlotCount + 1);
    for (int tag = 1; tag <= SlotCount; ++tag) {
        QLineEdit *slot = Slot(tag);
        slot->setFixedSize(edit9->size());
        slot->setToolTip(edit9->toolTip());
        // Each slot takes the template's size and tooltip and starts from the window colour.
        SetSlotColour(tag, fWindowColour);
    }
    fPickList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // FEquation is set directly rather than through SetCurrentSlot, so CurrentSlotLeft is not
    // called when the form opens.
    FEquation = 1;
    fTimer2->start();
}

void tEquationEditor::done(int r)
{
    // The blink stops and AnimationAllowed drops before FormClose, so a slot that loses the focus
    // while the dialog closes stores nothing.
    fTimer2->stop();
    AnimationAllowed = false;
    FormClose();
    QDialog::done(r);
}

bool tEquationEditor::RowValue(int pRow, int &pValue) const
{
    // Row indices below FixedRows are headings, and indices at or past RowCount have no row; both
    // give false.
    if (pRow < fPickList->FixedRows() || pRow >= fPickList->RowCount())
        return false;
    return TextValue(fPickList->Cells(0, pRow), pValue);
}

void tEquationEditor::PickFromList(int pRow)
{
    // Delay inside FlashDuplicate processes events, so another list click can arrive mid-flash;
    // this flag turns that nested pick away.
    if (AnimationInProgress)
        return;
    AnimationInProgress = true;
    int value = 0;
    if (RowValue(pRow, value)) {
        // FindField can return the current slot itself, so picking the value it already holds
        // flashes that slot instead of writing it again.
        if (const int holder = FindField(value)) {
            FlashDuplicate(holder);
        } else {
            Slot(FEquation)->setText(fPickList->Cells(0, pRow));
            StoreTerm(FEquation, value);
            // The current slot moves in a cycle: from 3 to 4, and from 8 back to 1 (8 % 8 + 1).
            SetCurrentSlot(FEquation % SlotCount + 1);
        }
    }
    AnimationInProgress = false;
}

void tEquationEditor::Button1Click()
{
    // DEL acts on the current slot and leaves FEquation where it is.
    StoreTerm(FEquation, NoneValue());
    Slot(FEquation)->setText(QStringLiteral("---"));
}

void tEquationEditor::SlotClick(int pTag)
{
    SetCurrentSlot(pTag);
}

void tEquationEditor::SlotKeyPress(int pTag, QChar pKey)
{
    (void)pTag;
    // Backspace arrives as character 8 and works as DEL on the current slot, which may differ from
    // pTag. Any other character is refused.
    if (pKey == QChar(8)) {
        Button1Click();
        return;
    }
    FlashPickList();
}

void tEquationEditor::FlashPickList()
{
    auto underline = [this](bool on) {
        for (QLabel *label : {fLabel3, fLabel4}) {
            QFont font = label->font();
            font.setUnderline(on);
            label->setFont(font);
        }
    };
    auto colour = [this](const QColor &c) {
        QPalette palette = fPickList->palette();
        palette.setColor(QPalette::Base, c);
        fPickList->setPalette(palette);
    };
    // The instruction labels are underlined and the list blinks yellow twice in 100 ms steps,
    // about 300 ms of Delay in all, before the beep.
    underline(true);
    colour(Qt::yellow);
    Delay(100);
    colour(fWindowColour);
    Delay(100);
    colour(Qt::yellow);
    Delay(100);
    colour(fWindowColour);
    platform::messages().beep(kRefusalBeep);
    underline(false);
}

void tEquationEditor::SlotExit(int pTag)
{
    // Nothing is examined before FormShow or after done, while the form is prepared or closing.
    if (!AnimationAllowed)
        return;
    // Losing the focus makes this slot current, just as a click would.
    SetCurrentSlot(pTag);
    QLineEdit *slot = Slot(pTag);
    const QString text = slot->text();
    // The none text is left alone, because DEL already stored the none value with it.
    if (text == QLatin1String("---"))
        return;
    int value = 0;
    if (!TextValue(text, value)) {
        // Text that stands for no value is replaced by the text of the stored term, so the slot
        // and its term agree again.
        slot->setText(ShowEquationField(Term(pTag)));
        return;
    }
    // The scan runs from 8 down to 1 like FindField and skips this slot itself; a none value never
    // counts as a duplicate.
    for (int other = SlotCount; other >= 1; --other) {
        if (other != pTag && Term(other) == value && value != NoneValue()) {
            // The slot must keep showing what it holds, or the result would differ from it.
            slot->setText(ShowEquationField(Term(pTag)));
            FlashDuplicate(other);
            return;
        }
    }
    // A value that reached the text some other way than a pick (pasted) is what the slot shows,
    // so it is what the slot holds.
    StoreTerm(pTag, value);
}

void tEquationEditor::Timer1Timer()
{
    // This is the only place TTick grows; Delay resets it and waits on it.
    ++TTick;
}

void tEquationEditor::Timer2Timer()
{
    // All slots go back to the window colour, and then the interval alternates. The first 250 ms
    // tick greys the current slot and sets 100 ms; the next clears it and sets 500 ms. The slot is
    // grey for 100 ms of every 600.
    for (int tag = 1; tag <= SlotCount; ++tag)
        SetSlotColour(tag, fWindowColour);
    if (fTimer2->interval() == 100) {
        fTimer2->setInterval(500);
    } else {
        fTimer2->setInterval(100);
        SetSlotColour(FEquation, fGreyColour);
    }
}

int tEquationEditor::FindField(int pValue) const
{
    if (pValue == NoneValue())
        return 0;
    // The scan runs from slot 8 down, so the highest tag holding pValue is the one returned.
    for (int tag = SlotCount; tag >= 1; --tag)
        if (Term(tag) == pValue)
            return tag;
    return 0;
}

void tEquationEditor::FlashDuplicate(int pTag)
{
    QLineEdit *slot = Slot(pTag);
    // The message shows, four 100 ms frame changes follow, then a 500 ms hold, about 800 ms before
    // the message hides.
    fError->show();
    platform::messages().beep(kRefusalBeep);
    slot->setFrame(false);
    Delay(100);
    slot->setFrame(true);
    Delay(100);
    slot->setFrame(false);
    Delay(100);
    slot->setFrame(true);
    Delay(500);
    fError->hide();
}

void tEquationEditor::SortEquation()
{
    // The sort works on a copy of the eight terms.
    std::vector<int> terms;
    for (int tag = 1; tag <= SlotCount; ++tag)
        terms.push_back(Term(tag));
    // Neighbours are exchanged and the pass starts again from the first pair, so the none
    // values, the largest, end last.
    size_t i = 0;
    // For 3, 1, 2: the first pair swaps to 1, 3, 2 and the pass restarts. Then 1 < 3, and 3 > 2
    // swaps to 1, 2, 3 and restarts. One pass with no swap ends the loop.
    while (i + 1 < terms.size()) {
        if (terms[i] > terms[i + 1]) {
            std::swap(terms[i], terms[i + 1]);
            i = 0;
        } else {
            ++i;
        }
    }
    // Only slots whose term changed are written back through StoreTerm; the slot texts are not
    // touched here.
    for (int tag = 1; tag <= SlotCount; ++tag)
        if (Term(tag) != terms[size_t(tag - 1)])
            StoreTerm(tag, terms[size_t(tag - 1)]);
}

void tEquationEditor::Delay(int pMs)
{
    // TTick is shared with Timer1Timer, and resetting it makes this wait count from now.
    TTick = 0;
    // Only whole ticks count: 100 ms and 110 ms both wait 4 ticks, and anything under 25 ms
    // returns at once.
    const int ticks = pMs / 25;
    // WaitForMoreEvents sleeps until an event arrives. Timer1's timeouts bring one every 25 ms,
    // and user input is handled in the meantime.
    while (TTick < ticks)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
