#include "platform/richtext.h"
#include "platform/hexdigit_p.h"
#include "platform/textreader_p.h"

#include <algorithm>
#include <array>
#include <functional>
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

// The document's characters in order, from one text or piece by piece from a file.
class Characters
{
public:
    // more appends the next characters to its text and answers false once there are none.
    explicit Characters(QString text, std::function<bool(QString &)> more = {})
        : m_text(std::move(text)), m_more(std::move(more))
    {
    }

    // Whether there is a character ahead places on.
    bool has(qsizetype ahead = 0) { return m_at + ahead < m_text.size() || fetch(ahead); }
    QChar at(qsizetype ahead = 0) const { return m_text.at(m_at + ahead); }
    QChar take() { return m_text.at(m_at++); }

    // Passes over count characters, or what is left when fewer are.
    void skip(qint64 count)
    {
        while (count > 0 && has()) {
            const qint64 step = std::min<qint64>(count, m_text.size() - m_at);
            m_at += step;
            count -= step;
        }
    }

private:
    bool fetch(qsizetype ahead)
    {
        if (!m_more)
            return false;
        m_text.remove(0, m_at);
        m_at = 0;
        while (ahead >= m_text.size()) {
            if (!m_more(m_text)) {
                m_more = nullptr;
                return false;
            }
        }
        return true;
    }

    QString m_text;
    qsizetype m_at = 0;
    std::function<bool(QString &)> m_more;
};

class Reader
{
public:
    Reader(Characters &characters, qsizetype lineLimit) : t(characters), lines(lineLimit) {}

    // The paragraphs, with the indexes of those cut at the limit.
    TextReadResult run()
    {
        while (t.has()) {
            const QChar c = t.take();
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
        TextReadResult result;
        lines.finish(result);
        result.ok = true;
        return result;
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
            lines.append(QStringView(&c, 1));
    }

    void paragraph()
    {
        fallback = 0;
        if (state.skip)
            return;
        lines.endLine();
    }

    void control()
    {
        if (!t.has())
            return;
        const QChar c = t.at();
        if (!c.isLetter() || c.unicode() > 127) {
            t.take();
            symbol(c);
            return;
        }
        // No word this reader knows is as long as the kept letters; a longer word is read to
        // its end and matches none.
        std::array<char16_t, kKeptLetters> letters{};
        qsizetype length = 0;
        while (t.has() && t.at().unicode() < 128 && t.at().isLetter()) {
            if (length < kKeptLetters)
                letters[std::size_t(length)] = t.at().unicode();
            ++length;
            t.take();
        }
        const QStringView word = length <= kKeptLetters ? QStringView(letters.data(), length) : QStringView();
        bool hasParam = false;
        qint64 param = 0;
        bool negative = false;
        if (t.has(1) && t.at() == u'-' && t.at(1).isDigit()) {
            negative = true;
            t.take();
        }
        while (t.has() && t.at().unicode() < 128 && t.at().isDigit()) {
            hasParam = true;
            if (param < 100000000)
                param = param * 10 + (t.at().unicode() - u'0');
            t.take();
        }
        if (negative)
            param = -param;
        if (t.has() && t.at() == u' ')
            t.take();
        controlWord(word, hasParam, param);
    }

    void symbol(QChar c)
    {
        switch (c.unicode()) {
        case u'\\': case u'{': case u'}':
            text(c);
            break;
        case u'\'': {
            const int high = t.has() ? hexDigitValue(t.at()) : -1;
            const int low = t.has(1) ? hexDigitValue(t.at(1)) : -1;
            if (high >= 0 && low >= 0) {
                t.skip(2);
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
            t.skip(param);
        } else if (isDestination(word)) {
            state.skip = true;
        }
    }

    static constexpr qsizetype kKeptLetters = 32;

    Characters &t;
    GroupState state;
    std::vector<GroupState> stack;
    qsizetype passedOver = 0; // groups open past the depth limit
    GroupState resumed;       // the state the text after them goes on with
    int fallback = 0; // characters still to pass over after a \u
    detail::LineCollector lines;
};

// A file's lines joined by LF, made as the file comes: every line end but a last one becomes
// one LF.
class JoinedLines
{
public:
    void add(QStringView text, QString &out)
    {
        m_breaks.split(
            text,
            [&](QStringView run) {
                if (m_breakPending)
                    out += u'\n';
                m_breakPending = false;
                out += run;
            },
            [&] {
                if (m_breakPending)
                    out += u'\n';
                m_breakPending = true;
            });
    }

private:
    detail::LineBreaks m_breaks;
    bool m_breakPending = false;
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
    Characters characters(text);
    return Reader(characters, kNoLineLimit).run().lines;
}

bool writeRichTextFile(const QString &path, const QStringList &lines, QString *error)
{
    return writeTextFile(path, richTextDocument(lines), error);
}

TextReadResult readRichTextFile(const QString &path, qsizetype lineLimit)
{
    detail::TextFileReader file(path);
    if (!file.open())
        return file.failure();
    QString start;
    while (start.size() < 5) {
        const QString text = file.next();
        if (text.isEmpty())
            break;
        start += text;
    }
    if (!isRichText(start))
        return detail::readLines(file, start, lineLimit);
    // Line breaks mean nothing in RTF but after a backslash, where any of them is a paragraph.
    // The reader takes the lines joined by LF, so that CR LF is one paragraph, not two.
    JoinedLines joined;
    QString first;
    joined.add(start, first);
    Characters characters(std::move(first), [&](QString &more) {
        const QString text = file.next();
        joined.add(text, more);
        return !text.isEmpty();
    });
    TextReadResult result = Reader(characters, lineLimit).run();
    if (file.failed())
        return file.failure();
    return result;
}

} // namespace platform
