#pragma once

#include "platform/helpservice.h"

namespace platform {

// Hands the help file to the desktop's handler. The context cannot be passed on to an unknown
// viewer, so the file opens at its start.
class QtHelpService final : public HelpService
{
public:
    void showContext(const QString &helpFile, int context) override;
};

} // namespace platform
