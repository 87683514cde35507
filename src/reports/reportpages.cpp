// The cover, site configuration, device, zone and group pages of the installation report.

#include "reports/reportlayout.h"

#include "model/cfgfile.h"
#include "model/datamodule.h"
#include "model/equationtext.h"
#include "model/loopdevices.h"
#include "model/loopgroups.h"
#include "model/loopzones.h"
#include "model/sitefile.h"
#include "model/allcfgdata.h"
#include "reports/metafilecanvas.h"
#include "reports/previewprinter.h"

#include <QLocale>
#include <QPen>

#include <algorithm>

namespace {

const QString kArial = QStringLiteral("Arial");

} // namespace

// --- cover page ---------------------------------------------------------------------------

void TfrmReports::PrintNewCoverPage()
{
    // In the page-count pass the cover assigns the total rather than adding to it, so any count
    // taken before this call is replaced by 1 and later pages add to it.
    if (CalculatingPageCount) {
        PageCountTotal = 1;
        return;
    }
    const bool landscape = fPrintReport->Orientation() == TPrinterOrientation::poLandscape;
    // The cover is always page 1 of the print pass; PrintNewSummary and later pages increment
    // PrintPageCount from here, and ReportTime is taken once for the date line below.
    PrintPageCount = 1;
    ReportTime = Now();
    const int L = PageL();
    const int R = PageR();
    // M is the horizontal middle of the printable width; the date signature line below stops
    // there.
    const int M = (L + R) / 2;

    int w = 0;
    int h1 = 0;
    const QString heading = Translate(QStringLiteral("Lumetra"));
    // MeasureText returns the heading's size through w and h1. Portrait starts the heading three
    // heading-heights below the top margin, while landscape starts at the margin to save vertical
    // space.
    MeasureText(heading, kArial, 16, fsBold | fsUnderline, w, h1);
    int y = landscape ? TopMargin : TopMargin + 3 * h1;
    TextOut(CentredX(w), y, heading);
    // s, the width of one space in the 16-point heading font, is the left indent for the engineer
    // and date labels.
    const int s = TextWidth(QStringLiteral(" "), 16, fsBold | fsUnderline);

    // The gap before the title is 1.5 heading heights in landscape and 2 in portrait; with h1 = 40
    // that is 60 or 80.
    y += landscape ? h1 + h1 / 2 : 2 * h1;
    QString title = Translate(QStringLiteral("Installation Report"));
    if (PartialReport)
        title += QStringLiteral(" (") + Translate(QStringLiteral("Partial")) + u')';
    int h2 = 0;
    MeasureText(title, kArial, 16, fsBold | fsUnderline, w, h2);
    TextOut(CentredX(w), y, title);

    const QString date = Translate(QStringLiteral("Date Printed")) + QStringLiteral(": ") +
                         QLocale().toString(ReportTime.date(), QLocale::ShortFormat);
    int h3 = 0;
    MeasureText(date, kArial, 11, {}, w, h3);
    // Advancing by the title height plus the date height leaves one date-line gap between the
    // title and the date.
    y += h2 + h3;
    TextOut(CentredX(w), y, date);
    // The gap before the blocks is 1.5 date lines in landscape and 4 in portrait.
    y += landscape ? h3 + h3 / 2 : 4 * h3;

    // The pen is widened before any box is drawn, so both CoverBlock calls and the signature lines
    // use width 4.
    QPen pen = Canvas().Pen();
    pen.setWidth(4);
    Canvas().SetPen(pen);

    TLumetraSiteFileNew &site = Site();
    int h = 0;
    MeasureText(QStringLiteral("x"), kArial, 11, fsBold, w, h);
    // r is the row pitch, a line height plus a quarter: h = 20 gives r = 25.
    const int r = h + h / 4;
    // y is read as titleTop before the call and then overwritten with the client block's bottom.
    // The installer block therefore starts one pitch below it and leaves its own bottom in y.
    CoverBlock(Translate(QStringLiteral("Client Details")),
               {site.ClientName(), site.ClientAddress1(), site.ClientAddress2(), site.ClientAddress3(),
                site.ClientAddress4(), site.ClientAddress5(), site.ClientTel()},
               y, true, y);
    CoverBlock(Translate(QStringLiteral("Installer Details")),
               {site.InstallerName(), site.InstallerAddress1(), site.InstallerAddress2(), site.InstallerAddress3(),
                site.InstallerAddress4(), site.InstallerAddress5(), site.EngineerNo()},
               y + r, false, y);

    const QString engineer = Translate(QStringLiteral("Engineer")) + u':';
    const int we = TextWidth(engineer, 11, fsBold);
    // The engineer line is placed a fixed number of pitches above the bottom margin rather than
    // after the blocks: with r = 25, that is 250 above in portrait and 200 in landscape.
    const int ye = BottomMargin - (landscape ? 8 : 10) * r;
    TextOut(L + s, ye, engineer);
    // The signature line starts half a label-width past the end of the label.
    const int xs = L + s + we + we / 2;
    // With equal top and bottom, the box has zero height and draws the signature line out to the
    // right edge.
    DrawBox(xs, ye + r, R, ye + r);
    TextWidth(QStringLiteral("x"), 11, fsBold);
    TextOut(xs, ye + 2 * r, u'(' + site.Engineer() + u')');
    // The date line sits 2 pitches (landscape) or 4 pitches (portrait) below the engineer's name.
    const int yd = ye + 2 * r + (landscape ? 2 : 4) * r;
    // The date signature line runs only to the middle of the page.
    DrawBox(xs, yd + r, M, yd + r);
    TextWidth(QStringLiteral("x"), 11, fsBold);
    TextOut(L + s, yd, Translate(QStringLiteral("Date")) + u':');

    PrintNewFooter();
}

// One block of the cover: a title box, then the name, address, postcode and telephone rows.
// pValues: name, address lines 1 to 4, postcode, telephone.
void TfrmReports::CoverBlock(const QString &pTitle, const std::array<QString, 7> &pValues, int titleTop,
                             bool firstBlock, int &y)
{
    const int L = PageL();
    const int R = PageR();
    const int M = (L + R) / 2;
    // This is the same space width the cover uses, so these labels line up with the engineer and
    // date labels.
    const int s = TextWidth(QStringLiteral(" "), 16, fsBold | fsUnderline);
    int w = 0;
    int h = 0;
    MeasureText(pTitle, kArial, 11, fsBold, w, h);
    const int r = h + h / 4;
    // The first block pads its title by h/4 and ends h + 2*(h/4) below titleTop; a later block
    // pads by r/5 and ends one pitch below its text. With h = 20 both give a 5 pad and a 30-high
    // title box.
    const int titleLine = firstBlock ? titleTop + h / 4 : titleTop + r / 5;
    const int titleBottom = firstBlock ? titleTop + h + 2 * (h / 4) : titleLine + r;
    TextOut((L + R - w) / 2, titleLine, pTitle);
    DrawBox(L, titleTop, R, titleBottom);

    // pitchedByFifth selects r/5 top padding for the row instead of h/4.
    struct tCoverRow
    {
        QString label;
        QStringList values;
        bool pitchedByFifth;
    };
    const tCoverRow rows[] = {
        {Translate(QStringLiteral("Name")), {pValues[0]}, false},
        {Translate(QStringLiteral("Address")), {pValues[1], pValues[2], pValues[3], pValues[4]}, false},
        {Translate(QStringLiteral("Postcode")), {pValues[5]}, true},
        {Translate(QStringLiteral("Telephone")), {pValues[6]}, true},
    };
    int top = titleBottom;
    // Each row puts its label in the left half and its values in the right half, one pitch apart.
    // The four-line address row with h = 20 spans h/4 + 4r = 105, and both half-boxes share that
    // height.
    for (const tCoverRow &row : rows) {
        int line = row.pitchedByFifth ? top + r / 5 : top + h / 4;
        TextWidth(row.label, 11, fsBold);
        TextOut(L + s, line, row.label);
        TextWidth(QStringLiteral("x"), 11, {});
        for (int i = 0; i < row.values.size(); ++i) {
            if (i > 0)
                line += r;
            TextOut(M + s, line, row.values[i]);
        }
        const int bottom = line + r;
        DrawBox(L, top, M, bottom);
        DrawBox(M, top, R, bottom);
        top = bottom;
    }
    // The bottom of the last row is handed back so the caller can stack the next block below it.
    y = top;
}

// --- site configuration -------------------------------------------------------------------

void TfrmReports::PrintNewSummary()
{
    // In the counting pass the summary only adds its one page.
    if (CalculatingPageCount) {
        ++PageCountTotal;
        return;
    }
    ++PrintPageCount;
    int NewTop = 0;
    PrintNewHeader(Translate(QStringLiteral("Site Configuration")), NewTop);
    TLumetraSiteFileNew &site = Site();
    const TCfgFile &cfg = *fData.CfgFile();
    // yesNo maps a flag to the data module's own yes and no strings.
    const auto yesNo = [this](bool on) { return on ? fData._Yes() : fData._No(); };
    // Only exactly 1 takes the singular, so 0 prints as "0 minutes".
    const auto minutes = [this](int n) {
        return QString::number(n) + u' ' + Translate(n == 1 ? QStringLiteral("minute") : QStringLiteral("minutes"));
    };
    // Labels are kept as Latin-1 literals and translated as they print; the array order is the
    // print order.
    const std::pair<const char *, QString> lines[] = {
        {"Panel Location", site.PanelLocation()},
        {"Installed", site.InstallDate()},
        {"Commissioned", site.CommissionDate()},
        {"Night Mode Entry Time", site.NightModeTime()},
        {"Night Mode Exit Time", site.DayModeTime()},
        {"Auto Night Mode Enabled", yesNo(site.NightModeAutoenable())},
        {"Access Level 1 Code", site.AL2Code()},
        {"Access Level 2 Code", site.AL3Code()},
        {"Call Reset Code", site.CallCode()},
        {"Attack Reset Code", site.AttackCode()},
        {"Logging", cfg.GetLoggerSetting(site.LoggerSetting())},
        {"Surveyor Mode Enabled", yesNo(site.SurveyorEnable())},
        {"Emergencies Sent", cfg.GetEmergencySetting(site.EmergState() ? 1 : 0)},
        {"Attacks Sent", cfg.GetAttackSetting(site.AttackState() ? 1 : 0)},
        {"Call Timeout", minutes(site.AccTimeout())},
        {"Divert Timeout", minutes(site.DivTimeout())},
        {"Firmware Version", site.MainVersion()},
    };
    // Each label starts at PageL, and each value starts half of sizex() past FrameLeft and ends at
    // PageR.
    for (const auto &[label, value] : lines)
        PrintNewTableLine(Translate(QString::fromLatin1(label)), value, PageL(), FrameLeft() + sizex() / 2, PageR(),
                          NewTop);
    PrintNewFooter();
}

// --- device table -------------------------------------------------------------------------

// Consecutive devices with the same five cells, as one range each. Every device the list holds
// is walked, the last one included.
std::vector<TfrmReports::tDeviceRange> TfrmReports::DeviceRanges()
{
    TLumetraSiteFileNew &site = Site();
    const TLDeviceTypeList &devices = *site.Device();
    std::vector<tDeviceRange> ranges;
    // Devices are numbered from 1, and empty slots are skipped.
    const int last = devices.Max_Device_Type();
    for (int d = 1; d <= last; ++d) {
        const TLDeviceType *device = devices.Item(d);
        if (!device)
            continue;
        tDeviceRange next;
        next.first = next.last = d;
        next.type = device->DevType();
        next.cells[0] = site.ShortDeviceName(next.type);
        // Groups and zones print 1-based numbers, while an area prints a letter counted from 'A':
        // Zone() 0 gives A and 2 gives C.
        if (devices.IsGroup(d))
            next.cells[1] = QStringLiteral("Group ") + QString::number(device->Zone() + 1);
        else if (devices.IsArea(d))
            next.cells[1] = QStringLiteral("Area  ") + QChar(char16_t(65 + device->Zone()));
        else
            next.cells[1] = QStringLiteral("Zone ") + QString::number(device->Zone() + 1);
        next.cells[2] = fData.AppendPlaceName(d);
        next.cells[3] = device->Name();
        next.cells[4] = device->DeviceEnabled() ? fData._Yes() : fData._No();
        // A device joins the previous range only if all five cells match and its number directly
        // follows that range. Devices 3, 4 and 5 alike become one range 3-5, while an empty slot
        // between them starts a new range. A merged range keeps its first device's type.
        if (!ranges.empty() && ranges.back().cells == next.cells && ranges.back().last == d - 1)
            ranges.back().last = d;
        else
            ranges.push_back(std::move(next));
    }
    // Type-0 ranges are removed after merging, so they still split neighbouring ranges before
    // being dropped.
    if (fPrintOnlyFitted)
        std::erase_if(ranges, [](const tDeviceRange &range) { return range.type == 0; });
    return ranges;
}

void TfrmReports::PrintNewLoopData(bool ByDevice)
{
    const std::vector<tDeviceRange> ranges = DeviceRanges();
    // order points into ranges, which lives until the function returns.
    std::vector<const tDeviceRange *> order;
    if (!ByDevice) {
        for (const tDeviceRange &range : ranges)
            order.push_back(&range);
    } else {
        // Pass k takes the type DeviceTypeOfPass(k) gives, so a range is listed once for each pass
        // whose type matches it, in device order within that type.
        for (int pass = 1; pass <= MaxDeviceType() + 1; ++pass) {
            const int type = DeviceTypeOfPass(pass);
            for (const tDeviceRange &range : ranges)
                if (range.type == type)
                    order.push_back(&range);
        }
    }

    const auto t = std::size_t(tblDevice);
    tRow &cells = fStrings[t];
    // Column 0 is a single number or first-last, for example "3-5"; the five range cells fill
    // columns 1 to 5 of the shared fStrings row.
    const auto fill = [&cells](const tDeviceRange &range) {
        cells[0] = range.first == range.last ? QString::number(range.first)
                                             : QString::number(range.first) + u'-' + QString::number(range.last);
        for (std::size_t i = 0; i < 5; ++i)
            cells[i + 1] = range.cells[i];
    };
    int m = 0;
    // The counting pass seeds each column's width from its bold heading. Column 2 takes the widest
    // of the three words stacked in it by PrintNewLoopHeader.
    if (CalculatingPageCount) {
        PrintNewFooter();
        const QStringList headings = {
            Translate(QStringLiteral("Device")), Translate(QStringLiteral("Type")), QString(),
            Translate(QStringLiteral("Location")), Translate(QStringLiteral("Suffix")), Translate(QStringLiteral("Enabled"))};
        for (int i = 0; i < 6; ++i)
            fColWidths[t][std::size_t(i)] = TextWidth(headings[i], 11, fsBold);
        fColWidths[t][2] = std::max({TextWidth(Translate(QStringLiteral("Zone")) + u'/', 11, fsBold),
                                     TextWidth(Translate(QStringLiteral("Group")) + u'/', 11, fsBold),
                                     TextWidth(Translate(QStringLiteral("Area")), 11, fsBold)});
    } else if (!order.empty()) {
        const int m0 = TextWidth(QStringLiteral(" "), 10, {});
        const std::vector<int> W(fColWidths[t].begin(), fColWidths[t].begin() + 6);
        m = FitColumns(tblDevice, W, m0, std::vector<bool>(6, true), 6,
                       QStringLiteral("Page width too narrow to print device report"))
                .stretch;
    }
    // Starting past BottomLimit makes the first row print a header.
    int NewTop = BottomLimit + 1;
    for (const tDeviceRange *range : order) {
        fill(*range);
        int w = 0;
        int h = 0;
        MeasureText(cells[0], kArial, 10, {}, w, h);
        // The row pitch is 1.5 times the height of the device-number text.
        const int p = h + h / 2;
        // A row that would reach BottomLimit starts a new page, and the header call moves NewTop
        // below the headings.
        if (NewTop + p >= BottomLimit) {
            PrintNewLoopHeader(NewTop);
            if (!CalculatingPageCount)
                PrintNewFooter();
        }
        // While counting, rows are not drawn; they only widen columns to fit their text and
        // advance NewTop.
        if (CalculatingPageCount) {
            WidenColumns(tblDevice, cells, 6);
            NewTop += p;
        } else {
            PrintNewRow(tblDevice, m, m, NewTop, 6);
        }
    }
}

void TfrmReports::PrintNewLoopHeader(int &NewTop)
{
    PrintNewHeader(Translate(QStringLiteral("Device Configuration")), NewTop);
    int w = 0;
    int h = 0;
    MeasureText(QStringLiteral("x"), kArial, 11, fsBold, w, h);
    // The heading is three lines tall for the stacked Zone/Group/Area column: with h = 20, y0 is
    // top + 5, pitch is 25 and bottom is top + 80.
    const int top = NewTop;
    const int y0 = top + h / 4;
    const int pitch = h + h / 4;
    const int bottom = y0 + 2 * pitch + pitch;
    // Column positions are drawn from only in the printing pass; the counting pass just advances
    // NewTop and counts the page.
    if (!CalculatingPageCount) {
        const auto t = std::size_t(tblDevice);
        // Each heading is centred between its column's left and right boundaries in fColPos.
        const auto centred = [&](int column, int y, const QString &text) {
            const int width = TextWidth(text, 11, fsBold);
            TextOut((fColPos[t][std::size_t(column)] + fColPos[t][std::size_t(column) + 1] - width) / 2, y, text);
        };
        centred(0, y0, Translate(QStringLiteral("Device")));
        centred(1, y0, Translate(QStringLiteral("Type")));
        centred(2, y0, Translate(QStringLiteral("Zone")) + u'/');
        centred(2, y0 + pitch, Translate(QStringLiteral("Group")) + u'/');
        centred(2, y0 + 2 * pitch, Translate(QStringLiteral("Area")));
        centred(3, y0, Translate(QStringLiteral("Location")));
        centred(4, y0, Translate(QStringLiteral("Suffix")));
        centred(5, y0, Translate(QStringLiteral("Enabled")));
        for (std::size_t i = 0; i < 6; ++i)
            DrawBox(fColPos[t][i], top, fColPos[t][i + 1], bottom);
    }
    NewTop = bottom;
    // Every header, in both passes, counts one page.
    CountPage();
}

// --- zone and group routing tables --------------------------------------------------------

void TfrmReports::PrintNewZoneData()
{
    TLumetraSiteFileNew &site = Site();
    const TLZoneObjectList &zones = *site.ZoneList()->Zone();
    // Only 32 zones exist for firmware before 08A00, whatever the list holds; and never more
    // than the list holds.
    int last = site.AllCfgData()->VersionRange() == v07A99 ? 32 : MaxZone();
    // zones.Max() caps the bound in every case.
    last = std::min(last, zones.Max());
    std::vector<tRow> rows;
    for (int z = 1; z <= last; ++z) {
        const TLZone *zone = zones.Item(z);
        if (!zone)
            continue;
        tRow row;
        row[0] = QString::number(z);
        row[1] = EquationText(*zone->AreaEqn(), tEquationTerms::Areas, fData.GUIType());
        row[2] = EquationText(*zone->DeviceEqn(), tEquationTerms::Devices, fData.GUIType());
        // A zone whose equations are both empty is printed only when fPrintAllZoneRoutingData is
        // set.
        if (fPrintAllZoneRoutingData || !row[1].isEmpty() || !row[2].isEmpty())
            rows.push_back(std::move(row));
    }
    PrintNewRoutingTable(tblZone, rows, 3, QStringLiteral("Page width too narrow to print zone report"),
                         &TfrmReports::PrintNewZoneHeader);
}

void TfrmReports::PrintNewGroupData()
{
    const TLGroupList &groups = *Site().GroupList();
    std::vector<tRow> rows;
    // Group numbers run from 1 to MaxGroup(), and empty slots are skipped.
    for (int g = 1; g <= MaxGroup(); ++g) {
        const TLGroup *group = groups.Group(g);
        if (!group)
            continue;
        tRow row;
        row[0] = QString::number(g);
        row[1] = EquationText(*group->PrimaryArea(), tEquationTerms::Areas, fData.GUIType());
        row[2] = EquationText(*group->NightArea(), tEquationTerms::Areas, fData.GUIType());
        row[3] = EquationText(*group->Divert(), tEquationTerms::Groups, fData.GUIType());
        // As with zones, a group whose three equations are all empty needs
        // fPrintAllGroupRoutingData to be printed.
        if (fPrintAllGroupRoutingData || !row[1].isEmpty() || !row[2].isEmpty() || !row[3].isEmpty())
            rows.push_back(std::move(row));
    }
    PrintNewRoutingTable(tblGroup, rows, 4, QStringLiteral("Page width too narrow to print group report"),
                         &TfrmReports::PrintNewGroupHeader);
}

QStringList TfrmReports::RoutingHeadings(int p) const
{
    // Any table other than tblZone gets the four group headings; the count matches the n passed by
    // each caller.
    const QStringList english = p == tblZone ? QStringList{QStringLiteral("Zone"), QStringLiteral("Area Equation"),
                                                           QStringLiteral("Device Equation")}
                                             : QStringList{QStringLiteral("Group"), QStringLiteral("Primary Areas"),
                                                           QStringLiteral("Night Areas (Beep)"),
                                                           QStringLiteral("Divert to Groups")};
    QStringList headings;
    for (const QString &text : english)
        headings << Translate(text);
    return headings;
}

void TfrmReports::PrintNewZoneHeader(int &NewTop)
{
    PrintOneLineHeadings(tblZone, Translate(QStringLiteral("Zone Routing Table")), RoutingHeadings(tblZone), NewTop);
}

void TfrmReports::PrintNewGroupHeader(int &NewTop)
{
    PrintOneLineHeadings(tblGroup, Translate(QStringLiteral("Group Routing Table")), RoutingHeadings(tblGroup), NewTop);
}

void TfrmReports::PrintOneLineHeadings(int p, const QString &pTitle, const QStringList &pHeadings, int &NewTop)
{
    PrintNewHeader(pTitle, NewTop);
    // The heading row is placed below whatever PrintNewHeader left in NewTop, and then the page is
    // counted.
    PrintHeadingRow(p, pHeadings, NewTop);
    CountPage();
}

// One line of headings, each centred in its column and boxed; an empty heading leaves its box
// empty.
void TfrmReports::PrintHeadingRow(int p, const QStringList &pHeadings, int &NewTop)
{
    int w = 0;
    int h = 0;
    MeasureText(QStringLiteral("x"), kArial, 11, fsBold, w, h);
    const int top = NewTop;
    const int line = top + h / 4;
    // The row is one line plus a quarter-line pad above and below: with h = 20 it is 30 high.
    const int bottom = line + h + h / 4;
    if (!CalculatingPageCount) {
        // e holds column boundaries, so heading i sits between e[i] and e[i+1], and there must be
        // one more boundary than headings.
        const auto &e = fColPos[std::size_t(p)];
        for (int i = 0; i < pHeadings.size(); ++i) {
            const auto c = std::size_t(i);
            if (!pHeadings[i].isEmpty())
                TextOut((e[c] + e[c + 1] - TextWidth(pHeadings[i], 11, fsBold)) / 2, line, pHeadings[i]);
            DrawBox(e[c], top, e[c + 1], bottom);
        }
    }
    NewTop = bottom;
}

// The zone and group tables: a right-aligned number, then equation columns that stretch.
void TfrmReports::PrintNewRoutingTable(int p, const std::vector<tRow> &rows, int n, const QString &pMessage,
                                       void (TfrmReports::*pHeader)(int &))
{
    const auto t = std::size_t(p);
    tFit fit;
    // In the counting pass the widths are seeded from the headings and then widened by each row
    // below.
    if (CalculatingPageCount) {
        PrintNewFooter();
        const QStringList headings = RoutingHeadings(p);
        for (int i = 0; i < n; ++i)
            fColWidths[t][std::size_t(i)] = TextWidth(headings[i], 11, fsBold);
    } else if (!rows.empty()) {
        // The margin is one digit's width at 10 points.
        const int m0 = TextWidth(QStringLiteral("1"), 10, {});
        const std::vector<int> W(fColWidths[t].begin(), fColWidths[t].begin() + n);
        std::vector<bool> stretch(std::size_t(n), true);
        // The number column keeps its width, and the n-1 equation columns share any spare width.
        stretch[0] = false;
        fit = FitColumns(p, W, m0, stretch, n - 1, pMessage);
    }
    // fit keeps its default value in the counting pass and when rows is empty; it is read only in
    // the printing branch, which needs at least one row.
    int NewTop = BottomLimit + 1;
    for (const tRow &row : rows) {
        // fStrings[t] holds the row being printed, the same shared row that fill writes for the
        // device table.
        fStrings[t] = row;
        int w = 0;
        int h = 0;
        MeasureText(row[0], kArial, 10, {}, w, h);
        const int pitch = h + h / 2;
        if (NewTop + pitch >= BottomLimit) {
            (this->*pHeader)(NewTop);
            if (!CalculatingPageCount)
                PrintNewFooter();
        }
        if (CalculatingPageCount) {
            WidenColumns(p, row, n);
            NewTop += pitch;
        } else {
            PrintNewRow(p, -fit.first, fit.stretch, NewTop, n);
        }
    }
}
