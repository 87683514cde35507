#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// The system's own exceptions carry a fixed English message ("Illegal Value", "Range Error ",
// ...) that reaches the user unchanged in the error box, so the message is kept as a QString
// and not squeezed through what() alone.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);

    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

// The message an exception would show in the error box: the system's own text, or what() of
// any other standard exception.
QString exceptionMessage(const std::exception &e);

} // namespace platform
