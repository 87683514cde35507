/*
 * Builds the application object, then returns RunProgram's result as exit code.
 */
#include "platform/application.h"
#include "ui/programblock.h"

int main(int argc, char *argv[])
{
    platform::Application application(argc, argv);
    return RunProgram();
}
