#pragma once

#include "platform/messageservice.h"

namespace platform {

// Message boxes and beeps over QMessageBox and QApplication::beep.
class QtMessageService final : public MessageService
{
public:
    MessageButton show(const MessageRequest &request) override;
    void beep(unsigned type) override;
};

} // namespace platform
