/*
 * Holds a process-wide help service pointer that starts at, and falls back to, a service whose
 * requests do nothing.
 */
#include "platform/helpservice.h"

namespace platform {

namespace {

class SilentHelp final : public HelpService
{
public:
    void showContext(const QString &, int) override {}
};

SilentHelp silentHelp;
HelpService *current = &silentHelp;

} // namespace

HelpService &help()
{
    return *current;
}

HelpService *installHelpService(HelpService *service)
{
    HelpService *previous = current;
    // Null restores the silent default, so help() always has a service.
    current = service ? service : &silentHelp;
    return previous;
}

} // namespace platform
