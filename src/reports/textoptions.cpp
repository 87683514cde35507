/*
 * Builds the default page options: a sans body font and serif header and footer fonts at fixed
 * point sizes, each with a style hint for when the named face is missing, the header bold, and the
 * page number set to a copy of the italic footer font.
 */
#include "reports/textoptions.h"

QFont SansFont(int pointSize)
{
    QFont font(QStringLiteral("Liberation Sans"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont SerifFont(int pointSize)
{
    QFont font(QStringLiteral("Liberation Serif"), pointSize);
    font.setStyleHint(QFont::Serif);
    return font;
}

TTextOptions::TTextOptions()
    : BodyFont(SansFont(10))
    , HeaderFont(SerifFont(18))
    , FooterFont(SerifFont(10))
{
    HeaderFont.setBold(true);
    FooterFont.setItalic(true);
    PageNumFont = FooterFont;
}
