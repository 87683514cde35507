#include "framework/textformat.h"

#include "framework/textrules.h"

#include <QStringView>
#include <QVarLengthArray>

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == 7 || u == 10 || u == 13 || u == 32;
}

// Sets pText to pRun, reusing pText's buffer when it owns one large enough: a load splits
// thousands of lines into the same few strings, and most parts are passed on by copy (which
// shares the buffer, so the next line allocates) only when they are kept.
void assignRun(QString &pText, QStringView pRun)
{
    if (!pRun.isEmpty() && pText.isDetached() && pText.capacity() >= pRun.size()) {
        pText.resize(pRun.size());
        std::copy(pRun.begin(), pRun.end(), pText.data());
    } else {
        pText = pRun.toString();
    }
}

// One part of a line being collected. A blank waits until a further character joins the part,
// so trailing blanks never arrive; a part never starts with a blank. A part is nearly always one
// run of the line, kept as a range and copied once; only when the reader drops a character in
// its middle (the closing parenthesis of an index) and a further character follows does it fall
// back to collecting characters. Blanks after a dropped character are held aside until then:
// most indexed lines ("Item( 1 ) = 5") have one there and nothing more to add.
struct Part
{
    Part(QString &pText, QStringView pLine, bool &pAssigned) : text(pText), line(pLine), assigned(pAssigned) {}
    Part(const Part &) = delete;
    Part &operator=(const Part &) = delete;

    QString &text;
    const QStringView line;
    bool &assigned;
    qsizetype from = -1; // the run line[from, to) while no character was dropped
    qsizetype to = -1;
    qsizetype fed = -1; // the last position handed to this part, blank or not
    bool collecting = false;
    // The blanks handed since the last character, once a character was skipped among them or
    // while collecting; otherwise they are line[to, fed].
    bool holding = false;
    QVarLengthArray<QChar, 32> pending;

    ~Part()
    {
        if (!collecting && from >= 0)
            assignRun(text, line.sliced(from, to - from));
        if (from >= 0)
            assigned = true;
    }

    void blank(qsizetype i)
    {
        if (from < 0)
            return;
        if (!holding && fed != i - 1)
            hold();
        if (holding)
            pending.append(line.at(i));
        fed = i;
    }
    void add(qsizetype i)
    {
        if (from < 0) {
            from = i;
        } else if (!collecting && (holding || fed != i - 1)) {
            collecting = true;
            text = line.sliced(from, to - from).toString();
            if (!holding)
                hold();
        }
        if (collecting) {
            text.append(pending.constData(), pending.size());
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
    // Sets the blanks line[to, fed] aside.
    void hold()
    {
        holding = true;
        pending.clear();
        const QStringView blanks = line.sliced(to, fed + 1 - to);
        pending.append(blanks.data(), blanks.size());
    }
};

class Splitter
{
public:
    Splitter(QStringView line, QString &name, QString &index, QString &value, QString &comment)
        : m_line(line), m_n(line.size()), m_name(name), m_index(index), m_value(value), m_comment(comment)
    {
    }

    // Which parts the line gave; the others are to be emptied.
    bool m_nameSet = false;
    bool m_indexSet = false;
    bool m_valueSet = false;
    bool m_commentSet = false;

    tLineOperator run()
    {
        qsizetype i = 0;
        while (i < m_n && isBlank(at(i)))
            ++i;
        Part name{m_name, m_line, m_nameSet};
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

        Part index{m_index, m_line, m_indexSet};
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
                if (lastClose() <= i)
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
        Part value{m_value, m_line, m_valueSet};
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
        m_comment = m_line.sliced(i).toString();
        m_commentSet = true;
    }

    // Sought only for a line with "=" in an open index, which few lines have.
    qsizetype lastClose()
    {
        if (m_lastClose == -2)
            m_lastClose = m_line.lastIndexOf(u')');
        return m_lastClose;
    }

    const QStringView m_line;
    const qsizetype m_n;
    qsizetype m_lastClose = -2;
    QString &m_name;
    QString &m_index;
    QString &m_value;
    QString &m_comment;
};

bool isRelation(tLineOperator op)
{
    return op != loNone && op != loEquals && op != loUnbalanced;
}

// The parts are written while the line is read, so a line that is one of them is read from a
// copy.
bool isOneOf(const QString &Line, const QString &Name, const QString &Index, const QString &Value,
             const QString &Comment)
{
    return &Line == &Name || &Line == &Index || &Line == &Value || &Line == &Comment;
}

tLineOperator splitView(QStringView Line, QString &Name, QString &Index, QString &Value, QString &Comment)
{
    Splitter splitter(Line, Name, Index, Value, Comment);
    const tLineOperator op = splitter.run();
    if (!splitter.m_nameSet)
        Name.clear();
    if (!splitter.m_indexSet)
        Index.clear();
    if (!splitter.m_valueSet)
        Value.clear();
    if (!splitter.m_commentSet)
        Comment.clear();
    return op;
}

} // namespace

tLineOperator SplitLine(const QString &Line, QString &Name, QString &Index, QString &Value, QString &Comment)
{
    if (isOneOf(Line, Name, Index, Value, Comment))
        return SplitLine(QString(Line), Name, Index, Value, Comment);
    return splitView(Line, Name, Index, Value, Comment);
}

bool ParseLine(const QString &Line, QString &Name, QString &Index, QString &Value, QString &Comment)
{
    if (isOneOf(Line, Name, Index, Value, Comment))
        return ParseLine(QString(Line), Name, Index, Value, Comment);
    const QStringView line = TrimTextView(Line);
    const tLineOperator op = splitView(line, Name, Index, Value, Comment);
    if (op == loUnbalanced)
        return false;
    if (!isRelation(op))
        return true;
    if (!Index.isEmpty())
        return false;
    Name = Comment.isEmpty() ? line.toString() : Name + RelationText(op) + Value;
    Value.clear();
    return true;
}

tLineParts &SharedLineParts()
{
    static thread_local tLineParts parts;
    return parts;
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
