/*
 * Tests TPexRegistry against a temporary settings store: the ten-name history, typed values, read
 * errors, and saving and restoring a main window's placement. The history lives in memory and
 * reaches the settings only when the store is destroyed, while typed writes land at once; the
 * tests read the settings directly through Stored() to tell the two apart. Window placement is
 * driven through two fake windows: one records each setter call in order, the other models a frame
 * and a free screen area so that restored positions can be checked in pixels.
 */
#include "framework/registry.h"
#include "platform/exception.h"
#include "platform/windowplacement.h"
#include "support/tempenv.h"

#include <QMargins>
#include <QRect>
#include <QSettings>
#include <QStringList>

#include <gtest/gtest.h>

using testing_support::TempSettings;

namespace {

// The key every store in these tests is given, and the one Stored() reads, so both look at the
// same settings.
const QString kKey = QStringLiteral("Lumetra PC Tools");

// Reads all HistoryCount slots and drops only trailing empty ones, so a store holding two names
// compares equal to a two-element list.
QStringList HistoryOf(TPexRegistry &store)
{
    QStringList result;
    for (int i = 0; i < TPexRegistry::HistoryCount; ++i)
        result.append(store.History(i));
    while (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

QStringList Names(std::initializer_list<const char *> names)
{
    QStringList result;
    for (const char *n : names)
        result.append(QString::fromLatin1(n));
    return result;
}

// What the store finds in the settings file right now, read past the store.
QSettings Stored()
{
    // A fresh QSettings on each call, so each check sees what is in the settings at that moment.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kKey);
}

class RegistryTest : public ::testing::Test
{
protected:
    // Declared before store, so the store is destroyed first and its history write at destruction
    // lands while the temporary settings still exist.
    TempSettings settings;
    std::unique_ptr<TPexRegistry> store = MakeStore();

    // Static so it can initialise the member above and also reopen a store on the same key partway
    // through a test.
    static std::unique_ptr<TPexRegistry> MakeStore()
    {
        auto result = std::make_unique<TPexRegistry>();
        result->SetKey(kKey);
        return result;
    }
};

} // namespace

TEST_F(RegistryTest, HistoryPutsANameOnTopAndDropsItsEarlierCopy)
{
    // Each name goes on top, so inserting C, B, A in turn leaves A first.
    for (const char *name : {"C", "B", "A"})
        store->SetHistory(QString::fromLatin1(name));
    EXPECT_EQ(HistoryOf(*store), Names({"A", "B", "C"}));

    store->SetHistory(QStringLiteral("B"));
    EXPECT_EQ(HistoryOf(*store), Names({"B", "A", "C"}));
    // Setting the name already on top changes nothing.
    store->SetHistory(QStringLiteral("B"));
    EXPECT_EQ(HistoryOf(*store), Names({"B", "A", "C"}));
    store->SetHistory(QStringLiteral("C"));
    EXPECT_EQ(HistoryOf(*store), Names({"C", "B", "A"}));

    // The comparison is case-sensitive: a name differing only in case is a new entry.
    store->SetHistory(QStringLiteral("a"));
    EXPECT_EQ(HistoryOf(*store), Names({"a", "C", "B", "A"}));
}

TEST_F(RegistryTest, HistoryKeepsTenEntries)
{
    for (int i = 1; i <= 10; ++i)
        store->SetHistory(QString::number(i));
    EXPECT_EQ(HistoryOf(*store), Names({"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));

    // Moving the tenth entry up keeps all ten; a new name pushes the tenth out.
    store->SetHistory(QStringLiteral("1"));
    EXPECT_EQ(HistoryOf(*store), Names({"1", "10", "9", "8", "7", "6", "5", "4", "3", "2"}));
    store->SetHistory(QStringLiteral("11"));
    EXPECT_EQ(HistoryOf(*store), Names({"11", "1", "10", "9", "8", "7", "6", "5", "4", "3"}));
}

TEST_F(RegistryTest, HistoryIndexOutsideTheTenIsAListIndexError)
{
    // 10 is one past the last slot and -1 is one before the first; the message carries the index
    // given.
    for (int index : {10, -1}) {
        try {
            store->History(index);
            ADD_FAILURE() << "no exception for " << index;
        } catch (const platform::Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("List index out of bounds (%1)").arg(index));
        } catch (const std::exception &e) {
            ADD_FAILURE() << index << ": " << e.what();
        }
    }
}

TEST_F(RegistryTest, HistoryReachesTheSettingsOnlyAtDestruction)
{
    store->SetHistory(QStringLiteral("/sites/one.NLF"));
    store->SetHistory(QStringLiteral("/sites/two.NLF"));
    EXPECT_FALSE(Stored().contains(QStringLiteral("History 0")));

    // Destroying the store is what writes the history.
    store.reset();
    QSettings stored = Stored();
    EXPECT_EQ(stored.value(QStringLiteral("History 0")).toString(), QStringLiteral("/sites/two.NLF"));
    EXPECT_EQ(stored.value(QStringLiteral("History 1")).toString(), QStringLiteral("/sites/one.NLF"));
    // All ten are written, the empty ones too.
    for (int i = 2; i < 10; ++i) {
        EXPECT_TRUE(stored.contains(QStringLiteral("History %1").arg(i))) << i;
        EXPECT_EQ(stored.value(QStringLiteral("History %1").arg(i)).toString(), QString()) << i;
    }

    // A new store on the same key reads the history back, most recent first.
    store = MakeStore();
    EXPECT_EQ(HistoryOf(*store), Names({"/sites/two.NLF", "/sites/one.NLF"}));
}

TEST_F(RegistryTest, AStoreNeverOpenedWritesNothing)
{
    // A store that was given its key but never used leaves no keys at all, not even empty history
    // slots.
    store.reset();
    EXPECT_TRUE(Stored().allKeys().isEmpty());
}

TEST_F(RegistryTest, ChangingTheKeyReadsTheOtherKeysHistory)
{
    // Closing writes no history: only destruction does, so the old key never receives it.
    store->SetHistory(QStringLiteral("kept in memory only"));
    // Changing the key closes the store and drops the in-memory history without writing it.
    store->SetKey(QStringLiteral("Other Tool"));
    EXPECT_FALSE(store->IsOpen());
    EXPECT_FALSE(Stored().contains(QStringLiteral("History 0")));
    EXPECT_EQ(store->History(0), QString());
    store->WriteInteger(QStringLiteral("Port"), 3);
    EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Other Tool"))
                  .value(QStringLiteral("Port")).toInt(), 3);
    EXPECT_FALSE(Stored().contains(QStringLiteral("Port")));
}

TEST_F(RegistryTest, TypedValuesAreWrittenAtOnceAndReadBack)
{
    store->WriteInteger(QStringLiteral("Port"), 7);
    store->WriteBoolean(QStringLiteral("Flag"), true);
    store->WriteString(QStringLiteral("Name"), QStringLiteral("a b"));
    // Visible past the store before it closes; a Boolean is stored as 0 or 1.
    EXPECT_EQ(Stored().value(QStringLiteral("Port")).toInt(), 7);
    EXPECT_EQ(Stored().value(QStringLiteral("Flag")).toString(), QStringLiteral("1"));

    store = MakeStore();
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Port")), 7);
    EXPECT_TRUE(store->ReadBoolean(QStringLiteral("Flag")));
    // The Boolean written as true reads back as the integer 1.
    EXPECT_EQ(store->ReadInteger(QStringLiteral("Flag")), 1);
    EXPECT_EQ(store->ReadString(QStringLiteral("Name")), QStringLiteral("a b"));
    store->WriteBoolean(QStringLiteral("Flag"), false);
    // The stored false wins over the default true.
    EXPECT_FALSE(store->ReadBoolean(QStringLiteral("Flag"), true));
}

TEST_F(RegistryTest, ReadsWithADefaultNeverFail)
{
    const QString style = QStringLiteral("Equation Style");
    // Missing values return the given default without raising; without a default they raise.
    EXPECT_EQ(store->ReadInteger(style, 1), 1);
    EXPECT_TRUE(store->ReadBoolean(style, true));
    try {
        store->ReadInteger(style);
        ADD_FAILURE() << "a missing value must raise";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Failed to get data for 'Equation Style'"));
    }
    EXPECT_THROW(store->ReadBoolean(style), platform::Error);

    store->WriteString(style, QStringLiteral("two"));
    // A text that is not a number also falls back to the default, or raises a different message
    // when there is none.
    EXPECT_EQ(store->ReadInteger(style, 1), 1);
    EXPECT_FALSE(store->ReadBoolean(style, false));
    try {
        store->ReadInteger(style);
        ADD_FAILURE() << "a text value must raise";
    } catch (const platform::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Invalid data type for 'Equation Style'"));
    }

    // A missing text is empty, even when a default is given.
    EXPECT_EQ(store->ReadString(QStringLiteral("Missing")), QString());
    EXPECT_EQ(store->ReadString(QStringLiteral("Missing"), QStringLiteral("x")), QString());
}

namespace {

// Records what the store does to the window, in order.
class FakeWindow final : public platform::WindowPlacement
{
public:
    platform::WindowState state = platform::WindowState::Normal;
    // Initial values, so the test can check them after a store and a restore.
    int top = 10, left = 20, width = 640, height = 480;
    QStringList calls;

    platform::WindowState State() const override { return state; }
    int Top() const override { return top; }
    int Left() const override { return left; }
    int Width() const override { return width; }
    int Height() const override { return height; }

    // Maps each state to the word checked in calls; any state other than Maximized or Normal is
    // recorded as minimized.
    void SetState(platform::WindowState s) override
    {
        calls.append(s == platform::WindowState::Maximized ? QStringLiteral("maximized")
                     : s == platform::WindowState::Normal  ? QStringLiteral("normal")
                                                           : QStringLiteral("minimized"));
    }
    void SetTop(int v) override { calls.append(QStringLiteral("top %1").arg(v)); }
    void SetLeft(int v) override { calls.append(QStringLiteral("left %1").arg(v)); }
    void SetWidth(int v) override { calls.append(QStringLiteral("width %1").arg(v)); }
    void SetHeight(int v) override { calls.append(QStringLiteral("height %1").arg(v)); }
    void KeepOnScreen() override { calls.append(QStringLiteral("keep on screen")); }
};

// A window as a window manager shows it: a title bar and borders round the client area, and a
// screen whose free area is 1600 x 1200 less a 30-pixel panel at the top.
class FramedWindow final : public platform::WindowPlacement
{
public:
    // Left 1, top 20 (the title bar), right 1, bottom 1; the frame is therefore 961 x 659 around a
    // 959 x 638 client.
    static constexpr QMargins kFrame{1, 20, 1, 1};
    // QRect takes left, top, width, height: x from 0 to 1599, y from 30 to 1199.
    static constexpr QRect kFreeArea{0, 30, 1600, 1170};

    QRect client{178, 160, 959, 638};

    QRect Frame() const { return client.marginsAdded(kFrame); }
    platform::WindowState State() const override { return platform::WindowState::Normal; }
    // Top and Left report the frame's outer corner, Width and Height the client size; with the
    // client at (178, 160) Top gives 140 and Left 177.
    int Top() const override { return Frame().top(); }
    int Left() const override { return Frame().left(); }
    int Width() const override { return client.width(); }
    int Height() const override { return client.height(); }
    void SetState(platform::WindowState) override {}
    // Setters take the outer corner and shift the client by the frame, so SetTop(140) puts the
    // client top back at 160.
    void SetTop(int v) override { client.moveTop(v + kFrame.top()); }
    void SetLeft(int v) override { client.moveLeft(v + kFrame.left()); }
    void SetWidth(int v) override { client.setWidth(v); }
    void SetHeight(int v) override { client.setHeight(v); }
    // Keeps the whole frame, title bar included, inside the free area, then takes the frame back
    // off to get the client.
    void KeepOnScreen() override { client = platform::KeepInside(Frame(), kFreeArea).marginsRemoved(kFrame); }
};

} // namespace

TEST_F(RegistryTest, NormalWindowPlacementIsStoredAndRestoredInOrder)
{
    FakeWindow window;
    store->StoreMainWindowParms(&window);
    QSettings stored = Stored();
    EXPECT_EQ(stored.value(QStringLiteral("Main Window State")).toString(), QStringLiteral("Normal"));
    EXPECT_EQ(stored.value(QStringLiteral("Main Window Top")).toInt(), 10);
    EXPECT_EQ(stored.value(QStringLiteral("Main Window Left")).toInt(), 20);
    EXPECT_EQ(stored.value(QStringLiteral("Main Window Width")).toInt(), 640);
    EXPECT_EQ(stored.value(QStringLiteral("Main Window Height")).toInt(), 480);

    FakeWindow restored;
    MakeStore()->RestoreMainWindowParms(&restored);
    // Restore order is state, then the four sizes, then the on-screen check last, so it sees the
    // final size.
    EXPECT_EQ(restored.calls, Names({"normal", "top 10", "left 20", "width 640", "height 480", "keep on screen"}));
}

TEST_F(RegistryTest, AFramedWindowReopensWhereItWasClosedAndOnTheScreen)
{
    // Closed and opened again three times: the frame stays put.
    FramedWindow window;
    const QRect closedAt = window.client;
    // Repeated store and restore: if Top reported one corner and SetTop took the other, the window
    // would drift by the 20-pixel title bar each run.
    for (int run = 0; run < 3; ++run) {
        store->StoreMainWindowParms(&window);
        // A fresh window moved 300 pixels away, so only the restore can bring it back.
        window = FramedWindow();
        window.client.translate(300, 300);
        MakeStore()->RestoreMainWindowParms(&window);
        EXPECT_EQ(window.client, closedAt) << "run " << run;
    }
    EXPECT_EQ(Stored().value(QStringLiteral("Main Window Top")).toInt(), 140);
    EXPECT_EQ(Stored().value(QStringLiteral("Main Window Left")).toInt(), 177);

    // Stored places off the free area come back into it, title bar first.
    struct Case
    {
        // The fields are in stored order (top first), while Frame below is a QRect with left
        // first.
        int Top, Left, Width, Height;
        QRect Frame;
    };
    // Frame top 5 is above the panel and moves down to 30; a frame reaching to 2551 is pushed back
    // to 1600 - 961 = 639 across and 1200 - 659 = 541 down; a 3000 x 2000 size is cut to the free
    // area; the last case already fits and is kept.
    const Case cases[] = {
        {5, 177, 959, 638, {177, 30, 961, 659}},
        {-3000, -3000, 959, 638, {0, 30, 961, 659}},
        {1190, 1590, 959, 638, {639, 541, 961, 659}},
        {40, 10, 3000, 2000, {0, 30, 1600, 1170}},
        {300, 200, 959, 638, {200, 300, 961, 659}},
    };
    for (const Case &c : cases) {
        store->WriteInteger(QStringLiteral("Main Window Top"), c.Top);
        store->WriteInteger(QStringLiteral("Main Window Left"), c.Left);
        store->WriteInteger(QStringLiteral("Main Window Width"), c.Width);
        store->WriteInteger(QStringLiteral("Main Window Height"), c.Height);
        FramedWindow restored;
        store->RestoreMainWindowParms(&restored);
        EXPECT_EQ(restored.Frame(), c.Frame) << c.Top << ", " << c.Left;
    }
}

TEST_F(RegistryTest, MaximizedStoresOnlyTheStateAndMinimizedStoresNothing)
{
    FakeWindow window;
    store->StoreMainWindowParms(&window);
    window.state = platform::WindowState::Maximized;
    window.top = 99;
    // A maximized window stores only its state, so Top keeps the 10 from the normal store above.
    store->StoreMainWindowParms(&window);
    EXPECT_EQ(Stored().value(QStringLiteral("Main Window State")).toString(), QStringLiteral("Maximized"));
    EXPECT_EQ(Stored().value(QStringLiteral("Main Window Top")).toInt(), 10);

    FakeWindow restored;
    store->RestoreMainWindowParms(&restored);
    // A maximized restore sets the state and nothing else.
    EXPECT_EQ(restored.calls, Names({"maximized"}));

    window.state = platform::WindowState::Minimized;
    // A minimized window stores nothing; the state stays Maximized.
    store->StoreMainWindowParms(&window);
    EXPECT_EQ(Stored().value(QStringLiteral("Main Window State")).toString(), QStringLiteral("Maximized"));

    // Both calls take a null window; the test only requires that they return.
    store->StoreMainWindowParms(nullptr);
    store->RestoreMainWindowParms(nullptr);
}

TEST_F(RegistryTest, RestoringStopsQuietlyAtTheFirstUnreadableValue)
{
    FakeWindow restored;
    store->RestoreMainWindowParms(&restored); // nothing stored
    EXPECT_TRUE(restored.calls.isEmpty());

    store->WriteString(QStringLiteral("Main Window State"), QStringLiteral("Normal"));
    store->WriteInteger(QStringLiteral("Main Window Top"), 5);
    // Left is missing here, so restoring stops after Top and skips the stored Width, yet still
    // keeps the window on screen.
    store->WriteInteger(QStringLiteral("Main Window Width"), 300);
    store->RestoreMainWindowParms(&restored);
    EXPECT_EQ(restored.calls, Names({"normal", "top 5", "keep on screen"}));

    restored.calls.clear();
    // The state text is matched with its case; "normal" counts as neither known state.
    store->WriteString(QStringLiteral("Main Window State"), QStringLiteral("normal"));
    store->RestoreMainWindowParms(&restored);
    EXPECT_TRUE(restored.calls.isEmpty()) << "any other text does nothing";
}
