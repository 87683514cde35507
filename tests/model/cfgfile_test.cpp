/*
 * Tests TCfgFile by writing bytes to a file in a temporary folder and loading them. After each
 * load the tests check the answer, the error list, the counts and readers of the name and setting
 * lists, and the defaults. SmallFile is a compact valid file, and Replaced makes one-change
 * variants of it. The cases cover header and Max problems, clamping of the DECT digit count, the
 * fallback for the device name index, name lookup that ignores case, and 300 random damaged copies
 * of the sample, none of which may throw.
 */
#include "model/cfgfile.h"

#include "framework/errorlist.h"
#include "framework/objectarray.h"
#include "framework/translation.h"
#include "framework/typedproperties.h"
#include "support/samplecfg.h"
#include "support/tempenv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray SampleBytes()
{
    // A failed open is reported as a test failure and gives empty bytes.
    QFile file(testing_support::SampleCfgFile());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return file.readAll();
}

// A file small enough to count its lines: 0 header, 1 to 5 the names, 6 to 8 the table,
// 9 the digits, 10 the end.
const QByteArray SmallFile = "File Cfg\r\n"
                             "  ObjectArray Standard Names\r\n"
                             "    Max = 1\r\n"
                             "    Item( 0 ) = Bed 1\r\n"
                             "    Item( 1 ) = Bathroom\r\n"
                             "  End ObjectArray\r\n"
                             "  Translator Lumetra\r\n"
                             "    Item( Yes ) = Ja\r\n"
                             "  End Translator\r\n"
                             "  DECT Digits = 4\r\n"
                             "End File\r\n";

// The check that the text is present makes a mistyped case fail loudly rather than quietly load
// the unchanged file. pBytes is taken by value, so the caller's bytes stay as they were.
QByteArray Replaced(QByteArray pBytes, const QByteArray &pFrom, const QByteArray &pTo)
{
    EXPECT_TRUE(pBytes.contains(pFrom)) << pFrom.toStdString();
    return pBytes.replace(pFrom, pTo);
}

// All the work happens in the constructor. Each case only supplies bytes, then reads the answer
// from Load and the loaded tree.
struct LoadedCfg
{
    testing_support::TempFolder dir;
    tPropertyPtr<TCfgFile> cfg = NewRootProperty<TCfgFile>();
    bool answer = false;

    explicit LoadedCfg(const QByteArray &pBytes)
    {
        const QString name = dir.file(QStringLiteral("site.cfg"));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pBytes);
        // Closing flushes the bytes before Load opens the file.
        file.close();
        answer = cfg->Load(name);
    }

    // Each problem as "line: text", joined by " | ".
    std::string Errors() const
    {
        QStringList texts;
        for (int i = 0; i < cfg->ErrorList()->Count(); ++i) {
            const tError *error = cfg->ErrorList()->Error(i);
            texts << QStringLiteral("%1: %2").arg(error->ErrorLine()).arg(error->ErrorText());
        }
        return texts.join(QStringLiteral(" | ")).toStdString();
    }
};

} // namespace

TEST(CfgFileContents, StartsEmptyWithItsDefaults)
{
    tPropertyPtr<TCfgFile> cfg = NewRootProperty<TCfgFile>();
    EXPECT_EQ(cfg->PropertyName(), "Cfg");
    EXPECT_EQ(cfg->Owner(), nullptr);
    QStringList children;
    for (int i = 0; i < cfg->Count(); ++i)
        children << cfg->Entry(i)->PropertyName();
    // The children are listed in this order.
    EXPECT_EQ(children.join(u'|'), "Standard Names|Lumetra|Radio Pager Settings|Logger Settings|Emergency Settings|"
                                   "Attack Settings|Device Types|Device Name Index|DECT Digits|Radio Pager Mapping");

    EXPECT_EQ(cfg->StandardNameCount(), 0);
    EXPECT_EQ(cfg->RadioPagerSettingsCount(), 0);
    EXPECT_EQ(cfg->LoggerSettingsCount(), 0);
    EXPECT_EQ(cfg->EmergencySettingsCount(), 0);
    EXPECT_EQ(cfg->AttackSettingsCount(), 0);
    EXPECT_EQ(cfg->DeviceTypesCount(), 0);
    EXPECT_EQ(cfg->GetStandardPlaceName(0), "");
    EXPECT_EQ(cfg->GetLoggerSetting(2), "");
    EXPECT_EQ(cfg->StandardPlaceNameIndex(""), -1);
    EXPECT_EQ(cfg->DeviceNameIndex()->ValueAsInt(), 9);
    EXPECT_EQ(cfg->DECTDigits()->ValueAsInt(), 2);
    // The mask holds one "0" per DECT digit: 2 gives "00;1;_", and 3 gives "000;1;_" below.
    EXPECT_EQ(cfg->DECTMask(), "00;1;_");
    EXPECT_EQ(cfg->RadioPagerMapping()->Value(), "rpm_Lumetra_v2_mapping");
    EXPECT_EQ(cfg->RadioPagerMapping()->ValueAsInt(), rpm_Lumetra_v2_mapping);
    // With no translations loaded, Translate returns its input unchanged.
    EXPECT_EQ(cfg->PexTranslation()->Translate("Cancel"), "Cancel");

    // A clear brings the integers back, whatever they held.
    cfg->DECTDigits()->SetValueAsInt(5);
    cfg->DeviceNameIndex()->SetValueAsInt(30);
    // Clear restores the default integers whatever they held before.
    cfg->Clear();
    EXPECT_EQ(cfg->DECTDigits()->Value(), "2");
    EXPECT_EQ(cfg->DeviceNameIndex()->Value(), "9");
}

TEST(CfgFileContents, MissingFileBesideTheExecutableLoadsAsEmpty)
{
    // An empty name makes Load use the executable's folder and the executable's name with ".cfg".
    // A missing file there counts as success, with no errors and nothing marked dirty.
    const QString expected = QCoreApplication::applicationDirPath() + "/model_cfgfile_tests.cfg";
    ASSERT_FALSE(QFileInfo::exists(expected));
    tPropertyPtr<TCfgFile> cfg = NewRootProperty<TCfgFile>();
    EXPECT_TRUE(cfg->Load(QString()));
    EXPECT_EQ(cfg->FileName(), expected);
    EXPECT_EQ(cfg->ErrorList()->Count(), 0);
    EXPECT_FALSE(cfg->IsDirty());
    EXPECT_EQ(cfg->StandardNameCount(), 0);
    EXPECT_EQ(cfg->DECTMask(), "00;1;_");
    EXPECT_EQ(cfg->DeviceNameIndex()->ValueAsInt(), 9);
    EXPECT_EQ(cfg->StandardPlaceNameIndex("Bathroom"), -1);
}

// Whatever the file holds, the load answers and the tree is readable afterwards; a reader that
// raises makes a failed load with its message in the error list.
TEST(CfgFileContents, EveryKindOfFileEndsInAnAnswer)
{
    const QByteArray sample = SampleBytes();
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool loads;
        int names;
        int digits;
        const char *errors;
    };
    // A failed load keeps what it read before the failure. The duplicate translation stops the
    // load before the DECT line, so there are 2 names and 2 digits. The unknown block and the
    // missing end are found after that line, so the digits are 4. The missing Max and the short
    // header only warn, and the load succeeds.
    const Case cases[] = {
        {"header only", "File Cfg\r\nEnd File\r\n", true, 0, 2, ""},
        {"sample", sample, true, 40, 3, ""},
        {"small", SmallFile, true, 2, 4, ""},
        {"no Max lines", Replaced(SmallFile, "    Max = 1\r\n", ""), true, 2, 4,
         "5: Warning - array size not specified. Will be calculated"},
        {"short header", Replaced(SmallFile, "File Cfg", "cfg"), true, 2, 4,
         "0: Warning - Short format. May not be backwards compatible"},
        {"empty", "", false, 0, 2, "0: Empty File"},
        {"wrong header", Replaced(SmallFile, "File Cfg", "File Lumetra Site File"), false, 0, 2,
         "0: Error - wrong file"},
        {"duplicate translation", Replaced(SmallFile, "    Item( Yes ) = Ja\r\n", "    Item( Yes ) = Ja\r\n    Item( Yes ) = Si\r\n"),
         false, 2, 2, "0: Duplicate Translation Entry"},
        {"Max not an integer", Replaced(SmallFile, "Max = 1", "Max = one"), false, 0, 2,
         "0: 'one' is not a valid integer value"},
        {"unknown top-level block",
         Replaced(SmallFile, "  DECT Digits", "  Object Extras\r\n    Colour = Blue\r\n  End Object\r\n  DECT Digits"), false,
         2, 4, "10: Unexpected \"Object Extras\""},
        {"missing end", Replaced(SmallFile, "End File\r\n", ""), false, 2, 4, "10: Unexpected end of file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<LoadedCfg> loaded;
        // A throwing reader fails this case through the assertion instead of ending the whole run.
        ASSERT_NO_THROW(loaded = std::make_unique<LoadedCfg>(c.bytes));
        EXPECT_EQ(loaded->answer, c.loads);
        EXPECT_EQ(loaded->Errors(), c.errors);
        EXPECT_EQ(loaded->cfg->StandardNameCount(), c.names);
        EXPECT_EQ(loaded->cfg->DECTDigits()->ValueAsInt(), c.digits);
        // No load leaves the tree dirty, whether it succeeds or fails.
        EXPECT_FALSE(loaded->cfg->IsDirty());
    }
}

TEST(CfgFileContents, SampleCountsItemsAndSettings)
{
    LoadedCfg loaded(SampleBytes());
    const TCfgFile &cfg = *loaded.cfg;
    ASSERT_TRUE(loaded.answer);
    EXPECT_EQ(cfg.StandardNameCount(), 40);
    EXPECT_EQ(cfg.RadioPagerSettingsCount(), 7);
    EXPECT_EQ(cfg.LoggerSettingsCount(), 13);
    EXPECT_EQ(cfg.EmergencySettingsCount(), 2);
    EXPECT_EQ(cfg.AttackSettingsCount(), 2);
    EXPECT_EQ(cfg.DeviceTypesCount(), 10);

    EXPECT_EQ(cfg.GetStandardPlaceName(0), "Bed 1");
    // The device name index, 9, selects "Nurse Station" in the sample.
    EXPECT_EQ(cfg.GetStandardPlaceName(cfg.DeviceNameIndex()->ValueAsInt()), "Nurse Station");
    EXPECT_EQ(cfg.GetStandardPlaceName(39), "Landing");
    // Indexes past either end give an empty string rather than an error.
    EXPECT_EQ(cfg.GetStandardPlaceName(40), "");
    EXPECT_EQ(cfg.GetStandardPlaceName(-1), "");
    EXPECT_EQ(cfg.GetRadioPagerSetting(0), "Reset & Higher");
    EXPECT_EQ(cfg.GetRadioPagerSetting(6), "Disabled");
    EXPECT_EQ(cfg.GetRadioPagerSetting(7), "");
    EXPECT_EQ(cfg.GetLoggerSetting(2), "On every event");
    EXPECT_EQ(cfg.GetLoggerSetting(12), "After 100 events");
    EXPECT_EQ(cfg.GetLoggerSetting(13), "");
    EXPECT_EQ(cfg.GetEmergencySetting(0), "Locally");
    EXPECT_EQ(cfg.GetEmergencySetting(1), "Globally");
    EXPECT_EQ(cfg.GetAttackSetting(1), "Globally");
    EXPECT_EQ(cfg.GetAttackSetting(2), "");
    EXPECT_EQ(cfg.GetDeviceType(7), "Over-door Light / Addressable Sounder");
    EXPECT_EQ(cfg.GetDeviceType(10), "");

    EXPECT_EQ(cfg.DeviceNameIndex()->ValueAsInt(), 9);
    EXPECT_EQ(cfg.DECTDigits()->ValueAsInt(), 3);
    EXPECT_EQ(cfg.DECTMask(), "000;1;_");
    EXPECT_EQ(cfg.RadioPagerMapping()->ValueAsInt(), rpm_Lumetra_v2_mapping);
    EXPECT_EQ(cfg.PexTranslation()->Translate("Pager Set Up"), "Pager Set-Up");
    EXPECT_EQ(cfg.PexTranslation()->Translate("User"), "User");
    // Words the sample's translator does not list come back unchanged.
    EXPECT_EQ(cfg.PexTranslation()->Translate("Yes"), "Yes");

    EXPECT_EQ(cfg.StandardPlaceNameIndex("Day Room"), 8);
    // The lookup ignores case but not a trailing blank, and the empty name is never found.
    EXPECT_EQ(cfg.StandardPlaceNameIndex("NURSE station"), 9);
    EXPECT_EQ(cfg.StandardPlaceNameIndex("Nurse Station "), -1);
    EXPECT_EQ(cfg.StandardPlaceNameIndex("Roof"), -1);
    EXPECT_EQ(cfg.StandardPlaceNameIndex(""), -1);
}

TEST(CfgFileContents, SampleWithoutMaxLinesHoldsTheSameLists)
{
    const QByteArray sample = SampleBytes();
    QByteArray noMax;
    int removed = 0;
    // Splitting on '\n' leaves each '\r' in place. The only dropped pieces are the Max lines and
    // empty pieces, such as the one after the final newline.
    for (const QByteArray &line : sample.split('\n')) {
        if (line.trimmed().startsWith("Max ="))
            ++removed;
        else if (!line.isEmpty())
            noMax += line + '\n';
    }
    // The sample has one Max line in each of its 6 lists. Each missing one costs a warning, but
    // the sizes are worked out and the counts match the full file.
    ASSERT_EQ(removed, 6);
    LoadedCfg full(sample);
    LoadedCfg computed(noMax);
    EXPECT_TRUE(computed.answer);
    EXPECT_EQ(computed.cfg->ErrorList()->Count(), 6);
    EXPECT_EQ(computed.cfg->StandardNameCount(), full.cfg->StandardNameCount());
    EXPECT_EQ(computed.cfg->LoggerSettingsCount(), full.cfg->LoggerSettingsCount());
    EXPECT_EQ(computed.cfg->GetStandardPlaceName(39), "Landing");
    EXPECT_EQ(computed.cfg->GetAttackSetting(1), "Globally");
}

TEST(CfgFileContents, StandardPlaceNamesMatchWithoutRegardToCaseBeyondAscii)
{
    // The file is single-byte: E9 is "é".
    LoadedCfg loaded("File Cfg\r\n"
                     "  ObjectArray Standard Names\r\n"
                     "    Item( 0 ) = Office\r\n"
                     "    Item( 1 ) = Caf\xe9\r\n"
                     "    Item( 2 ) = office\r\n"
                     "  End ObjectArray\r\n"
                     "End File\r\n");
    // The byte E9 is read as the single-byte character é.
    EXPECT_EQ(loaded.cfg->GetStandardPlaceName(1), QString::fromUtf8("Caf\u00e9"));
    // Case is ignored beyond ASCII too, so "CAFÉ" finds "Café". "Cafe" without the accent does
    // not.
    EXPECT_EQ(loaded.cfg->StandardPlaceNameIndex(QString::fromUtf8("CAF\u00c9")), 1);
    EXPECT_EQ(loaded.cfg->StandardPlaceNameIndex("OFFICE"), 0);
    EXPECT_EQ(loaded.cfg->StandardPlaceNameIndex("Cafe"), -1);
}

TEST(CfgFileContents, DECTDigitsOutsideOneToSevenAreClampedWithAWarning)
{
    struct Case
    {
        const char *value;
        int digits;
        const char *mask;
        const char *warning;
    };
    // Values below 1 become 1 and values above 7 become 7. A value that does not fit an int, or is
    // not a number, falls back to 2. The mask always follows the value actually used.
    const Case cases[] = {
        {"1", 1, "0;1;_", ""},
        {"7", 7, "0000000;1;_", ""},
        {"0", 1, "0;1;_", "0: Warning - \"DECT Digits\" = 0 is outside 1 to 7. 1 is used"},
        {"8", 7, "0000000;1;_", "0: Warning - \"DECT Digits\" = 8 is outside 1 to 7. 7 is used"},
        {"-3", 1, "0;1;_", "0: Warning - \"DECT Digits\" = -3 is outside 1 to 7. 1 is used"},
        {"99999999999", 2, "00;1;_", "0: Warning - \"DECT Digits\" = 99999999999 is not an integer. 2 is used"},
        {"two", 2, "00;1;_", "0: Warning - \"DECT Digits\" = two is not an integer. 2 is used"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        LoadedCfg loaded(Replaced(SmallFile, "DECT Digits = 4", QByteArray("DECT Digits = ") + c.value));
        EXPECT_TRUE(loaded.answer);
        EXPECT_EQ(loaded.Errors(), c.warning);
        EXPECT_EQ(loaded.cfg->DECTDigits()->ValueAsInt(), c.digits);
        EXPECT_EQ(loaded.cfg->DECTMask(), c.mask);
        EXPECT_FALSE(loaded.cfg->IsDirty());
        // When a warning is expected, the first error is that warning, tied to the DECT Digits
        // property.
        if (*c.warning) {
            EXPECT_EQ(loaded.cfg->ErrorList()->Error(0)->Severity(), es_Warning);
            EXPECT_EQ(loaded.cfg->ErrorList()->Error(0)->ErrorObject(), loaded.cfg->DECTDigits());
        }
    }
}

TEST(CfgFileContents, DeviceNameIndexThatIsNoIntegerFallsBackToNine)
{
    LoadedCfg loaded(Replaced(SmallFile, "  DECT Digits", "  Device Name Index = Bed\r\n  DECT Digits"));
    EXPECT_TRUE(loaded.answer);
    EXPECT_EQ(loaded.Errors(), "0: Warning - \"Device Name Index\" = Bed is not an integer. 9 is used");
    EXPECT_EQ(loaded.cfg->DeviceNameIndex()->ValueAsInt(), 9);
}

TEST(CfgFileContents, ReadersStayWithinTheItemsUpToMax)
{
    // Item lines beyond "Max" are read but lie outside the list, as on the next save.
    LoadedCfg shortMax(Replaced(SmallFile, "    Item( 1 ) = Bathroom\r\n",
                                "    Item( 1 ) = Bathroom\r\n    Item( 2 ) = Day Room\r\n    Item( 3 ) = Toilet\r\n"));
    EXPECT_EQ(shortMax.cfg->StandardNameCount(), 2);
    EXPECT_EQ(shortMax.cfg->GetStandardPlaceName(1), "Bathroom");
    EXPECT_EQ(shortMax.cfg->GetStandardPlaceName(3), "");
    EXPECT_EQ(shortMax.cfg->StandardPlaceNameIndex("Toilet"), -1);

    // Max = -1 gives an empty list, and the two item lines are ignored.
    LoadedCfg noItems(Replaced(SmallFile, "Max = 1", "Max = -1"));
    EXPECT_EQ(noItems.cfg->StandardNameCount(), 0);
    EXPECT_EQ(noItems.cfg->GetStandardPlaceName(0), "");
    EXPECT_EQ(noItems.cfg->StandardPlaceNameIndex("Bed 1"), -1);

    // A "Max" above the items makes empty items, which are part of the list.
    LoadedCfg longMax(Replaced(SmallFile, "Max = 1", "Max = 3"));
    EXPECT_EQ(longMax.cfg->StandardNameCount(), 4);
    EXPECT_EQ(longMax.cfg->GetStandardPlaceName(3), "");
    // Items 2 and 3 are both empty, so the lookup of "" gives the first match, 2.
    EXPECT_EQ(longMax.cfg->StandardPlaceNameIndex(""), 2);
}

// Damaged copies of the sample: cut short, bytes changed, lines doubled or dropped. Each load
// answers without throwing and leaves readers that answer within the lists.
TEST(CfgFileContents, DamagedFilesNeverThrow)
{
    const QByteArray sample = SampleBytes();
    // A fixed seed makes every run build the same 300 files, so a failing round can be repeated by
    // its number.
    std::mt19937 random(20240611);
    const auto pick = [&random](qsizetype pSize) { return qsizetype(random() % quint32(pSize)); };
    // The noise is the reader's syntax characters and keywords, plus control and high bytes.
    const QByteArray noise = "()=/<>\r\n \t\x01\xff" "0123456789-Max Item End ObjectArray Translator File";
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes = sample;
        // The four kinds of damage take turns by round: cut the file short, overwrite 8 random
        // bytes, insert a copy of up to 200 bytes from elsewhere, or remove up to 300 bytes.
        switch (round % 4) {
        case 0:
            bytes.truncate(pick(bytes.size()));
            break;
        case 1:
            for (int i = 0; i < 8; ++i)
                bytes[pick(bytes.size())] = noise.at(pick(noise.size()));
            break;
        case 2: {
            const qsizetype at = pick(bytes.size());
            bytes.insert(at, bytes.mid(pick(bytes.size()), 200));
            break;
        }
        default:
            bytes.remove(pick(bytes.size()), 300);
            break;
        }
        SCOPED_TRACE(round);
        std::unique_ptr<LoadedCfg> loaded;
        ASSERT_NO_THROW(loaded = std::make_unique<LoadedCfg>(bytes));
        const TCfgFile &cfg = *loaded->cfg;
        const int digits = cfg.DECTDigits()->ValueAsInt();
        // The 1 to 7 clamp holds even when the digit line itself is damaged.
        EXPECT_TRUE(digits >= 1 && digits <= 7) << digits;
        EXPECT_NO_THROW(cfg.DeviceNameIndex()->ValueAsInt());
        // The range includes -1 and one past the end, so both edges are tried.
        for (int i = -1; i <= cfg.StandardNameCount(); ++i)
            EXPECT_NO_THROW(cfg.GetStandardPlaceName(i));
        EXPECT_EQ(cfg.GetLoggerSetting(cfg.LoggerSettingsCount()), "");
        // The answer is either -1 or a real index, never anything lower.
        EXPECT_GE(cfg.StandardPlaceNameIndex("Nurse Station"), -1);
    }
}
