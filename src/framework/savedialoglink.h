#pragma once

#include "framework/event.h"

#include <QString>

// The sender of the save, load and history events: the save dialog wrapper when it calls its
// handlers, the file property when it calls its own writer or reader.
using tPexSender = void *;

// Writes (TOnSave) or reads (TOnLoad) pFileName; a handler that fails sets pOK to False.
using TOnSave = tEvent<void(tPexSender Sender, bool &pOK, const QString &pFileName)>;
using TOnLoad = tEvent<void(tPexSender Sender, bool &pOK, const QString &pFileName)>;
using TOnHistoryChange = tEvent<void(tPexSender Sender)>;

// What a file property needs of the save dialog wrapper it is bound to. The wrapper owns the
// questions and dialogs around saving and opening and calls the file property's writer and
// reader through its OnSave and OnLoad events; the file property mirrors its dirty state into
// Dirty. Keeping the binding this small lets the property tree stay free of widgets.
class tPexSaveDialogLink
{
public:
    virtual ~tPexSaveDialogLink() = default;

    virtual const TOnSave &OnSave() const = 0;
    virtual void SetOnSave(const TOnSave &pHandler) = 0;
    virtual const TOnLoad &OnLoad() const = 0;
    virtual void SetOnLoad(const TOnLoad &pHandler) = 0;
    virtual const TOnHistoryChange &OnHistoryChange() const = 0;
    virtual void SetOnHistoryChange(const TOnHistoryChange &pHandler) = 0;

    virtual bool Dirty() const = 0;
    virtual void SetDirty(bool pDirty) = 0;
    // Sets the filter index of both the save and the open dialog.
    virtual void SetFilterIndex(int pIndex) = 0;
    virtual void SetDefaultExt(const QString &pExtension) = 0;

    // Saves under pFileName through OnSave; an empty name runs the save-as dialog instead.
    virtual bool Save(const QString &pFileName) = 0;
    // Presets the dialogs with pFileName, shows the save dialog and saves under the chosen name;
    // False when cancelled.
    virtual bool SaveAs(const QString &pFileName) = 0;
    // Reads pFileName through OnLoad and answers its pOK. The wrapper keeps the name for later
    // saves only when the read succeeded: a failed read must leave nothing that a later Save
    // could overwrite the file under.
    virtual bool Load(const QString &pFileName) = 0;
    // Offers to save unsaved changes, shows the open dialog and loads the chosen file; True when
    // a file was chosen, False when the user cancelled either step.
    virtual bool Load() = 0;
    // True when clean, saved or discarded on the user's word; False when the user cancelled.
    virtual bool SaveIfDirty() = 0;
    // Called by the reader while it runs when it refused the file before changing anything: the
    // tree is still the one saved under the old name, so the wrapper keeps that name.
    virtual void FileRefused() {}
};
