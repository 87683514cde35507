#pragma once

#include "platform/dialogservice.h"

#include <QList>

#include <functional>

namespace testing_support {

// Stands in for the common dialogs: records every request, answers each kind of dialog from its
// own queue (cancel once the queue is empty), and installs itself for its lifetime.
class ScriptedDialogs final : public platform::DialogService
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    platform::FileDialogResult execute(const platform::FileDialogRequest &request) override;
    platform::PrintDialogResult print(const platform::PrintDialogRequest &request) override;
    bool printerSetup(QPrinter *printer, QWidget *parent) override;
    platform::FontDialogResult font(const platform::FontDescription &font) override;

    // The user picks this name; a filter index of 0 keeps the request's.
    void choose(const QString &fileName, int filterIndex = 0);
    void cancel();

    // The print dialog is confirmed for all pages, or for pages from to to, with copies.
    void printAll(int copies = 1) { m_prints.append(platform::PrintDialogResult{true, false, 0, 0, copies}); }
    void printPages(int from, int to, int copies = 1)
    {
        m_prints.append(platform::PrintDialogResult{true, true, from, to, copies});
    }
    void cancelPrint() { m_prints.append(platform::PrintDialogResult{}); }
    // The printer set-up dialog is confirmed (or cancelled), after whilePrinterSetup changed the
    // printer as the user would.
    void confirmPrinterSetup(bool confirmed = true) { m_setups.append(confirmed); }
    void chooseFont(const platform::FontDescription &font) { m_fonts.append(platform::FontDialogResult{true, font}); }
    void cancelFont() { m_fonts.append(platform::FontDialogResult{}); }

    // Run while a dialog is "open", before it is answered; the print dialog's one may change
    // the request's printer as a user choosing another printer or sheet would.
    std::function<void(const platform::FileDialogRequest &)> whileShown;
    std::function<void(const platform::PrintDialogRequest &)> whilePrintShown;
    std::function<void(QPrinter *)> whilePrinterSetup;

    QList<platform::FileDialogRequest> shown;
    QList<platform::PrintDialogRequest> printRequests;
    int printerSetups = 0;
    // The window each printer set-up dialog was opened above.
    QList<QWidget *> printerSetupParents;
    QList<platform::FontDescription> fontRequests;

private:
    struct Answer
    {
        bool accepted;
        QString fileName;
        int filterIndex;
    };
    QList<Answer> m_answers;
    QList<platform::PrintDialogResult> m_prints;
    QList<bool> m_setups;
    QList<platform::FontDialogResult> m_fonts;
    platform::DialogService *m_previous;
};

} // namespace testing_support
