/*
 * Tests the area, group and device equation editors and the area dialog against the fixture's site
 * data. Each test seeds a zone's or group's terms, builds an editor with Make, drives it inside
 * RunModal by clicks, keys or direct calls to its handlers, and checks what it shows and stores.
 * Some tests also count beeps. Flashes and colour changes happen on the editor's Timer1, so they
 * are sampled by lambdas connected to that timer rather than read once after the run.
 */
#include "routingfixture.h"

#include "controls/stringgrid.h"
#include "model/areaarray.h"
#include "model/loopdevices.h"
#include "model/loopgroups.h"
#include "model/loopzones.h"
#include "ui/areaeqndlg.h"
#include "ui/areaequation.h"
#include "ui/deviceequation.h"
#include "ui/groupequation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace routing_testing;

namespace {

// Adds editor construction and slot or site lookups to the fixture's data, messages and modal
// runner.
class EquationEditorTest : public DataTest
{
protected:
    // Delays tick every millisecond instead of every 25, so a refusal's signal takes a moment.
    template <class T, typename... Args>
    std::unique_ptr<T> Make(Args &...pArgs)
    {
        // Args are taken as lvalue references, so only named objects such as *data can be passed,
        // not temporaries.
        auto editor = std::make_unique<T>(pArgs...);
        // Set before the editor is shown, so even the first flash tick of a run uses the short
        // interval.
        editor->Timer1()->setInterval(1);
        return editor;
    }



    // Slots are numbered from one, so this reads slots 1 to 8 in order, in the same form as the
    // QStringList literals the tests compare against.
    QStringList SlotTexts(const tEquationEditor &pEditor)
    {
        QStringList texts;
        for (int i = 1; i <= 8; ++i)
            texts << pEditor.Slot(i)->text();
        return texts;
    }


    // Both return references into the fixture's site, so a term set here is what a later SetupData
    // or SetNumber loads into an editor.
    TLZone &Zone(int n) { return *site().ZoneList()->Zone()->Item(n); }
    TLGroup &Group(int n) { return *site().GroupList()->Group(n); }
};

// What a slot's border and the duplicate message looked like at each change, sampled on every
// tick of the editor's delay timer.
struct tFlashRecorder
{
    // The timer is the connection's context, so the lambda goes away with the editor's timer. The
    // lambda keeps this, so the recorder must stay where it was built. Example: ticks reading
    // frame/-, frame/-, none/error, none/error, frame/error record only none/error, frame/error.
    tFlashRecorder(tEquationEditor &pEditor, int pSlot)
    {
        QObject::connect(pEditor.Timer1(), &QTimer::timeout, pEditor.Timer1(), [this, &pEditor, pSlot] {
            const QString state = QStringLiteral("%1/%2")
                                      .arg(pEditor.Slot(pSlot)->hasFrame() ? "frame" : "none")
                                      .arg(pEditor.ErrorLabel()->isVisible() ? "error" : "-");
            // Recording starts with the signal.
            if (states.isEmpty() ? state != QLatin1String("frame/-") : states.last() != state)
                states << state;
        });
    }
    // One entry per change of look, so a state held over many ticks is counted once.
    QStringList states;
};

// Slots hold A, B and C (terms 0, 1, 2), and 26 shows as ---. Picking C, held by slot 3, must
// leave every slot and the current slot alone.
TEST_F(EquationEditorTest, PickingAHeldValueChangesNothingAndSignalsTheSlotThatHoldsIt)
{
    auto editor = Make<TfrmAreaEquation>();
    SetTerms(*Zone(1).AreaEqn(), {0, 1, 2, 26, 26, 26, 26, 26});
    editor->SetupData(*Zone(1).AreaEqn());
    tFlashRecorder recorder(*editor, 3);
    RunModal(*editor, [&] {
        // A click on the list's row, as the user gives it.
        platform::StringGrid *list = editor->PickList();
        // PickRow finds the row that shows C. Its cell's centre, in viewport coordinates, is where
        // the mouse is clicked.
        const QRect cell = list->visualRect(list->model()->index(PickRow(*editor, QStringLiteral("C")), 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(SlotTexts(*editor), QStringList({"A", "B", "C", "---", "---", "---", "---", "---"}));
        EXPECT_EQ(editor->CurrentSlot(), 1);
        // Right after the click nothing is shown yet, because the signal runs on later Timer1
        // ticks.
        EXPECT_FALSE(editor->ErrorLabel()->isVisible());
        editor->reject();
    });
    EXPECT_EQ(editor->ErrorLabel()->text(), QStringLiteral("That Area has already been selected!"));
    // Slot 3's border drops and returns twice while the message stays up: two flashes on the slot
    // that holds the value.
    EXPECT_EQ(recorder.states, QStringList({"none/error", "frame/error", "none/error", "frame/error"}));
    EXPECT_EQ(messages.beeps, QList<unsigned>({64}));
}

// The group starts with every slot holding NoDivertTerm, both in the data and in the editor, so
// the picks are the only values.
TEST_F(EquationEditorTest, EightPicksFillTheSlotsInTurnAndTheNinthOverwritesSlotOne)
{
    auto editor = Make<TfrmGroupEquation>(*data);
    for (int i = 1; i <= 8; ++i)
        Group(4).Divert()->SetIntegerItem(i, NoDivertTerm);
    editor->SetNumber(4);
    for (int i = 1; i <= 8; ++i)
        editor->SetField(i, NoDivertTerm);
    const bool ok = RunModal(*editor, [&] {
        for (int g = 10; g <= 17; ++g)
            editor->PickFromList(PickRow(*editor, QString::number(g)));
        // The ninth pick goes back to slot 1, replacing the 10 from the first pick, and moves the
        // current slot on to 2.
        editor->PickFromList(PickRow(*editor, QStringLiteral("30")));
        EXPECT_EQ(editor->CurrentSlot(), 2);
        editor->accept();
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(SlotTexts(*editor), QStringList({"30", "11", "12", "13", "14", "15", "16", "17"}));
    std::vector<int> fields;
    for (int i = 1; i <= 8; ++i)
        fields.push_back(editor->GetField(i));
    // Each field is one less than its shown text. Example: slot 1 shows 30 and stores 29, slot 2
    // shows 11 and stores 10.
    EXPECT_EQ(fields, std::vector<int>({29, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_TRUE(messages.beeps.isEmpty());
}

// Each editor's none value for an emptied slot, and its place after the sort.
TEST_F(EquationEditorTest, DeleteEmptiesTheCurrentSlotWithEachEditorsNoneValue)
{
    // Area: DEL on slot 5, the result sorted on closing.
    auto area = Make<TfrmAreaEquation>();
    // Slot 5 holds term 3 (D) here.
    SetTerms(*Zone(1).AreaEqn(), {7, 6, 5, 4, 3, 2, 1, 0});
    area->SetupData(*Zone(1).AreaEqn());
    ASSERT_TRUE(RunModal(*area, [&] {
        area->SlotClick(5);
        area->Button1Click();
        EXPECT_EQ(area->Slot(5)->text(), QStringLiteral("---"));
        EXPECT_EQ(area->Term(5), 26);
        area->accept();
    }));
    // The emptied slot's 26 sorts after every area term, so the remaining seven terms come first
    // in ascending order.
    EXPECT_EQ(Terms(area->Equation()), std::vector<int>({0, 1, 2, 4, 5, 6, 7, 26}));

    // Group: Backspace typed into slot 5.
    auto group = Make<TfrmGroupEquation>(*data);
    group->SetNumber(5);
    for (int i = 1; i <= 8; ++i) {
        Group(5).Divert()->SetIntegerItem(i, i);
        group->SetField(i, i);
    }
    ASSERT_TRUE(RunModal(*group, [&] {
        group->SlotClick(5);
        QTest::keyClick(group->Slot(5), Qt::Key_Backspace);
        group->accept();
    }));
    // The group's none value is 32, which shows as --- (see the next tests).
    EXPECT_EQ(group->GetField(5), 32);

    // Device: DEL on slot 5; ACCEPT sorts and writes the zone's equation itself.
    auto device = Make<TfrmDeviceEquation>(*data);
    // The device editor takes its terms from zone 2 through SetNumber, not through SetupData.
    SetTerms(*Zone(2).DeviceEqn(), {9, 8, 7, 6, 5, 4, 3, 2});
    device->SetNumber(2);
    ASSERT_TRUE(RunModal(*device, [&] {
        device->SlotClick(5);
        device->Button1Click();
        EXPECT_EQ(device->Term(5), 256);
        device->accept();
    }));
    // Accepting wrote the sorted terms back to zone 2 itself, with the none value 256 last.
    EXPECT_EQ(Terms(*Zone(2).DeviceEqn()), std::vector<int>({2, 3, 4, 6, 7, 8, 9, 256}));
    EXPECT_TRUE(messages.beeps.isEmpty());
}

TEST_F(EquationEditorTest, ATypedKeyChangesNothingFlashesTheListYellowTwiceAndBeeps)
{
    auto editor = Make<TfrmAreaEquation>();
    // Only slot 1 holds a value, A (term 0).
    SetTerms(*Zone(1).AreaEqn(), {0, 26, 26, 26, 26, 26, 26, 26});
    editor->SetupData(*Zone(1).AreaEqn());
    QStringList colours;
    QObject::connect(editor->Timer1(), &QTimer::timeout, editor.get(), [&] {
        const QString colour = editor->PickList()->palette().color(QPalette::Base).name();
        // Sampling starts at the first yellow, and after that only changes of colour are kept.
        if (colours.isEmpty() ? colour == QColor(Qt::yellow).name() : colours.last() != colour)
            colours << colour;
    });
    bool underlined = false;
    QObject::connect(editor->Timer1(), &QTimer::timeout, editor.get(), [&] {
        // Once Label3 has been underlined on any tick, this stays true.
        underlined = underlined || editor->findChild<QLabel *>(QStringLiteral("Label3"))->font().underline();
    });
    RunModal(*editor, [&] {
        editor->SlotClick(1);
        // Neither a letter nor a digit typed into the slot is taken, even though the area slot is
        // not read-only.
        QTest::keyClicks(editor->Slot(1), QStringLiteral("Q"));
        QTest::keyClicks(editor->Slot(1), QStringLiteral("7"));
        EXPECT_EQ(editor->Slot(1)->text(), QStringLiteral("A"));
        EXPECT_EQ(editor->Term(1), 0);
        editor->reject();
    });
    const QString window = editor->WindowColour().name();
    const QString yellow = QColor(Qt::yellow).name();
    EXPECT_EQ(colours.mid(0, 4), QStringList({yellow, window, yellow, window}));
    EXPECT_TRUE(underlined);
    EXPECT_FALSE(editor->findChild<QLabel *>(QStringLiteral("Label3"))->font().underline());
    // One beep for each refused key.
    EXPECT_EQ(messages.beeps, QList<unsigned>({64, 64}));
}

TEST_F(EquationEditorTest, DeviceListHoldsTheFittedAreaDevicesOnly)
{
    auto editor = Make<TfrmDeviceEquation>(*data);
    editor->SetNumber(1);
    // No area device: the heading and one blank row, whose click changes nothing.
    RunModal(*editor, [&] {
        // Row 0 is the heading, with six columns running from Dev No to Enabled.
        EXPECT_EQ(editor->PickList()->RowCount(), 2);
        EXPECT_EQ(editor->PickList()->Cells(0, 0), QStringLiteral("Dev No"));
        EXPECT_EQ(editor->PickList()->Cells(5, 0), QStringLiteral("Enabled"));
        editor->PickFromList(1);
        editor->PickFromList(0);
        // Clicks on the blank row or on the heading leave slot 1's text empty, not ---.
        EXPECT_EQ(editor->Slot(1)->text(), QString());
        EXPECT_EQ(editor->CurrentSlot(), 1);
        editor->reject();
    });

    TLDeviceTypeList &devices = *site().Device();
    // The editor is run again, so the list is built afresh from the devices changed here.
    devices.Item(7)->SetDevType(5); // area device
    devices.Item(7)->SetZone(2);
    devices.Item(7)->SetName(QStringLiteral("x1"));
    devices.Item(7)->SetTextPtr(1);
    devices.Item(3)->SetDevType(4); // group device: not listed
    devices.Item(12)->SetDevType(1);
    devices.Item(12)->SetDeviceEnabled(false);
    RunModal(*editor, [&] {
        ASSERT_EQ(editor->PickList()->RowCount(), 3);
        QStringList row;
        for (int c = 0; c < 6; ++c)
            row << editor->PickList()->Cells(c, 1);
        // Device 7 takes row 1. Device 3, typed as 4, is left out.
        EXPECT_EQ(row, QStringList({"7", site().ShortDeviceName(5), "Area C", "Bathroom", "x1", "Yes"}));
        EXPECT_EQ(editor->PickList()->Cells(0, 2), QStringLiteral("12"));
        EXPECT_EQ(editor->PickList()->Cells(5, 2), QStringLiteral("No"));
        editor->PickFromList(2);
        EXPECT_EQ(editor->Slot(1)->text(), QStringLiteral("12"));
        // The stored term is the device number less one: device 12 gives 11.
        EXPECT_EQ(editor->Term(1), 11);
        editor->reject();
    });
}

TEST_F(EquationEditorTest, RejectLeavesTheEquationsAsTheyWere)
{
    SetTerms(*Zone(3).DeviceEqn(), {4, 256, 256, 256, 256, 256, 256, 256});
    auto device = Make<TfrmDeviceEquation>(*data);
    device->SetNumber(3);
    EXPECT_FALSE(RunModal(*device, [&] {
        // Slot 1 is emptied inside the editor, but the zone's terms are written only on accept.
        device->Button1Click();
        device->reject();
    }));
    EXPECT_EQ(Terms(*Zone(3).DeviceEqn()), std::vector<int>({4, 256, 256, 256, 256, 256, 256, 256}));

    // The group editor's caller reads nothing after REJECT; its labels take no clicks.
    auto group = Make<TfrmGroupEquation>(*data);
    EXPECT_FALSE(RunModal(*group, [&] {
        QTest::mouseClick(group->Label1(), Qt::LeftButton);
        QTest::mouseClick(group->Label2(), Qt::LeftButton);
        EXPECT_EQ(group->CurrentSlot(), 1);
        group->reject();
    }));
    // After reject the current-slot blinking is off, and its timer has stopped.
    EXPECT_FALSE(group->AllowAnimation());
    EXPECT_FALSE(group->Timer2()->isActive());
}

TEST_F(EquationEditorTest, TheCurrentSlotBlinksGreyForATenthAndWhiteForHalfASecond)
{
    auto editor = Make<TfrmAreaEquation>();
    editor->SetupData(*Zone(1).AreaEqn());
    RunModal(*editor, [&] {
        // Shown with Timer2 already running at 250 ms. The tick handler is called directly here
        // instead of waiting for it.
        EXPECT_TRUE(editor->Timer2()->isActive());
        EXPECT_EQ(editor->Timer2()->interval(), 250);
        editor->SlotClick(2);
        editor->Timer2Timer();
        // The tick after a click shows the current slot grey and sets the next tick for 100 ms.
        EXPECT_EQ(editor->Timer2()->interval(), 100);
        EXPECT_EQ(editor->SlotColour(2), editor->GreyColour());
        EXPECT_EQ(editor->SlotColour(1), editor->WindowColour());
        // The area editor gives the slot it leaves the window colour at once.
        editor->SlotClick(3);
        EXPECT_EQ(editor->SlotColour(2), editor->WindowColour());
        editor->Timer2Timer();
        // The following tick returns the slot to the window colour and sets the next tick for 500
        // ms.
        EXPECT_EQ(editor->Timer2()->interval(), 500);
        EXPECT_EQ(editor->SlotColour(3), editor->WindowColour());
        editor->reject();
    });
    // Not reset for the next showing.
    EXPECT_EQ(editor->Timer2()->interval(), 500);
}

TEST_F(EquationEditorTest, SlotTextsFollowEachEditorsRule)
{
    TfrmGroupEquation group(*data);
    // Group fields show as their value plus one. Fields of 32 and above show ---, and 40 is stored
    // as 32.
    group.SetField(1, 0);
    group.SetField(2, 31);
    group.SetField(3, 32);
    group.SetField(4, 40);
    EXPECT_EQ(group.Slot(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(group.Slot(2)->text(), QStringLiteral("32"));
    EXPECT_EQ(group.Slot(3)->text(), QStringLiteral("---"));
    EXPECT_EQ(group.Slot(4)->text(), QStringLiteral("---"));
    EXPECT_EQ(group.GetField(2), 31);
    EXPECT_EQ(group.GetField(4), 32);

    TfrmAreaEquation area;
    // Area terms 0 to 25 show as the letters A to Z. Device terms show as numbers up to 256, and
    // anything above shows ---.
    EXPECT_EQ(area.ShowEquationField(0), QStringLiteral("A"));
    EXPECT_EQ(area.ShowEquationField(25), QStringLiteral("Z"));
    EXPECT_EQ(area.ShowEquationField(26), QStringLiteral("---"));
    TfrmDeviceEquation device(*data);
    EXPECT_EQ(device.ShowEquationField(256), QStringLiteral("256"));
    EXPECT_EQ(device.ShowEquationField(257), QStringLiteral("---"));
    EXPECT_EQ(group.ShowEquationField(32), QStringLiteral("32"));
    EXPECT_EQ(group.ShowEquationField(33), QStringLiteral("---"));

    EXPECT_EQ(group.windowTitle(), QStringLiteral("Edit Group Equation"));
    EXPECT_EQ(area.windowTitle(), QStringLiteral("Edit Device Equation"));
    EXPECT_EQ(group.HelpContext(), 42);
    EXPECT_EQ(area.HelpContext(), 32);
    EXPECT_EQ(device.HelpContext(), 34);
    EXPECT_TRUE(group.Slot(1)->isReadOnly());
    EXPECT_FALSE(area.Slot(1)->isReadOnly());
}

// A slot whose text came some other way than a pick (pasted) is examined when it loses the
// focus: nonsense gives back the slot's own text, a value held elsewhere is refused on that
// slot, and any other value is what the slot holds from then on.
TEST_F(EquationEditorTest, ASlotLosingTheFocusKeepsItsTextAndValueTogether)
{
    auto editor = Make<TfrmAreaEquation>();
    // Slot 2 holds B and slot 3 holds 26.
    SetTerms(*Zone(1).AreaEqn(), {0, 1, 26, 26, 26, 26, 26, 26});
    editor->SetupData(*Zone(1).AreaEqn());
    RunModal(*editor, [&] {
        editor->Slot(3)->setText(QStringLiteral("zz"));
        editor->SlotExit(3);
        // Nonsense text gives back what slot 3 held: 26, shown as ---. The current slot stays 3.
        EXPECT_EQ(editor->Slot(3)->text(), QStringLiteral("---"));
        EXPECT_EQ(editor->CurrentSlot(), 3);

        editor->Slot(3)->setText(QStringLiteral("B"));
        editor->SlotExit(3);
        EXPECT_EQ(editor->Slot(3)->text(), QStringLiteral("---"));
        // B is already held by slot 2, so slot 3 keeps 26 and one beep sounds.
        EXPECT_EQ(editor->Term(3), 26);
        EXPECT_EQ(messages.beeps.size(), 1);

        editor->Slot(3)->setText(QStringLiteral("Q"));
        editor->SlotExit(3);
        // Q is accepted as term 16, the seventeenth letter counted from A as 0.
        EXPECT_EQ(editor->Term(3), 16);
        editor->accept();
    });
    EXPECT_EQ(Terms(editor->Equation()), std::vector<int>({0, 1, 16, 26, 26, 26, 26, 26}));
}

TEST_F(EquationEditorTest, TheUnshownAreaDialogTicksZoneOnesAreas)
{
    SetTerms(*Zone(1).AreaEqn(), {0, 3, 25, 26, 26, 26, 26, 26});
    TAreaEqndlg dialog(*data);
    // FormShow is called without showing the dialog, so the check boxes are set from zone 1
    // straight away.
    dialog.FormShow();
    QString ticked;
    for (int a = 0; a < TAreaEqndlg::AreaCount; ++a)
        if (dialog.AreaCheck(a)->isChecked())
            ticked += dialog.AreaLabel(a)->text();
    // Terms 0, 3 and 25 tick the boxes labelled A, D and Z.
    EXPECT_EQ(ticked, QStringLiteral("ADZ"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Area Equation"));
}

} // namespace
