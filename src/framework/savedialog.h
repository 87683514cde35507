#pragma once

#include "framework/notsavedquestion.h"
#include "framework/savedialoglink.h"
#include "platform/dialogservice.h"

#include <QObject>
#include <QString>

#include <memory>

class TPexRegistry;

// The save dialog that also owns an open dialog and the "File Not Saved" question, and turns
// save, save as, open and save-if-changed into single calls. The writing and reading is done by
// the OnSave and OnLoad handlers; every file saved or opened successfully goes to the top of the
// linked registry store's history, followed by OnHistoryChange.
class TPexSaveDialog : public QObject, public tPexSaveDialogLink
{
public:
    explicit TPexSaveDialog(QObject *pOwner = nullptr);
    ~TPexSaveDialog() override;

    // --- the save dialog's own settings, and the open dialog's -------------------------------
    const QString &FileName() const { return fSaveDialog.fileName; }
    void SetFileName(const QString &pFileName) { fSaveDialog.fileName = pFileName; }
    const QString &InitialDir() const { return fSaveDialog.initialDir; }
    void SetInitialDir(const QString &pDir) { fSaveDialog.initialDir = pDir; }
    const QString &DefaultExt() const { return fSaveDialog.defaultExt; }
    void SetDefaultExt(const QString &pExtension) override { fSaveDialog.defaultExt = pExtension; }
    // "Description|*.EXT" pairs.
    const QString &Filter() const { return fSaveDialog.filter; }
    void SetFilter(const QString &pFilter) { fSaveDialog.filter = pFilter; }
    int FilterIndex() const { return fSaveDialog.filterIndex; }
    void SetFilterIndex(int pIndex) override;
    const platform::FileDialogRequest &OpenDialog() const { return fOpenDialog; }
    // Runs the save dialog; a confirmed name becomes FileName.
    bool Execute();

    // --- links and events --------------------------------------------------------------------
    TPexRegistry *PexRegistry() const { return fPexRegistry; }
    void SetPexRegistry(TPexRegistry *pRegistry) { fPexRegistry = pRegistry; }

    const TOnSave &OnSave() const override { return fOnSave; }
    void SetOnSave(const TOnSave &pHandler) override { fOnSave = pHandler; }
    const TOnLoad &OnLoad() const override { return fOnLoad; }
    void SetOnLoad(const TOnLoad &pHandler) override { fOnLoad = pHandler; }
    const TOnHistoryChange &OnHistoryChange() const override { return fOnHistoryChange; }
    void SetOnHistoryChange(const TOnHistoryChange &pHandler) override { fOnHistoryChange = pHandler; }

    bool Dirty() const override { return fDirty; }
    void SetDirty(bool pDirty) override;

    // --- the question ------------------------------------------------------------------------
    // An empty text shows the question's default.
    const QString &NotSavedCaption() const { return fNotSavedCaption; }
    void SetNotSavedCaption(const QString &pText);
    const QString &NotSavedLabel() const { return fNotSavedLabel; }
    void SetNotSavedLabel(const QString &pText);
    const QString &_Yes() const { return f_Yes; }
    void Set_Yes(const QString &pText);
    const QString &_No() const { return f_No; }
    void Set_No(const QString &pText);
    const QString &_Cancel() const { return f_Cancel; }
    void Set_Cancel(const QString &pText);
    // The texts the question shows now.
    tPexNotSavedTexts NotSavedTexts() const;

    // The question form, made on first need and kept. Without a factory the question goes to
    // the message service with the same texts and Yes, No and Cancel buttons.
    void SetQuestionFactory(tPexNotSavedQuestionFactory pFactory) { fQuestionFactory = std::move(pFactory); }

    // --- files -------------------------------------------------------------------------------
    // The name last saved or opened through the wrapper, or last preset by SaveAs.
    const QString &FullFileName() const { return fFullFileName; }
    // Presets both dialogs with the name and, when it has one, its folder.
    void SetFullFileName(const QString &pFileName);

    bool Save(const QString &pFileName) override;
    bool Save();
    bool SaveAs(const QString &pFileName) override;
    bool SaveAs();
    bool Load(const QString &pFileName) override;
    bool Load() override;
    // "No" leaves Dirty as it is: the tree still differs from its file, so the question comes
    // again at the next close or open, whatever changes after the answer. Only the load that the
    // answer made way for reads over the changes without asking a second time.
    bool SaveIfDirty() override;
    void FileRefused() override { fFileRefused = true; }

private:
    tPexNotSavedQuestion::tAnswer Ask();
    void ApplyTexts();

    bool fDirty = false;
    TPexRegistry *fPexRegistry = nullptr;
    TOnHistoryChange fOnHistoryChange;
    platform::FileDialogRequest fSaveDialog;
    platform::FileDialogRequest fOpenDialog;
    TOnSave fOnSave;
    TOnLoad fOnLoad;
    QString fNotSavedCaption;
    tPexNotSavedQuestionFactory fQuestionFactory;
    std::unique_ptr<tPexNotSavedQuestion> fFormFileNotSaved;
    QString fNotSavedLabel;
    QString f_Yes;
    QString f_No;
    QString f_Cancel;
    QString fFullFileName;
    // The user answered No and the tree has not been replaced since.
    bool fChangesDiscarded = false;
    // Depth of Load(pFileName) calls running their OnLoad handler.
    int fLoading = 0;
    bool fFileRefused = false;
};
