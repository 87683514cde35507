#pragma once

#include "framework/baseproperty.h"
#include "model/areaarray.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class TCfgFile;
class TLGroup;
class TLGroupList;
class TLZone;
class TLZoneList;
class TLumetraSiteFileNew;
class TPexRegistry;
class TPexSaveDialog;
class tMemoProperty;

// The lines of the event-log view, read by the report when it prints the log. The view belongs
// to the main window, which implements this over its own text.
class tEventLogLines
{
public:
    virtual ~tEventLogLines() = default;
    virtual QStringList Lines() const = 0;
};

// The one object through which the user interface and the report reach the configuration: it
// owns the site file and the CFG file, the registry store and the site file's save dialog,
// translates texts through the CFG file's table, joins the standard and the custom place names
// into one index, and keeps the translated button words and the equation display style.
//
// The file, print, font and colour dialogs and the device pictures of the image lists belong
// here as well; they come with the main window, which is their only user.
class TData : public QObject
{
public:
    // Reads the CFG file pCfgFileName, by default the one beside the executable. No CFG file
    // raises nothing: see CFGFileExists.
    explicit TData(QObject *AOwner = nullptr, const QString &pCfgFileName = QString());
    ~TData() override;

    TLumetraSiteFileNew *SiteFile() const { return fSiteFile.get(); }
    TCfgFile *CfgFile() const { return fCfgFile.get(); }
    // True when the CFG file loaded or there is none; False when one is there and did not load,
    // and the program must not go on.
    bool CFGFileExists() const { return fCFGFileExists; }
    TPexRegistry *PexRegistryLumetra() const { return fPexRegistryLumetra.get(); }
    TPexSaveDialog *PexSaveDialogLumetra() const { return fPexSaveDialogLumetra.get(); }

    // The button and Boolean words, translated once at creation.
    const QString &_Yes() const { return fYes; }
    const QString &_No() const { return fNo; }
    const QString &_OK() const { return fOK; }
    const QString &_Cancel() const { return fCancel; }

    tGUIType GUIType() const { return fGUIType; }
    // Also stored at once as the registry value "Equation Style".
    void SetGUIType(tGUIType pValue);

    // Not owned; none until the main window shows its log.
    tEventLogLines *EventLog() const { return fLogStrings; }
    void SetEventLog(tEventLogLines *pLines) { fLogStrings = pLines; }

    // pVal through the CFG file's translation table; the text itself when the table has no
    // translation for it.
    QString Translate(const QString &pVal);

    // One index over both place-name lists: the CFG file's standard names come first, custom
    // name item k follows at StandardNameCount + k. An index that reaches no name gives an
    // empty text.
    QString PlaceName(int Index) const;
    // The index of pValue, letter case ignored, looked up among the standard names first; -1
    // when neither list holds it.
    int PlaceNameIndex(const QString &pValue) const;
    // The place name of device Index (its text pointer); empty for a device that is not there.
    QString AppendPlaceName(int Index) const;

    QString GetRadioPagerText(int i) const;
    QString RadioPagerSetting(int i) const { return GetRadioPagerText(i); }
    TLGroup *GetGroup(int i) const;
    TLGroup *Group(int i) const { return GetGroup(i); }
    TLZone *Zone(int i) const;

    tMemoProperty *Comments() const;
    TLZoneList *ZoneList() const;
    TLGroupList *GroupList() const;
    int Max_Zone() const;
    int Max_Group() const;
    int Max_Area() const;
    int Max_Device() const;
    // Caller ID 0 "Not Defined", the others "User" and their number, as the program starts.
    void NameCallerIDs();

private:

    // Declared in the order of destruction's reverse: the save dialog goes before the registry
    // store, which writes its history back as it goes.
    std::unique_ptr<TPexRegistry> fPexRegistryLumetra;
    std::unique_ptr<TPexSaveDialog> fPexSaveDialogLumetra;
    tPropertyPtr<TLumetraSiteFileNew> fSiteFile;
    tPropertyPtr<TCfgFile> fCfgFile;
    bool fCFGFileExists = false;
    QString fYes;
    QString fNo;
    QString fOK;
    QString fCancel;
    tGUIType fGUIType = gtList;
    tEventLogLines *fLogStrings = nullptr;
};

// The program's data module, set by the main window when it creates it and kept for the run.
extern TData *Data;

// The translated words of the program's data module, for the pages, dialogs and report that
// show Booleans as "Yes" and "No" and buttons as "OK" and "Cancel".
QString YesText();
QString NoText();
QString OKText();
QString CancelText();
