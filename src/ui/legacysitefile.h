#pragma once

#include "platform/inifile.h"

#include <QString>
#include <QStringList>

class TData;
class TLumetraSiteFileNew;
class tUndoRedo;

// What an import and an export of the older tool's site file need of the main window.
class tLegacyFileWindow
{
public:
    virtual ~tLegacyFileWindow() = default;
    // Export: moves the focus to the page control, so that an access-code entry being left runs
    // its check, and answers FCodeOK (the access codes are complete).
    virtual bool CheckAccessCodes() = 0;
    // Import steps 1 and 2 after the file was chosen: remembers the active page, hides the page
    // control, shows the status dialog without Cancel with "Loading Data from Disk, Please
    // Wait..." and lets the screen repaint; the summary grid's selection goes to row 1, column 0.
    virtual void BeginImport() = 0;
    // Import step 5: the remembered page active again, the page control shown, the status
    // dialog closed. Runs after every import that BeginImport started, also a refused one.
    virtual void EndImport() = 0;
    // InitDeviceSummary: the configuration of a new setup (ClearSetup), clean, no undo history.
    virtual void InitDeviceSummary() = 0;
    // ShowFirmwareVersion: the site file's MainVersion into the firmware-version box.
    virtual void ShowFirmwareVersion() = 0;
    // A panel on the line told the version the site holds, which the file's does not replace.
    virtual bool VersionFromPanel() { return false; }
    // Import step 12: the version shown again; the device summary, zone, group and site pages,
    // the custom-name list, the comments view, the paging and caller-ID pages refilled from the
    // model, the active page kept. The site file has forgotten its name: the caption follows.
    virtual void RefreshImportedPages() = 0;
};

// Import and export of the older tool's site file: an INI text (".LCF") whose header names the
// file type "Vantor Kit", with the site's comments as plain text in the sibling ".RTF" file.
// Works on the data module's site file through its setters, so an import is undoable (one step)
// and leaves the file dirty.
class TVantorKitFile
{
public:
    // pUndo, when given, makes the import one undo group; not owned.
    TVantorKitFile(TData &pData, tLegacyFileWindow &pWindow, tUndoRedo *pUndo = nullptr);

    // The File menu's "&Import...": offers to save a dirty site file, asks for the file, and
    // imports it; a file that cannot be read or is not of the type is refused unchanged.
    void OpenInifile();
    // The File menu's "&Export...": only with complete access codes; asks for the name and
    // writes it. False when nothing was written.
    bool SaveInifileAs();

    // "FileType" of "Lumetra Header" is exactly "Vantor Kit".
    bool IsVantorKitFile() const;
    // Replaces the configuration with Inifile's; values it cannot take keep the new setup's and
    // are named in a warning at the end.
    void ImportVantorKitFile();
    void ImportVantorKitDevices();
    // Writes a fresh file named IniFilename, and the comments beside it; false (reported) when
    // either could not be written, in which case the file that was there stays whole.
    bool ExportVantorKitFile();
    void ExportVantorKitDevices();

    // FIniFilename: the file last imported or exported; New empties it.
    const QString &IniFilename() const { return FIniFilename; }
    void SetIniFilename(const QString &pFileName) { FIniFilename = pFileName; }
    platform::IniFile &Inifile() { return fInifile; }
    // What the last import replaced, one "line n: [section] key=value" each, the value quoted
    // as messages quote it.
    const QStringList &ReplacedValues() const { return fReplaced; }
    // What the last import cut to the length the sheets and records keep, one
    // "line n: [section] key: longer than m characters" each.
    const QStringList &CutTexts() const { return fCut; }

    // The comments file of a site file: its name with the extension ".RTF".
    static QString CommentsFileName(const QString &pIniFileName);

    // Texts the user reads.
    static const QString NotVantorKitText;
    static const QString ReplacedValuesText;
    static const QString CutTextsText;
    static const QString PagerLevelNotExportedText;

private:
    TLumetraSiteFileNew &Site() const;
    void ImportZonesAndGroups();
    void ImportSiteConfig();
    void ImportComments();
    void ImportPaging();
    void ExportSiteConfig(platform::IniFile &pIni);
    void ExportPaging(platform::IniFile &pIni);
    // The value of a key the model checks, or none (false) when it is missing or fails pValid,
    // in which case the new setup's value stays and an invalid one is listed.
    bool ReadChecked(const QString &pSection, const QString &pKey, bool (*pValid)(const QString &), QString &pValue);
    void Replaced(const QString &pSection, const QString &pKey, const QString &pValue);
    // The value of a text key or pDefault, held to pLength characters: a longer value from the
    // file is cut, whole characters kept, and listed. Notes the first line whose kept text a
    // save would write as "?".
    QString ReadText(const QString &pSection, const QString &pKey, const QString &pDefault, qsizetype pLength);
    // The warning that lists what the last import replaced and cut, and names the first line of
    // each file holding text a save would write as "?"; nothing when there is none of these.
    void ShowImportProblems();
    int PagerLevelFromFile(int pLevel) const;
    int PagerLevelToFile(int pLevel) const;

    TData &fData;
    tLegacyFileWindow &fWindow;
    tUndoRedo *fUndo;
    platform::IniFile fInifile;
    QString FIniFilename;
    QStringList fReplaced;
    QStringList fCut;
    // "line n: <the site file's warning>" for the first such line of the file, then of the
    // comments file; the file's line number (0: none) until the end of the import.
    QStringList fUnkept;
    qsizetype fUnkeptLine = 0;
    platform::IniFile *fExporting = nullptr;
    bool fPagerLevelNotExported = false;
};
