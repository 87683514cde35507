/*
 * Keeps the system's own message text beside what() and gives it back for display from any
 * standard exception.
 */
#include "platform/exception.h"

namespace platform {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

QString exceptionMessage(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const Error *>(&e))
        return own->message();
    // Any other exception's what() is decoded with the local 8-bit codec.
    return QString::fromLocal8Bit(e.what());
}

} // namespace platform
