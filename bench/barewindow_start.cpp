// The yardstick of the start-up benchmark: a bare Qt main window of the main window's design
// size, started and shown as the program starts and shows its own.

#include "firstshow.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    bench::FirstShowProbe probe(sinceMain);
    QApplication application(argc, argv);
    probe.Mark("app");
    QApplication::setApplicationName(QStringLiteral("Bare Window"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    // The main window's design size, which it keeps while the settings hold no placement.
    window.resize(959, 638);
    probe.Mark("window");
    probe.Watch(&window);
    window.show();
    return QApplication::exec();
}
