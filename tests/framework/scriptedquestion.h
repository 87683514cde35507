#pragma once

// The "File Not Saved" question for tests: answers from a queue (Cancel once it runs out),
// counts the forms made and the times asked, and keeps the texts last applied.

#include "framework/notsavedquestion.h"

#include <QList>

#include <memory>

namespace property_testing {

class tScriptedQuestion
{
public:
    QList<tPexNotSavedQuestion::tAnswer> answers;
    int formsMade = 0;
    int asked = 0;
    tPexNotSavedTexts texts;

    // The forms it makes refer back to this script, which must outlive the wrapper.
    tPexNotSavedQuestionFactory Factory()
    {
        return [this]() -> std::unique_ptr<tPexNotSavedQuestion> {
            ++formsMade;
            return std::make_unique<Form>(*this);
        };
    }

private:
    class Form final : public tPexNotSavedQuestion
    {
    public:
        explicit Form(tScriptedQuestion &pScript)
            : fScript(pScript)
        {
        }
        void SetTexts(const tPexNotSavedTexts &pTexts) override { fScript.texts = pTexts; }
        tAnswer ShowModal() override
        {
            ++fScript.asked;
            return fScript.answers.isEmpty() ? nsCancel : fScript.answers.takeFirst();
        }

    private:
        tScriptedQuestion &fScript;
    };
};

} // namespace property_testing
