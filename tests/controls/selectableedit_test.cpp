/*
 * Tests tSelectableEdit, an adapter that binds through SetGUI to a platform::ComboBox or
 * platform::RadioGroup and gives access to its items, index, enabled and visible state. While
 * bound it takes over the control's change handler, OnChange for a box and OnClick for a group. A
 * user change then runs the adapter's OnChange first and the control's own handler second, while
 * changes made from code raise neither. Unbinding, rebinding, a refused control or destroying
 * either side puts the control's own handler back or leaves the adapter unbound. Log records
 * handler names with sender object names in call order.
 */
#include "controls/choicecontrols.h"
#include "controls/selectableedit.h"
#include "platform/exception.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QStringList kItems{QStringLiteral("Radio Pager"), QStringLiteral("DECT"), QStringLiteral("Other")};

// Records which handlers ran, in order, with their senders.
struct Log
{
    QStringList calls;
    // Each returned handler holds this, so the Log must outlive every control using it; entries
    // read "name:sender".
    tEvent<void(QObject *)> Handler(const QString &name)
    {
        return [this, name](QObject *sender) { calls.append(name + QLatin1Char(':') + sender->objectName()); };
    }
};

} // namespace

TEST(SelectableEdit, ComboBoxUserChangesDriveTheAdapterThenTheOwnHandler)
{
    Log log;
    platform::ComboBox box;
    box.setObjectName(QStringLiteral("box"));
    // The box starts editable to show that binding turns it into a drop-down list.
    box.setEditable(true);
    box.SetItems(kItems);
    const auto own = log.Handler(QStringLiteral("own"));
    box.OnChange = own;

    tSelectableEdit edit;
    // Enabled set before binding is passed to the box when it is bound.
    edit.SetEnabled(false);
    edit.OnChange = log.Handler(QStringLiteral("adapter"));
    edit.SetGUI(&box);
    EXPECT_EQ(edit.GUI(), &box);
    EXPECT_FALSE(box.isEditable()) << "a drop-down list";
    EXPECT_FALSE(box.isEnabled());
    EXPECT_EQ(edit.Items(), kItems);

    // Programmatic changes raise nothing.
    edit.SetItemIndex(2);
    EXPECT_EQ(box.currentIndex(), 2);
    edit.SetItemIndex(0);
    EXPECT_EQ(box.currentIndex(), 0);
    edit.SetEnabled(true);
    EXPECT_TRUE(log.calls.isEmpty());

    // A user change runs the adapter's handler first, then the box's own.
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(edit.ItemIndex(), 1);
    EXPECT_EQ(log.calls, QStringList({QStringLiteral("adapter:box"), QStringLiteral("own:box")}));

    // Unbinding gives the box its own handler back.
    edit.SetGUI(nullptr);
    EXPECT_TRUE(box.OnChange == own);
    EXPECT_FALSE(edit.Visible());
    EXPECT_EQ(edit.GUI(), nullptr);
    EXPECT_TRUE(edit.Items().isEmpty());
}

TEST(SelectableEdit, RebindingRestoresThePreviousControl)
{
    Log log;
    QWidget window;
    auto *box = new platform::ComboBox(&window);
    box->setObjectName(QStringLiteral("box"));
    box->SetItems(kItems);
    auto *group = new platform::RadioGroup(&window);
    group->setObjectName(QStringLiteral("group"));
    group->SetItems(kItems);
    // The group is hidden before binding so the adapter's visibility can be seen to follow it.
    group->hide();
    box->OnChange = log.Handler(QStringLiteral("box own"));
    group->OnClick = log.Handler(QStringLiteral("group own"));

    tSelectableEdit edit;
    edit.OnChange = log.Handler(QStringLiteral("adapter"));
    edit.SetGUI(box);
    EXPECT_TRUE(edit.Visible());
    // Binding the group releases the box, which then runs only its own handler.
    edit.SetGUI(group);
    EXPECT_EQ(edit.GUI(), group);
    EXPECT_FALSE(edit.Visible()) << "the adapter takes the group's visibility";

    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(log.calls, QStringList({QStringLiteral("box own:box")}));

    log.calls.clear();
    group->Button(2)->click();
    EXPECT_EQ(edit.ItemIndex(), 2);
    // Clicking the selected item again raises nothing, so the log holds one pair.
    group->Button(2)->click(); // the selected item again is no change
    EXPECT_EQ(log.calls, QStringList({QStringLiteral("adapter:group"), QStringLiteral("group own:group")}));

    log.calls.clear();
    edit.SetItemIndex(0);
    EXPECT_TRUE(group->Button(0)->isChecked());
    // Index -1 clears the check set by index 0, and no handler runs for either.
    edit.SetItemIndex(-1);
    EXPECT_FALSE(group->Button(0)->isChecked());
    edit.SetVisible(true);
    EXPECT_FALSE(group->isHidden());
    EXPECT_TRUE(log.calls.isEmpty());
}

TEST(SelectableEdit, OtherControlsAreRefused)
{
    Log log;
    platform::ComboBox box;
    box.setObjectName(QStringLiteral("box"));
    const auto own = log.Handler(QStringLiteral("own"));
    box.OnChange = own;
    QLineEdit line;

    tSelectableEdit edit;
    edit.SetGUI(&box);
    try {
        // A QLineEdit is refused with "Illegal GUI Type"; the adapter ends unbound and the box has
        // its own handler back.
        edit.SetGUI(&line);
        ADD_FAILURE() << "an edit box must be refused";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Illegal GUI Type"));
    }
    EXPECT_EQ(edit.GUI(), nullptr);
    EXPECT_TRUE(box.OnChange == own);
}

TEST(SelectableEdit, DestroyingTheAdapterUnbindsIt)
{
    Log log;
    platform::RadioGroup group;
    group.setObjectName(QStringLiteral("group"));
    group.SetItems(kItems);
    const auto own = log.Handler(QStringLiteral("own"));
    group.OnClick = own;
    {
        tSelectableEdit edit;
        edit.SetGUI(&group);
        // While bound, the group's OnClick is the adapter's, not its own.
        EXPECT_FALSE(group.OnClick == own);
    }
    // The adapter's destruction restores the group's handler, so a later click reaches only it.
    EXPECT_TRUE(group.OnClick == own);
    group.Button(1)->click();
    EXPECT_EQ(log.calls, QStringList({QStringLiteral("own:group")}));

    // A control destroyed first leaves the adapter unbound.
    tSelectableEdit edit;
    {
        platform::ComboBox box;
        edit.SetGUI(&box);
    }
    // A bound box destroyed first leaves the adapter unbound, not pointing at it.
    EXPECT_EQ(edit.GUI(), nullptr);
}
