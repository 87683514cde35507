/*
 * Lays the installation report out on the preview printer, records where its ink falls on each
 * page, and lays it out again in another frame when that ink strays. PrintNew runs LayOut, a
 * counting pass that measures columns and counts pages followed by a printing pass that draws. It
 * may then redo the whole report between the page margins, and then moves colliding sections out
 * onto the sheet a step at a time. FrameSection sets the frame and margins before each section's
 * routine draws. Text and rules go through TextOut and Line, which feed the per-page ink record
 * and the ink extremes.
 */
#include "reports/reportlayout.h"

#include "model/allcfgdata.h"
#include "model/datamodule.h"
#include "model/loopdevices.h"
#include "model/loopgroups.h"
#include "model/loopzones.h"
#include "model/sitefile.h"
#include "platform/exception.h"
#include "reports/metafilecanvas.h"
#include "reports/previewprinter.h"
#include "reports/textoptions.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The system's long time format without a zone, as a clock shows the time of day.
QString LongTime(const QTime &time)
{
    // In Qt's time format the letter t is the zone; removing it and trimming the blank left behind
    // turns "HH:mm:ss t" into "HH:mm:ss".
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale().toString(time, format.trimmed());
}

} // namespace

TfrmReports::TfrmReports(TData &pData, TPrinterPort *pPort, const std::function<void(TPreviewPrinter &)> &pSetUp)
    : fData(pData)
    , fPrintReport(std::make_unique<TPreviewPrinter>(pPort))
{
    // Every edge starts at -1, which ColPos reports as not placed until a printing pass fits that
    // table.
    for (auto &table : fColPos)
        table.fill(-1);
    // The hook runs before BeginDoc and before the margins below are read. UsePrinterOrientation
    // is set after it, so the hook cannot leave it off.
    if (pSetUp)
        pSetUp(*fPrintReport);
    fPrintReport->UsePrinterOrientation = true;
    fPrintReport->BeginDoc();
    LeftMargin = fPrintReport->OffsetX();
    // The lowest printable line, wherever the printer puts its bottom margin: twice the top
    // offset would put the footer off the printable area of a printer whose bottom margin is
    // the larger one.
    const int pageHeight = fPrintReport->PageHeight();
    // A printer that reports no printable height, or one reaching past the sheet, gets a bottom
    // mirroring its top. With a page height of 3300 and top 100, a height of 3000 gives 3100,
    // while a height of 0 gives 3200.
    const auto lowest = [pageHeight](int top, int height) {
        const int bottom = top + height;
        return bottom > pageHeight || bottom <= top ? pageHeight - top : bottom;
    };
    fMarginTop = fPrintReport->OffsetY();
    fMarginBottom = lowest(fMarginTop, fPrintReport->PrintableHeight());
    // The usual printable rect gives the sheet's own top and bottom, which sections marked in
    // fTall use instead of the set-up ones.
    const QRect usual = fPrintReport->UsualPrintableRect();
    fSheetTop = usual.top();
    fSheetBottom = lowest(fSheetTop, usual.height());
    TopMargin = fMarginTop;
    BottomMargin = fMarginBottom;
    // A first value only: PrintNewFooter resets BottomLimit to three footer-text heights above the
    // bottom margin in both passes.
    BottomLimit = BottomMargin - 300;
    // Until FrameSection runs, the frame is the whole sheet starting at zero.
    fFrameWidth = fPrintReport->PageWidth();
}

TfrmReports::~TfrmReports() = default;

TZumMetaFileCanvas &TfrmReports::Canvas() const
{
    return fPrintReport->Canvas();
}

TLumetraSiteFileNew &TfrmReports::Site() const
{
    return *fData.SiteFile();
}

int TfrmReports::CentredWidth() const
{
    const int offx = fPrintReport->OffsetX();
    const int centre = fFrameLeft + sizex() / 2;
    // Half the width is the nearer distance from the frame's centre to either printable edge. With
    // offset 100, printable width 2000, frame 0 to 2550: centre 1275, half = min(1175, 825) = 825,
    // result 1650.
    const int half = std::min(centre - offx, offx + fPrintReport->PrintableWidth() - centre);
    return std::max(1, 2 * half);
}

bool TfrmReports::InkOutsideMargins() const
{
    // Compares the extremes noted since LayOut last reset them, across every page rather than one.
    const int left = fPrintReport->OffsetX();
    return fInkLeft < left || fInkRight > left + fPrintReport->PrintableWidth();
}

void TfrmReports::NoteInk(double left, double right)
{
    fInkLeft = std::min(fInkLeft, left);
    fInkRight = std::max(fInkRight, right);
}

QString TfrmReports::Translate(const QString &pText) const
{
    return fData.Translate(pText);
}

int TfrmReports::MaxZone() const
{
    return Site().ZoneList()->Max_Zone();
}

int TfrmReports::MaxGroup() const
{
    return Site().GroupList()->Max_Group();
}

int TfrmReports::MaxDeviceType() const
{
    return Site().Device()->Max_Device_Type();
}

int TfrmReports::DeviceTypeOfPass(int n) const
{
    // Pass 1 prints type 8, passes 2 to 8 print types 1 to 7, and later passes print their own
    // number up to MaxDeviceType; anything beyond gives 0.
    if (n == 1)
        return 8;
    if (n <= 8)
        return n - 1;
    if (n <= MaxDeviceType())
        return n;
    return 0;
}

void TfrmReports::PrintNew(tPrintPages pages)
{
    LayOut(pages);
    // The sheet's own layout keeps its tables an eighth of the sheet in and centres what is
    // wider. Where that reaches past the page margins (wide margins, or a table wider than the
    // space between them) the report is laid out again in the width between the margins;
    // where it does not, nothing moves. A table too wide for the sheet has stopped the report
    // by now; one that is only too wide for the margins keeps the sheet's layout on its pages.
    const int printable = fPrintReport->PrintableWidth();
    // Runs once: after fBetweenMargins is set it is never cleared, and a printable width of zero
    // or the full page width leaves no side margins to respect.
    if (!fBetweenMargins && printable > 0 && printable < fPrintReport->PageWidth() && InkOutsideMargins()) {
        fBetweenMargins = true;
        LayOutAgain(pages);
    }
    KeepTextsApart(pages);
}

void TfrmReports::LayOutAgain(tPrintPages pages)
{
    // A fresh document before both passes rerun. fWide, fTall and fBetweenMargins carry over,
    // while LayOut clears fOnSheet and the ink record.
    fPrintReport->BeginDoc();
    LayOut(pages);
}

void TfrmReports::KeepTextsApart(tPrintPages pages)
{
    // A section that cannot keep between the margins without a text running into another or
    // into a rule goes out onto the sheet a step at a time, as the wide tables do, and only as
    // far as it must: the sheet's width first, then its usual top and bottom margins.
    const auto wide = fWide;
    const auto tall = fTall;
    // MoveOntoSheet only ever sets one of two flags per section, so each section moves at most
    // twice and the loop ends. Each round lays everything out again, so the next check sees the
    // new pages.
    for (;;) {
        bool moved = false;
        for (const int s : CollidingSections())
            moved = MoveOntoSheet(s) || moved;
        if (!moved)
            break;
        LayOutAgain(pages);
    }
    // What collides on the sheet too is a text too long for its box at any margins: moving
    // its section would not mend it, so it stays where the margins put it.
    bool back = false;
    for (const int s : CollidingSections()) {
        // A section still colliding after all moves gets its flags from before this method, and
        // the layout is redone only if one of them actually changed.
        const auto i = std::size_t(s);
        back = back || fWide[i] != wide[i] || fTall[i] != tall[i];
        fWide[i] = wide[i];
        fTall[i] = tall[i];
    }
    if (back)
        LayOutAgain(pages);
}

bool TfrmReports::OnSheetWidth(int s) const
{
    const auto i = std::size_t(s);
    // Without the between-margins layout every section has the sheet's width. Otherwise only the
    // sections LayOnSheet marked in fOnSheet and those moved in fWide have it.
    return !fBetweenMargins || fOnSheet[i] || fWide[i];
}

std::vector<int> TfrmReports::CollidingSections() const
{
    std::vector<int> sections;
    for (const auto &[section, ink] : fPageInk) {
        // The cover and the site page make no page checks: where they run past the bottom
        // margin they have not fitted either.
        const int bottom = fTall[std::size_t(section)] ? fSheetBottom : fMarginBottom;
        // A section usually spans several pages, so it is listed once however many of its pages
        // collide.
        if (std::find(sections.begin(), sections.end(), section) == sections.end() &&
            (ink.Collides() || ink.ReachesBelow(bottom)))
            sections.push_back(section);
    }
    return sections;
}

bool TfrmReports::MoveOntoSheet(int s)
{
    const auto i = std::size_t(s);
    if (!OnSheetWidth(s)) {
        fWide[i] = true;
        return true;
    }
    // Height is only a step where the sheet's usual margins differ from the set-up ones. Otherwise
    // it returns false and the section stays put.
    if (!fTall[i] && (fSheetTop != fMarginTop || fSheetBottom != fMarginBottom)) {
        fTall[i] = true;
        return true;
    }
    return false;
}

void TfrmReports::FrameSection(int s)
{
    fSection = s;
    // The sheet width starts at zero; between the margins the frame starts at the printer offset
    // and spans the printable width.
    if (OnSheetWidth(s)) {
        fFrameLeft = 0;
        fFrameWidth = fPrintReport->PageWidth();
    } else {
        fFrameLeft = fPrintReport->OffsetX();
        fFrameWidth = fPrintReport->PrintableWidth();
    }
    const bool tall = fTall[std::size_t(s)];
    TopMargin = tall ? fSheetTop : fMarginTop;
    BottomMargin = tall ? fSheetBottom : fMarginBottom;
}

bool TfrmReports::LayOnSheet(int t)
{
    if (OnSheetWidth(t))
        return false;
    // fOnSheet keeps both passes of this layout on the same frame, and LayOut clears it for the
    // next layout.
    fOnSheet[std::size_t(t)] = true;
    FrameSection(t);
    return true;
}

void TfrmReports::LayOut(tPrintPages pages)
{
    // Per-layout state is cleared here but not between the two passes, so a table LayOnSheet moved
    // during counting is drawn in the same frame.
    fOnSheet.fill(false);
    fPageInk.clear();
    // The extremes start inverted, so the first NoteInk sets both.
    fInkLeft = std::numeric_limits<double>::max();
    fInkRight = std::numeric_limits<double>::lowest();
    PartialReport = false;
    CalculatingPageCount = true;
    PrintNew2(pages);
    CalculatingPageCount = false;
    PrintNew2(pages);
}

void TfrmReports::PrintNew2(tPrintPages pages)
{
    const tVersionRange range = Site().AllCfgData()->VersionRange();
    // Each section is framed even when its pages are skipped, so fSection and the margins always
    // belong to the section about to draw.
    FrameSection(secCover);
    PrintNewCoverPage();
    FrameSection(secSite);
    // An unchosen page kind marks the report partial; leaving out the log does not.
    if (pages & ppSummary)
        PrintNewSummary();
    else
        PartialReport = true;
    FrameSection(tblDevice);
    if (pages & ppLoopCfg)
        PrintNewLoopData(false);
    else if (pages & ppDeviceCfg)
        PrintNewLoopData(true);
    else
        PartialReport = true;
    FrameSection(tblZone);
    if (pages & ppZoneCfg)
        PrintNewZoneData();
    else
        PartialReport = true;
    FrameSection(tblGroup);
    if (pages & ppGroupCfg)
        PrintNewGroupData();
    else
        PartialReport = true;
    FrameSection(tblPager);
    // The pager and caller-ID pages depend on the site's version range, and an unknown range
    // prints both.
    if (range == vUnknown || range == v09A00 || range == v10A00) {
        if (pages & ppPagerCfg)
            PrintNewPagerCfg();
        else
            PartialReport = true;
    }
    FrameSection(tblCallerID);
    if (range == vUnknown || range == v10A00) {
        if (pages & ppCallerIDs)
            PrintNewCallerIDs();
        else
            PartialReport = true;
    }
    FrameSection(tblComments);
    if (pages & ppComments)
        PrintNewComments();
    else
        PartialReport = true;
    FrameSection(tblLog);
    if (pages & ppLog)
        PrintNewLog();
}

void TfrmReports::ShowThePunter(const std::function<void(TPreviewPrinter &)> &pPreview)
{
    fPrintReport->EndDoc();
    if (pPreview)
        pPreview(*fPrintReport);
}

bool TfrmReports::PrintOnPrinter()
{
    fPrintReport->EndDoc();
    return fPrintReport->Print();
}

// --- drawing blocks ---------------------------------------------------------------------

void TfrmReports::MeasureText(const QString &Text, const QString &FontName, int Size, tFontStyles Style, int &Width,
                              int &Height)
{
    // Arial is drawn in its metric twin.
    QFont font = FontName == QLatin1String("Arial") ? SansFont(Size) : QFont(FontName, Size);
    // Setting the font on the canvas here is also what picks the font for the following TextOut
    // calls, so drawing code measures just before it draws.
    font.setBold(Style.testFlag(fsBold));
    font.setItalic(Style.testFlag(fsItalic));
    font.setUnderline(Style.testFlag(fsUnderline));
    TZumMetaFileCanvas &canvas = Canvas();
    canvas.SetFont(font);
    Width = int(std::lround(canvas.TextWidth(Text)));
    Height = int(std::lround(canvas.TextHeight(Text)));
}

int TfrmReports::TextWidth(const QString &text, int size, tFontStyles style)
{
    int w = 0;
    int h = 0;
    MeasureText(text, QStringLiteral("Arial"), size, style, w, h);
    return w;
}

tPageInk &TfrmReports::PageInk()
{
    // The page index is the page number minus one, clamped to 0.
    const auto page = std::size_t(std::max(0, fPrintReport->PageNumber() - 1));
    // Pages reached without ink yet are padded in, each tagged with the section framed at that
    // moment.
    while (fPageInk.size() <= page)
        fPageInk.emplace_back(fSection, tPageInk());
    return fPageInk[page].second;
}

void TfrmReports::TextOut(int x, int y, const QString &text)
{
    TZumMetaFileCanvas &canvas = Canvas();
    const double width = canvas.TextWidth(text);
    NoteInk(x, x + width);
    // Blank text widens the ink extremes but adds no text box, so it cannot collide.
    if (!text.trimmed().isEmpty())
        PageInk().AddText(QRectF(x, y, width, canvas.TextHeight(text)));
    canvas.TextOut(x, y, text);
}

void TfrmReports::Line(int x1, int y1, int x2, int y2)
{
    NoteInk(std::min(x1, x2), std::max(x1, x2));
    TZumMetaFileCanvas &canvas = Canvas();
    // The rule's box is widened by half the pen width, at least 0.5, so a rule touching a text
    // counts as running through it.
    const double halfPen = std::max(1.0, canvas.Pen().widthF()) / 2;
    PageInk().AddRule(
        QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().adjusted(-halfPen, -halfPen, halfPen, halfPen));
    canvas.Painter().drawLine(x1, y1, x2, y2);
}

void TfrmReports::DrawBox(int Left, int Top, int Right, int Bottom, bool Double, int Inset)
{
    Line(Left, Top, Right, Top);
    Line(Right, Top, Right, Bottom);
    Line(Right, Bottom, Left, Bottom);
    Line(Left, Bottom, Left, Top);
    // The inner box is the outer one inset by Inset on all four sides.
    if (Double)
        DrawBox(Left + Inset, Top + Inset, Right - Inset, Bottom - Inset);
}

void TfrmReports::CountPage()
{
    if (CalculatingPageCount)
        ++PageCountTotal;
    else
        ++PrintPageCount;
}

void TfrmReports::PrintNewHeader(const QString &Title, int &NewTop)
{
    // The counting pass starts no page and draws nothing, but NewTop comes out the same in both
    // passes, so they paginate alike.
    if (!CalculatingPageCount)
        fPrintReport->NewPage();
    int w = 0;
    int h = 0;
    MeasureText(Title, QStringLiteral("Arial"), 16, fsBold | fsUnderline, w, h);
    if (!CalculatingPageCount)
        TextOut(CentredX(w), TopMargin + h, Title);
    NewTop = TopMargin + 3 * h;
}

void TfrmReports::PrintNewRow(int PageTypeIdx, int M1, int Margin, int &NewTop, int iMax)
{
    const auto p = std::size_t(PageTypeIdx);
    int w = 0;
    int h = 0;
    MeasureText(fStrings[p][0], QStringLiteral("Arial"), 10, {}, w, h);
    const int top = NewTop;
    // With h = 40, the row spans 60 and its text starts 10 below the top.
    const int bottom = top + h + h / 2;
    const int y = top + h / 4;
    for (int i = 0; i < iMax; ++i) {
        const auto c = std::size_t(i);
        // A negative M1 right-aligns the first cell: with the column's right edge at 500, M1 = -20
        // and a width of 60, the text starts at 420. A positive M1 is a left inset.
        if (i == 0)
            TextOut(M1 < 0 ? fColPos[p][1] + M1 - w : fColPos[p][0] + M1, y, fStrings[p][0]);
        else
            TextOut(fColPos[p][c] + Margin, y, fStrings[p][c]);
        DrawBox(fColPos[p][c], top, fColPos[p][c + 1], bottom);
    }
    NewTop = bottom;
}

void TfrmReports::PrintNewTableLine(const QString &Title, const QString &Value, int bl, int bm, int br, int &bt)
{
    int w = 0;
    int h = 0;
    MeasureText(Title, QStringLiteral("Arial"), 11, fsBold, w, h);
    const int s = TextWidth(QStringLiteral(" "), 11, fsBold);
    TextOut(bl + s, bt + h / 4, Title);
    // Row height is one text height plus a quarter height above and below.
    const int bottom = bt + h + 2 * (h / 4);
    DrawBox(bl, bt, bm, bottom);
    MeasureText(Value, QStringLiteral("Arial"), 11, {}, w, h);
    TextOut(bm + s, bt + h / 4, Value);
    DrawBox(bm, bt, br, bottom);
    bt = bottom;
}

void TfrmReports::PrintNewFooter()
{
    const int L = PageL();
    const int R = PageR();
    const int B = BottomMargin;
    const QString pageText = Translate(QStringLiteral("Page")) + u' ' + QString::number(PrintPageCount) + u' ' +
                             Translate(QStringLiteral("of")) + u' ' + QString::number(PageCountTotal);
    int wp = 0;
    int h = 0;
    MeasureText(pageText, QStringLiteral("Arial"), 8, {}, wp, h);
    const int s = TextWidth(QStringLiteral(" "), 8, {});
    const int top = B - 2 * h;
    // Set before the counting pass returns, so both passes break pages at the same limit.
    BottomLimit = B - 3 * h;
    if (CalculatingPageCount)
        return;
    const int y = top + h / 2;
    const QString printed = Translate(QStringLiteral("Printed")) + QStringLiteral(": ") +
                            QLocale().toString(ReportTime.date(), QLocale::ShortFormat) + u' ' +
                            LongTime(ReportTime.time());
    const int w1 = TextWidth(printed, 8, {});
    // Three boxes side by side: the printed time on the left, the page number on the right, and
    // the client name centred between them.
    const int x1 = L + w1 + 2 * s;
    TextOut(L + s, y, printed);
    DrawBox(L, top, x1, B);
    const int x2 = R - wp - 2 * s;
    const QString client = Site().ClientName();
    const int wc = TextWidth(client, 8, {});
    TextOut((x1 + x2 - wc) / 2, y, client);
    DrawBox(x1, top, x2, B);
    TextOut(x2 + s, y, pageText);
    DrawBox(x2, top, R, B);
}

// --- column fitting -----------------------------------------------------------------------

TfrmReports::tFit TfrmReports::FitColumns(int p, const std::vector<int> &W, int m0, const std::vector<bool> &pStretch,
                                          int k, const QString &pMessage)
{
    const int n = int(W.size());
    // T is the table's total width, each column with its base margin on both sides.
    int T = 0;
    for (int w : W)
        T += w + 2 * m0;
    const int A = (3 * sizex()) / 4;
    tFit fit;
    // A table within three quarters of the frame starts at PageL, and the stretching columns share
    // the spare space. With A 1800, T 1200, k 6 and m0 5, stretch = 5 + 50 = 55.
    if (T <= A) {
        fit.left = PageL();
        fit.first = m0;
        fit.stretch = m0 + ((A - T) / k) / 2;
    } else if (T < sizex()) {
        fit.left = CentredX(T);
        fit.first = fit.stretch = m0;
    } else {
        // Too wide for the frame: margins halve until it fits. With n 4, m0 8, T 2600 and frame
        // 2560, T drops to 2568 and then 2552, which fits with margins of 2.
        int m = m0;
        for (;;) {
            T -= 2 * n * m;
            m /= 2;
            T += 2 * n * m;
            if (T < sizex())
                break;
            if (m == 0) {
                // LayOnSheet widens the frame and returns false once it is wide already, so this
                // retry happens at most once before the error.
                if (LayOnSheet(p))
                    return FitColumns(p, W, m0, pStretch, k, pMessage);
                throw platform::Error(pMessage);
            }
        }
        fit.left = CentredX(T);
        fit.first = fit.stretch = m;
    }
    const auto t = std::size_t(p);
    fColPos[t][0] = fit.left;
    for (int i = 0; i < n; ++i) {
        const int margin = pStretch[std::size_t(i)] ? fit.stretch : fit.first;
        // Each edge is the previous one plus the column's width and both its margins, so there is
        // one edge more than columns.
        fColPos[t][std::size_t(i) + 1] = fColPos[t][std::size_t(i)] + W[std::size_t(i)] + 2 * margin;
    }
    return fit;
}

void TfrmReports::WidenColumns(int p, const tRow &cells, int n)
{
    for (int i = 0; i < n; ++i) {
        int &widest = fColWidths[std::size_t(p)][std::size_t(i)];
        // Widths only grow, so each column ends at its widest cell in size-10 regular text.
        widest = std::max(widest, TextWidth(cells[std::size_t(i)], 10, {}));
    }
}
