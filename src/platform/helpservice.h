#pragma once

#include <QString>

namespace platform {

// Opens the program's help at a context number. The help file lies beside the executable; the
// desktop opens it when it can, and a missing file or viewer is no error.
class HelpService
{
public:
    virtual ~HelpService() = default;

    virtual void showContext(const QString &helpFile, int context) = 0;
};

// The service the process uses; with none installed a request does nothing.
HelpService &help();

// Installs a service (not owned) and answers the one it replaces; nullptr restores the default.
HelpService *installHelpService(HelpService *service);

} // namespace platform
