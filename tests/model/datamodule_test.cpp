/*
 * Tests TData across its main duties. It loads a CFG file from a path, or none, and uses it to
 * translate the button words and caller ID names. A CFG file that fails to load is reported
 * through CFGFileExists instead of an exception. Place names and their indices join the CFG file's
 * standard names with the site file's custom names, and the device text pointer picks among them.
 * The GUI type is kept in the registry, and the site file is bound to its save dialog. Each test
 * holds a TempSettings and a TempFolder from the fixture, and Written puts each CFG file it writes
 * in that folder.
 */
#include "model/datamodule.h"

#include "framework/registry.h"
#include "framework/savedialog.h"
#include "model/allcfgdata.h"
#include "model/cfgfile.h"
#include "model/custnames.h"
#include "model/loopdevices.h"
#include "model/sitefile.h"
#include "support/samplecfg.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using testing_support::TempFolder;
using testing_support::TempSettings;

// Two standard names follow, since Max = 1 holds items 0 and 1. The translator entries cover the
// button words, the caller ID words and "Not Available", and DECT Digits = 4 differs from the 2
// seen when no file loads.
const QByteArray TranslatingCfg = "File Cfg\r\n"
                                  "  ObjectArray Standard Names\r\n"
                                  "    Max = 1\r\n"
                                  "    Item( 0 ) = Bed 1\r\n"
                                  "    Item( 1 ) = Bathroom\r\n"
                                  "  End ObjectArray\r\n"
                                  "  Translator Lumetra\r\n"
                                  "    Item( Yes ) = Ja\r\n"
                                  "    Item( No ) = Nein\r\n"
                                  "    Item( OK ) = Gut\r\n"
                                  "    Item( Cancel ) = Abbrechen\r\n"
                                  "    Item( Not Defined ) = Unbekannt\r\n"
                                  "    Item( User ) = Benutzer\r\n"
                                  "    Item( Not Available ) = Keine Angabe\r\n"
                                  "  End Translator\r\n"
                                  "  DECT Digits = 4\r\n"
                                  "End File\r\n";

// Every call writes the same lumetra.cfg and opens it WriteOnly, so each call replaces the last
// file. A failed open only records a failure and still returns the path.
QString Written(const TempFolder &pFolder, const QByteArray &pBytes)
{
    const QString name = pFolder.file(QStringLiteral("lumetra.cfg"));
    QFile file(name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pBytes);
    return name;
}

void SetCustomName(TData &pData, int pItem, const QString &pName)
{
    pData.SiteFile()->RVXCustNames()->Item(pItem)->SetName(pName);
}

class DataModule : public ::testing::Test
{
protected:
    TempSettings settings;
    TempFolder folder;
};

// No file beside the test program: nothing is translated and the CFG lists are empty.
TEST_F(DataModule, WithoutCfgFileEveryTextStaysEnglish)
{
    // With no path, CFGFileExists is still true. Caller ID 0 takes the "Not Defined" word, and
    // every other ID is "User" followed by its number.
    TData data;
    EXPECT_TRUE(data.CFGFileExists());
    EXPECT_EQ(data._Yes(), "Yes");
    EXPECT_EQ(data._No(), "No");
    EXPECT_EQ(data._OK(), "OK");
    EXPECT_EQ(data._Cancel(), "Cancel");
    EXPECT_EQ(data.SiteFile()->GetCallerID(0), "Not Defined");
    EXPECT_EQ(data.SiteFile()->GetCallerID(1), "User 1");
    EXPECT_EQ(data.SiteFile()->GetCallerID(12), "User 12");
    EXPECT_EQ(data.SiteFile()->GetCallerID(255), "User 255");
    EXPECT_EQ(data.SiteFile()->DECTDigits(), 2);
    EXPECT_EQ(data.Translate(QStringLiteral("Event Log")), "Event Log");
}

TEST_F(DataModule, TranslatesTheButtonWordsAndCallerIDNames)
{
    TData data(nullptr, Written(folder, TranslatingCfg));
    EXPECT_TRUE(data.CFGFileExists());
    EXPECT_EQ(data._Yes(), "Ja");
    EXPECT_EQ(data._No(), "Nein");
    EXPECT_EQ(data._OK(), "Gut");
    EXPECT_EQ(data._Cancel(), "Abbrechen");
    EXPECT_EQ(data.SiteFile()->GetCallerID(0), "Unbekannt");
    // Only the word is translated and the number is appended after it, so 12 becomes "Benutzer
    // 12".
    EXPECT_EQ(data.SiteFile()->GetCallerID(12), "Benutzer 12");
    EXPECT_EQ(data.SiteFile()->GetCallerID(255), "Benutzer 255");
    EXPECT_EQ(data.SiteFile()->DECTDigits(), 4);

    // YesText and its siblings read through the global Data. It is cleared again because data is
    // destroyed when the test ends, and a later reader would then hold a dangling pointer.
    Data = &data;
    EXPECT_EQ(YesText(), "Ja");
    EXPECT_EQ(NoText(), "Nein");
    EXPECT_EQ(OKText(), "Gut");
    EXPECT_EQ(CancelText(), "Abbrechen");
    Data = nullptr;
}

// A new setup's version is the translated "Not Available": no version, so the records of the
// later firmware stay off and 32 zones are transferred, as for the English text without a table.
TEST_F(DataModule, TheTranslatedNotAvailableIsNoVersion)
{
    TData data(nullptr, Written(folder, TranslatingCfg));
    tLAllCfgData *all = data.SiteFile()->AllCfgData();
    // A real version is set first, so the check below shows the translated text bringing the range
    // to vUnknown rather than a range left at its starting value.
    all->SetMainVersion(QStringLiteral("10A00"));
    all->SetMainVersion(data.Translate(QStringLiteral("Not Available")));
    EXPECT_EQ(all->MainVersion(), QStringLiteral("Keine Angabe"));
    EXPECT_EQ(all->VersionRange(), vUnknown);
    // With a table that translates it, the English words are a text like any other.
    all->SetMainVersion(QStringLiteral("Not Available"));
    EXPECT_EQ(all->VersionRange(), v10A00);
}

// A file that is there but does not load stops the program; here it must only say so, with
// nothing escaping and the DECT digits of no file.
TEST_F(DataModule, CfgFileThatFailsIsReportedNotRaised)
{
    // The three cases are a wrong file header, a translator key given twice, and a Max that is not
    // a number. The second case also sets DECT Digits = 4, yet the check still expects 2, so
    // nothing of the half-read file is kept.
    const QByteArray failing[] = {
        "File Other\r\nEnd File\r\n",
        "File Cfg\r\n  Translator Lumetra\r\n    Item( Yes ) = Ja\r\n    Item( Yes ) = Oui\r\n"
        "  End Translator\r\n  DECT Digits = 4\r\nEnd File\r\n",
        "File Cfg\r\n  ObjectArray Standard Names\r\n    Max = many\r\n  End ObjectArray\r\nEnd File\r\n",
    };
    for (const QByteArray &bytes : failing) {
        SCOPED_TRACE(bytes.toStdString());
        std::unique_ptr<TData> data;
        // ASSERT is used because a throw would leave data null, and the checks below would then
        // dereference it.
        ASSERT_NO_THROW(data = std::make_unique<TData>(nullptr, Written(folder, bytes)));
        EXPECT_FALSE(data->CFGFileExists());
        EXPECT_EQ(data->SiteFile()->DECTDigits(), 2);
    }
}

TEST_F(DataModule, PlaceNameIndexWithoutStandardNamesIsTheCustomItem)
{
    // With no CFG file there are no standard names, so a place index is the custom item number
    // itself. The match ignores case, so "ward d" finds item 3, and a name that is not found gives
    // -1.
    TData data;
    SetCustomName(data, 0, QStringLiteral("Ward A"));
    SetCustomName(data, 3, QStringLiteral("Ward D"));
    EXPECT_EQ(data.PlaceName(0), "Ward A");
    EXPECT_EQ(data.PlaceName(3), "Ward D");
    EXPECT_EQ(data.PlaceNameIndex(QStringLiteral("ward d")), 3);
    EXPECT_EQ(data.PlaceNameIndex(QStringLiteral("Ward Z")), -1);
}

// The sample file has 40 standard names; a new setup leaves custom items 0 to 44.
TEST_F(DataModule, PlaceNameIndexJoinsStandardAndCustomNames)
{
    // Custom item k sits at index 40 + k. Custom 45, which is item 44, is therefore at 84, and
    // index 85 lies past the end, as -1 does before the start, so both give an empty name.
    TData data(nullptr, testing_support::SampleCfgFile());
    ASSERT_EQ(data.CfgFile()->StandardNameCount(), 40);
    TRVXCustNames *custom = data.SiteFile()->RVXCustNames();
    custom->SetMax(44);
    for (int k = 0; k <= 44; ++k)
        custom->Item(k)->SetName(QStringLiteral("Custom %1").arg(k + 1));

    const struct
    {
        int index;
        QString name;
    } cases[] = {
        {-1, QString()},
        {0, QStringLiteral("Bed 1")},
        {39, QStringLiteral("Landing")},
        {40, QStringLiteral("Custom 1")},
        {84, QStringLiteral("Custom 45")},
        {85, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(data.PlaceName(c.index), c.name);
        // Empty names are not looked up in reverse, because an empty text finds the first empty
        // name (see the next test).
        if (!c.name.isEmpty()) {
            EXPECT_EQ(data.PlaceNameIndex(c.name), c.index);
        }
    }
    EXPECT_EQ(data.PlaceNameIndex(QStringLiteral("custom 45")), 84);
}

TEST_F(DataModule, StandardNamesAreFoundBeforeCustomNames)
{
    TData data(nullptr, testing_support::SampleCfgFile());
    // "BATHROOM" matches both custom item 2, at index 42, and the sample's standard name at index
    // 5. Standard names are searched first and the match ignores case, so 5 wins.
    SetCustomName(data, 2, QStringLiteral("BATHROOM"));
    EXPECT_EQ(data.PlaceNameIndex(QStringLiteral("BATHROOM")), 5);
    // An empty text is the first empty name: no standard name is empty, custom item 0 is.
    EXPECT_EQ(data.PlaceNameIndex(QString()), 40);
}

TEST_F(DataModule, AppendPlaceNameFollowsTheDeviceTextPointer)
{
    TData data(nullptr, testing_support::SampleCfgFile());
    SetCustomName(data, 2, QStringLiteral("Ward C"));
    // With 40 standard names, pointer 42 is custom item 2 (42 − 40), and pointer 9 is standard
    // name 9. A device past Max_Device gives an empty text.
    data.SiteFile()->Device()->Item(5)->SetTextPtr(42);
    data.SiteFile()->Device()->Item(6)->SetTextPtr(9);
    EXPECT_EQ(data.AppendPlaceName(5), "Ward C");
    EXPECT_EQ(data.AppendPlaceName(6), "Nurse Station");
    EXPECT_EQ(data.AppendPlaceName(data.Max_Device() + 1), "");
}

TEST_F(DataModule, GUITypeIsWrittenToTheRegistryAtOnce)
{
    {
        // The registry stores gtColumns as 0 and gtElements as 2 under "Equation Style" in the
        // "Lumetra PC Tools" key.
        TData data;
        EXPECT_EQ(data.GUIType(), gtList);
        data.SetGUIType(gtColumns);
        // Read by another store while the first is still open: the value is already written.
        TPexRegistry registry;
        registry.SetKey(QStringLiteral("Lumetra PC Tools"));
        EXPECT_EQ(registry.ReadInteger(QStringLiteral("Equation Style")), 0);
        data.SetGUIType(gtElements);
        EXPECT_EQ(registry.ReadInteger(QStringLiteral("Equation Style")), 2);
        // gtColumns is written last because it differs from the gtList default. When next reads it
        // back, that proves the value came from the registry.
        data.SetGUIType(gtColumns);
    }
    TData next;
    EXPECT_EQ(next.GUIType(), gtColumns);
}

// A style the equation texts cannot render would blank every equation; it reads as the default.
TEST_F(DataModule, StoredGUITypeOutsideTheStylesReadsAsList)
{
    // Each stored value is written before a new TData is built. -1, 3 and 7 all lie outside the
    // stored styles 0 to 2.
    for (const int stored : {-1, 3, 7}) {
        SCOPED_TRACE(stored);
        TPexRegistry registry;
        registry.SetKey(QStringLiteral("Lumetra PC Tools"));
        registry.WriteInteger(QStringLiteral("Equation Style"), stored);
        TData data;
        EXPECT_EQ(data.GUIType(), gtList);
    }
}

TEST_F(DataModule, SiteFileIsBoundToTheSaveDialog)
{
    TData data;
    // The whole chain is checked: the site file names this save dialog, the dialog carries the NLF
    // extension and filter, and it uses the same registry object that holds the "Lumetra PC Tools"
    // key.
    EXPECT_EQ(data.SiteFile()->PropertyName(), "Lumetra Site File");
    EXPECT_EQ(data.SiteFile()->SaveDialog(), data.PexSaveDialogLumetra());
    EXPECT_EQ(data.PexSaveDialogLumetra()->DefaultExt(), "NLF");
    EXPECT_EQ(data.PexSaveDialogLumetra()->Filter(), "New Lumetra Files (*.NLF)|*.NLF");
    EXPECT_EQ(data.PexSaveDialogLumetra()->PexRegistry(), data.PexRegistryLumetra());
    EXPECT_EQ(data.PexRegistryLumetra()->Key(), "Lumetra PC Tools");
}

} // namespace
