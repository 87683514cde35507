#include "platform/inifile.h"
#include "platform/textfile.h"

#include <limits>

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
bool sameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i].unicode()) != foldAscii(b[i].unicode()))
            return false;
    }
    return true;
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

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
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
    return writeTextFile(path, m_lines, error);
}

void IniFile::setLines(const QStringList &lines)
{
    m_lines = lines;
    reindex();
}

void IniFile::reindex()
{
    m_sections.clear();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        QStringView name;
        if (headerName(m_lines[i], name))
            m_sections.push_back({name.toString(), i});
    }
}

// --- lookup --------------------------------------------------------------------------------

int IniFile::findSection(const QString &section) const
{
    const QStringView wanted = trimmed(section);
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        if (sameName(m_sections[i].name, wanted))
            return int(i);
    }
    return -1;
}

qsizetype IniFile::sectionEnd(int index) const
{
    const std::size_t next = std::size_t(index) + 1;
    return next < m_sections.size() ? m_sections[next].header : m_lines.size();
}

qsizetype IniFile::findKey(int index, const QString &key) const
{
    const QStringView wanted = trimmed(key);
    const qsizetype end = sectionEnd(index);
    for (qsizetype i = m_sections[std::size_t(index)].header + 1; i < end; ++i) {
        QStringView lineKey, rawValue;
        if (splitKeyLine(m_lines[i], lineKey, rawValue) && sameName(lineKey, wanted))
            return i;
    }
    return -1;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const int index = findSection(section);
    return index >= 0 && findKey(index, key) >= 0;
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
    const int index = findSection(section);
    const qsizetype line = index >= 0 ? findKey(index, key) : -1;
    if (line < 0)
        return def;
    QStringView lineKey, rawValue;
    splitKeyLine(m_lines[line], lineKey, rawValue);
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
        const int digit = hexDigit(t[i]);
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
    int index = findSection(section);
    if (index < 0) {
        if (!m_lines.isEmpty() && !trimmed(m_lines.back()).isEmpty())
            m_lines.append(QString());
        m_sections.push_back({trimmed(section).toString(), m_lines.size()});
        m_lines.append(u'[' + trimmed(section).toString() + u']');
        m_lines.append(line);
        return;
    }
    const qsizetype existing = findKey(index, key);
    if (existing >= 0) {
        m_lines[existing] = line;
        return;
    }
    // After the section's last line that is not blank, so the blank lines that part it from
    // the next section stay between them.
    qsizetype at = sectionEnd(index);
    while (at > m_sections[std::size_t(index)].header + 1 && trimmed(m_lines[at - 1]).isEmpty())
        --at;
    m_lines.insert(at, line);
    for (std::size_t i = std::size_t(index) + 1; i < m_sections.size(); ++i)
        ++m_sections[i].header;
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
