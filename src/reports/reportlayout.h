#pragma once

#include "reports/pageink.h"
#include "reports/printpages.h"

#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TData;
class TLumetraSiteFileNew;
class TPreviewPrinter;
class TPrinterPort;
class TZumMetaFileCanvas;

enum tFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
Q_DECLARE_FLAGS(tFontStyles, tFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(tFontStyles)

// The installation report's layout: the chosen page kinds drawn on the report's own preview
// printer in device pixels, in two passes over the same routines. The counting pass draws
// nothing; it measures the widest text of every column and counts the pages, so that the
// printing pass can place the columns and number every page "n of m".
//
// The report reads the model through the data module and never changes it. One instance lays
// out one report: create, set the options, PrintNew once, then preview or print.
class TfrmReports
{
public:
    // Table indexes of the per-table arrays.
    enum { tblDevice = 1, tblZone, tblGroup, tblPager, tblCallerID, tblComments, tblLog };
    // The report's sections, each laid out in a frame of its own: the tables by their index,
    // the cover and the site page beside them.
    enum { secCover = 0, secSite = 8, kSections };

    // pPort is the printer the pages are measured against (not owned); null records against
    // the screen with letter-size pages. pSetUp runs on the report's preview printer before
    // its first page, as the stored page-setup defaults are applied to every one.
    TfrmReports(TData &pData, TPrinterPort *pPort, const std::function<void(TPreviewPrinter &)> &pSetUp = {});
    ~TfrmReports();
    TfrmReports(const TfrmReports &) = delete;
    TfrmReports &operator=(const TfrmReports &) = delete;

    bool fPrintOnlyFitted = false;
    bool fPrintAllZoneRoutingData = false;
    bool fPrintAllGroupRoutingData = false;
    bool fPrintAllCallerIDs = false;
    bool fGroupSimilarPagerAreas = false;
    // The clock the cover page reads; a test fixes the moment.
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

    // Lays the report out. A table that cannot fit the sheet's width throws platform::Error
    // with its message; nothing is then to be previewed or printed. One that only cannot fit
    // between the page margins is laid out on the sheet's width, the rest between them. So is
    // any section whose pages, between the margins, would put a text over another, a rule
    // through a text or ink past the bottom margin; where the sheet's width is not enough, it
    // keeps the usual top and bottom margins too.
    void PrintNew(tPrintPages pages);
    // The sheet's own layout reached past the margins, so the report is laid out between them.
    bool BetweenMargins() const { return fBetweenMargins; }
    // Section s is laid out across the sheet's width, or between its usual top and bottom
    // margins, instead of between the set-up ones.
    bool OnSheetWidth(int s) const;
    bool OnSheetHeight(int s) const { return fTall[std::size_t(s)]; }
    // Ends the document and hands the pages to the preview window.
    void ShowThePunter(const std::function<void(TPreviewPrinter &)> &pPreview);
    // Ends the document and prints every page without a dialog; false with the printer's
    // reason in PrintReport().LastError().
    bool PrintOnPrinter();
    TPreviewPrinter &PrintReport() const { return *fPrintReport; }

    int PageCountTotal = 0;
    int PrintPageCount = 0;
    bool CalculatingPageCount = false;
    bool PartialReport = false;
    QDateTime ReportTime;
    int LeftMargin = 0;
    int TopMargin = 0;
    int BottomMargin = 0;
    int BottomLimit = 0;
    // Column edges of table t as the printing pass placed them; -1 where not placed.
    int ColPos(int t, int i) const { return fColPos[std::size_t(t)][std::size_t(i)]; }
    int ColWidth(int t, int i) const { return fColWidths[std::size_t(t)][std::size_t(i)]; }

    // --- drawing blocks ------------------------------------------------------------------
    void MeasureText(const QString &Text, const QString &FontName, int Size, tFontStyles Style, int &Width,
                     int &Height);
    void DrawBox(int Left, int Top, int Right, int Bottom, bool Double = false, int Inset = 0);
    void PrintNewHeader(const QString &Title, int &NewTop);
    void PrintNewRow(int PageTypeIdx, int M1, int Margin, int &NewTop, int iMax);
    void PrintNewTableLine(const QString &Title, const QString &Value, int bl, int bm, int br, int &bt);
    void PrintNewFooter();
    QString Translate(const QString &pText) const;
    int MaxZone() const;
    int MaxGroup() const;
    int MaxDeviceType() const;
    // The device type printed in pass n (1 to MaxDeviceType + 1) of the by-type order.
    int DeviceTypeOfPass(int n) const;

private:
    using tRow = std::array<QString, 16>;
    struct tDeviceRange
    {
        int first = 0;
        int last = 0;
        int type = 0;
        std::array<QString, 5> cells;
    };
    struct tPagerRange
    {
        QString label;
        std::array<QString, 12> strings;
    };
    struct tFit
    {
        int left = 0;
        int first = 0; // inner margin of the columns that do not stretch
        int stretch = 0;
    };

    TZumMetaFileCanvas &Canvas() const;
    // The width the horizontal rules of the layout divide, and where it begins on the sheet:
    // the sheet's own width, or the width between the page margins where the sheet's would put
    // ink outside them; the pages of a table that cannot fit between the margins keep the
    // sheet's.
    int sizex() const { return fFrameWidth; }
    int FrameLeft() const { return fFrameLeft; }
    // An eighth of the width in from either side, where the cover, the site page and the
    // footer begin and end.
    int PageL() const { return fFrameLeft + sizex() / 8; }
    int PageR() const { return fFrameLeft + sizex() - sizex() / 8; }
    // Where a text of width w starts to stand centred in the width.
    int CentredX(int w) const { return fFrameLeft + (sizex() - w) / 2; }
    // The widest ink that, centred in the width, stays inside the printable area.
    int CentredWidth() const;
    // Both passes over the page kinds.
    void LayOut(tPrintPages pages);
    // The same on a fresh document.
    void LayOutAgain(tPrintPages pages);
    // Moves the sections whose pages collide between the margins out onto the sheet.
    void KeepTextsApart(tPrintPages pages);
    // The frame the pages of section s are laid out in.
    void FrameSection(int s);
    // Table t cannot fit the width between the margins: its pages take the sheet's own width.
    // False where they already have it, so the sheet itself is too narrow.
    bool LayOnSheet(int t);
    // The sections with a page on which texts run into each other or into a rule, or past the
    // bottom margin.
    std::vector<int> CollidingSections() const;
    // Moves section s a step out onto the sheet: its width first, then its height. False where
    // it is out already.
    bool MoveOntoSheet(int s);
    // The printing pass put ink left or right of the printable area.
    bool InkOutsideMargins() const;
    void NoteInk(double left, double right);
    // What the printing pass has drawn on the current page.
    tPageInk &PageInk();
    void TextOut(int x, int y, const QString &text);
    void Line(int x1, int y1, int x2, int y2);
    int TextWidth(const QString &text, int size, tFontStyles style);
    // Counts a page begun by a table, comments or log section in the pass that runs.
    void CountPage();
    // The engine's column-fitting rule: widths W with base margin m0, the columns in
    // pStretch widening by the divisor k; sets the table's edges.
    tFit FitColumns(int p, const std::vector<int> &W, int m0, const std::vector<bool> &pStretch, int k,
                    const QString &pMessage);
    void WidenColumns(int p, const tRow &cells, int n);
    TLumetraSiteFileNew &Site() const;

    void PrintNew2(tPrintPages pages);
    void PrintNewCoverPage();
    void CoverBlock(const QString &pTitle, const std::array<QString, 7> &pValues, int titleTop, bool firstBlock,
                    int &y);
    void PrintNewSummary();
    std::vector<tDeviceRange> DeviceRanges();
    void PrintNewLoopData(bool ByDevice);
    void PrintNewLoopHeader(int &NewTop);
    void PrintNewZoneData();
    void PrintNewZoneHeader(int &NewTop);
    void PrintNewGroupData();
    void PrintNewGroupHeader(int &NewTop);
    void PrintNewRoutingTable(int p, const std::vector<tRow> &rows, int n, const QString &pMessage,
                              void (TfrmReports::*pHeader)(int &));
    QStringList RoutingHeadings(int p) const;
    void PrintOneLineHeadings(int p, const QString &pTitle, const QStringList &pHeadings, int &NewTop);
    void PrintHeadingRow(int p, const QStringList &pHeadings, int &NewTop);

    std::vector<tPagerRange> PagerRanges();
    void PrintNewPagerCfg();
    void PrintNewPagerHeader(tPagerCfgSubTitle PagerCfgSubTitle, int &NewTop, int MinPrintHt);
    void PrintPagerPair(const QString &pLabel, const std::array<QString, 12> &pStrings, bool pToneRow, int &NewTop);
    QStringList PagerOptionLines();
    void PrintNewCallerIDs();
    void PrintNewCallerIDHeader(int &NewTop);
    void PrintNewCallerIDColumnHeader(int &NewTop);
    void PrintNewComments();
    void PrintNewLog();
    void PrintNewFreeText(int p, const QStringList &pLines, const QString &pTitle);
    QStringList WrapLine(const QString &pLine, int pMaxWidth);

    TData &fData;
    std::unique_ptr<TPreviewPrinter> fPrintReport;
    std::array<std::array<int, 10>, 8> fColWidths{};
    std::array<std::array<int, 11>, 8> fColPos{};
    std::array<tRow, 8> fStrings{};
    std::array<int, 8> fWidestCommonCol{};
    // The pager table's inner margins as the printing pass fitted them.
    tFit fPagerFit;
    int fFrameLeft = 0;
    int fFrameWidth = 0;
    // The report is laid out between the page margins, but for the sections marked here: the
    // tables too wide for them, and those whose pages collide between them.
    bool fBetweenMargins = false;
    std::array<bool, kSections> fOnSheet{};
    std::array<bool, kSections> fWide{};
    std::array<bool, kSections> fTall{};
    // The top and bottom of the set-up margins, and those the sheet has at the usual ones.
    int fMarginTop = 0;
    int fMarginBottom = 0;
    int fSheetTop = 0;
    int fSheetBottom = 0;
    int fSection = secCover;
    // What the printing pass drew on each page, and in which section.
    std::vector<std::pair<int, tPageInk>> fPageInk;
    // The leftmost and rightmost point the printing pass drew at.
    double fInkLeft = 0;
    double fInkRight = 0;
};
