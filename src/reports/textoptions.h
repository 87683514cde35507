#pragma once

#include <QFont>
#include <QString>

enum class TDrawStyle { dsStandard, dsOwnerDrawFixed, dsOwnerDrawVariable };
enum class TPrintPageNumber { pnBottom, pnTop, pnNone };
// In the order the stored tags count them: 0 left, 1 right, 2 centre.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// The page options the page set-up dialog edits, with their defaults. Fonts are plain values,
// so setting one copies it.
class TTextOptions
{
public:
    TTextOptions();

    TDrawStyle DrawStyle = TDrawStyle::dsStandard;
    double MarginLeft = 1.0;
    double MarginTop = 1.0;
    double MarginRight = 1.0;
    double MarginBottom = 1.0;
    QFont BodyFont;
    QFont HeaderFont;
    QFont FooterFont;
    QFont PageNumFont;
    QString Header;
    QString Footer;
    double HeaderMargin = 0.5;
    double FooterMargin = 0.75;
    TAlignment HeaderAlign = TAlignment::taCenter;
    TAlignment FooterAlign = TAlignment::taCenter;
    TPrintPageNumber PrintPageNumber = TPrintPageNumber::pnBottom;
    TAlignment PageNumAlign = TAlignment::taRightJustify;
    QString PageNumText = QStringLiteral("Page %d");
};

// The faces that stand in for Arial and Times New Roman with the same metrics.
QFont SansFont(int pointSize);
QFont SerifFont(int pointSize);
