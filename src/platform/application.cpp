/*
 * Wraps every event delivery so that an exception escaping a handler becomes an error message
 * instead of ending the program.
 */
#include "platform/application.h"

#include "platform/exception.h"
#include "platform/messageservice.h"

namespace platform {

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        messages().error(exceptionMessage(e));
    } catch (...) {
        messages().error(QStringLiteral("Unknown exception"));
    }
    // A delivery that threw counts as unhandled.
    return false;
}

} // namespace platform
