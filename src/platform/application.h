#pragma once

#include <QApplication>

namespace platform {

// The application object. No exception may cross the event loop: one thrown by a handler is
// caught here and its message shown in the modal error box, and the program goes on.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace platform
