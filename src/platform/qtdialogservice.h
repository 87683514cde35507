#pragma once

#include "platform/dialogservice.h"

class QFileDialog;
class QFont;
class QPrintDialog;

namespace platform {

// File dialogs over QFileDialog, modal on the active window.
class QtDialogService final : public DialogService
{
public:
    FileDialogResult execute(const FileDialogRequest &request) override;
    PrintDialogResult print(const PrintDialogRequest &request) override;
    bool printerSetup(QPrinter *printer, QWidget *parent) override;
    FontDialogResult font(const FontDescription &font) override;

    // Split out so that the set-up and the reading of the answer can be checked without
    // running the dialog.
    static void configure(QFileDialog &dialog, const FileDialogRequest &request);
    static FileDialogResult resultOf(const QFileDialog &dialog, const FileDialogRequest &request);
    static void configure(QPrintDialog &dialog, const PrintDialogRequest &request);
    static PrintDialogResult resultOf(const QPrintDialog &dialog);

    // The colour is not part of a QFont; it comes back as given.
    static QFont toFont(const FontDescription &font);
    static FontDescription toDescription(const QFont &font, int color);
};

} // namespace platform
