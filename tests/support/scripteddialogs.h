#pragma once

#include "platform/dialogservice.h"

#include <QList>

#include <functional>

namespace testing_support {

// Stands in for the file dialogs: records every request, answers from a queue (cancel once the
// queue is empty), and installs itself for its lifetime.
class ScriptedDialogs final : public platform::DialogService
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    platform::FileDialogResult execute(const platform::FileDialogRequest &request) override;

    // The user picks this name; a filter index of 0 keeps the request's.
    void choose(const QString &fileName, int filterIndex = 0);
    void cancel();

    // Runs while a dialog is "open", before it is answered.
    std::function<void(const platform::FileDialogRequest &)> whileShown;

    QList<platform::FileDialogRequest> shown;

private:
    struct Answer
    {
        bool accepted;
        QString fileName;
        int filterIndex;
    };
    QList<Answer> m_answers;
    platform::DialogService *m_previous;
};

} // namespace testing_support
