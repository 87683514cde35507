#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

namespace detail {

// A section name as its header line spells it; equal and hashed without regard to ASCII letter
// case. The text belongs to a line of the file, whose header lines never change. Its hash is
// kept beside it, so that telling names apart seldom reads their text.
struct IniSectionName
{
    explicit IniSectionName(QStringView name);

    QStringView text;
    size_t folded;
};

bool operator==(const IniSectionName &a, const IniSectionName &b);
size_t qHash(const IniSectionName &name, size_t seed);

} // namespace detail

// An INI text read and written the way the Windows profile functions treat it, since the older
// tool's files rely on that and QSettings' INI format escapes and reorders:
// - a section starts at a line whose first non-blank character is "["; its name is the text up
//   to "]", trimmed. Sections and keys are matched without regard to ASCII letter case, and the
//   first match wins: a later duplicate is never read or written.
// - a key line is "key=value"; key and value are trimmed of codes up to 32, and a value enclosed
//   in a pair of the same quote characters (' or ") loses them. Lines starting with ";" and lines
//   without "=" are no keys.
// - writing a key replaces its line in place; a new key goes after the last line of its section,
//   a new section at the end. Every other line stays as it was.
// Files are ISO 8859-1 with CR LF (platform/textfile.h) and are written atomically.
class IniFile
{
public:
    IniFile() = default;

    // Replaces the contents with the file's. A file that cannot be read leaves the contents
    // empty (every key reads as missing) and answers false with the reason in *error.
    bool load(const QString &path, QString *error = nullptr);
    bool save(const QString &path, QString *error = nullptr) const;

    void setLines(const QStringList &lines);
    QStringList lines() const;

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    // The line of the key that a read takes, counted from 1; 0 when it is missing.
    qsizetype lineNumber(const QString &section, const QString &key) const;

    // The value, or def when the key is missing; a key with an empty value reads as empty.
    QString readString(const QString &section, const QString &key, const QString &def) const;
    // A missing key or a value that is no integer (decimal, or hexadecimal after "$" or "0x")
    // within 32 bits gives def.
    int readInteger(const QString &section, const QString &key, int def) const;
    // The integer read with def as 1 or 0, true when it is not 0.
    bool readBool(const QString &section, const QString &key, bool def) const;

    // Line breaks in value become blanks, so a value can never add lines of its own; a value
    // whose blanks at either end or enclosing quotes a read would take away is written in
    // double quotes, so it reads back as it was.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    // The value text as a read takes it from the text after "=".
    static QString unquote(const QString &rawValue);
    // The text a write puts after "=".
    static QString quote(const QString &value);
    // Windows' reading of an integer value; false when it is none.
    static bool parseInteger(const QString &text, int &value);

private:
    // A run of lines from a header on; the lines before the first header are a section without
    // a header that no name finds. Each section indexes its keys on first lookup.
    struct Section
    {
        qsizetype first = 0; // its first line in m_lines
        qsizetype count = 0;
        bool hasHeader = false;
        mutable QHash<QString, qsizetype> keys; // folded key -> its first line, from first
        mutable bool indexed = false;
    };

    const Section *findSection(const QString &section) const;
    Section *findSection(const QString &section);
    qsizetype findKey(const Section &section, const QString &key) const;
    void appendSection(qsizetype first, QStringView name);

    QStringList m_lines;
    std::vector<Section> m_sections;
    // The first section of each name: a file may hold any number of sections before the ones
    // read, and a lookup must not pass them all.
    QHash<detail::IniSectionName, std::size_t> m_sectionIndex;
};

} // namespace platform
