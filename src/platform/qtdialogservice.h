#pragma once

#include "platform/dialogservice.h"

class QFileDialog;

namespace platform {

// File dialogs over QFileDialog, modal on the active window.
class QtDialogService final : public DialogService
{
public:
    FileDialogResult execute(const FileDialogRequest &request) override;

    // Split out so that the set-up and the reading of the answer can be checked without
    // running the dialog.
    static void configure(QFileDialog &dialog, const FileDialogRequest &request);
    static FileDialogResult resultOf(const QFileDialog &dialog, const FileDialogRequest &request);
};

} // namespace platform
