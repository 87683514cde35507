#pragma once

#include <QString>

#include <functional>
#include <memory>

// The texts of the unsaved-changes question: the window caption, the warning line and the
// three button captions.
struct tPexNotSavedTexts
{
    QString Caption;
    QString Label;
    QString Yes;
    QString No;
    QString Cancel;

    // What the question shows where no text of its own was given.
    static tPexNotSavedTexts Defaults()
    {
        return {QStringLiteral("File Not Saved"), QStringLiteral("The file has not been save. Save Now?"),
                QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")};
    }
};

// What the save dialog wrapper needs of its question form. The wrapper lives with the property
// tree, below the widgets, so the form is handed down to it through this.
class tPexNotSavedQuestion
{
public:
    enum tAnswer { nsYes, nsNo, nsCancel };

    virtual ~tPexNotSavedQuestion() = default;

    virtual void SetTexts(const tPexNotSavedTexts &pTexts) = 0;
    // Shows the question modally; closing it without a button answers nsCancel.
    virtual tAnswer ShowModal() = 0;
};

// Makes the question form; the wrapper calls it on first need and keeps what it answers.
using tPexNotSavedQuestionFactory = std::function<std::unique_ptr<tPexNotSavedQuestion>()>;
