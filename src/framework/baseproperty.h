#pragma once

#include "framework/event.h"
#include "framework/lifetime.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <utility>

class tErrorList;
class tPexBaseProperty;
class tPexCompoundProperty;
class tPexFileProperty;

enum tPexLoadAction { laNone, laLoadingFromDevice, laComparingFromDevice };

enum tValueOnDeviceChecked { vod_SameAsEnabled, vod_FALSE, vod_TRUE };

// The kinds of recorded action; the text that travels with each says how to reverse it.
enum tPexFileUndoAction {
    undoClear,
    undoUnClear,
    undoClearUndoList2,
    undoValue,
    undoChangeMax,
    undoAdd,
    undoInsert2,
    undoDelete2,
    undoUndelete2,
    undoSelPos,
    undoSelLen,
    undoChangeActiveChild,
    undoMove,
    undoSwap2,
    undoPointer,
    undoSort,
    undoUnSort,
};

using tPexOnChange = tEvent<void(tPexBaseProperty *pChangedObject)>;
using tPexOnDirtyChange = tEvent<void(tPexBaseProperty *pChangedObject, bool NewState)>;
using tPexOnUndoableAction =
    tEvent<void(tPexBaseProperty *pObject, tPexFileUndoAction pUndoAction, const QString &pUndoString)>;
using tTranslateValue = tEvent<QString(const QString &Value)>;
using tOnGetBoolean = tEvent<bool(tPexBaseProperty *pProperty)>;
using tOnPexLoadLine = tEvent<void(int pLine, int pLineCount)>;

// The root of every configuration value: a name, an optional index and a value held as text,
// an owner, and the events through which changes are recorded for undo, mark the tree dirty and
// are announced.
//
// Construction has two phases: the constructors of the class chain, then a completion step that
// clears the new property and marks it dirty. Create properties only through NewProperty (with
// an owner, which then owns it) or NewRootProperty (without one); a constructor appends the new
// property to its owner's children.
//
// Destruction has two phases too, so that OnDestroy and what it calls reach the overrides of
// the whole object: tPropertyDeleter runs OnDestroy, ends the property's lifetime (bindings and
// undo records that point here fall silent) and only then deletes. Free properties only
// through tPropertyPtr, as the child lists and NewRootProperty do; the destructor itself calls
// nothing virtual.
class tPexBaseProperty : public tLifetime
{
public:
    tPexBaseProperty(const QString &pPropertyName, tPexCompoundProperty *pOwner);
    tPexBaseProperty(const QString &pPropertyName, const QString &pIndex, tPexCompoundProperty *pOwner);
    virtual ~tPexBaseProperty();
    tPexBaseProperty(const tPexBaseProperty &) = delete;
    tPexBaseProperty &operator=(const tPexBaseProperty &) = delete;

    // --- fields -------------------------------------------------------------------------
    const QString &PropertyName() const { return fPropertyName; }
    bool Indexed() const { return fIndexed; }
    void SetIndexed(bool pIndexed) { fIndexed = pIndexed; }
    const QString &Index() const { return fIndex; }
    void SetIndex(const QString &pIndex);
    bool IsDirty() const { return fIsDirty; }
    // False only when no property below is dirty (true proves nothing).
    bool DirtyBelow() const { return fDirtyBelow; }
    QString Value() const { return GetValue(); }
    const QString &ValueOnDevice() const { return fValueOnDevice; }
    void *Data() const { return fData; }
    bool Enabled() const { return fEnabled; }
    tPexLoadAction LoadingFromDevice() const { return GetLoadingFromDevice(); }
    tValueOnDeviceChecked ValueOnDeviceChecked() const { return fValueOnDeviceChecked; }
    void SetValueOnDeviceChecked(tValueOnDeviceChecked pValue) { fValueOnDeviceChecked = pValue; }
    bool SaveWithFile() const { return fSaveWithFile; }
    void SetSaveWithFile(bool pValue) { fSaveWithFile = pValue; }
    bool Visible() const { return GetVisible(); }
    void SetVisible(bool pVisible);
    tPexCompoundProperty *Owner() const { return fOwner; }
    // The label shown beside the property's editor, or none; its enabled state follows Enabled.
    // Any object with an "enabled" property will do, so the model needs no widgets.
    QObject *GUILabel() const { return fGUILabel; }
    void SetGUILabel(QObject *pLabel);

    const tPexOnChange &OnChange() const { return fOnChange; }
    // A handler that differs from the present one is called at once with this property.
    void SetOnChange(const tPexOnChange &pHandler);

    tPexOnDirtyChange OnDirtyChange;
    tPexOnUndoableAction OnUndoableAction;
    tPexOnUndoableAction OnRedoableAction;
    tTranslateValue OnTranslateValue;
    tPexOnUndoableAction OnPrepareUndoableAction;
    tPexOnUndoableAction OnCompleteUndoableAction;
    tOnGetBoolean OnGetVisible;
    tOnPexLoadLine OnLoadLine;
    tPexOnChange OnNotify;

    // --- chain queries ------------------------------------------------------------------
    // This property or an owner up the chain is still under construction.
    bool Creating() const;
    // The root of the tree is reading a file.
    bool LoadingFromFile() const;
    // An undo is running on this property or on an owner up the chain.
    bool Undoing() const;
    // The tree keeps its changes out of the undo history (tUnrecordedChanges).
    bool Unrecorded() const;
    // This property or its nearest owner that is a file property.
    tPexFileProperty *OwnerFile();
    bool SentToDevice() const { return GetValue() == fValueOnDevice; }

    // --- virtual operations -------------------------------------------------------------
    virtual tPexLoadAction GetLoadingFromDevice() const;
    virtual void SetValue(const QString &pValue);
    virtual QString GetValue() const;
    virtual void SetIsDirty(bool pState);
    virtual QString GetReqData();
    virtual QString GetDataToSend();
    virtual void SetDataToSend(const QString &pData);
    virtual void SetEnabled(bool pState);
    virtual void NotifyChange(tPexBaseProperty *pChangedObject, bool pUndoing);
    virtual void SetData(void *pData);
    virtual void UpdateEditor();
    virtual bool GetVisible() const;
    virtual void AfterUndo(tPexBaseProperty *pObject, tPexFileUndoAction pUndoAction, const QString &pUndoString);
    virtual void AfterRedo(tPexBaseProperty *pObject, tPexFileUndoAction pUndoAction, const QString &pUndoString);
    // Called when the property is freed, and when its owner's child list moves it to the deleted
    // children or brings it back; the base does nothing.
    virtual void OnDestroy();
    virtual void OnUnDestroy();
    virtual void Assign(tPexBaseProperty *pFrom, bool AllowUndo);
    // Whether the property may be deleted from its owner; the base always allows it.
    virtual bool CanDestroy();
    virtual void OnCompleteUndo();
    virtual void OnCompleteRedo();
    virtual void Clear();
    virtual void ExecutePrepareUndoableAction(tPexBaseProperty *pChangedObject, tPexFileUndoAction pUndoAction,
                                              const QString &pUndoString);
    virtual void ExecuteUndoableAction(tPexBaseProperty *pChangedObject, tPexFileUndoAction pUndoAction,
                                       const QString &pUndoString);
    virtual void ExecuteCompleteUndoableAction(tPexBaseProperty *pChangedObject, tPexFileUndoAction pUndoAction,
                                               const QString &pUndoString);
    virtual void ExecuteRedoableAction(tPexBaseProperty *pChangedObject, tPexFileUndoAction pUndoAction,
                                       const QString &pUndoString);
    // Reads this property's own lines of pFile from pLine on and leaves pLine after the last
    // line consumed. pErrors may be null.
    virtual bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors);
    // Why a value read from a file cannot be held, or nothing when it can; asked only where the
    // file refuses unreadable values.
    virtual QString FileValueProblem(const QString &pValue) const;
    // Skips the rest of this property's block; only blocks have something to skip.
    virtual void AbortLoad(const QStringList &pFile, int &pLine, tErrorList *pErrors);
    virtual bool MatchesDataOnDevice();
    virtual void AfterLoad();
    // Appends this property's lines to pSaveFile.
    virtual void Save(QStringList &pSaveFile, bool pShortFormat, int pIndent);
    virtual void Undo(tPexFileUndoAction pUndoAction, const QString &pUndoString);
    virtual void Redo(tPexFileUndoAction pUndoAction, const QString &pUndoString);
    virtual QString Translate(const QString &pVal);
    // The block keyword of the class ("Object", "Memo", ...); empty for one-line properties.
    virtual QString ClassType() const = 0;
    virtual QString TerminationString() const;
    virtual QString PrintStructureString() const = 0;
    // This property as a file property, for the classes that are one.
    virtual tPexFileProperty *AsFileProperty();

    // --- other operations ---------------------------------------------------------------
    // Whether a line naming pName( pIndex ) means this property.
    bool IsMe(const QString &pName, const QString &pIndex) const;
    QString TranslateValue(const QString &Value);
    bool IamActiveChild() const;
    // Raise and lower the owner file's device-loading counter; nothing without an owner file.
    void StartLoadingFromDevice();
    void EndLoadingFromDevice();
    // The load progress goes to the first OnLoadLine handler up the chain.
    void ReportLoadProgress(int pLine, int pLineCount);
    // Reports "Unexpected end of file" (an error) on the line after the last of pFile, for the
    // readers of blocks that run out of lines.
    void ReportEndOfFile(const QStringList &pFile, tErrorList *pErrors);

protected:
    // Raises this property's undo counter for its lifetime, when asked to, so that every change
    // made meanwhile below this level counts as undoing.
    class tUndoingScope
    {
    public:
        tUndoingScope(tPexBaseProperty &pProperty, bool pRaise) : fCounter(pProperty.fUndoing), fRaised(pRaise)
        {
            if (fRaised) {
                ++fCounter;
                ++sRaisedUndoCounters;
            }
        }
        ~tUndoingScope()
        {
            if (fRaised) {
                --fCounter;
                --sRaisedUndoCounters;
            }
        }
        tUndoingScope(const tUndoingScope &) = delete;
        tUndoingScope &operator=(const tUndoingScope &) = delete;

    private:
        int &fCounter;
        bool fRaised;
    };

    // Whether the comparison with the device value applies to this property.
    bool DeviceComparisonApplies() const;

    // The first and last line that every block writer writes, after pIndent blanks:
    // "Keyword Name( Index ) = Value" and "End Keyword".
    QString BlockHeader(bool pShortFormat, int pIndent) const;
    QString BlockEndLine(int pIndent) const;

    QString fValue;
    // Raised by a file property on itself while it reads its file; only the root's flag counts.
    bool fLoadingFromFile = false;
    // Raised by tUnrecordedChanges on the root; only the root's count counts.
    int fUnrecorded = 0;
    bool fVisible = false;
    int fUndoing = 0;
    bool fChanging = false;
    bool fDestroying = false;
    // A property below may be dirty: set on the owners of every property that turns dirty (or
    // holds one that is), and cleared only by a clean-up that finds every child clean. Marking a
    // tree clean descends only where it is set; nearly every load marks each block clean once
    // per level above it. File properties keep it set, so their own clean-up always runs.
    bool fDirtyBelow = false;
    // Sets fDirtyBelow on the owners up the chain, up to the first that has it.
    void NoteDirtyBelow();
    // An OnChange handler is set here or on an owner up the chain. Announcing a change climbs
    // the chain only to reach these handlers, and on the reading of a file nearly nothing
    // listens.
    bool fChangeHeard = false;

private:
    template <class T, class... A>
    friend T *NewProperty(A &&...pArgs);
    template <class T, class... A>
    friend std::unique_ptr<T, struct tPropertyDeleter> NewRootProperty(A &&...pArgs);
    friend struct tPropertyDeleter;
    friend class tUnrecordedChanges;
    // Adopts a property built without an owner.
    friend class tPexObjectArray;
    friend class tPexPropertyList;

    void CompleteCreation();
    // Recomputes fChangeHeard here and in every property below, deleted ones included.
    void UpdateChangeHeard();
    // The first phase of destruction, while the whole object is still there.
    void BeginDestruction();
    tPexBaseProperty *Root();
    const tPexBaseProperty *Root() const;

    QString fPropertyName;
    // Made by the reader for a line its block did not expect, and kept only so that the block's
    // lines were passed over whole.
    bool fKeptForSkipping = false;
    bool fIndexed = false;
    QString fIndex;
    bool fIsDirty = false;
    QString fValueOnDevice;
    void *fData = nullptr;
    tPexOnChange fOnChange;
    bool fEnabled = true;
    tPexLoadAction fLoadingFromDevice = laNone;
    tValueOnDeviceChecked fValueOnDeviceChecked = vod_SameAsEnabled;
    bool fSaveWithFile = true;
    tPexCompoundProperty *fOwner = nullptr;
    bool fCreating = true;

    // The properties of this thread under construction and the undo counters raised on it. The
    // chain queries Creating and Undoing only walk the owners while one is; they are RAII-bound
    // within one call, so never cross threads.
    static inline thread_local int sCreatingProperties = 0;
    static inline thread_local int sRaisedUndoCounters = 0;
    QPointer<QObject> fGUILabel;
};

// Frees a property in the two phases of destruction.
struct tPropertyDeleter
{
    void operator()(tPexBaseProperty *pProperty) const;
};

// The owning pointer of a property.
template <class T>
using tPropertyPtr = std::unique_ptr<T, tPropertyDeleter>;

// Builds a property that its owner (among pArgs) keeps and frees; answers it, not owned.
template <class T, class... A>
T *NewProperty(A &&...pArgs)
{
    T *property = new T(std::forward<A>(pArgs)...);
    Q_ASSERT(property->Owner() != nullptr);
    property->CompleteCreation();
    return property;
}

// Builds the root of a tree, which has no owner.
template <class T, class... A>
tPropertyPtr<T> NewRootProperty(A &&...pArgs)
{
    tPropertyPtr<T> property(new T(std::forward<A>(pArgs)...));
    property->CompleteCreation();
    return property;
}

// The one-line property of the text format, with a comment written behind its value.
class tPexSimpleProperty : public tPexBaseProperty
{
public:
    using tPexBaseProperty::tPexBaseProperty;

    QString Comment() const { return GetComment(); }
    void SetComment(const QString &pComment) { fComment = pComment; }

    bool Load(const QStringList &pFile, int &pLine, bool pAllowUndo, bool pIsDirty, tErrorList *pErrors) override;
    void Save(QStringList &pSaveFile, bool pShortFormat, int pIndent) override;
    QString ClassType() const override;
    QString TerminationString() const override;
    QString PrintStructureString() const override;

    virtual QString GetComment() const;

private:
    QString fComment;
};

// Keeps the changes made in a tree while it lives out of the undo history, as a file load does,
// while they still change values, mark the tree dirty and raise change events. For what the
// program does by itself rather than the user: a version the panel tells, the zones that version
// brings or takes away. Such a change is no step the user could take back or forward, and a step
// recorded for it would leave the history out of step with what the program then derives.
class tUnrecordedChanges
{
public:
    explicit tUnrecordedChanges(tPexBaseProperty &pInTree);
    ~tUnrecordedChanges();
    tUnrecordedChanges(const tUnrecordedChanges &) = delete;
    tUnrecordedChanges &operator=(const tUnrecordedChanges &) = delete;

private:
    tGuardedPtr<tPexBaseProperty> fRoot;
};

