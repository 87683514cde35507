#include "framework/fileproperty.h"

#include "framework/common.h"
#include "framework/propertylist.h"
#include "framework/textformat.h"
#include "framework/textrules.h"
#include "platform/textfile.h"

namespace {

// Every property of the subtree that is dirty now, owners before their children. A block with
// nothing dirty below is passed by whole.
void CollectDirty(tPexBaseProperty *pProperty, std::vector<tPexBaseProperty *> &pDirty)
{
    if (pProperty->IsDirty())
        pDirty.push_back(pProperty);
    if (!pProperty->DirtyBelow())
        return;
    if (auto *compound = dynamic_cast<tPexCompoundProperty *>(pProperty)) {
        for (int i = 0; i < compound->Count(); ++i)
            CollectDirty(compound->Entry(i), pDirty);
    }
}

// The format has no escapes: a line break inside a name, index or value would split one
// property into two lines that no longer read back, so it is written as a blank.
void KeepLinesWhole(QStringList &pLines)
{
    for (QString &line : pLines) {
        for (QChar &c : line) {
            if (c == u'\r' || c == u'\n')
                c = u' ';
        }
    }
}

} // namespace

tPexFileProperty::tPexFileProperty(const QString &pPropertyName, tPexCompoundProperty *pOwner)
    : tPexCompoundProperty(pPropertyName, pOwner)
{
    // The save dialog hears every clean-up, needed or not.
    fDirtyBelow = true;
    NoteDirtyBelow();
}

tPexFileProperty::~tPexFileProperty()
{
    SetSaveDialog(nullptr);
    fErrorList.reset();
}

void tPexFileProperty::SetSaveDialog(tPexSaveDialogLink *pDialog)
{
    const TOnSave writer = TOnSave::Bind(this, &tPexFileProperty::DoSave);
    const TOnLoad reader = TOnLoad::Bind(this, &tPexFileProperty::DoLoad);
    const TOnHistoryChange history = TOnHistoryChange::Bind(this, &tPexFileProperty::HistoryChange);
    // Give the wrapper back what it had, so it never calls into a tree that is gone.
    if (fSaveDialog) {
        if (fSaveDialog->OnSave() == writer)
            fSaveDialog->SetOnSave(OnSave);
        if (fSaveDialog->OnLoad() == reader)
            fSaveDialog->SetOnLoad(nullptr);
        if (fSaveDialog->OnHistoryChange() == history)
            fSaveDialog->SetOnHistoryChange(nullptr);
    }
    fSaveDialog = pDialog;
    if (!fSaveDialog)
        return;
    OnSave = fSaveDialog->OnSave();
    fSaveDialog->SetOnSave(writer);
    fSaveDialog->SetOnLoad(reader);
    fSaveDialog->SetDirty(IsDirty());
    fSaveDialog->SetOnHistoryChange(history);
}

void tPexFileProperty::HistoryChange(tPexSender)
{
    // The file menu that would list the history is not built; the main window installs its own.
}

// --- error list and after-load actions -----------------------------------------------------

tErrorList *tPexFileProperty::ErrorList()
{
    if (!fErrorList)
        fErrorList = std::make_unique<tErrorList>();
    return fErrorList.get();
}

void tPexFileProperty::ClearErrorList()
{
    ErrorList()->Clear();
    Fire(OnClearErrorList, this);
}

void tPexFileProperty::AddError(int pRow, int pCol, const QString &pErrorText, const void *pObject)
{
    ErrorList()->Add(pRow, pCol, pErrorText, pObject);
}

void tPexFileProperty::AddError(tErrorSeverity pSeverity, int pRow, int pCol, const QString &pErrorText,
                                const void *pObject)
{
    ErrorList()->Add(pSeverity, pRow, pCol, pErrorText, pObject);
}

void tPexFileProperty::RegisterAfterLoadEntry(tPexBaseProperty *pObject)
{
    fAfterLoadList.push_back(pObject);
}

void tPexFileProperty::ExecuteAfterLoadActions()
{
    std::vector<tPexBaseProperty *> entries;
    entries.swap(fAfterLoadList);
    for (tPexBaseProperty *entry : entries)
        entry->AfterLoad();
}

// --- reading -------------------------------------------------------------------------------

bool tPexFileProperty::Load(const QString &pFileName)
{
    fLoadingFromFile = true;
    fTreeReplaced = false;
    bool answer = false;
    try {
        if (fSaveDialog) {
            fSaveDialog->SetFilterIndex(1);
            answer = pFileName.isEmpty() ? fSaveDialog->Load() : fSaveDialog->Load(pFileName);
        } else {
            answer = true;
            DoLoad(this, answer, pFileName);
        }
    } catch (...) {
        FinishLoad();
        throw;
    }
    FinishLoad();
    return answer;
}

void tPexFileProperty::FinishLoad()
{
    ReportLoadProgress(100, 100);
    fLoadingFromFile = false;
    if (fTreeReplaced) {
        SetIsDirty(false);
    } else if (fSaveDialog) {
        // The user kept the old tree (cancelled the question or the open dialog): its unsaved
        // changes stay unsaved, also where the wrapper had been told to forget them.
        fSaveDialog->SetDirty(IsDirty());
    }
}

void tPexFileProperty::DoLoad(tPexSender Sender, bool &pOK, const QString &pFileName)
{
    fLoadingFromFile = true;
    bool replaced = false;
    QStringList temporary;
    QStringList &source = fSource ? *fSource : temporary;
    const auto finish = [&](bool pFailed) {
        fLoadingFromFile = false;
        fLastReadWhole = replaced && !pFailed;
        if (!replaced) {
            if (fSaveDialog)
                fSaveDialog->FileRefused();
            return;
        }
        SetIsDirty(false);
        // A file that did not read whole is not this tree's file: a later Save must ask for a
        // name instead of overwriting it with what the failed read left.
        if (pFailed)
            fFileName.clear();
        // The history may hold actions on objects the reading has replaced; the clearing done
        // while loading did not reach it, since nothing is recorded during a load.
        Children()->ClearUndoList(true);
    };
    try {
        ClearErrorList();
        // A file that cannot be read, is empty or belongs to another tree is refused before
        // anything is replaced: the tree, its name and its unsaved changes stay as they were,
        // so a later Save cannot write an emptied tree over a real file.
        const QString name = pFileName.isEmpty() ? fFileName : pFileName;
        platform::TextReadResult read = platform::readTextFile(name, MaxLineLength);
        // Kept apart from Source until the tree is replaced: settling unsaved changes may
        // write the old tree through it.
        const QStringList lines = read.ok ? read.lines : QStringList();
        if (lines.isEmpty()) {
            // A file that could not be read is not called empty: the user hears the system's
            // reason (a folder, a missing file, no permission).
            pOK = false;
            AddError(0, 0, read.ok || read.error.isEmpty() ? QStringLiteral("Empty File") : read.error, nullptr);
            finish(false);
            return;
        }
        if (!CheckHeader(lines.first())) {
            pOK = false;
            finish(false);
            return;
        }
        // Callers settle unsaved changes before they load; one that did not and was told to
        // keep them keeps the old tree.
        if (!NewInternal()) {
            pOK = false;
            finish(false);
            return;
        }
        replaced = true;
        fTreeReplaced = true;
        fFileName = name;
        source = lines;
        // A cut line lost its end: the file did not read whole. Its number counts from 1, as
        // the message of the unexpected line it mostly is as well does, so both name one line.
        for (const qsizetype cut : read.cutLines) {
            pOK = false;
            AddError(es_Error, int(cut) + 1, 0,
                     QStringLiteral("Lines longer than %1 characters are cut: \"%2\"")
                         .arg(MaxLineLength)
                         .arg(MessageQuote(TrimText(lines.at(cut)))),
                     nullptr);
        }
        // What a byte-order mark let in that the single-byte save cannot write (a byte that was
        // no text under the mark, a character above code 255) is saved as "?": the user hears
        // of it before saving. Once, for the first such line.
        if (const qsizetype unkept = platform::firstLineAboveByte(lines); unkept >= 0)
            AddError(es_Warning, int(unkept) + 1, 0, UnkeptTextWarning(lines.at(unkept)), nullptr);
        int line = 1;
        if (!tPexCompoundProperty::Load(source, line, false, false, ErrorList()))
            pOK = false;
        ExecuteAfterLoadActions();
        Fire(OnLoad, Sender, pOK, fFileName);
    } catch (...) {
        pOK = false;
        finish(true);
        throw;
    }
    finish(!pOK);
}

QString tPexFileProperty::UnkeptTextWarning(const QString &pLine)
{
    return QStringLiteral("Warning - unreadable bytes and characters above code 255 are saved as \"?\": \"%1\"")
        .arg(MessageQuote(TrimText(pLine)));
}

bool tPexFileProperty::CheckHeader(const QString &pLine)
{
    QString name, index, value, comment;
    if (!ParseLine(pLine, name, index, value, comment)) {
        AddError(0, 0, QStringLiteral("Syntax Error"), nullptr);
        return true;
    }
    if (SameText(name, ClassType() + u' ' + PropertyName()))
        return true;
    if (SameText(name, PropertyName())) {
        AddError(0, 0, QStringLiteral("Warning - Short format. May not be backwards compatible"), nullptr);
        return true;
    }
    AddError(0, 0, QStringLiteral("Error - wrong file"), nullptr);
    return false;
}

bool tPexFileProperty::NewInternal()
{
    if (!SaveIfDirty(fShortFormat))
        return false;
    Fire(OnNew, this);
    Clear();
    // A new tree, and so every file read, starts without what an earlier read kept of lines it
    // did not expect: the same file must read the same whatever was open before.
    Children()->DropSkippedChildren();
    fFileName.clear();
    Children()->ClearUndoList(true);
    SetIsDirty(false);
    return true;
}

bool tPexFileProperty::New()
{
    return NewInternal();
}

// --- writing -------------------------------------------------------------------------------

bool tPexFileProperty::SaveIfDirty(bool pShortFormat)
{
    if (!IsDirty())
        return true;
    if (fSaveDialog)
        return fSaveDialog->SaveIfDirty();
    return Save(pShortFormat);
}

bool tPexFileProperty::Save(bool pShortFormat)
{
    fShortFormat = pShortFormat;
    if (fSaveDialog)
        return fSaveDialog->Save(fFileName);
    bool ok = true;
    DoSave(this, ok, fFileName);
    return ok;
}

bool tPexFileProperty::SaveAs(const QString &pFileName, bool pShortFormat)
{
    fShortFormat = pShortFormat;
    if (fSaveDialog) {
        fSaveDialog->SetFilterIndex(1);
        if (!fDefaultExtension.isEmpty())
            fSaveDialog->SetDefaultExt(fDefaultExtension);
        return fSaveDialog->SaveAs(pFileName.isEmpty() ? fFileName : pFileName);
    }
    if (!pFileName.isEmpty())
        fFileName = pFileName;
    bool ok = true;
    DoSave(this, ok, fFileName);
    return ok;
}

void tPexFileProperty::DoSave(tPexSender Sender, bool &pOK, const QString &pFileName)
{
    if (!pFileName.isEmpty())
        fFileName = pFileName;
    QStringList temporary;
    QStringList &source = fSource ? *fSource : temporary;
    source.clear();
    Fire(OnSave, Sender, pOK, fFileName);

    std::vector<tPexBaseProperty *> dirty;
    CollectDirty(this, dirty);
    {
        // Writing the lines marks every property clean; the root's own mark, which the wrapper
        // and the main window follow, waits until the file is on disk.
        fWriting = true;
        struct Reset { bool &flag; ~Reset() { flag = false; } } reset{fWriting};
        tPexCompoundProperty::Save(source, fShortFormat, 0);
    }
    KeepLinesWhole(source);
    QString error;
    if (!fFileName.isEmpty() && !platform::writeTextFile(fFileName, source, &error)) {
        // The old file is still whole (the write is atomic) and the tree still differs from it.
        pOK = false;
        for (tPexBaseProperty *property : dirty)
            property->SetIsDirty(true);
        ShowErrorMessage(QStringLiteral("Cannot create file \"%1\". %2").arg(fFileName, error));
        return;
    }
    SetIsDirty(false);
}

// --- overrides -----------------------------------------------------------------------------

tPexLoadAction tPexFileProperty::GetLoadingFromDevice() const
{
    return fDevLoadingCount > 0 ? laLoadingFromDevice : tPexCompoundProperty::GetLoadingFromDevice();
}

void tPexFileProperty::SetIsDirty(bool pState)
{
    if (fWriting && !pState)
        return;
    tPexCompoundProperty::SetIsDirty(pState);
    fDirtyBelow = true;
    if (fSaveDialog)
        fSaveDialog->SetDirty(pState);
}

QString tPexFileProperty::Translate(const QString &pVal)
{
    return pVal;
}

QString tPexFileProperty::ClassType() const
{
    return QStringLiteral("File");
}

tPexFileProperty *tPexFileProperty::AsFileProperty()
{
    return this;
}
