// The pager set-up, caller-ID, comments and event-log pages of the installation report.

#include "reports/reportlayout.h"

#include "framework/memoproperty.h"
#include "model/callerids.h"
#include "model/capcodes.h"
#include "model/datamodule.h"
#include "model/pagingconfig.h"
#include "model/sitefile.h"
#include "model/tonetypes.h"
#include "platform/exception.h"
#include "reports/previewprinter.h"

#include <algorithm>

namespace {

const QString kArial = QStringLiteral("Arial");
// Six call types per row: a 12-string row holds the day strings at 0 to 5 and the night strings at
// 6 to 11.
constexpr int kCallTypes = 6;

QString PaddedName(const QString &pName)
{
    // Padding and truncating to exactly CallerIDNameLength makes the default names comparable with
    // the padded names of the list.
    return pName.leftJustified(CallerIDNameLength, u' ', true);
}

} // namespace

// --- pager set-up -------------------------------------------------------------------------

std::vector<TfrmReports::tPagerRange> TfrmReports::PagerRanges()
{
    const TLCapCodeList &list = *Site().CapCodes();
    // Only the first six tones, or fewer where the code table is shorter, are read; missing codes
    // stay empty strings.
    const int tones = std::min(kCallTypes, list.CapCodesTableMax());
    std::vector<tPagerRange> ranges;
    std::vector<std::pair<int, int>> areas;
    for (int a = 1; a <= list.Max(); ++a) {
        const TLCapCodes *area = list.GetItem(a);
        // A missing area is skipped. The contiguity test below then sees a gap, so areas on either
        // side of it never merge.
        if (!area)
            continue;
        tPagerRange next;
        for (int k = 1; k <= tones; ++k) {
            if (const TLCapcode *code = area->GetCapCode(k)) {
                next.strings[std::size_t(k - 1)] = code->DayPagerString();
                next.strings[std::size_t(k - 1 + kCallTypes)] = code->NightPagerString();
            }
        }
        // With grouping on, areas 1 to 3 sharing the same strings and area 4 differing give two
        // ranges, 1 to 3 and 4.
        if (fGroupSimilarPagerAreas && !ranges.empty() && ranges.back().strings == next.strings &&
            areas.back().second == a - 1) {
            areas.back().second = a;
        } else {
            ranges.push_back(std::move(next));
            areas.emplace_back(a, a);
        }
    }
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const auto [first, last] = areas[i];
        // The label is the character at 64 plus the area number; a merged range joins its first
        // and last with " - ".
        ranges[i].label = QChar(char16_t(64 + first));
        if (last > first)
            ranges[i].label += QStringLiteral(" - ") + QChar(char16_t(64 + last));
    }
    return ranges;
}

QStringList TfrmReports::PagerOptionLines()
{
    TLumetraSiteFileNew &site = Site();
    const bool dect = site.PagingMode() == pmDECT;
    QStringList lines;
    lines << Translate(dect ? QStringLiteral("DECT") : QStringLiteral("Radio Pager")) + QStringLiteral(":   ") +
                 fData.GetRadioPagerText(site.PagerLevel());
    if (dect)
        lines << Translate(QStringLiteral("DECT Protocol")) + QStringLiteral(":   ") +
                     site.PagingConfigPage()->DECTProtocolAsText();
    const int repage = site.RepageTime();
    // A repeat time of 0 reads Disabled, 1 reads "1 Minute", and 5 reads "5 Minutes".
    QString interval;
    if (repage == 0)
        interval = Translate(QStringLiteral("Disabled"));
    else if (repage == 1)
        interval = QStringLiteral("1 ") + Translate(QStringLiteral("Minute"));
    else
        interval = QString::number(repage) + u' ' + Translate(QStringLiteral("Minutes"));
    lines << Translate(QStringLiteral("Pager Repeat Interval")) + QStringLiteral(":   ") + interval;
    return lines;
}

void TfrmReports::PrintNewPagerCfg()
{
    const auto t = std::size_t(tblPager);
    const std::vector<tPagerRange> ranges = PagerRanges();
    int w = 0;
    int h = 0;
    MeasureText(QStringLiteral("x"), kArial, 11, {}, w, h);
    const int p = h + h / 2;
    if (CalculatingPageCount) {
        // The footer is measured first, because it is what sets BottomLimit for the page breaks
        // below.
        PrintNewFooter();
        int &area = fColWidths[t][0];
        int &period = fColWidths[t][1];
        int &common = fWidestCommonCol[t];
        area = TextWidth(Translate(QStringLiteral("Area")), 11, fsBold);
        period = std::max({TextWidth(Translate(QStringLiteral("Period")), 11, fsBold),
                           TextWidth(QStringLiteral("Day"), 11, {}), TextWidth(QStringLiteral("Night"), 11, {})});
        common = 0;
        // All six call-type columns share one width: the widest heading or day or night string of
        // any range.
        for (const char *heading : {"Reset", "Call", "Presence", "Assist", "Emergency", "Attack"})
            common = std::max(common, TextWidth(Translate(QString::fromLatin1(heading)), 11, fsBold));
        for (const tPagerRange &range : ranges) {
            for (const QString &text : range.strings)
                common = std::max(common, TextWidth(text, 11, {}));
            area = std::max(area, TextWidth(range.label, 20, fsBold));
        }
    } else {
        const int m0 = TextWidth(QStringLiteral("1"), 10, {});
        // Eight columns: area, period and six call types. Only the last six stretch, and with k =
        // 6 each gains a sixth of the spare width, so a narrow table widens to three quarters of
        // the frame.
        std::vector<int> W(8, fWidestCommonCol[t]);
        W[0] = fColWidths[t][0];
        W[1] = fColWidths[t][1];
        std::vector<bool> stretch(8, true);
        stretch[0] = stretch[1] = false;
        fPagerFit = FitColumns(tblPager, W, m0, stretch, kCallTypes,
                               QStringLiteral("Page width too narrow to print pager report"));
    }

    // Starting past BottomLimit makes the first range open a page.
    int NewTop = BottomLimit + 1;
    for (const tPagerRange &range : ranges) {
        // A range takes a day row and a night row, 2p in all, and opens a new page with its
        // heading when that would cross BottomLimit.
        if (NewTop + 2 * p > BottomLimit)
            PrintNewPagerHeader(tPagerCfgSubTitle::stPagerCfg, NewTop, 2 * p);
        PrintPagerPair(range.label, range.strings, false, NewTop);
    }

    // The tone type list and the options go on a page of their own when they would reach the
    // footer; the heading's own rule only looked at the page's lowest line.
    int hb = 0;
    MeasureText(QStringLiteral("x"), kArial, 11, fsBold, w, hb);
    // The room kept below the tone-list sub-title is a bold line with a quarter of its height
    // above and below, plus the tone pair's two rows.
    const int headingRow = hb / 4 + hb + hb / 4;
    PrintNewPagerHeader(tPagerCfgSubTitle::stToneType, NewTop, headingRow + 2 * p);
    const TLumetraSiteFileNew &site = Site();
    const TLToneTypeList &tones = *site.ToneTypeList();
    std::array<QString, 12> codes;
    for (int k = 1; k <= kCallTypes; ++k) {
        if (const tLToneType *tone = tones.GetItem(k)) {
            codes[std::size_t(k - 1)] = tone->DayCode()->ValueToDisplay(site.PagingMode());
            codes[std::size_t(k - 1 + kCallTypes)] = tone->NightCode()->ValueToDisplay(site.PagingMode());
        }
    }
    PrintPagerPair(QString(), codes, true, NewTop);

    const QStringList options = PagerOptionLines();
    MeasureText(QStringLiteral("x"), kArial, 11, {}, w, h);
    // The options need a blank line plus one line per option below their sub-title.
    PrintNewPagerHeader(tPagerCfgSubTitle::stPagerOpts, NewTop, h + int(options.size()) * h);
    NewTop += h;
    for (const QString &line : options) {
        if (!CalculatingPageCount) {
            // The measurement is for its effect: it sets the canvas to 11-point regular before the
            // option is drawn.
            TextWidth(line, 11, {});
            TextOut(fColPos[t][0] + fPagerFit.first, NewTop, line);
        }
        NewTop += h;
    }
}

// MinPrintHt is the height the sub-table needs below its sub-title; the tone type list and the
// options begin a page when that would reach the footer.
void TfrmReports::PrintNewPagerHeader(tPagerCfgSubTitle PagerCfgSubTitle, int &NewTop, int MinPrintHt)
{
    QString subTitle;
    switch (PagerCfgSubTitle) {
    case tPagerCfgSubTitle::stPagerCfg:
        subTitle = Translate(QStringLiteral("Pager Configuration"));
        break;
    case tPagerCfgSubTitle::stToneType:
        subTitle = Translate(QStringLiteral("Tone Type List"));
        break;
    case tPagerCfgSubTitle::stPagerOpts:
        subTitle = Translate(QStringLiteral("Pager Options"));
        break;
    }
    int ws = 0;
    int hs = 0;
    MeasureText(subTitle, kArial, 11, fsBold | fsUnderline, ws, hs);
    // The sub-title takes three of its heights.
    if (PagerCfgSubTitle == tPagerCfgSubTitle::stPagerCfg || NewTop + 3 * hs + MinPrintHt > BottomLimit) {
        PrintNewHeader(Translate(QStringLiteral("Pager Set Up")), NewTop);
        CountPage();
        if (!CalculatingPageCount)
            PrintNewFooter();
    }
    const int y = NewTop + hs;
    if (!CalculatingPageCount) {
        // Measured again because the header and footer set their own fonts on the canvas.
        MeasureText(subTitle, kArial, 11, fsBold | fsUnderline, ws, hs);
        TextOut(CentredX(ws), y, subTitle);
    }
    // The sub-title is drawn one height down and NewTop leaves it three heights down.
    NewTop = y + 2 * hs;
    if (PagerCfgSubTitle == tPagerCfgSubTitle::stPagerOpts)
        return;

    QStringList headings;
    for (const char *heading : {"Area", "Period", "Reset", "Call", "Presence", "Assist", "Emergency", "Attack"})
        headings << Translate(QString::fromLatin1(heading));
    // The tone-type rows have no area label, so the area heading is blanked.
    if (PagerCfgSubTitle == tPagerCfgSubTitle::stToneType)
        headings[0].clear();
    PrintHeadingRow(tblPager, headings, NewTop);
}

// One area range (or the tone type list) as a day row over a night row.
void TfrmReports::PrintPagerPair(const QString &pLabel, const std::array<QString, 12> &pStrings, bool pToneRow,
                                 int &NewTop)
{
    int w = 0;
    int h = 0;
    MeasureText(QStringLiteral("x"), kArial, 11, {}, w, h);
    const int p = h + h / 2;
    const int top = NewTop;
    const int mid = top + p;
    const int bottom = top + 2 * p;
    NewTop = bottom;
    // The counting pass only advances NewTop, so both passes paginate alike.
    if (CalculatingPageCount)
        return;
    const auto &e = fColPos[std::size_t(tblPager)];
    const int first = fPagerFit.first;
    const int m = fPagerFit.stretch;
    int y = top + h / 4;
    if (!pToneRow) {
        int hl = 0;
        MeasureText(pLabel, kArial, 20, fsBold, w, hl);
        // The area label is larger, so the text starts a quarter of the label's own height down.
        y = top + hl / 4;
        TextOut(e[0] + first, y, pLabel);
    }
    DrawBox(e[0], top, e[1], bottom);
    const QString day = QStringLiteral("Day");
    const QString night = QStringLiteral("Night");
    // Day and Night are right-aligned in the period column, the first margin in from its right
    // edge.
    TextOut(e[2] - first - TextWidth(day, 11, {}), y, day);
    TextOut(e[2] - first - TextWidth(night, 11, {}), y + p, night);
    DrawBox(e[1], top, e[2], mid);
    DrawBox(e[1], mid, e[2], bottom);
    // Call type k fills the column between edges k + 1 and k + 2, so the six types use edges 2 to
    // 8.
    for (std::size_t k = 1; k <= kCallTypes; ++k) {
        TextOut(e[k + 1] + m, y, pStrings[k - 1]);
        TextOut(e[k + 1] + m, y + p, pStrings[k - 1 + kCallTypes]);
        DrawBox(e[k + 1], top, e[k + 2], mid);
        DrawBox(e[k + 1], mid, e[k + 2], bottom);
    }
}

// --- caller IDs ---------------------------------------------------------------------------

void TfrmReports::PrintNewCallerIDs()
{
    const auto t = std::size_t(tblCallerID);
    const TCallerIDList &list = *Site().CallerIDList();
    const QString user = Translate(QStringLiteral("User"));
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 1; i <= list.Max(); ++i) {
        const QString name = list.GetCallerIDPadded(i);
        const QString number = QString::number(i);
        // The names the data module gives are translated, a file's may still be English.
        const bool undefined = name == PaddedName(user + u' ' + number) ||
                               name == PaddedName(QStringLiteral("User ") + number);
        if (fPrintAllCallerIDs || !undefined)
            rows.emplace_back(number, name);
    }
    int w = 0;
    int h = 0;
    MeasureText(QStringLiteral("1"), kArial, 10, {}, w, h);
    const int p = h + h / 2;
    const int s = TextWidth(QStringLiteral(" "), 10, {});
    auto &widths = fColWidths[t];

    if (CalculatingPageCount) {
        PrintNewFooter();
        widths[0] = TextWidth(Translate(QStringLiteral("ID")), 11, fsBold);
        widths[1] = TextWidth(Translate(QStringLiteral("Name")), 11, fsBold);
        int sets = 0;
        int NewTop = BottomLimit + 1;
        int setTop = 0;
        for (const auto &[id, name] : rows) {
            // The title is measured once, on the first row, only to find setTop where each set of
            // columns begins.
            if (sets == 0)
                PrintNewCallerIDHeader(setTop);
            // A set is one column pair running down a page; a row that would reach BottomLimit
            // starts the next set at setTop.
            if (NewTop + p >= BottomLimit) {
                NewTop = setTop;
                PrintNewCallerIDColumnHeader(NewTop);
                ++sets;
            }
            widths[0] = std::max(widths[0], TextWidth(id, 10, {}));
            widths[1] = std::max(widths[1], TextWidth(name, 10, {}));
            NewTop += p;
        }
        widths[2] = widths[3] = 0;
        if (sets == 0)
            return;
        widths[0] += 2 * s;
        widths[1] += 2 * s;
        // A set's width is both columns, each padded by two spaces, plus a space after each.
        const int SW = widths[0] + s + widths[1] + s;
        // The sets across a page decide the page count, so the width is chosen here, for the
        // printing pass as well.
        int A = (3 * sizex()) / 4 + s;
        // Too narrow for one set: the table goes onto the sheet's width once, and the error
        // follows only if that is still too narrow.
        if (A < SW && LayOnSheet(tblCallerID))
            A = (3 * sizex()) / 4 + s;
        if (A < SW)
            throw platform::Error(QStringLiteral("Report too narrow to print Caller IDs"));
        // With 5 sets and 3 fitting a page, P = 2 pages and K = (5 + 1) / 2 = 3 sets per page,
        // which evens the sets out.
        const int Kmax = A / SW;
        const int P = (sets - 1) / Kmax + 1;
        PageCountTotal += P;
        widths[2] = SW;
        widths[3] = (sets + P - 1) / P;
        return;
    }

    const int K = widths[3];
    if (K <= 0)
        return;
    const int quarters = (3 * sizex()) / 4;
    const int SW = widths[2];
    // The inner margin spreads the spare width. With three quarters at 1800, s 10, K 2 and SW 500:
    // e = 10 + 810 / 11 = 83, and stride = 1883 / 2 = 941.
    const int e = s + (quarters + s - K * SW) / (6 * K - 1);
    const int stride = (quarters + e) / K;
    auto &edges = fColPos[t];
    int NewTop = BottomLimit + 1;
    int setTop = 0;
    int setsOnPage = 0;
    for (const auto &[id, name] : rows) {
        if (NewTop + p >= BottomLimit) {
            // The first set, or a full page, begins a new page at PageL. Otherwise the next set is
            // drawn one stride to the right at the same setTop.
            if (setsOnPage == 0 || setsOnPage == K) {
                edges[0] = PageL();
                edges[1] = edges[0] + widths[0] + 2 * e;
                edges[2] = edges[1] + widths[1] + 2 * e;
                PrintNewCallerIDHeader(setTop);
                PrintNewFooter();
                setsOnPage = 1;
            } else {
                for (std::size_t i = 0; i < 3; ++i)
                    edges[i] += stride;
                ++setsOnPage;
            }
            NewTop = setTop;
            PrintNewCallerIDColumnHeader(NewTop);
        }
        fStrings[t][0] = id;
        fStrings[t][1] = name;
        // Passing -e right-aligns the ID e inside its column, and the name starts e in from its
        // left edge.
        PrintNewRow(tblCallerID, -e, e, NewTop, 2);
    }
}

// The title of a caller-ID page; the set top lies below it.
void TfrmReports::PrintNewCallerIDHeader(int &NewTop)
{
    PrintNewHeader(Translate(QStringLiteral("Caller IDs")), NewTop);
    // Caller-ID pages are counted here in the printing pass only, because the counting pass added
    // them all to PageCountTotal at once.
    if (!CalculatingPageCount)
        ++PrintPageCount;
}

void TfrmReports::PrintNewCallerIDColumnHeader(int &NewTop)
{
    PrintHeadingRow(tblCallerID, {Translate(QStringLiteral("ID")), Translate(QStringLiteral("Name"))}, NewTop);
}

// --- comments and event log ---------------------------------------------------------------

void TfrmReports::PrintNewComments()
{
    const tMemoProperty *comments = fData.Comments();
    // Without comments or an event log the list is empty, so no page is begun for them.
    PrintNewFreeText(tblComments, comments ? comments->Lines() : QStringList(), Translate(QStringLiteral("Comments")));
}

void TfrmReports::PrintNewLog()
{
    const tEventLogLines *log = fData.EventLog();
    PrintNewFreeText(tblLog, log ? log->Lines() : QStringList(), Translate(QStringLiteral("Event Log")));
}

// A line too wide for the printable width, split at blanks where it can be and inside a word
// where it cannot, so that centring it never puts text off the sheet.
QStringList TfrmReports::WrapLine(const QString &pLine, int pMaxWidth)
{
    // A line that fits comes back unchanged.
    if (TextWidth(pLine, 11, {}) <= pMaxWidth)
        return {pLine};
    QStringList pieces;
    QString current;
    const auto flush = [&] {
        pieces << current;
        current.clear();
    };
    // Splitting at single spaces makes a run of blanks yield empty words, which add blanks to the
    // current piece.
    const QStringList words = pLine.split(u' ');
    for (int i = 0; i < words.size(); ++i) {
        const QString candidate = i == 0 ? words[i] : current + u' ' + words[i];
        if (TextWidth(candidate, 11, {}) <= pMaxWidth) {
            current = candidate;
            continue;
        }
        if (!current.isEmpty())
            flush();
        // A word wider than the line on its own is cut where the width runs out.
        QString word = words[i];
        while (TextWidth(word, 11, {}) > pMaxWidth) {
            int n = 1;
            // At least one character is cut even if it is wider than the limit on its own, so the
            // loop always advances.
            while (n < word.size() && TextWidth(word.left(n + 1), 11, {}) <= pMaxWidth)
                ++n;
            pieces << word.left(n);
            word = word.mid(n);
        }
        // What is left of a cut word starts the next piece.
        current = word;
    }
    flush();
    return pieces;
}

void TfrmReports::PrintNewFreeText(int p, const QStringList &pLines, const QString &pTitle)
{
    // The limit is the widest centred ink that stays printable, so even the widest piece can be
    // centred.
    const int maxWidth = CentredWidth();
    const auto t = std::size_t(p);
    int &widest = fColWidths[t][0];
    int x = 0;
    if (CalculatingPageCount) {
        PrintNewFooter();
        widest = 0;
    } else {
        const int quarters = (3 * sizex()) / 4;
        // Every line shares one x. If the widest piece from the counting pass exceeds three
        // quarters of the width, that piece is centred; otherwise the text starts an eighth of
        // those three quarters in, which is 225 for a width of 2400.
        x = widest > quarters ? CentredX(widest) : FrameLeft() + quarters / 8;
    }
    // Starting past BottomLimit makes the first piece open a page.
    int NewTop = BottomLimit + 1;
    for (const QString &line : pLines) {
        for (const QString &piece : WrapLine(line, maxWidth)) {
            int w = 0;
            int h = 0;
            MeasureText(piece, kArial, 11, {}, w, h);
            // Lines are spaced a quarter of their height apart.
            const int pitch = h + h / 4;
            if (NewTop + pitch >= BottomLimit) {
                PrintNewHeader(pTitle, NewTop);
                CountPage();
                if (!CalculatingPageCount) {
                    PrintNewFooter();
                    // The header and footer set their own fonts, so the body font is restored
                    // before this piece is drawn.
                    MeasureText(piece, kArial, 11, {}, w, h);
                }
            }
            if (CalculatingPageCount)
                widest = std::max(widest, w);
            else
                TextOut(x, NewTop, piece);
            NewTop += pitch;
        }
    }
}
