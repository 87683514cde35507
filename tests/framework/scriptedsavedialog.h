#pragma once

// A save dialog wrapper for the file property tests: it behaves as the wrapper does around its
// OnSave and OnLoad handlers, answers its question and dialogs from scripts and logs each step.

#include "framework/savedialoglink.h"

#include <QList>
#include <QStringList>

namespace property_testing {

class tScriptedSaveDialog : public tPexSaveDialogLink
{
public:
    enum tAnswer { Yes, No, Cancel };

    // Answers of the "File Not Saved" question, and the names chosen in the save and open
    // dialogs (an empty name cancels the dialog). Cancel / cancelled once a script runs out.
    QList<tAnswer> questionAnswers;
    QStringList saveAsChoices;
    QStringList openChoices;

    QStringList log;
    QString FullFileName;
    int FilterIndex = 0;
    QString DefaultExt;

    const TOnSave &OnSave() const override { return fOnSave; }
    void SetOnSave(const TOnSave &pHandler) override { fOnSave = pHandler; }
    const TOnLoad &OnLoad() const override { return fOnLoad; }
    void SetOnLoad(const TOnLoad &pHandler) override { fOnLoad = pHandler; }
    const TOnHistoryChange &OnHistoryChange() const override { return fOnHistoryChange; }
    void SetOnHistoryChange(const TOnHistoryChange &pHandler) override { fOnHistoryChange = pHandler; }
    bool Dirty() const override { return fDirty; }
    void SetDirty(bool pDirty) override { fDirty = pDirty; }
    void SetFilterIndex(int pIndex) override { FilterIndex = pIndex; }
    void SetDefaultExt(const QString &pExtension) override { DefaultExt = pExtension; }

    bool Save(const QString &pFileName) override
    {
        if (pFileName.isEmpty())
            return SaveAs(pFileName);
        log << "save " + pFileName;
        bool ok = true;
        Fire(fOnSave, this, ok, pFileName);
        FullFileName = pFileName;
        return ok;
    }

    bool SaveAs(const QString &pFileName) override
    {
        log << "save dialog " + pFileName;
        FullFileName = pFileName;
        const QString chosen = saveAsChoices.isEmpty() ? QString() : saveAsChoices.takeFirst();
        return !chosen.isEmpty() && Save(chosen);
    }

    bool Load(const QString &pFileName) override
    {
        log << "load " + pFileName;
        bool ok = true;
        Fire(fOnLoad, this, ok, pFileName);
        if (ok)
            FullFileName = pFileName;
        return ok;
    }

    bool Load() override
    {
        if (!SaveIfDirty())
            return false;
        log << "open dialog";
        const QString chosen = openChoices.isEmpty() ? QString() : openChoices.takeFirst();
        if (chosen.isEmpty())
            return false;
        Load(chosen);
        return true;
    }

    bool SaveIfDirty() override
    {
        while (fDirty) {
            log << "question";
            const tAnswer answer = questionAnswers.isEmpty() ? Cancel : questionAnswers.takeFirst();
            if (answer == Cancel)
                return false;
            if (answer == No) {
                fDirty = false;
                return true;
            }
            if (Save(FullFileName))
                return true;
        }
        return true;
    }

private:
    TOnSave fOnSave;
    TOnLoad fOnLoad;
    TOnHistoryChange fOnHistoryChange;
    bool fDirty = false;
};

} // namespace property_testing
