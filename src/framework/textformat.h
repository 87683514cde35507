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

// " > ", " < ", " >= ", " <= " or " <> "; empty for anything that is no relation.
QString RelationText(tLineOperator pRelation);
