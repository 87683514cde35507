// Nothing the installer does on a sheet changes the site while a transfer runs: typing, pasting,
// clicks, a field's own menu, the wheel, the editors a sheet opens. The sheets still switch, and
// every end of the transfer gives the edits back with each control as it was.

#include "comms/commspanel.h"
#include "comms/statusdialog.h"
#include "framework/memoproperty.h"
#include "framework/valuesnapshot.h"
#include "panel/panelline.h"
#include "transferfixture.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <map>

namespace ui_testing {
namespace {

using panel_sim::PcFrame;

// Closes any dialog or menu that opens, and says which did: an edit that got through to an
// editor shows here, without a modal loop holding the test.
class tOpenedWindows
{
public:
    tOpenedWindows()
    {
        fTimer.setInterval(20);
        QObject::connect(&fTimer, &QTimer::timeout, &fTimer, [this] {
            for (QWidget *w : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
                if (w) {
                    Names << QString::fromLatin1(w->metaObject()->className()) + u':' + w->objectName();
                    w->close();
                }
            }
        });
        fTimer.start();
    }
    QStringList Names;

private:
    QTimer fTimer;
};

// One thing an installer may try on a sheet: it changes the site or opens an editor when the
// sheet takes edits.
struct tEditTry
{
    const char *What;
    QWidget *(TMainForm::*Sheet)() const;
    const char *Control;
    std::function<void(QWidget &)> Try;
};

QPoint CellCentre(QWidget &pGrid, int pRow, int pColumn)
{
    auto &view = static_cast<QAbstractItemView &>(pGrid);
    return view.visualRect(view.model()->index(pRow, pColumn)).center();
}

QWidget &ViewportOf(QWidget &pWidget)
{
    auto *view = qobject_cast<QAbstractItemView *>(&pWidget);
    return view ? *view->viewport() : pWidget;
}

void Type(QWidget &pField, const QString &pText)
{
    QTest::keyClick(&pField, Qt::Key_End);
    QTest::keyClick(&pField, Qt::Key_Backspace);
    QTest::keyClicks(&pField, pText);
}

void RightClickUndo(QWidget &pField)
{
    const QPoint at = pField.rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, pField.mapToGlobal(at));
    QApplication::sendEvent(&pField, &menu);
}

void Wheel(QWidget &pControl)
{
    const QPointF at = pControl.rect().center();
    QWheelEvent wheel(at, pControl.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&pControl, &wheel);
}

void Click(QWidget &pControl)
{
    QTest::mouseClick(&pControl, Qt::LeftButton, Qt::NoModifier, pControl.rect().center());
}

void DoubleClickCell(QWidget &pGrid, int pRow, int pColumn)
{
    const QPoint at = CellCentre(pGrid, pRow, pColumn);
    QTest::mouseClick(&ViewportOf(pGrid), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&ViewportOf(pGrid), Qt::LeftButton, Qt::NoModifier, at);
}

const std::vector<tEditTry> &EditTries()
{
    static const std::vector<tEditTry> tries{
        {"typing a timeout", &TMainForm::tabSiteCfg, "txtAccTimeout", [](QWidget &w) { Type(w, QStringLiteral("7")); }},
        {"a timeout's own menu", &TMainForm::tabSiteCfg, "txtAccTimeout", RightClickUndo},
        {"a check box", &TMainForm::tabSiteCfg, "chkSurveyor", Click},
        {"typing and pasting a system name", &TMainForm::tabSiteCfg, "EditSystemName",
         [](QWidget &w) {
             QApplication::clipboard()->setText(QStringLiteral("Ward 9"));
             QTest::keyClick(&w, Qt::Key_End);
             QTest::keyClicks(&w, QStringLiteral("W"));
             QTest::keyClick(&w, Qt::Key_V, Qt::ControlModifier);
         }},
        {"the firmware version opened by Ctrl+click", &TMainForm::tabSiteCfg, "EditFirmwareVersion",
         [](QWidget &w) {
             QTest::mouseClick(&w, Qt::LeftButton, Qt::ControlModifier, w.rect().center());
             Type(w, QStringLiteral("1"));
             QTest::mouseClick(&w, Qt::LeftButton, Qt::ControlModifier, w.rect().center());
         }},
        {"the paging mode's wheel", &TMainForm::TabSheetPagerConfig, "ComboBoxPagingMode", Wheel},
        {"the paging mode's keys", &TMainForm::TabSheetPagerConfig, "ComboBoxPagingMode",
         [](QWidget &w) { QTest::keyClick(&w, Qt::Key_Down); }},
        {"typing a cap code", &TMainForm::TabSheetPagerConfig, "MskCapCodeDay1",
         [](QWidget &w) {
             QTest::keyClick(&w, Qt::Key_Home);
             QTest::keyClicks(&w, QStringLiteral("1234567"));
         }},
        {"the caller-ID editor", &TMainForm::TabSheetCallerIDConfig, "DravixStringGridCallerID",
         [](QWidget &w) { DoubleClickCell(w, 1, 1); }},
        {"a caller-ID check box", &TMainForm::TabSheetCallerIDConfig, "CheckBoxIDsSentToDisplays", Click},
        {"the summary's cells with changes enabled", &TMainForm::tabLoopSummary, "sgrdLoop",
         [](QWidget &w) {
             Click(*w.window()->findChild<QCheckBox *>(QStringLiteral("chkEnableZoneChanges")));
             DoubleClickCell(w, 1, 5);
         }},
        {"the device dialog", &TMainForm::tabDevices, "dwgLoop",
         [](QWidget &w) {
             QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
             QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
         }},
        {"the device menu", &TMainForm::tabDevices, "dwgLoop",
         [](QWidget &w) { QTest::mouseClick(&w, Qt::RightButton, Qt::NoModifier, QPoint(5, 5)); }},
        {"a zone's equation editor", &TMainForm::tabZoneCfg, "iDeviceEqnEditBox1", Click},
        {"a group's equation editor", &TMainForm::tabGroupConfig, "iPrimaryAreaEditBox1", Click},
        {"the place-name editor", &TMainForm::tabPlaceNames, "ListBox2",
         [](QWidget &w) {
             auto &list = static_cast<QListWidget &>(w);
             const QPoint at = list.visualItemRect(list.item(0)).center();
             QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
             QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
         }},
        {"a tab typed into the comments", &TMainForm::tabComment, "MemoComments",
         [](QWidget &w) { QTest::keyClick(&w, Qt::Key_Tab); }},
        {"typing a comment", &TMainForm::tabComment, "MemoComments",
         [](QWidget &w) { QTest::keyClicks(&w, QStringLiteral("note")); }},
    };
    return tries;
}

// What a sheet's controls show, and whether each takes edits as its rules left it.
QStringList Shown(QWidget &pSheet)
{
    QStringList shown;
    for (QWidget *w : pSheet.findChildren<QWidget *>()) {
        QString value;
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            value = spin->text() + (spin->isReadOnly() ? QStringLiteral(" ro") : QString());
        else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            value = edit->text() + (edit->isReadOnly() ? QStringLiteral(" ro") : QString());
        else if (auto *check = qobject_cast<QCheckBox *>(w))
            value = check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            value = combo->currentText();
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            value = memo->toPlainText();
        else if (auto *table = qobject_cast<QTableWidget *>(w)) {
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    value += (table->item(r, c) ? table->item(r, c)->text() : QString()) + u'|';
        } else
            continue;
        shown << w->objectName() + u'=' + value + (w->isEnabled() ? QString() : QStringLiteral(" disabled"));
    }
    return shown;
}

class TransferEdits : public MainFormTransfer
{
protected:
    void SetUp() override
    {
        MainFormTransfer::SetUp();
        // The answer held back keeps the transfer in the middle for as long as a test needs.
        Form->CommsPanel().SetInputTimeOut(panel_sim::kPatienceMs * 2);
        Sim.setFirmwareVersion("10A00");
        Site().SetMainVersion(QStringLiteral("10A00"));
        Site().SetIsDirty(false);
    }
    // Starts a save or load of everything and holds the panel's answer to its 30th record.
    void StartHeld(bool pSave)
    {
        fHeld = false;
        int records = 0;
        Sim.onFrame = [&, this](const PcFrame &pFrame) {
            if ((PanelStore::isWrite(pFrame.type) || PanelStore::isRequest(pFrame.type)) && ++records == 30) {
                fHeld = true;
                Sim.answerLate(panel_sim::kPatienceMs);
            }
        };
        Site().SetIsDirty(false);
        pSave ? Form->btnSaveAllToPanelClick() : Form->btnLoadAllFromPanelClick();
        ASSERT_TRUE(panel_sim::waitUntil([&] { return fHeld; }));
        Sim.onFrame = nullptr;
        ASSERT_TRUE(Sequencer().Running());
    }
    QWidget &Control(const tEditTry &pTry)
    {
        Show((Form.get()->*pTry.Sheet)());
        auto *control = Find<QWidget>(pTry.Control);
        EXPECT_NE(control, nullptr) << pTry.Control;
        return *control;
    }
    // Tries pTry; answers whether it changed the site (which is put back) or opened a window.
    bool Took(const tEditTry &pTry)
    {
        tValueSnapshot site;
        site.Take({&Site()});
        const QString comments = Site().Comments()->Text();
        QWidget &control = Control(pTry);
        tOpenedWindows opened;
        pTry.Try(control);
        QApplication::processEvents();
        panel_sim::runFor(60);
        int changed = site.Restore();
        if (Site().Comments()->Text() != comments) {
            ++changed;
            Site().Comments()->AssignFrom(comments.split(u'\n'));
        }
        RefreshAllSheets();
        return changed > 0 || !opened.Names.isEmpty();
    }
    void RefreshAllSheets()
    {
        QWidget *active = Form->ActiveSheet();
        Show(Form->tabComment());
        Show(active);
    }
    // Every sheet shows what its refill from the model shows.
    void ExpectWindowIsTheModel()
    {
        for (QWidget *sheet : {Form->tabLoopSummary(), Form->tabZoneCfg(), Form->tabGroupConfig(), Form->tabPlaceNames(),
                               Form->tabSiteCfg(), Form->TabSheetPagerConfig(), Form->TabSheetCallerIDConfig(),
                               Form->tabComment()}) {
            Show(sheet);
            const QStringList shown = Shown(*sheet);
            Form->RefreshActivePageQuietly();
            EXPECT_EQ(shown, Shown(*sheet)) << sheet->objectName().toStdString();
        }
    }
    // The panel holds a site that differs from the window's new setup in the fields tried.
    void PanelHoldsAnotherSite()
    {
        Site().SetAccTimeout(5);
        // With surveyor mode on the site prints every event, as a load keeps it.
        Site().SetSurveyorEnable(true);
        Site().SetLoggerSetting(2);
        Sim.store() = StoreOfModel();
        NewSetup();
        Messages.shown.clear();
        Site().SetMainVersion(QStringLiteral("10A00"));
        Site().SetIsDirty(false);
    }

    bool fHeld = false;
};

// During a save and a load, every edit tried on every sheet changes nothing and opens nothing;
// the transfer is whole, and afterwards every sheet shows the model, which is the panel's.
TEST_F(TransferEdits, NoEditOnAnySheetChangesTheSiteWhileATransferRuns)
{
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Save All" : "Load All");
        if (!save)
            PanelHoldsAnotherSite();
        StartHeld(save);
        for (const tEditTry &edit : EditTries())
            EXPECT_FALSE(Took(edit)) << edit.What;
        ASSERT_TRUE(Sequencer().Running()) << "the transfer was still held";
        Sim.releaseLate();
        ASSERT_TRUE(WaitForEnd());
        EXPECT_EQ(Messages.texts(), QStringList());
        EXPECT_EQ(Sim.store().differences(StoreOfModel()), QStringList());
        if (!save) {
            EXPECT_EQ(Site().AccTimeout(), 5);
            EXPECT_TRUE(Site().SurveyorEnable());
        }
        ExpectWindowIsTheModel();
    }
}

// However a transfer ends, the sheets take edits again, each control as enabled and as
// read-only as it was before (the fields the version range disables stay disabled).
TEST_F(TransferEdits, EveryEndOfATransferGivesTheEditsBack)
{
    const QString link = Panel.Line->linkPath();
    const QString noPort = QStringLiteral("Cannot open serial port\n") + link + QStringLiteral(": No such file or directory");
    const QString lost = QStringLiteral("Error: serial port COM7 was lost; the transfer did not complete");
    struct tEnd
    {
        const char *What;
        std::function<void()> End;
    };
    const std::vector<tEnd> ends{
        {"finished", [&] { Sim.releaseLate(); }},
        {"cancelled",
         [&] {
             Messages.expect(TfrmStatus::kCancelQuestion, MessageButton::Yes);
             Messages.expect(TfrmStatus::kAbortedMessage);
             Status->btnCancelClick();
             Sim.releaseLate();
         }},
        {"given up",
         [&] {
             Messages.expect(kGiveUp);
             Sim.script(Reply::Nak, 11);
             Sim.releaseLate();
         }},
        {"the port lost",
         [&] {
             Messages.expect(lost);
             Sim.hangUp();
         }},
    };
    // A version that disables fields: they must come back disabled.
    Sim.setFirmwareVersion("09A00");
    Site().SetMainVersion(QStringLiteral("09A00"));
    Site().SetIsDirty(false);
    std::map<QString, QStringList> before;
    for (QWidget *sheet : {Form->tabSiteCfg(), Form->TabSheetPagerConfig(), Form->TabSheetCallerIDConfig()}) {
        Show(sheet);
        before[sheet->objectName()] = Shown(*sheet);
    }
    const auto expectAsBefore = [&] {
        for (QWidget *sheet : {Form->tabSiteCfg(), Form->TabSheetPagerConfig(), Form->TabSheetCallerIDConfig()}) {
            Show(sheet);
            EXPECT_EQ(Shown(*sheet), before[sheet->objectName()]) << sheet->objectName().toStdString();
        }
    };
    const auto expectEditsWork = [&] {
        for (const tEditTry &edit : EditTries()) {
            if (Control(edit).isEnabled()) {
                // The firmware field takes a typed version only while no panel that told its
                // own is on the line.
                const bool typedVersion = QByteArrayView(edit.Control) == "EditFirmwareVersion";
                EXPECT_EQ(Took(edit), !typedVersion || !Sequencer().PanelOnLine()) << edit.What;
            }
        }
    };
    for (const tEnd &end : ends) {
        SCOPED_TRACE(end.What);
        StartHeld(true);
        EXPECT_FALSE(Took(EditTries().front()));
        end.End();
        ASSERT_TRUE(WaitForEnd());
        panel_sim::runFor(100);
        if (QByteArrayView(end.What) == "the port lost") {
            ASSERT_TRUE(Sim.comeBack());
        }
        Messages.shown.clear();
        expectAsBefore();
        expectEditsWork();
    }

    SCOPED_TRACE("a port that does not open");
    Form->CommsPanel().CloseComms();
    ASSERT_TRUE(QFile::remove(link));
    Messages.expect(noPort);
    Form->btnSaveAllToPanelClick();
    EXPECT_FALSE(Sequencer().Running());
    ASSERT_TRUE(QFile::link(Panel.Line->slavePath(), link));
    expectAsBefore();
    expectEditsWork();
}

} // namespace
} // namespace ui_testing
