#include "platform/inifile.h"
#include "platform/hexdigit_p.h"
#include "platform/textfile.h"

#include <limits>
#include <utility>

namespace platform {

namespace {

bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

char16_t foldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
}

// Windows compares names with its own case rules; only ASCII letters are folded here so that
// a file reads the same whatever the locale.
QString folded(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(foldAscii(text[i].unicode()));
    return out;
}

// The section name of a header line, or nothing for any other line.
bool headerName(QStringView line, QStringView &name)
{
    const QStringView text = trimmed(line);
    if (!text.startsWith(u'['))
        return false;
    const qsizetype close = text.indexOf(u']');
    name = trimmed(text.mid(1, close < 0 ? text.size() - 1 : close - 1));
    return true;
}

// Splits a key line at its first "="; comment lines and lines without "=" are no key lines.
bool splitKeyLine(QStringView line, QStringView &key, QStringView &rawValue)
{
    const QStringView text = trimmed(line);
    if (text.isEmpty() || text.startsWith(u';'))
        return false;
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return false;
    key = trimmed(text.left(equals));
    rawValue = text.mid(equals + 1);
    return true;
}

} // namespace

// --- files ---------------------------------------------------------------------------------

bool IniFile::load(const QString &path, QString *error)
{
    const TextReadResult read = readTextFile(path);
    setLines(read.ok ? read.lines : QStringList());
    if (!read.ok && error)
        *error = read.error;
    return read.ok;
}

bool IniFile::save(const QString &path, QString *error) const
{
    return writeTextFile(path, lines(), error);
}

void IniFile::setLines(const QStringList &lines)
{
    m_lines = lines;
    m_sections.clear();
    m_sectionIndex.clear();
    qsizetype headers = 0;
    QStringView name;
    for (const QString &line : std::as_const(m_lines))
        headers += headerName(line, name) ? 1 : 0;
    m_sections.reserve(std::size_t(headers) + 1);
    m_sectionIndex.reserve(headers);
    m_sections.emplace_back();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (headerName(m_lines.at(i), name))
            appendSection(i, name);
    }
    m_sections.back().count = m_lines.size() - m_sections.back().first;
}

QStringList IniFile::lines() const
{
    return m_lines;
}

// --- lookup --------------------------------------------------------------------------------

detail::IniSectionName::IniSectionName(QStringView name) : text(name), folded(0)
{
    quint64 hash = 0;
    for (const QChar c : name)
        hash = hash * 31 + foldAscii(c.unicode());
    // Names often differ only in their last characters; mixed, they spread over the buckets.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdULL;
    hash ^= hash >> 33;
    folded = size_t(hash);
}

bool detail::operator==(const IniSectionName &a, const IniSectionName &b)
{
    if (a.folded != b.folded || a.text.size() != b.text.size())
        return false;
    for (qsizetype i = 0; i < a.text.size(); ++i) {
        if (foldAscii(a.text[i].unicode()) != foldAscii(b.text[i].unicode()))
            return false;
    }
    return true;
}

size_t detail::qHash(const IniSectionName &name, size_t seed)
{
    return name.folded ^ seed;
}

// Ends the last section before line first and starts one there.
void IniFile::appendSection(qsizetype first, QStringView name)
{
    m_sections.back().count = first - m_sections.back().first;
    Section section;
    section.first = first;
    section.hasHeader = true;
    m_sections.push_back(std::move(section));
    // The first section of a name is the one found: a later one only keeps its lines. No
    // section of a name is number 0, the lines before the first header.
    std::size_t &index = m_sectionIndex[detail::IniSectionName(name)];
    if (index == 0)
        index = m_sections.size() - 1;
}

const IniFile::Section *IniFile::findSection(const QString &section) const
{
    const auto found = m_sectionIndex.constFind(detail::IniSectionName(trimmed(section)));
    return found == m_sectionIndex.cend() ? nullptr : &m_sections[*found];
}

IniFile::Section *IniFile::findSection(const QString &section)
{
    return const_cast<Section *>(std::as_const(*this).findSection(section));
}

qsizetype IniFile::findKey(const Section &section, const QString &key) const
{
    if (!section.indexed) {
        section.keys.clear();
        // From the end, so that the first occurrence of a key is inserted last and wins.
        for (qsizetype i = section.count - 1; i >= 1; --i) {
            QStringView lineKey, rawValue;
            if (splitKeyLine(m_lines.at(section.first + i), lineKey, rawValue))
                section.keys.insert(folded(lineKey), i);
        }
        section.indexed = true;
    }
    return section.keys.value(folded(trimmed(key)), -1);
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && findKey(*s, key) >= 0;
}

qsizetype IniFile::lineNumber(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    const qsizetype line = s ? findKey(*s, key) : -1;
    return line < 0 ? 0 : s->first + line + 1;
}

// --- reading -------------------------------------------------------------------------------

QString IniFile::unquote(const QString &rawValue)
{
    const QStringView value = trimmed(rawValue);
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2).toString();
    return value.toString();
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const Section *s = findSection(section);
    const qsizetype line = s ? findKey(*s, key) : -1;
    if (line < 0)
        return def;
    QStringView lineKey, rawValue;
    splitKeyLine(m_lines.at(s->first + line), lineKey, rawValue);
    return unquote(rawValue.toString());
}

bool IniFile::parseInteger(const QString &text, int &value)
{
    const QStringView t = trimmed(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        negative = t[i++] == u'-';
    int base = 10;
    if (i < t.size() && t[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    if (i >= t.size())
        return false;
    qint64 magnitude = 0;
    for (; i < t.size(); ++i) {
        const int digit = hexDigitValue(t[i]);
        if (digit < 0 || digit >= base)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > qint64(std::numeric_limits<quint32>::max()))
            return false;
    }
    // Hexadecimal text names the 32 bits themselves, so "$FFFFFFFF" is -1 as in the original.
    qint64 result = negative ? -magnitude : magnitude;
    if (base == 16 && !negative && result > std::numeric_limits<int>::max())
        result -= qint64(1) << 32;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return false;
    value = int(result);
    return true;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    int value = def;
    return parseInteger(readString(section, key, QString()), value) ? value : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

// --- writing -------------------------------------------------------------------------------

QString IniFile::quote(const QString &value)
{
    QString text = value;
    for (QChar &c : text) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    if (!text.isEmpty() && (isBlank(text.front()) || isBlank(text.back()) || unquote(text) != text))
        return u'"' + text + u'"';
    return text;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString line = trimmed(key).toString() + u'=' + quote(value);
    Section *s = findSection(section);
    if (!s) {
        if (m_sections.empty())
            m_sections.emplace_back();
        // A blank line before a new section, as the file reads best, unless the file is empty.
        if (!m_lines.isEmpty() && !trimmed(m_lines.constLast()).isEmpty()) {
            m_lines.append(QString());
            ++m_sections.back().count;
        }
        m_lines.append(u'[' + trimmed(section).toString() + u']');
        // Found by the name asked for, even one that a later read of the file would cut at a
        // "]" it holds.
        const QString &header = m_lines.constLast();
        appendSection(m_lines.size() - 1, QStringView(header).mid(1, header.size() - 2));
        s = &m_sections.back();
        s->count = 1;
    }
    const qsizetype existing = findKey(*s, key);
    if (existing >= 0) {
        m_lines[s->first + existing] = line;
        return;
    }
    // After the section's last line that is not blank, so the blank lines that part it from
    // the next section stay between them. Only blank lines move: the key index stays right.
    qsizetype at = s->count;
    while (at > 1 && trimmed(m_lines.at(s->first + at - 1)).isEmpty())
        --at;
    m_lines.insert(s->first + at, line);
    ++s->count;
    for (Section *later = s + 1; later != m_sections.data() + m_sections.size(); ++later)
        ++later->first;
    s->keys.insert(folded(trimmed(key)), at);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace platform
