// Each page kind of a small site, pinned as the text runs it draws (position, text, and the
// size and style where not the plain body font). Device pixels of a 100 dpi letter sheet.

#include "smallsite.h"

using namespace report_testing;

namespace {

// Test fixture that loads the same small site before each test and adds a helper that lays out one
// report kind and returns every page after the cover as golden strings.
class ReportPages : public ReportFixture
{
protected:
    // Google Test builds a new fixture for each TEST_F, so every test starts from a freshly loaded
    // SmallSite. Changes a test makes to fixture state, such as the printer orientation in
    // LandscapeCover, do not carry over to other tests.
    ReportPages() { SmallSite(Site(), log); }

    // Every page but the cover of a report of one kind.
    QStringList Pages(tPrintPages pKind)
    {
        // Run lays out a report of the requested kind. The lambda configures the TfrmReports form
        // before layout, so the flags below hold for every kind checked through this helper.
        const LaidOutReport report = Run(pKind, [](TfrmReports &r) {
            // Both flags are set for every page kind. The expected lists in EachPageKind were
            // recorded with them on, so changing either one changes what those goldens must
            // contain.
            r.fGroupSimilarPagerAreas = true;
            r.fPrintOnlyFitted = true;
        });
        // Each page's Golden() entries are appended one after another. Pages from a kind that
        // spans several sheets therefore form one flat list in page order, with no separator
        // between pages.
        QStringList golden;
        // Starts at index 1 to skip the cover at index 0. If the report held only the cover, the
        // loop would not run and an empty list would be returned.
        for (std::size_t i = 1; i < report.pages.size(); ++i)
            golden << report.pages[i].Golden();
        // The list keeps the draw order. QStringList equality compares element by element, so
        // drawing the same runs in a different order also fails the comparison.
        return golden;
    }
};

} // namespace

// Pins the cover page alone. Run({}) asks for no extra page kinds, which is why the footer reads
// "Page 1 of 1".
TEST_F(ReportPages, Cover)
{
    // Label runs sit at x=112 and values at x=431, with a row pitch of 25. One exception is
    // Address to Postcode: 309 to 397 is 88, so the height of the address block is part of the
    // expectation. Installer Address and Postcode have no run at x=431.
    const QStringList expected = {
        QStringLiteral("381,95 Lumetra [22b]"),
        QStringLiteral("284,145 Installation Report (Partial) [22b]"),
        QStringLiteral("341,187 Date Printed: 14/12/2026"),
        QStringLiteral("377,259 Client Details [15b]"),
        QStringLiteral("112,284 Name [15b]"),
        QStringLiteral("431,284 St Elsewhere"),
        QStringLiteral("112,309 Address [15b]"),
        QStringLiteral("431,309 1 High St"),
        QStringLiteral("112,397 Postcode [15b]"),
        QStringLiteral("431,397 AB1 2CD"),
        QStringLiteral("112,422 Telephone [15b]"),
        QStringLiteral("431,422 0123 456"),
        QStringLiteral("369,468 Installer Details [15b]"),
        QStringLiteral("112,493 Name [15b]"),
        QStringLiteral("431,493 Fitters Ltd"),
        QStringLiteral("112,518 Address [15b]"),
        QStringLiteral("112,606 Postcode [15b]"),
        QStringLiteral("112,631 Telephone [15b]"),
        QStringLiteral("431,631 42"),
        QStringLiteral("112,870 Engineer: [15b]"),
        QStringLiteral("215,912 (J Smith) [15b]"),
        QStringLiteral("112,996 Date: [15b]"),
        QStringLiteral("109,1062 Printed: 14/12/2026 09:30:05"),
        QStringLiteral("435,1062 St Elsewhere"),
        QStringLiteral("685,1062 Page 1 of 1"),
    };
    // Only page 0 is compared, so any pages after the cover are ignored here.
    EXPECT_EQ(Run({}).pages.at(0).Golden(), expected);
}

// Lays out each page kind as its own report. Every golden therefore ends up as cover plus one
// page, and each page's footer reads "Page 2 of 2".
TEST_F(ReportPages, EachPageKind)
{
    // Pairs a page kind with the exact runs expected on the pages after the cover.
    struct Case
    {
        // The single page kind handed to Pages, which runs it as its own report.
        tPrintPages kind;
        // The expected runs in draw order. In the table pages, the header and footer runs come
        // before the data rows, and that order is pinned as well.
        QStringList golden;
    };
    // Each entry is an independent run against the same fixture site. Row pitches can be read off
    // the y values: 25 on the summary rows (99, 124, ... 499), 24 on the device, zone, group and
    // caller-ID tables (124, 148 and 166, 190, ...), and 21 on the comments and log lines (95,
    // 116). Comments runs at 95 and 137 differ by 42, which is two pitches of 21, so the empty
    // line in between still takes its space. The device-configuration golden holds the same five
    // rows as the loop-configuration golden, ordered 1, 2, 256, 5, 3-4 instead of 1, 2, 3-4, 5,
    // 256.
    const Case cases[] = {
        // labels in bold, values as stored; one minute, zero minutes
        {ppSummary,
         {
             QStringLiteral("329,45 Site Configuration [22b]"),
             QStringLiteral("110,99 Panel Location [15b]"),
             QStringLiteral("110,124 Installed [15b]"),
             QStringLiteral("110,149 Commissioned [15b]"),
             QStringLiteral("110,174 Night Mode Entry Time [15b]"),
             QStringLiteral("110,199 Night Mode Exit Time [15b]"),
             QStringLiteral("110,224 Auto Night Mode Enabled [15b]"),
             QStringLiteral("429,224 No"),
             QStringLiteral("110,249 Access Level 1 Code [15b]"),
             QStringLiteral("110,274 Access Level 2 Code [15b]"),
             QStringLiteral("110,299 Call Reset Code [15b]"),
             QStringLiteral("429,299 7419"),
             QStringLiteral("110,324 Attack Reset Code [15b]"),
             QStringLiteral("429,324 7295"),
             QStringLiteral("110,349 Logging [15b]"),
             QStringLiteral("429,349 Disabled"),
             QStringLiteral("110,374 Surveyor Mode Enabled [15b]"),
             QStringLiteral("429,374 No"),
             QStringLiteral("110,399 Emergencies Sent [15b]"),
             QStringLiteral("429,399 Locally"),
             QStringLiteral("110,424 Attacks Sent [15b]"),
             QStringLiteral("429,424 Locally"),
             QStringLiteral("110,449 Call Timeout [15b]"),
             QStringLiteral("429,449 1 minute"),
             QStringLiteral("110,474 Divert Timeout [15b]"),
             QStringLiteral("429,474 0 minutes"),
             QStringLiteral("110,499 Firmware Version [15b]"),
             QStringLiteral("429,499 10A00"),
             QStringLiteral("109,1062 Printed: 14/12/2026 09:30:05"),
             QStringLiteral("435,1062 St Elsewhere"),
             QStringLiteral("685,1062 Page 2 of 2"),
         }},
        // device 1, the area and group devices, 3 and 4 merged, the last device 256
        {ppLoopCfg,
         {
             QStringLiteral("314,45 Device Configuration [22b]"),
             QStringLiteral("127,99 Device [15b]"),
             QStringLiteral("258,99 Type [15b]"),
             QStringLiteral("380,99 Zone/ [15b]"),
             QStringLiteral("376,120 Group/ [15b]"),
             QStringLiteral("384,141 Area [15b]"),
             QStringLiteral("468,99 Location [15b]"),
             QStringLiteral("572,99 Suffix [15b]"),
             QStringLiteral("656,99 Enabled [15b]"),
             QStringLiteral("109,1062 Printed: 14/12/2026 09:30:05"),
             QStringLiteral("435,1062 St Elsewhere"),
             QStringLiteral("685,1062 Page 2 of 2"),
             QStringLiteral("127,166 1"),
             QStringLiteral("217,166 Network Controller"),
             QStringLiteral("375,166 Group 1"),
             QStringLiteral("468,166 Bed 2"),
             QStringLiteral("656,166 Yes"),
             QStringLiteral("127,190 2"),
             QStringLiteral("217,190 Callpoint"),
             QStringLiteral("375,190 Area  C"),
             QStringLiteral("468,190 Bed 2"),
             QStringLiteral("572,190 A"),
             QStringLiteral("656,190 Yes"),
             QStringLiteral("127,214 3-4"),
             QStringLiteral("217,214 Doorbell"),
             QStringLiteral("375,214 Area  A"),
             QStringLiteral("468,214 Bed 2"),
             QStringLiteral("572,214 B"),
             QStringLiteral("656,214 Yes"),
             QStringLiteral("127,238 5"),
             QStringLiteral("217,238 Display"),
             QStringLiteral("375,238 Group 3"),
             QStringLiteral("468,238 Bed 2"),
             QStringLiteral("656,238 Yes"),
             QStringLiteral("127,262 256"),
             QStringLiteral("217,262 Callpoint"),
             QStringLiteral("375,262 Area  A"),
             QStringLiteral("468,262 Bed 2"),
             QStringLiteral("572,262 End"),
             QStringLiteral("656,262 Yes"),
         }},
        // by type: 8, then 1 (2 and 256), 4, then 5
        {ppDeviceCfg,
         {
             QStringLiteral("314,45 Device Configuration [22b]"),
             QStringLiteral("127,99 Device [15b]"),
             QStringLiteral("258,99 Type [15b]"),
             QStringLiteral("380,99 Zone/ [15b]"),
             QStringLiteral("376,120 Group/ [15b]"),
             QStringLiteral("384,141 Area [15b]"),
             QStringLiteral("468,99 Location [15b]"),
             QStringLiteral("572,99 Suffix [15b]"),
             QStringLiteral("656,99 Enabled [15b]"),
             QStringLiteral("109,1062 Printed: 14/12/2026 09:30:05"),
             QStringLiteral("435,1062 St Elsewhere"),
             QStringLiteral("685,1062 Page 2 of 2"),
             QStringLiteral("127,166 1"),
             QStringLiteral("217,166 Network Controller"),
             QStringLiteral("375,166 Group 1"),
             QStringLiteral("468,166 Bed 2"),
             QStringLiteral("656,166 Yes"),
             QStringLiteral("127,190 2"),
             QStringLiteral("217,190 Callpoint"),
             QStringLiteral("375,190 Area  C"),
             QStringLiteral("468,190 Bed 2"),
             QStringLiteral("572,190 A"),
             QStringLiteral("656,190 Yes"),
             QStringLiteral("127,214 256"),
             QStringLiteral("217,214 Callpoint"),
             QStringLiteral("375,214 Area  A"),
             QStringLiteral("468,214 Bed 2"),
             QStringLiteral("572,214 End"),
             QStringLiteral("656,214 Yes"),
             QStringLiteral("127,238 5"),
             QStringLiteral("217,238 Display"),
             QStringLiteral("375,238 Group 3"),
             QStringLiteral("468,238 Bed 2"),
             QStringLiteral("656,238 Yes"),
             QStringLiteral("127,262 3-4"),
             QStringLiteral("217,262 Doorbell"),
             QStringLiteral("375,262 Area  A"),
             QStringLiteral("468,262 Bed 2"),
             QStringLiteral("572,262 B"),
             QStringLiteral("656,262 Yes"),
         }},
        // defined zones only: the number right-aligned, equations as lists
        {ppZoneCfg,
         {
             QStringLiteral("323,45 Zone Routing Table [22b]"),
             QStringLiteral("114,99 Zone [15b]"),
             QStringLiteral("249,99 Area Equation [15b]"),
             QStringLiteral("533,99 Device Equation [15b]"),
             QStringLiteral("109,1062 Printed: 14/12/2026 09:30:05"),
             QStringLiteral("435,1062 St Elsewhere"),
             QStringLiteral("685,1062 Page 2 of 2"),
             QStringLiteral("142,124 1"),
             QStringLiteral("249,124 A, D"),
             QStringLiteral("533,124 2-4"),
             QStringLiteral("142,148 3"),
             QStringLiteral("533,148 10"),
         }},
        // the one defined group
        {ppGroupCfg,
         {
             QStringLiteral("316,45 Group Routing Table [22b]"),
             QStringLiteral("114,99 Group [15b]"),
             QStringLiteral("204,99 Primary Areas [15b]"),
             QStringLiteral("379,99 Night Areas (Beep) [15b]"),
             QStringLiteral("587,99 Divert to Groups [15b]"),
             QStringLiteral("109,1062 Printed: 14/12/2026 09:30:05"),
             QStringLiteral("435,1062 St Elsewhere"),
             QStringLiteral("685,1062 Page 2 of 2"),
             QStringLiteral("151,124 2"),
             QStringLiteral("204,124 A-C"),
             QStringLiteral("587,124 5"),
         }},
        // 26 equal areas in one pair A - Z, the tone type list and radio-pager options
        {ppPagerCfg,
         {
             QStringLiteral("356,45 Pager Set-Up [22b]"),
             QStringLiteral("109,1062 Printed: 14/12/2026 09:30:05"),
             QStringLiteral("435,1062 St Elsewhere"),
             QStringLiteral("685,1062 Page 2 of 2"),
             QStringLiteral("353,112 Pager Configuration [15b]"),
             QStringLiteral("86,150 Area [15b]"),
             QStringLiteral("149,150 Period [15b]"),
             QStringLiteral("232,150 Reset [15b]"),
             QStringLiteral("336,150 Call [15b]"),
             QStringLiteral("413,150 Presence [15b]"),
             QStringLiteral("521,150 Assist [15b]"),
             QStringLiteral("600,150 Emergency [15b]"),
             QStringLiteral("714,150 Attack [15b]"),
             QStringLiteral("72,178 A - Z [28b]"),
             QStringLiteral("169,178 Day"),
             QStringLiteral("161,203 Night"),
             QStringLiteral("212,178 0020000"),
             QStringLiteral("212,203 0020000"),
             QStringLiteral("309,178 0020000"),
             QStringLiteral("309,203 0020000"),
             QStringLiteral("406,178 0020000"),
             QStringLiteral("406,203 0020000"),
             QStringLiteral("503,178 0020000"),
             QStringLiteral("503,203 0020000"),
             QStringLiteral("600,178 0020000"),
             QStringLiteral("600,203 0020000"),
             QStringLiteral("697,178 0020000"),
             QStringLiteral("697,203 0020000"),
             QStringLiteral("373,238 Tone Type List [15b]"),
             QStringLiteral("149,276 Period [15b]"),
             QStringLiteral("232,276 Reset [15b]"),
             QStringLiteral("336,276 Call [15b]"),
             QStringLiteral("413,276 Presence [15b]"),
             QStringLiteral("521,276 Assist [15b]"),
             QStringLiteral("600,276 Emergency [15b]"),
             QStringLiteral("714,276 Attack [15b]"),
             QStringLiteral("169,301 Day"),
             QStringLiteral("161,326 Night"),
             QStringLiteral("212,301 D"),
             QStringLiteral("212,326 D"),
             QStringLiteral("309,301 D"),
             QStringLiteral("309,326 D"),
             QStringLiteral("406,301 D"),
             QStringLiteral("406,326 D"),
             QStringLiteral("503,301 D"),
             QStringLiteral("503,326 D"),
             QStringLiteral("600,301 D"),
             QStringLiteral("600,326 D"),
             QStringLiteral("697,301 D"),
             QStringLiteral("697,326 D"),
             QStringLiteral("374,364 Pager Options [15b]"),
             QStringLiteral("72,415 Radio Pager:   Reset & Higher"),
             QStringLiteral("72,432 Pager Repeat Interval:   Disabled"),
         }},
        // only named IDs, names padded to 16 characters
        {ppCallerIDs,
         {
             QStringLiteral("374,45 Caller IDs [22b]"),
             QStringLiteral("109,1062 Printed: 14/12/2026 09:30:05"),
             QStringLiteral("435,1062 St Elsewhere"),
             QStringLiteral("685,1062 Page 2 of 2"),
             QStringLiteral("216,99 ID [15b]"),
             QStringLiteral("475,99 Name [15b]"),
             QStringLiteral("227,124 1"),
             QStringLiteral("447,124 Reception       "),
             QStringLiteral("227,148 4"),
             QStringLiteral("447,148 Bed 4           "),
         }},
        // the empty line keeps its pitch
        {ppComments,
         {
             QStringLiteral("368,45 Comments [22b]"),
             QStringLiteral("109,1062 Printed: 14/12/2026 09:30:05"),
             QStringLiteral("435,1062 St Elsewhere"),
             QStringLiteral("685,1062 Page 2 of 2"),
             QStringLiteral("79,95 Commissioned with the ward sister."),
             QStringLiteral("79,137 Batteries replaced."),
         }},
        // the log lines as the view holds them
        {ppLog,
         {
             QStringLiteral("372,45 Event Log [22b]"),
             QStringLiteral("109,1062 Printed: 14/12/2026 09:30:05"),
             QStringLiteral("435,1062 St Elsewhere"),
             QStringLiteral("685,1062 Page 2 of 2"),
             QStringLiteral("79,95 09:12 Call Bed 4"),
             QStringLiteral("79,116 09:13 Accept Bed 4"),
         }},
    };
    // The streamed text is added to the failure message of that comparison only, so a mismatch
    // reports which kind failed. The kind is cast to int so the enum prints as a number.
    for (const Case &c : cases)
        EXPECT_EQ(Pages(c.kind), c.golden) << "page kind " << int(c.kind);
}

// A landscape sheet puts the first heading at the top margin and the engineer's signature two
// pitches lower; the date line keeps its distance from the second heading.
TEST_F(ReportPages, LandscapeCover)
{
    // The portrait page is captured before the orientation changes. Swapping these two runs would
    // make both pages landscape and void every comparison below.
    const RecordedPage portrait = Run({}).pages.at(0);
    // Changes the fixture's printer for the rest of this test only. A new fixture is built for the
    // next test.
    printer.orientation = TPrinterOrientation::poLandscape;
    const RecordedPage landscape = Run({}).pages.at(0);
    // In portrait the same heading lies at y=95, so this checks that landscape starts at the
    // printer's vertical offset.
    EXPECT_EQ(landscape.Find(QStringLiteral("Lumetra"))->y, printer.metrics.offy);
    // Gives the vertical distance from the first text to the second on one page. The result is
    // positive when the second text lies lower, and the code assumes both texts are found on the
    // page.
    const auto below = [](const RecordedPage &page, const char *first, const char *second) {
        return page.Find(QString::fromLatin1(second))->y - page.Find(QString::fromLatin1(first))->y;
    };
    // In portrait, "Installation Report (Partial)" lies at 145 and the date at 187, a gap of 42.
    // Landscape must keep the same 42.
    EXPECT_EQ(below(landscape, "Installation Report (Partial)", "Date Printed: 14/12/2026"),
              below(portrait, "Installation Report (Partial)", "Date Printed: 14/12/2026"));
    // The engineer's name stands two pitches below the label.
    const int pitch = below(portrait, "Engineer:", "(J Smith)") / 2;
    // The pitch comes from the portrait golden, where Engineer is at 870 and (J Smith) at 912,
    // giving 42 / 2 = 21. So landscape must put "Engineer:" 2 * 21 = 42 lower than portrait's 870,
    // at 912.
    EXPECT_EQ(landscape.Find(QStringLiteral("Engineer:"))->y - portrait.Find(QStringLiteral("Engineer:"))->y, 2 * pitch);
    // In portrait "Date:" lies 996 - 870 = 126 below "Engineer:". Landscape must give 126 - 42 =
    // 84, so the signature block moves down while "Date:" does not move down with it.
    EXPECT_EQ(below(landscape, "Engineer:", "Date:"), below(portrait, "Engineer:", "Date:") - 2 * pitch);
}
