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
    return {answer.accepted, answer.fileName, answer.filterIndex > 0 ? answer.filterIndex : request.filterIndex};
}

} // namespace testing_support
