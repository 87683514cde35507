#pragma once

#include <QString>

// The line syntax of the configuration text format: Name( Index ) = Value// Comment, one
// property per line. Writers only ever produce the equals sign; the relations are read so that
// a line such as "Zone > 5" still loads as a name.

enum tLineOperator {
    loNone,       // no operator: a block header, an end line, a comment or a bare name
    loEquals,     // =
    loGreater,    // >
    loLess,       // <
    loAtLeast,    // >= or =>
    loAtMost,     // <= or =<
    loNotEqual,   // <> or ><
    loUnbalanced, // the index cannot be read; the line is a syntax error
};

// Splits one line into its parts. Each part keeps its inner blanks and loses its leading and
// trailing ones; blanks are the codes 7, 10, 13 and 32 (a tab is an ordinary character).
tLineOperator SplitLine(const QString &Line, QString &Name, QString &Index, QString &Value, QString &Comment);

// Trims the line (codes up to 32) and splits it. False for a line that cannot be read: an
// unbalanced index, or a relation after an index. A relation without an index becomes part of
// the name and empties the value.
bool ParseLine(const QString &Line, QString &Name, QString &Index, QString &Value, QString &Comment);

// The parts of a line for the block readers of a load to split into, one set per thread: the
// strings keep their buffers from line to line, where a set of its own for every block would
// allocate them anew for nearly every line. A reader uses them only between splitting a line and
// reading the next one or calling out (a nested reader splits into them too), and hands on
// copies.
struct tLineParts
{
    QString Name;
    QString Index;
    QString Value;
    QString Comment;
    // Counts the splits, so that a reader can tell whether a handler it called split lines.
    unsigned Splits = 0;

    bool Parse(const QString &pLine)
    {
        ++Splits;
        return ParseLine(pLine, Name, Index, Value, Comment);
    }
};
tLineParts &SharedLineParts();

// " > ", " < ", " >= ", " <= " or " <> "; empty for anything that is no relation.
QString RelationText(tLineOperator pRelation);
