#pragma once

#include "framework/compoundproperty.h"
#include "framework/errorlist.h"
#include "framework/savedialoglink.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class tPexFileProperty;

using tPexOnFileNotify = tEvent<void(tPexFileProperty *Sender)>;

// The root of a property tree that lives in one text file: it reads the whole tree from the
// file, writes it back, and collects the problems of a read in its error list. Bound to a save
// dialog wrapper, it leaves the questions and dialogs to the wrapper and only reads and writes.
class tPexFileProperty : public tPexCompoundProperty
{
public:
    tPexFileProperty(const QString &pPropertyName, tPexCompoundProperty *pOwner);
    ~tPexFileProperty() override;

    // The longest line a read keeps whole. Far above any line the format writes (a name, a
    // value or a comment of the user's); a longer one is damage, and keeping it whole would let
    // a file without line ends fill the memory.
    static constexpr qsizetype MaxLineLength = 2 * 1024 * 1024;

    // What a read says of a line that holds text the single-byte save writes as "?" (a byte
    // that was no text under a byte-order mark, a character above code 255); the line quoted.
    static QString UnkeptTextWarning(const QString &pLine);

    // Empty for a tree that was never saved, and after a load that failed part-way; a file
    // refused whole (unreadable, empty, another tree's) leaves the name as it was.
    const QString &FileName() const { return fFileName; }
    bool ShortFormat() const { return fShortFormat; }
    const QString &DefaultExtension() const { return fDefaultExtension; }
    void SetDefaultExtension(const QString &pExtension) { fDefaultExtension = pExtension; }

    // Whether the last read replaced the tree and read it whole. The wrapper's open answers True
    // for any chosen file, so a caller that reports the outcome asks here.
    bool LastReadWhole() const { return fLastReadWhole; }

    // Whether a read refuses a value its property cannot convert (reported against its line,
    // the property keeping what it had) instead of storing the text for its readers to judge.
    // Off by default: some trees read such values with fallbacks of their own.
    bool RefusesUnreadableValues() const { return fRefusesUnreadableValues; }
    void SetRefusesUnreadableValues(bool pValue) { fRefusesUnreadableValues = pValue; }

    // Called from the writer before the tree is written, with the wrapper's former handler
    // once a wrapper is bound.
    TOnSave OnSave;
    // Called after a successful read of the lines, with the reading's answer.
    TOnLoad OnLoad;
    tPexOnFileNotify OnNew;
    tPexOnFileNotify OnClearErrorList;

    tPexSaveDialogLink *SaveDialog() const { return fSaveDialog; }
    // Binds a wrapper (not owned; it must outlive the binding or be unbound with null first).
    void SetSaveDialog(tPexSaveDialogLink *pDialog);

    // The lines being read or written; when none is set (null) each load and save uses a list
    // of its own. Not owned.
    QStringList *Source() const { return fSource; }
    void SetSource(QStringList *pSource) { fSource = pSource; }

    // Created on first use.
    tErrorList *ErrorList();
    void ClearErrorList();
    void AddError(int pRow, int pCol, const QString &pErrorText, const void *pObject);
    void AddError(tErrorSeverity pSeverity, int pRow, int pCol, const QString &pErrorText, const void *pObject);

    // Properties whose AfterLoad runs once after the next load, in the order of registration.
    void RegisterAfterLoadEntry(tPexBaseProperty *pObject);
    void ExecuteAfterLoadActions();

    int DevLoadingCount() const { return fDevLoadingCount; }
    void IncDevLoadingCount() { ++fDevLoadingCount; }
    void DecDevLoadingCount() { --fDevLoadingCount; }

    // Reads pFileName (through the wrapper when one is bound; an empty name then lets the user
    // choose). Also the block reader of a nested file block.
    using tPexCompoundProperty::Load;
    virtual bool Load(const QString &pFileName);
    // The reader, also the wrapper's OnLoad handler.
    virtual void DoLoad(tPexSender Sender, bool &pOK, const QString &pFileName);
    // The writer, also the wrapper's OnSave handler. A write that fails sets pOK to False.
    void DoSave(tPexSender Sender, bool &pOK, const QString &pFileName);

    // Settles unsaved changes, then empties the tree; False when the user kept the old tree.
    bool NewInternal();
    bool New();
    bool Save(bool pShortFormat);
    using tPexCompoundProperty::Save;
    bool SaveAs(const QString &pFileName, bool pShortFormat);
    bool SaveIfDirty(bool pShortFormat);

    tPexLoadAction GetLoadingFromDevice() const override;
    void SetIsDirty(bool pState) override;
    QString Translate(const QString &pVal) override;
    QString ClassType() const override;
    tPexFileProperty *AsFileProperty() override;

protected:
    void SetFileName(const QString &pFileName) { fFileName = pFileName; }

private:
    bool fRefusesUnreadableValues = false;
    bool fLastReadWhole = false;
    // Checks the first line of a file and reports what it finds; False for another tree's file.
    bool CheckHeader(const QString &pLine);
    void HistoryChange(tPexSender Sender);
    // Ends a load run through Load: clean, no undo history, or, when nothing was read, the
    // tree as it was.
    void FinishLoad();

    QString fFileName;
    bool fShortFormat = false;
    QString fDefaultExtension;
    tPexSaveDialogLink *fSaveDialog = nullptr;
    QStringList *fSource = nullptr;
    std::unique_ptr<tErrorList> fErrorList;
    std::vector<tPexBaseProperty *> fAfterLoadList;
    int fDevLoadingCount = 0;
    // Set by the reader once it has emptied the tree for a file.
    bool fTreeReplaced = false;
    // While the writer runs, the root's own clean mark waits for the file to be written.
    bool fWriting = false;
};
