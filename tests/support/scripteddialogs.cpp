/*
 * Answers the file, print, printer set-up and font dialogs from queues that the test fills,
 * recording each request and running the matching hook before an answer is taken. The constructor
 * installs this object as the dialog service and the destructor puts back whichever service it
 * replaced, so nested instances must end in the reverse order of their creation.
 */
#include "support/scripteddialogs.h"

namespace testing_support {

ScriptedDialogs::ScriptedDialogs()
    : m_previous(platform::installDialogService(this))
{
}

ScriptedDialogs::~ScriptedDialogs()
{
    platform::installDialogService(m_previous);
}

void ScriptedDialogs::choose(const QString &fileName, int filterIndex)
{
    m_answers.append({true, fileName, filterIndex});
}

void ScriptedDialogs::cancel()
{
    m_answers.append({false, QString(), 0});
}

platform::FileDialogResult ScriptedDialogs::execute(const platform::FileDialogRequest &request)
{
    shown.append(request);
    if (whileShown)
        whileShown(request);
    if (m_answers.isEmpty())
        return {false, QString(), request.filterIndex};
    const Answer answer = m_answers.takeFirst();
    // A queued filter index of 0 keeps the request's, so choose("a.cfg") answering a request with
    // index 2 returns index 2.
    return {answer.accepted, answer.fileName, answer.filterIndex > 0 ? answer.filterIndex : request.filterIndex};
}

platform::PrintDialogResult ScriptedDialogs::print(const platform::PrintDialogRequest &request)
{
    printRequests.append(request);
    if (whilePrintShown)
        whilePrintShown(request);
    // A cancelled entry is still used up, so the next print dialog takes the entry after it; the
    // request's pages and copies come back unchanged.
    if (m_prints.isEmpty() || !m_prints.first().accepted) {
        if (!m_prints.isEmpty())
            m_prints.removeFirst();
        return {false, false, request.fromPage, request.toPage, request.copies};
    }
    platform::PrintDialogResult answer = m_prints.takeFirst();
    if (!answer.pageRange) {
        answer.fromPage = request.fromPage;
        answer.toPage = request.toPage;
    }
    return answer;
}

bool ScriptedDialogs::printerSetup(QPrinter *printer, QWidget *parent)
{
    ++printerSetups;
    printerSetupParents.append(parent);
    if (whilePrinterSetup)
        whilePrinterSetup(printer);
    return !m_setups.isEmpty() && m_setups.takeFirst();
}

platform::FontDialogResult ScriptedDialogs::font(const platform::FontDescription &font)
{
    fontRequests.append(font);
    if (m_fonts.isEmpty())
        return {false, font};
    const platform::FontDialogResult answer = m_fonts.takeFirst();
    return answer.accepted ? answer : platform::FontDialogResult{false, font};
}

} // namespace testing_support
