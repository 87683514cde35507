/*
 * Carries out the wrapper's save, save-as, open and save-if-changed flows. The two dialogs are
 * platform::FileDialogRequest values run through platform::dialogs(). Writing and reading are left
 * to the OnSave and OnLoad handlers, and each success moves the name to the top of the registry
 * store's history and fires OnHistoryChange. SaveIfDirty asks the user through a question form
 * made on first need or, without a factory, through the message service, and may loop through Save
 * and SaveAs. fChangesDiscarded and fLoading together let the load that a No answer made way for
 * run its own SaveIfDirty without asking a second time.
 */
#include "framework/savedialog.h"

#include "framework/registry.h"
#include "platform/messageservice.h"

#include <QFileInfo>

TPexSaveDialog::TPexSaveDialog(QObject *pOwner)
    : QObject(pOwner)
{
    fSaveDialog.kind = platform::FileDialogKind::Save;
    fOpenDialog.kind = platform::FileDialogKind::Open;
}

TPexSaveDialog::~TPexSaveDialog() = default;

void TPexSaveDialog::SetFilterIndex(int pIndex)
{
    fSaveDialog.filterIndex = pIndex;
    fOpenDialog.filterIndex = pIndex;
}

bool TPexSaveDialog::Execute()
{
    // Only an accepted dialog changes the request, so a cancel keeps the earlier name and filter
    // index for the next run.
    const platform::FileDialogResult chosen = platform::dialogs().saveFile(fSaveDialog);
    if (!chosen.accepted)
        return false;
    fSaveDialog.fileName = chosen.fileName;
    fSaveDialog.filterIndex = chosen.filterIndex;
    return true;
}

void TPexSaveDialog::SetDirty(bool pDirty)
{
    fDirty = pDirty;
    // Saved, replaced or changed again: an earlier "No" no longer speaks for the tree.
    fChangesDiscarded = false;
}

// --- the question --------------------------------------------------------------------------

void TPexSaveDialog::SetNotSavedCaption(const QString &pText)
{
    fNotSavedCaption = pText;
    ApplyTexts();
}

void TPexSaveDialog::SetNotSavedLabel(const QString &pText)
{
    fNotSavedLabel = pText;
    ApplyTexts();
}

void TPexSaveDialog::Set_Yes(const QString &pText)
{
    f_Yes = pText;
    ApplyTexts();
}

void TPexSaveDialog::Set_No(const QString &pText)
{
    f_No = pText;
    ApplyTexts();
}

void TPexSaveDialog::Set_Cancel(const QString &pText)
{
    f_Cancel = pText;
    ApplyTexts();
}

tPexNotSavedTexts TPexSaveDialog::NotSavedTexts() const
{
    const tPexNotSavedTexts defaults = tPexNotSavedTexts::Defaults();
    // An empty own text counts as unset, so setting a caption back to an empty text shows the
    // default caption again.
    const auto pick = [](const QString &pOwn, const QString &pDefault) { return pOwn.isEmpty() ? pDefault : pOwn; };
    return {pick(fNotSavedCaption, defaults.Caption), pick(fNotSavedLabel, defaults.Label),
            pick(f_Yes, defaults.Yes), pick(f_No, defaults.No), pick(f_Cancel, defaults.Cancel)};
}

void TPexSaveDialog::ApplyTexts()
{
    // Before the first Ask there is no form; Ask hands it the texts when it makes it, so the
    // setters may run at any time.
    if (fFormFileNotSaved)
        fFormFileNotSaved->SetTexts(NotSavedTexts());
}

tPexNotSavedQuestion::tAnswer TPexSaveDialog::Ask()
{
    // A factory that returns null leaves the form empty, so the factory is tried again at the next
    // question and the message service answers meanwhile.
    if (!fFormFileNotSaved && fQuestionFactory) {
        fFormFileNotSaved = fQuestionFactory();
        ApplyTexts();
    }
    if (fFormFileNotSaved)
        return fFormFileNotSaved->ShowModal();

    const tPexNotSavedTexts texts = NotSavedTexts();
    platform::MessageRequest request;
    request.kind = platform::MessageKind::Question;
    request.title = texts.Caption;
    request.text = texts.Label;
    request.buttons = platform::MessageButton::Yes | platform::MessageButton::No | platform::MessageButton::Cancel;
    // Unattended, keep the changes rather than save or drop them.
    request.defaultButton = platform::MessageButton::Cancel;
    switch (platform::messages().show(request)) {
    case platform::MessageButton::Yes:
        return tPexNotSavedQuestion::nsYes;
    case platform::MessageButton::No:
        return tPexNotSavedQuestion::nsNo;
    default:
        return tPexNotSavedQuestion::nsCancel;
    }
}

bool TPexSaveDialog::SaveIfDirty()
{
    if (!fDirty)
        return true;
    // The load the user made way for asks again as it empties the tree; the answer stands.
    if (fLoading > 0 && fChangesDiscarded)
        return true;
    // A Yes whose save fails, or whose save-as dialog is cancelled, asks the question again rather
    // than going on with the changes unsaved.
    for (;;) {
        switch (Ask()) {
        case tPexNotSavedQuestion::nsCancel:
            fChangesDiscarded = false;
            return false;
        case tPexNotSavedQuestion::nsNo:
            fChangesDiscarded = true;
            return true;
        case tPexNotSavedQuestion::nsYes:
            fChangesDiscarded = false;
            if (Save())
                return true;
            break;
        }
    }
}

// --- files ---------------------------------------------------------------------------------

void TPexSaveDialog::SetFullFileName(const QString &pFileName)
{
    fFullFileName = pFileName;
    // For "C:/data/a.cfg" both dialogs get "a.cfg" and the folder "C:/data"; a bare "a.cfg" equals
    // its file part, so the dialogs keep their earlier folder.
    const QFileInfo info(pFileName);
    fSaveDialog.fileName = info.fileName();
    fOpenDialog.fileName = info.fileName();
    if (!pFileName.isEmpty() && pFileName != info.fileName()) {
        fSaveDialog.initialDir = info.path();
        fOpenDialog.initialDir = info.path();
    }
}

bool TPexSaveDialog::Save(const QString &pName)
{
    // A copy: the name may be one of the wrapper's own, which the presetting below changes.
    const QString pFileName = pName;
    if (pFileName.isEmpty())
        return SaveAs(pFileName);
    bool ok = true;
    Fire(fOnSave, this, ok, pFileName);
    // The name is taken whether or not the handler succeeded, so a failed save still presets the
    // dialogs; only the history waits for ok.
    SetFullFileName(pFileName);
    if (ok && fPexRegistry) {
        fPexRegistry->SetHistory(pFileName);
        Fire(fOnHistoryChange, this);
    }
    return ok;
}

bool TPexSaveDialog::Save()
{
    return Save(fFullFileName);
}

bool TPexSaveDialog::SaveAs(const QString &pFileName)
{
    SetFullFileName(pFileName);
    return SaveAs();
}

bool TPexSaveDialog::SaveAs()
{
    if (!Execute() || FileName().isEmpty())
        return false;
    return Save(FileName());
}

bool TPexSaveDialog::Load(const QString &pName)
{
    const QString pFileName = pName;
    bool ok = true;
    fFileRefused = false;
    // While the handler runs, fLoading is above zero, so a SaveIfDirty that the handler calls
    // after a No returns true without asking; the catch undoes the count and the No before passing
    // the exception on.
    ++fLoading;
    try {
        Fire(fOnLoad, this, ok, pFileName);
    } catch (...) {
        --fLoading;
        fChangesDiscarded = false;
        throw;
    }
    --fLoading;
    fChangesDiscarded = false;
    if (ok && fPexRegistry) {
        fPexRegistry->SetHistory(pFileName);
        Fire(fOnHistoryChange, this);
    }
    // A refused file left the tree alone: it keeps its name. A file that did not read whole is
    // not the tree's file: the next Save asks for a name rather than write what the failed read
    // left over it.
    if (ok || !fFileRefused)
        SetFullFileName(pFileName);
    // A failed read that was not refused still presets the dialogs with its name above, but the
    // cleared full name sends the next Save to the save-as dialog.
    if (!ok && !fFileRefused)
        fFullFileName.clear();
    return ok;
}

bool TPexSaveDialog::Load()
{
    if (!SaveIfDirty())
        return false;
    // Copied at each open, so the open dialog follows later changes to the save dialog's extension
    // and filter.
    fOpenDialog.defaultExt = fSaveDialog.defaultExt;
    fOpenDialog.filter = fSaveDialog.filter;
    const platform::FileDialogResult chosen = platform::dialogs().openFile(fOpenDialog);
    if (!chosen.accepted || chosen.fileName.isEmpty()) {
        // Clearing the No here keeps a later Load(pFileName) from reading over the changes without
        // asking.
        fChangesDiscarded = false;
        return false;
    }
    fOpenDialog.fileName = chosen.fileName;
    fOpenDialog.filterIndex = chosen.filterIndex;
    // The read's result is dropped: true reports only that a file was chosen.
    Load(chosen.fileName);
    return true;
}
