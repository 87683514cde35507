#include "uifixture.h"

#include "comms/commspanel.h"
#include "comms/linkhandler.h"
#include "model/loopobjects.h"
#include "panel/panelline.h"
#include "panel/panelsimulator.h"
#include "ui/eventlogconversion.h"

#include <QDir>

namespace {

using platform::MessageKind;
using ui_testing::UiTest;

// Reads terms 1 to TermCount as text, so a mismatch prints every term.
QStringList Terms(const tLAreaArray *pEqn)
{
    QStringList terms;
    for (int i = 1; i <= tLAreaArray::TermCount; ++i)
        terms << QString::number(pEqn->Item(i));
    return terms;
}

// Pads the given terms with pNone up to TermCount: Terms({0, 1, 2}, NoAreaTerm) gives 0, 1, 2
// followed by NoAreaTerm in every other place; a list longer than TermCount is kept whole, so the
// comparison fails.
QStringList Terms(std::initializer_list<int> pFirst, int pNone)
{
    QStringList terms;
    for (int v : pFirst)
        terms << QString::number(v);
    while (terms.size() < tLAreaArray::TermCount)
        terms << QString::number(pNone);
    return terms;
}

// A configuration printout as the panel's log shows it: headings, blank and one-character
// lines, a page number inside the device table, the three tables in their order, and rows cut
// short or past their list.
const QStringList Printout = {
    QStringLiteral("CONFIGURATION PRINTOUT"),
    QString(),
    QStringLiteral("DEVICE TABLE"),
    QStringLiteral("No |T|A|Grp|Zn|Place Name|Sfx"),
    QStringLiteral(" 1 |*| |1  |  |Controller|1"),
    QStringLiteral(" 2 |C|A|   |  |RECEPTION|AB"),
    QStringLiteral(" 3 |Z| |   |5 |Kitchen|"),
    QStringLiteral("-"),
    QStringLiteral(" 4 |D| |3  |  |Bathroom| x "),
    QStringLiteral(" 5 |Q|B|   |  |bed 1|"),
    QStringLiteral("1000 | page 2"),
    QStringLiteral(" 6 |B|Z|   |  |Lounge|L|"),
    QStringLiteral("GROUP TABLE"),
    QStringLiteral("Grp|Primary|Night|Divert"),
    QStringLiteral(" 1|A,B,C| ,Z|2,3"),
    QStringLiteral(" 2|,,,,,,,|!|"),
    QStringLiteral("ZONE TABLE"),
    QStringLiteral("Zn|Areas|Devices"),
    QStringLiteral(" 3|C,D|1,256,257"),
    QStringLiteral(" 4|12:30 call from bed 2"),
    QStringLiteral("70|A|1"),
};

class EventLog : public UiTest
{
protected:
    TEventLogPage page{*data, *window, &history()};

    TLDeviceType *device(int d) { return site().Device()->Item(d); }
    // Custom names follow the standard ones: custom name k, counted from 0, has text pointer
    // StandardNameCount() + k.
    int customIndex(int k) { return data->CfgFile()->StandardNameCount() + k; }
};

TEST(EventLogFields, FieldsAndLineNumbers)
{
    // Fields are counted from 0 and kept untrimmed; asking past the last field gives "!", an empty
    // field between separators gives "", and a blank line has no field at all.
    EXPECT_EQ(TEventLogConversion::ConvertField(QStringLiteral(" 12 |C| x"), 0, u'|'), " 12 ");
    EXPECT_EQ(TEventLogConversion::ConvertField(QStringLiteral(" 12 |C| x"), 2, u'|'), " x");
    EXPECT_EQ(TEventLogConversion::ConvertField(QStringLiteral(" 12 |C| x"), 3, u'|'), "!");
    EXPECT_EQ(TEventLogConversion::ConvertField(QStringLiteral("a||"), 2, u'|'), "");
    EXPECT_EQ(TEventLogConversion::ConvertField(QStringLiteral("   "), 0, u'|'), "!");
    EXPECT_EQ(TEventLogConversion::FieldCount(QStringLiteral("a|b|c"), u'|'), 3);
    EXPECT_EQ(TEventLogConversion::FieldCount(QString(), u'|'), 0);
    // The line number is the first field, trimmed; a field that is not a whole number, such as
    // "No" or "1 2", or an empty line gives 999.
    EXPECT_EQ(TEventLogConversion::ConvertLineNumber(QStringLiteral(" 12 |C")), 12);
    EXPECT_EQ(TEventLogConversion::ConvertLineNumber(QStringLiteral(" 12 ")), 12);
    EXPECT_EQ(TEventLogConversion::ConvertLineNumber(QStringLiteral("-3|x")), -3);
    EXPECT_EQ(TEventLogConversion::ConvertLineNumber(QStringLiteral("No|T")), 999);
    EXPECT_EQ(TEventLogConversion::ConvertLineNumber(QStringLiteral("1 2|x")), 999);
    EXPECT_EQ(TEventLogConversion::ConvertLineNumber(QString()), 999);
}

TEST_F(EventLog, LinesFromThePanelInLogModeAppearInTheView)
{
    panel_sim::PortsFolder ports;
    // A simulated line on port 7 is opened by the comms panel with these settings; the handler
    // passes each received log line to the page.
    panel_sim::PanelLine line(ports.path(), 7);
    ASSERT_TRUE(line.isUp()) << qPrintable(line.error());
    TCommsPanel panel;
    panel.SetPort(7);
    panel.SetDataBits(db8BITS);
    panel.SetParity(ptNONE);
    panel.ComPort1().SetComPortPollingDelay(10);
    panel.Loaded();
    ASSERT_TRUE(panel.OpenComms());
    TLCommsHandler handler;
    handler.SetCommsPanel(&panel);
    handler.SetOnRcvLogLine([this](const QString &pLine) { page.CommsHandlerRcvLogLine(pLine); });
    panel_sim::PanelSimulator sim{line};
    sim.setLogLines({"  1|C|A| | |RECEPTION|AB", "Fire\x06 zone 2", "\xB0"});
    window->log << QStringLiteral("earlier");
    handler.SetMode(mLogMode);
    // The line already in the log stays, and the three panel lines follow with the control byte
    // and the high byte written out as the expectation shows.
    ASSERT_TRUE(panel_sim::waitUntil([&] { return window->log.size() >= 4; }));
    EXPECT_EQ(window->log, (QStringList{"earlier", "  1|C|A| | |RECEPTION|AB", "Fire<ACK> zone 2", "<#B0>"}));
    handler.SetCommsPanel(nullptr);
}

TEST_F(EventLog, SaveThenLoadKeepsEveryLine)
{
    // Braces, backslashes, a tab, a non-ASCII letter, empty lines and a line of 4096 braces, the
    // longest a log line may be, must all survive the saved format unchanged.
    const QStringList lines = {QStringLiteral("Fire<ACK> zone 2"), QString(), QStringLiteral("  {braces} \\ back"),
                               QStringLiteral("<#B0>\u00e9\t"), QStringLiteral(" "), QString(4096, u'{')};
    window->log = lines;
    const QString file = folder.file(QStringLiteral("panel.log"));
    dialogs.choose(file);
    ASSERT_TRUE(page.SaveLogButtonClick());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, platform::FileDialogKind::Save);
    EXPECT_EQ(dialogs.shown[0].title, "Save Event log data");
    EXPECT_EQ(dialogs.shown[0].defaultExt, "log");
    EXPECT_EQ(dialogs.shown[0].filter, "Event Log Files|*.log|All Files|*.*");
    EXPECT_TRUE(dialogs.shown[0].overwritePrompt);

    // The log is cleared, so the load must restore every line on its own.
    page.LogButtonClear();
    EXPECT_TRUE(window->log.isEmpty());
    dialogs.choose(file);
    ASSERT_TRUE(page.LoadLogButtonClick());
    EXPECT_EQ(window->log, lines);
    EXPECT_EQ(dialogs.shown[1].kind, platform::FileDialogKind::Open);
    EXPECT_EQ(dialogs.shown[1].title, "Load Event log data");
    EXPECT_TRUE(messages.shown.isEmpty());

    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The saved file is RTF, starting with its header.
    EXPECT_TRUE(saved.readAll().startsWith("{\\rtf1"));
}

TEST_F(EventLog, FilesThatCannotBeReadOrWrittenChangeNothing)
{
    window->log = {QStringLiteral("kept")};
    dialogs.choose(folder.file(QStringLiteral("missing.log")));
    // A missing file makes the load return false and leaves the log as it was.
    EXPECT_FALSE(page.LoadLogButtonClick());
    EXPECT_EQ(window->log, QStringList{"kept"});

    const QString blocked = folder.file(QStringLiteral("blocked.log"));
    // A folder at the save path means the file cannot be created.
    ASSERT_TRUE(QDir().mkpath(blocked));
    dialogs.choose(blocked);
    EXPECT_FALSE(page.SaveLogButtonClick());
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_TRUE(messages.shown[0].text.startsWith("Cannot open file \"" + folder.file(QStringLiteral("missing.log"))));
    EXPECT_TRUE(messages.shown[1].text.startsWith("Cannot create file \"" + blocked));
    EXPECT_EQ(messages.shown[1].kind, MessageKind::Error);

    // A plain text file loads line by line.
    QFile plain(folder.file(QStringLiteral("plain.log")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // Without the RTF header the file is read as plain text: lines split at CRLF, and "\par" stays
    // as written.
    plain.write("one\r\ntwo \\par\r\n");
    plain.close();
    dialogs.choose(plain.fileName());
    EXPECT_TRUE(page.LoadLogButtonClick());
    EXPECT_EQ(window->log, (QStringList{"one", "two \\par"}));
}

// However long a file's lines, or an RTF file without paragraphs, the view gets lines of at most
// 4096 characters, and the user is told which line was cut first.
TEST_F(EventLog, LoadingCutsLinesLongerThanALogLineAndSaysSo)
{
    // Writes the bytes and returns the path; the QFile closes as the lambda returns, before the
    // page reads the file.
    const auto write = [this](const char *pName, const QByteArray &pContents) {
        QFile file(folder.file(QString::fromLatin1(pName)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pContents);
        return file.fileName();
    };
    const QString plain = write("long.log", "short\r\n" + QByteArray(10000, 'A') + "\r\nmid\r\n  " + QByteArray(5000, 'B') + "\r\n");
    const QString rtf = write("long.rtf", "{\\rtf1\\ansi " + QByteArray(10000, 'x') + "}");
    dialogs.choose(plain);
    ASSERT_TRUE(page.LoadLogButtonClick());
    EXPECT_EQ(window->log, (QStringList{"short", QString(4096, u'A'), "mid", "  " + QString(4094, u'B')}));
    dialogs.choose(rtf);
    ASSERT_TRUE(page.LoadLogButtonClick());
    EXPECT_EQ(window->log, QStringList{QString(4096, u'x')});
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    // The warning names the first cut line, quotes its first 60 characters and counts the other
    // cut lines.
    EXPECT_EQ(messages.shown[0].text, "Line 2: Lines longer than 4096 characters are cut: \"" + QString(60, u'A')
                                          + "...\"\n1 more line is cut.");
    EXPECT_EQ(messages.shown[1].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[1].text, "Line 1: Lines longer than 4096 characters are cut: \"" + QString(60, u'x') + "...\"");
}

TEST_F(EventLog, ConvertsAPrintoutIntoDevicesGroupsAndZones)
{
    // Zone 3's device term 3 and zone 4's area term 1 are preset so the printout can be seen to
    // keep or overwrite them; custom name 0 is taken by device 200, so new names start at 1.
    site().ZoneList()->Zone()->Item(3)->DeviceEqn()->SetIntegerItem(3, 7);
    site().ZoneList()->Zone()->Item(4)->AreaEqn()->SetIntegerItem(1, 5);
    device(200)->SetTextPtr(customIndex(0)); // custom name 1 is in use
    history().Clear();
    window->log = Printout;
    window->updateCustomNames = true;
    page.ConvertButtonClick();

    struct Expected
    {
        int type, zone, textPtr;
        const char *name;
    };
    // Type letters give the type (* 8, C 1, Z 7, D 4, B 5, and Q none of them, so 0); zone field 5
    // stores 4, group 3 stores 2 and area Z stores 25; known place names give their pointer, new
    // ones the next free custom name.
    const Expected expected[] = {
        {8, 0, 2, "1"}, {1, 0, 3, "AB"}, {7, 4, customIndex(1), ""}, {4, 2, 1, " x "}, {0, 0, 0, ""}, {5, 25, customIndex(2), "L"},
    };
    for (int d = 1; d <= 6; ++d) {
        const Expected &e = expected[d - 1];
        EXPECT_EQ(device(d)->DevType(), e.type) << "device " << d;
        EXPECT_EQ(device(d)->Zone(), e.zone) << "device " << d;
        EXPECT_EQ(device(d)->TextPtr(), e.textPtr) << "device " << d;
        EXPECT_EQ(device(d)->Name(), e.name) << "device " << d;
        EXPECT_TRUE(device(d)->DeviceEnabled()) << "device " << d;
    }
    EXPECT_EQ(site().RVXCustNames()->Item(0)->Name(), "Custom 1");
    EXPECT_EQ(site().RVXCustNames()->Item(1)->Name(), "Kitchen");
    EXPECT_EQ(site().RVXCustNames()->Item(2)->Name(), "Lounge");

    const TLGroup *g1 = site().GroupList()->Group(1);
    // Areas count from A = 0, divert groups are stored one lower, and a blank item is none, so "
    // ,Z" gives none and then 25.
    EXPECT_EQ(Terms(g1->PrimaryArea()), Terms({0, 1, 2}, NoAreaTerm));
    EXPECT_EQ(Terms(g1->NightArea()), Terms({NoAreaTerm, 25}, NoAreaTerm));
    EXPECT_EQ(Terms(g1->Divert()), Terms({1, 2}, NoDivertTerm));
    const TLGroup *g2 = site().GroupList()->Group(2);
    EXPECT_EQ(Terms(g2->PrimaryArea()), Terms({}, NoAreaTerm));
    EXPECT_EQ(Terms(g2->NightArea()), Terms({}, NoAreaTerm));
    EXPECT_EQ(Terms(g2->Divert()), Terms({}, NoDivertTerm));
    const TLZone *z3 = site().ZoneList()->Zone()->Item(3);
    EXPECT_EQ(Terms(z3->AreaEqn()), Terms({2, 3}, NoAreaTerm));
    // Device 257 is past the devices, so the third term keeps the preset 7, while 1 and 256 store
    // 0 and 255.
    EXPECT_EQ(Terms(z3->DeviceEqn()), Terms({0, 255, 7}, NoDeviceTerm));
    // A zone row cut short gives none for what it lacks; the row past the zones is skipped.
    EXPECT_EQ(Terms(site().ZoneList()->Zone()->Item(4)->AreaEqn()), Terms({}, NoAreaTerm));
    EXPECT_EQ(Terms(site().ZoneList()->Zone()->Item(4)->DeviceEqn()), Terms({}, NoDeviceTerm));

    // The page asks the window before converting and has it refresh the converted pages
    // afterwards.
    EXPECT_EQ(window->calls, (QStringList{"AskConvert", "RefreshConvertedPages"}));
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.shown[0].text, TEventLogPage::ConvertedText + "\n\nRows converted: 10\nRows skipped: 1");
    // One step takes the whole conversion back.
    history().Undo();
    // Custom name 1 returns to its default "Custom 2" along with the devices.
    EXPECT_FALSE(history().CanUndo());
    EXPECT_EQ(device(2)->DevType(), 0);
    EXPECT_EQ(site().RVXCustNames()->Item(1)->Name(), "Custom 2");
}

TEST_F(EventLog, WithoutUpdatingCustomNamesUnlistedNamesLeaveThePlaceName)
{
    device(3)->SetTextPtr(1);
    window->log = {QStringLiteral("3|Z| | |5|Kitchen|k")};
    // Without updating custom names, "Kitchen" matches no name and the pointer stays 1, while zone
    // field 5 still stores 4.
    page.ConvertEventLog(false);
    EXPECT_EQ(device(3)->TextPtr(), 1);
    EXPECT_EQ(device(3)->Zone(), 4);
    EXPECT_EQ(site().RVXCustNames()->Item(0)->Name(), "Custom 1");
}

TEST_F(EventLog, AfterFortyFiveNewNamesTheRestKeepTheirPlaceNames)
{
    QStringList log;
    for (int d = 1; d <= 46; ++d)
        log << QStringLiteral("%1|C|A| | |Room %1|").arg(d);
    window->log = log;
    // New names take custom slots 0 to 44 in row order; after 45 new names, device 46 keeps its
    // pointer 0.
    page.ConvertEventLog(true);
    EXPECT_EQ(device(1)->TextPtr(), customIndex(0));
    EXPECT_EQ(device(45)->TextPtr(), customIndex(44));
    EXPECT_EQ(site().RVXCustNames()->Item(44)->Name(), "Room 45");
    EXPECT_EQ(device(46)->TextPtr(), 0);
    // A name written earlier in the run is found, not written again.
    window->log = {QStringLiteral("47|C|A| | |room 3|")};
    page.ConvertEventLog(true);
    EXPECT_EQ(device(47)->TextPtr(), customIndex(2));
}

TEST_F(EventLog, EmptyAndUnnumberedLogsAreRefusedUnchanged)
{
    // An empty log is refused with NoDataText and lines whose first field is no number with
    // BadFormatText; neither calls the window or marks the site changed.
    page.ConvertEventLog(false);
    window->log = {QStringLiteral("hello"), QStringLiteral("world|1|2")};
    page.ConvertEventLog(false);
    ASSERT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(messages.shown[0].text, TEventLogPage::NoDataText);
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.shown[1].text, TEventLogPage::BadFormatText);
    EXPECT_EQ(messages.shown[1].kind, MessageKind::Warning);
    EXPECT_TRUE(window->calls.isEmpty());
    EXPECT_FALSE(site().IsDirty());
}

// The group of a group device and the zone of a zone device must be numbers: text, an empty
// field and one the row does not reach ("!") stop the conversion at that row with the platform's
// conversion error, and Undo takes back the rows before it.
TEST_F(EventLog, AStoppedConversionNamesTheRowAndUndoesWhole)
{
    struct tCase
    {
        QString Row;   // the third line, device 7
        QString Error; // the conversion error it stops with
    };
    const tCase cases[] = {
        {QStringLiteral("7|Z| | |x1|Bed 1|"), QStringLiteral("'x1' is not a valid integer value")},
        {QStringLiteral("7|Z| | "), QStringLiteral("'!' is not a valid integer value")},
        {QStringLiteral("7|Z||||Bed 1|x"), QStringLiteral("'' is not a valid integer value")},
        {QStringLiteral("7|D| | | |Bed 1|"), QStringLiteral("'' is not a valid integer value")},
        {QStringLiteral("7|*|A"), QStringLiteral("'!' is not a valid integer value")},
    };
    // The fixture is shared by every case, so device 7, the history, the messages and the window
    // calls are reset before each run.
    for (const tCase &c : cases) {
        SCOPED_TRACE(c.Row.toStdString());
        device(7)->SetDevType(1);
        device(7)->SetZone(5);
        device(7)->SetName(QStringLiteral("k"));
        history().Clear();
        messages.shown.clear();
        window->calls.clear();
        window->log = {QStringLiteral("2|C|B| | |Bathroom|b"), QStringLiteral("3|D| |2| |Bed 1|"), c.Row,
                       QStringLiteral("8|C|A| | |Bed 1|")};
        // Rows 2 and 3 convert before row 7 stops the run; rows 7 and 8 are left untouched.
        page.ConvertEventLog(false);
        EXPECT_EQ(device(2)->DevType(), 1);
        EXPECT_EQ(device(3)->DevType(), 4);
        EXPECT_EQ(device(3)->Zone(), 1);
        EXPECT_EQ(device(7)->Zone(), 5);
        EXPECT_EQ(device(7)->Name(), "k");
        EXPECT_EQ(device(8)->DevType(), 0);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.shown[0].kind, MessageKind::Error);
        EXPECT_EQ(messages.shown[0].text,
                  c.Error + "\n\nThe conversion stopped at row 7 (line 3: \"" + c.Row.trimmed()
                      + "\"). 2 rows before it were converted; Undo takes the whole conversion back.");
        // Called directly, ConvertEventLog does not ask the window first, but it still refreshes
        // the converted pages after stopping.
        EXPECT_EQ(window->calls, QStringList{"RefreshConvertedPages"});
        // Undo returns devices 2 and 3 to unfitted and disabled and leaves device 7 as it was
        // reset.
        history().Undo();
        EXPECT_FALSE(history().CanUndo());
        EXPECT_EQ(device(2)->DevType(), 0);
        EXPECT_EQ(device(3)->DevType(), 0);
        EXPECT_EQ(device(7)->DevType(), 1);
        EXPECT_FALSE(device(2)->DeviceEnabled());
    }
}

// A row converts whatever its items hold: an item that is no number is none, a list gives its
// first eight items, a device row its first fields up to the suffix, and a type letter that is
// none of the types makes the device type 0.
TEST_F(EventLog, RowsConvertWhateverTheirItemsHold)
{
    // Devices 9 to 11 start fitted and disabled; each converted row enables its device, and the
    // rows' "Bed 1" gives pointer 0.
    for (int d : {9, 10, 11}) {
        device(d)->SetDevType(1);
        device(d)->SetDeviceEnabled(false);
    }
    // Group 5's divert term 4 and zone 6's device term 5 are preset to show that an item out of
    // range leaves its term as it was.
    site().GroupList()->Group(5)->Divert()->SetIntegerItem(4, 7);
    site().ZoneList()->Zone()->Item(6)->DeviceEqn()->SetIntegerItem(5, 9);
    window->log = {
        QStringLiteral("9|Z| | |3|Bed 1|s|extra|more"),
        QStringLiteral("10|Q|A| | |Bed 1|q"),
        QStringLiteral("11| |A| | |Bed 1|"),
        QStringLiteral("GROUPS"),
        QStringLiteral("5|A,B,C,D,E,F,G,H,I,J|x,Z|x,2,,33,-1,3,4,5,6,7"),
        QStringLiteral("ZONES"),
        QStringLiteral("6|C,?,AB|x1,3, 1 ,two,257,1,2,3,4"),
    };
    page.ConvertEventLog(false);
    // Zone field 3 stores 2, and the fields after the suffix are ignored.
    EXPECT_EQ(device(9)->DevType(), 7);
    EXPECT_EQ(device(9)->Zone(), 2);
    EXPECT_EQ(device(9)->Name(), "s");
    for (int d : {9, 10, 11}) {
        EXPECT_TRUE(device(d)->DeviceEnabled()) << d;
        EXPECT_EQ(device(d)->TextPtr(), 0) << d;
    }
    EXPECT_EQ(device(10)->DevType(), 0);
    EXPECT_EQ(device(10)->Name(), "q");
    EXPECT_EQ(device(11)->DevType(), 0);

    const TLGroup *g5 = site().GroupList()->Group(5);
    // Only the first eight of the ten areas are kept: A to H as 0 to 7.
    EXPECT_EQ(Terms(g5->PrimaryArea()), Terms({0, 1, 2, 3, 4, 5, 6, 7}, NoAreaTerm));
    EXPECT_EQ(Terms(g5->NightArea()), Terms({NoAreaTerm, 25}, NoAreaTerm));
    // 33 is past the groups and leaves its term, -1 is no number.
    EXPECT_EQ(Terms(g5->Divert()), Terms({NoDivertTerm, 1, NoDivertTerm, 7, NoDivertTerm, 2, 3, 4}, NoDivertTerm));
    const TLZone *z6 = site().ZoneList()->Zone()->Item(6);
    EXPECT_EQ(Terms(z6->AreaEqn()), Terms({2, NoAreaTerm, NoAreaTerm}, NoAreaTerm));
    // "x1" and "two" give none, 257 keeps the preset 9, " 1 " is trimmed and stored as 0, and the
    // ninth item is dropped.
    EXPECT_EQ(Terms(z6->DeviceEqn()), Terms({NoDeviceTerm, 2, 0, NoDeviceTerm, 9, 0, 1, 2}, NoDeviceTerm));
    // Three device rows, one group and one zone are converted; the heading lines count as neither
    // converted nor skipped.
    EXPECT_EQ(messages.shown.last().text, TEventLogPage::ConvertedText + "\n\nRows converted: 5\nRows skipped: 0");
}

TEST_F(EventLog, ValuesTheRowDoesNotGiveStayAsTheyWere)
{
    device(5)->SetDevType(1);
    device(5)->SetZone(4);
    device(6)->SetDevType(7);
    device(6)->SetZone(9);
    device(6)->SetTextPtr(3);
    device(7)->SetName(QStringLiteral("k"));
    // Row 5's area "*" is no letter; row 6's zone 0 and place "!" give nothing; row 300 is past
    // the devices and is skipped; row 7 has no suffix field.
    window->log = {QStringLiteral("5|C|*| | ||s"), QStringLiteral("6|Z| | |0|!|t"), QStringLiteral("300|C|A| | |Bed 1|"),
                   QStringLiteral("7|C|B| | |Bathroom")};
    page.ConvertEventLog(true);
    EXPECT_EQ(device(5)->DevType(), 1);
    EXPECT_EQ(device(5)->Zone(), 4);
    EXPECT_EQ(device(5)->Name(), "s");
    EXPECT_TRUE(device(5)->DeviceEnabled());
    EXPECT_EQ(device(6)->DevType(), 7);
    EXPECT_EQ(device(6)->Zone(), 9); // zone 0 is no zone a device can call
    EXPECT_EQ(device(6)->TextPtr(), 3);
    // A row without a suffix field converts and leaves the suffix.
    EXPECT_EQ(device(7)->DevType(), 1);
    EXPECT_EQ(device(7)->Zone(), 1);
    EXPECT_EQ(device(7)->TextPtr(), 1); // Bathroom
    EXPECT_EQ(device(7)->Name(), "k");
    EXPECT_EQ(site().RVXCustNames()->Item(0)->Name(), "Custom 1");
    EXPECT_EQ(messages.shown.last().text, TEventLogPage::ConvertedText + "\n\nRows converted: 3\nRows skipped: 1");
}

// The tables are read by place: devices, then groups from the next numbered line after the
// first line without a number, then zones. A row is read by its table's fields, however many
// it has, so a device row cut short stays a device row.
TEST_F(EventLog, EachRowIsReadByTheTableItStandsIn)
{
    // Device 18's suffix and device 31's suffix and pointer are preset to show that a row cut
    // short leaves them alone.
    device(18)->SetName(QStringLiteral("s"));
    device(31)->SetName(QStringLiteral("n"));
    device(31)->SetTextPtr(3);
    // Groups 31 and 7 are read before the run, to show that neither device row 31 nor zone row 7
    // is read as a group.
    const TLGroup *g31 = site().GroupList()->Group(31);
    const QStringList g31Primary = Terms(g31->PrimaryArea());
    const QStringList g31Night = Terms(g31->NightArea());
    const QStringList g7Primary = Terms(site().GroupList()->Group(7)->PrimaryArea());
    window->log = {
        QStringLiteral("DEVICES"),
        QStringLiteral("31|C|A|"),
        QStringLiteral("18|M|C|||Bathroom"),
        QStringLiteral("*"),
        QStringLiteral("GROUPS"),
        QStringLiteral("HEADING"),
        QStringLiteral("5|A|B|1|extra"),
        QStringLiteral("--"),
        QStringLiteral("7|C,D|2"),
    };
    page.ConvertEventLog(false);
    // The device row "31|C|A|" ends after the area, so only the type and zone change.
    EXPECT_EQ(device(31)->DevType(), 1);
    EXPECT_EQ(device(31)->Zone(), 0);
    EXPECT_EQ(device(31)->TextPtr(), 3);
    EXPECT_EQ(device(31)->Name(), "n");
    EXPECT_TRUE(device(31)->DeviceEnabled());
    // Type M gives 6 and area C gives zone 2; the place name is still read although the suffix
    // field is missing.
    EXPECT_EQ(device(18)->DevType(), 6);
    EXPECT_EQ(device(18)->Zone(), 2);
    EXPECT_EQ(device(18)->TextPtr(), 1); // Bathroom
    EXPECT_EQ(device(18)->Name(), "s");
    EXPECT_TRUE(device(18)->DeviceEnabled());

    // Group 31 keeps its routing.
    EXPECT_EQ(Terms(g31->PrimaryArea()), g31Primary);
    EXPECT_EQ(Terms(g31->NightArea()), g31Night);
    EXPECT_EQ(g31Primary, Terms({}, NoAreaTerm));
    EXPECT_EQ(g31Night, Terms({}, NoAreaTerm));
    // Group row 5 has one item in each list, A, B and 1, stored as 0, 1 and 0; the extra field is
    // ignored, and device 5 stays unfitted.
    const TLGroup *g5 = site().GroupList()->Group(5);
    EXPECT_EQ(Terms(g5->PrimaryArea()), Terms({0}, NoAreaTerm));
    EXPECT_EQ(Terms(g5->NightArea()), Terms({1}, NoAreaTerm));
    EXPECT_EQ(Terms(g5->Divert()), Terms({0}, NoDivertTerm));
    EXPECT_EQ(device(5)->DevType(), 0);
    // After the group table comes the zone table.
    const TLZone *z7 = site().ZoneList()->Zone()->Item(7);
    EXPECT_EQ(Terms(z7->AreaEqn()), Terms({2, 3}, NoAreaTerm));
    EXPECT_EQ(Terms(z7->DeviceEqn()), Terms({1}, NoDeviceTerm));
    EXPECT_EQ(Terms(site().GroupList()->Group(7)->PrimaryArea()), g7Primary);
    EXPECT_EQ(device(7)->DevType(), 0);
    ASSERT_EQ(messages.shown.size(), 1);
    // Two device rows, one group and one zone are converted; unnumbered lines count as neither
    // converted nor skipped.
    EXPECT_EQ(messages.shown[0].text, TEventLogPage::ConvertedText + "\n\nRows converted: 4\nRows skipped: 0");
}

} // namespace
