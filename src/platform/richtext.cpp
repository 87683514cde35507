#include "platform/richtext.h"
#include "platform/hexdigit_p.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Groups whose text is not part of the document.
bool isDestination(QStringView word)
{
    static const char *const words[] = {
        "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header", "headerl",
        "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "ftnsep",
        "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn", "listtable", "listoverridetable",
        "rsidtbl", "generator", "themedata", "colorschememapping", "datastore", "latentstyles",
        "xmlnstbl", "filetbl", "revtbl", "author", "operator", "title", "subject", "keywords",
        "comment", "doccomm", "company", "fldinst", "pn", "pntext", "bkmkstart", "bkmkend",
    };
    for (const char *w : words) {
        if (word == QLatin1StringView(w))
            return true;
    }
    return false;
}

QString escaped(const QString &line)
{
    QString out;
    out.reserve(line.size());
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += u'\\';
            out += c;
        } else if (u == u'\t') {
            out += QStringLiteral("\\tab ");
        } else if (u < 32 || (u >= 127 && u <= 255)) {
            out += QStringLiteral("\\'%1").arg(int(u), 2, 16, QChar(u'0'));
        } else if (u > 255) {
            // \uN takes a signed 16-bit number; "?" is what a reader without Unicode shows.
            out += QStringLiteral("\\u%1?").arg(u > 32767 ? int(u) - 65536 : int(u));
        } else {
            out += c;
        }
    }
    return out;
}

struct GroupState
{
    bool skip = false;
    int uc = 1;
};

class Reader
{
public:
    explicit Reader(const QString &text) : t(text) {}

    QStringList run()
    {
        while (i < t.size()) {
            const QChar c = t[i++];
            if (c == u'{') {
                openGroup();
            } else if (c == u'}') {
                closeGroup();
            } else if (c == u'\\') {
                control();
            } else if (c != u'\r' && c != u'\n') {
                text(c);
            }
        }
        if (!line.isEmpty())
            lines.append(line);
        return lines;
    }

private:
    // A file may open groups without end; past the limit only their number is kept, and their
    // text, control words included, is passed over.
    void openGroup()
    {
        if (passedOver > 0 || stack.size() >= std::size_t(kRichTextMaxGroupDepth)) {
            if (passedOver++ == 0) {
                resumed = state;
                state.skip = true;
            }
            return;
        }
        stack.push_back(state);
    }

    void closeGroup()
    {
        if (passedOver > 0) {
            if (--passedOver == 0)
                state = resumed;
        } else if (!stack.empty()) {
            state = stack.back();
            stack.pop_back();
        }
    }

    void text(QChar c)
    {
        if (fallback > 0) {
            --fallback;
            return;
        }
        if (!state.skip)
            line += c;
    }

    void paragraph()
    {
        fallback = 0;
        if (state.skip)
            return;
        lines.append(line);
        line.clear();
    }

    void control()
    {
        if (i >= t.size())
            return;
        const QChar c = t[i];
        if (!c.isLetter() || c.unicode() > 127) {
            ++i;
            symbol(c);
            return;
        }
        const qsizetype start = i;
        while (i < t.size() && t[i].unicode() < 128 && t[i].isLetter())
            ++i;
        const QStringView word = QStringView(t).mid(start, i - start);
        bool hasParam = false;
        qint64 param = 0;
        bool negative = false;
        if (i < t.size() && t[i] == u'-' && i + 1 < t.size() && t[i + 1].isDigit()) {
            negative = true;
            ++i;
        }
        while (i < t.size() && t[i].unicode() < 128 && t[i].isDigit()) {
            hasParam = true;
            if (param < 100000000)
                param = param * 10 + (t[i].unicode() - u'0');
            ++i;
        }
        if (negative)
            param = -param;
        if (i < t.size() && t[i] == u' ')
            ++i;
        controlWord(word, hasParam, param);
    }

    void symbol(QChar c)
    {
        switch (c.unicode()) {
        case u'\\': case u'{': case u'}':
            text(c);
            break;
        case u'\'': {
            const int high = i < t.size() ? hexDigitValue(t[i]) : -1;
            const int low = i + 1 < t.size() ? hexDigitValue(t[i + 1]) : -1;
            if (high >= 0 && low >= 0) {
                i += 2;
                text(QChar(char16_t(high * 16 + low)));
            }
            break;
        }
        case u'*':
            state.skip = true;
            break;
        case u'~':
            text(QChar(char16_t(0xA0)));
            break;
        case u'_':
            text(u'-');
            break;
        case u'\r': case u'\n':
            paragraph();
            break;
        default:
            break;
        }
    }

    void controlWord(QStringView word, bool hasParam, qint64 param)
    {
        if (word == u"par" || word == u"line") {
            paragraph();
        } else if (word == u"tab") {
            text(u'\t');
        } else if (word == u"u" && hasParam) {
            const int code = int(param < 0 ? param + 65536 : param) & 0xFFFF;
            text(QChar(char16_t(code)));
            fallback = state.uc;
        } else if (word == u"uc" && hasParam) {
            state.uc = int(std::clamp<qint64>(param, 0, 16));
        } else if (word == u"bin" && hasParam) {
            i += std::clamp<qint64>(param, 0, t.size() - i);
        } else if (isDestination(word)) {
            state.skip = true;
        }
    }

    const QString &t;
    qsizetype i = 0;
    GroupState state;
    std::vector<GroupState> stack;
    qsizetype passedOver = 0; // groups open past the depth limit
    GroupState resumed;       // the state the text after them goes on with
    int fallback = 0; // characters still to pass over after a \u
    QString line;
    QStringList lines;
};

} // namespace

bool isRichText(const QString &text)
{
    return text.startsWith(QLatin1StringView("{\\rtf"));
}

QStringList richTextDocument(const QStringList &lines)
{
    QStringList document;
    document.reserve(lines.size() + 3);
    document << QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}}")
             << QStringLiteral("\\viewkind4\\uc1\\pard\\f0\\fs18");
    for (const QString &line : lines)
        document << escaped(line) + QStringLiteral("\\par");
    document << QStringLiteral("}");
    return document;
}

QStringList richTextLines(const QString &text)
{
    return Reader(text).run();
}

bool writeRichTextFile(const QString &path, const QStringList &lines, QString *error)
{
    return writeTextFile(path, richTextDocument(lines), error);
}

TextReadResult readRichTextFile(const QString &path)
{
    TextReadResult result = readTextFile(path);
    // Line breaks mean nothing in RTF but after a backslash, where any of them is a paragraph.
    if (result.ok && !result.lines.isEmpty() && isRichText(result.lines.first()))
        result.lines = richTextLines(result.lines.join(u'\n'));
    return result;
}

} // namespace platform
