/*
 * Reads each page size from a PDF file's MediaBox entries, in the order they appear in the file.
 */
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

#include <vector>

// The pages of a PDF file as their media boxes say, in points.
inline std::vector<QSizeF> PdfPageSizes(const QString &fileName)
{
    QFile file(fileName);
    std::vector<QSizeF> sizes;
    // An unreadable file gives no sizes.
    if (!file.open(QIODevice::ReadOnly))
        return sizes;
    const QString text = QString::fromLatin1(file.readAll());
    // Matches /Page but not /Pages, then the first /MediaBox before a '>'.
    static const QRegularExpression page(QStringLiteral(
        R"(/Type\s*/Page\b(?!s)[^>]*?/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])"));
    auto it = page.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // Width is the third number minus the first: [0 0 612 792] gives 612 by 792.
        sizes.emplace_back(m.captured(3).toDouble() - m.captured(1).toDouble(),
                           m.captured(4).toDouble() - m.captured(2).toDouble());
    }
    return sizes;
}
