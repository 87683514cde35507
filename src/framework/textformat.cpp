#include "framework/textformat.h"

#include "framework/textrules.h"

namespace {

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == 7 || u == 10 || u == 13 || u == 32;
}

// One part of a line being collected. A blank waits until a further character joins the part,
// so trailing blanks never arrive; a part never starts with a blank. A part is nearly always one
// run of the line, kept as a range and copied once; only when the reader drops a character in
// its middle (the closing parenthesis of an index) does it fall back to collecting characters.
struct Part
{
    Part(QString &pText, const QString &pLine) : text(pText), line(pLine) {}
    Part(const Part &) = delete;
    Part &operator=(const Part &) = delete;

    QString &text;
    const QString &line;
    qsizetype from = -1; // the run line[from, to) while no character was dropped
    qsizetype to = -1;
    qsizetype fed = -1; // the last position handed to this part, blank or not
    bool collecting = false;
    QString pending;

    ~Part()
    {
        if (!collecting && from >= 0)
            text = line.mid(from, to - from);
    }

    void blank(qsizetype i)
    {
        if (from < 0)
            return;
        follow(i);
        if (collecting)
            pending += line.at(i);
    }
    void add(qsizetype i)
    {
        if (from < 0)
            from = i;
        else
            follow(i);
        if (collecting) {
            text += pending;
            pending.clear();
            text += line.at(i);
        }
        to = i + 1;
        fed = i;
    }
    void take(qsizetype i)
    {
        if (isBlank(line.at(i)))
            blank(i);
        else
            add(i);
    }

private:
    // Switches to collecting when a character was skipped since the last one handed over.
    void follow(qsizetype i)
    {
        if (!collecting && fed != i - 1) {
            collecting = true;
            text = line.mid(from, to - from);
            pending = line.mid(to, fed + 1 - to);
        }
        fed = i;
    }
};

class Splitter
{
public:
    Splitter(const QString &line, QString &name, QString &index, QString &value, QString &comment)
        : m_line(line), m_n(line.size()), m_lastClose(line.lastIndexOf(u')')), m_name(name), m_index(index)
        , m_value(value), m_comment(comment)
    {
    }

    tLineOperator run()
    {
        qsizetype i = 0;
        while (i < m_n && isBlank(at(i)))
            ++i;
        Part name{m_name, m_line};
        while (i < m_n) {
            const QChar c = at(i);
            if (c == u'(')
                return readIndex(i + 1);
            if (slashes(i)) {
                readComment(i + 2);
                return loNone;
            }
            if (c == u'=' || c == u'<' || c == u'>')
                return readOperatorAndValue(i);
            name.take(i);
            ++i;
        }
        return loNone;
    }

private:
    QChar at(qsizetype i) const { return m_line.at(i); }
    bool followedBy(qsizetype i, char16_t c) const { return i + 1 < m_n && at(i + 1).unicode() == c; }
    bool slashes(qsizetype i) const { return at(i) == u'/' && followedBy(i, u'/'); }

    tLineOperator readIndex(qsizetype i)
    {
        qsizetype k = i;
        while (k < m_n && isBlank(at(k)))
            ++k;
        if (k == m_n)
            return loUnbalanced;

        Part index{m_index, m_line};
        int depth = 1;
        bool open = true;
        while (i < m_n) {
            const QChar c = at(i);
            if (slashes(i)) {
                readValue(i);
                return loNone;
            }
            if (c == u'/') {
                if (!open)
                    return loUnbalanced;
                index.add(i);
            } else if (c == u'(') {
                ++depth;
                index.add(i);
            } else if (c == u')') {
                if (depth > 1) {
                    --depth;
                    index.add(i);
                } else {
                    open = false; // the closing parenthesis itself is dropped
                }
            } else if (c == u'=' && open) {
                // Only whether a ")" follows matters; asking once per line keeps a line with many
                // "=" in its index linear.
                if (m_lastClose <= i)
                    return loUnbalanced;
                index.add(i);
            } else if (c == u'=' || c == u'<' || c == u'>') {
                if (open)
                    return loUnbalanced;
                return readOperatorAndValue(i);
            } else {
                index.take(i);
            }
            ++i;
        }
        return loNone;
    }

    tLineOperator readOperatorAndValue(qsizetype i)
    {
        tLineOperator op = loEquals;
        qsizetype width = 1;
        const QChar c = at(i);
        if (c == u'=') {
            if (followedBy(i, u'<'))
                op = loAtMost, width = 2;
            else if (followedBy(i, u'>'))
                op = loAtLeast, width = 2;
        } else if (c == u'<') {
            op = loLess;
            if (followedBy(i, u'='))
                op = loAtMost, width = 2;
            else if (followedBy(i, u'>'))
                op = loNotEqual, width = 2;
        } else {
            op = loGreater;
            if (followedBy(i, u'='))
                op = loAtLeast, width = 2;
            else if (followedBy(i, u'<'))
                op = loNotEqual, width = 2;
        }
        readValue(i + width);
        return op;
    }

    void readValue(qsizetype i)
    {
        while (i < m_n && isBlank(at(i)))
            ++i;
        Part value{m_value, m_line};
        for (; i < m_n; ++i) {
            if (slashes(i)) {
                readComment(i + 2);
                return;
            }
            value.take(i);
        }
    }

    void readComment(qsizetype i)
    {
        if (m_n - i >= 2 && isBlank(at(i)))
            ++i;
        m_comment = m_line.mid(i);
    }

    const QString &m_line;
    const qsizetype m_n;
    const qsizetype m_lastClose;
    QString &m_name;
    QString &m_index;
    QString &m_value;
    QString &m_comment;
};

bool isRelation(tLineOperator op)
{
    return op != loNone && op != loEquals && op != loUnbalanced;
}

} // namespace

tLineOperator SplitLine(const QString &Line, QString &Name, QString &Index, QString &Value, QString &Comment)
{
    Name.clear();
    Index.clear();
    Value.clear();
    Comment.clear();
    return Splitter(Line, Name, Index, Value, Comment).run();
}

bool ParseLine(const QString &Line, QString &Name, QString &Index, QString &Value, QString &Comment)
{
    const QString line = TrimText(Line);
    const tLineOperator op = SplitLine(line, Name, Index, Value, Comment);
    if (op == loUnbalanced)
        return false;
    if (!isRelation(op))
        return true;
    if (!Index.isEmpty())
        return false;
    Name = Comment.isEmpty() ? line : Name + RelationText(op) + Value;
    Value.clear();
    return true;
}

QString RelationText(tLineOperator pRelation)
{
    switch (pRelation) {
    case loGreater: return QStringLiteral(" > ");
    case loLess: return QStringLiteral(" < ");
    case loAtLeast: return QStringLiteral(" >= ");
    case loAtMost: return QStringLiteral(" <= ");
    case loNotEqual: return QStringLiteral(" <> ");
    default: return QString();
    }
}
