// Inputs that once brought a file loader down. Whatever a file holds, loading it ends in a loaded
// tree or a failed load, and the lists the records and editors reach by number stay whole.
#include "hostilefiles.h"

#include "framework/errorlist.h"
#include "framework/propertylist.h"
#include "model/cfgfile.h"
#include "model/callerids.h"
#include "model/custnames.h"
#include "model/loopdevices.h"
#include "model/loopgroups.h"
#include "model/loopzones.h"
#include "model/sitefile.h"
#include "support/tempenv.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// "Line n: text" for each problem of a load.
QStringList Problems(tErrorList *pErrors)
{
    QStringList lines;
    pErrors->Assign(lines);
    return lines;
}

// A long-format site file holding pLine within the nested blocks pBlocks ("Object Config Data"
// and so on), each closed again.
QByteArray SiteFileWith(const QStringList &pBlocks, const QString &pLine)
{
    QStringList lines{QStringLiteral("File Lumetra Site File")};
    for (int i = 0; i < pBlocks.size(); ++i)
        lines.append(QString(2 * (i + 1), u' ') + pBlocks.at(i));
    lines.append(QString(2 * (pBlocks.size() + 1), u' ') + pLine);
    for (int i = int(pBlocks.size()) - 1; i >= 0; --i)
        lines.append(QString(2 * (i + 1), u' ') + QStringLiteral("End ") + pBlocks.at(i).section(u' ', 0, 0));
    lines.append(QStringLiteral("End File"));
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

const QStringList ZoneBlocks{"Object Config Data", "Object Device Summary Page", "Object Zone Config",
                             "Object Zone Data", "Object Zone List", "ObjectArray Zone"};
const QStringList GroupBlocks{"Object Config Data", "Object Device Summary Page", "Object Group Config",
                              "Object Group Data", "ObjectArray Group List"};

struct tSiteCase
{
    const char *what;
    QByteArray bytes;
};

const tSiteCase SiteCases[] = {
    {"a stray line among the zones", SiteFileWith(ZoneBlocks, QStringLiteral("Stray = 1"))},
    // Short format, mixed line ends, no block ends.
    {"a short-format zone list cut off after one line",
     " Lumetra Site File\r Object Config Data\n Device Summary Page\n Zone Config\r Zone Data\rZone List\r Zone\re"},
    {"a stray line among the groups", SiteFileWith(GroupBlocks, QStringLiteral("Stray = 1"))},
};

void PrintTo(const tSiteCase &pCase, std::ostream *pOut)
{
    *pOut << pCase.what;
}

class SiteFileLoad : public ::testing::TestWithParam<tSiteCase>
{
};

TEST_P(SiteFileLoad, KeepsItsZonesAndGroupsWhole)
{
    testing_support::TempFolder folder;
    const QString name = folder.write(QStringLiteral("case.NLF"), GetParam().bytes);
    ASSERT_FALSE(name.isEmpty());

    tPropertyPtr<TLumetraSiteFileNew> site =
        NewRootProperty<TLumetraSiteFileNew>(QStringLiteral("Lumetra Site File"), nullptr);
    ASSERT_NO_THROW(site->Load(name));
    TLZoneObjectList *zones = site->ZoneList()->Zone();
    for (int z = 0; z <= zones->Max(); ++z)
        EXPECT_NE(zones->Item(z), nullptr) << "zone " << z;
    for (int g = 0; g <= site->GroupList()->Max(); ++g)
        EXPECT_NE(site->GroupList()->Group(g), nullptr) << "group " << g;
}

INSTANTIATE_TEST_SUITE_P(LoaderRobustness, SiteFileLoad, ::testing::ValuesIn(SiteCases),
                         [](const ::testing::TestParamInfo<tSiteCase> &pInfo) {
                             return QString::fromLatin1(pInfo.param.what)
                                 .split(u' ', Qt::SkipEmptyParts)
                                 .join(u'_')
                                 .remove(u'-')
                                 .toStdString();
                         });

// Nested deep enough to run the reader out of stack: the deep part is skipped and reported on
// the line of its first block, the rest of the file is read.
TEST(LoaderRobustness, DeeplyNestedBlocksAreSkippedOnTheLineOfTheFirstTooDeep)
{
    constexpr int Depth = 20000;
    const QString skipped = QStringLiteral("Blocks nested more than %1 deep are skipped: ").arg(MaxBlockNesting);
    testing_support::TempFolder folder;

    tPropertyPtr<TLumetraSiteFileNew> site =
        NewRootProperty<TLumetraSiteFileNew>(QStringLiteral("Lumetra Site File"), nullptr);
    // "Custom Names" is the fifth level and its first nested block starts on line 6.
    EXPECT_TRUE(site->Load(folder.write(QStringLiteral("nested.NLF"), hostile_files::NestedSiteFile(Depth))));
    const int siteLine = 6 + MaxBlockNesting - 5;
    EXPECT_EQ(Problems(site->ErrorList()).filter(skipped),
              QStringList(QStringLiteral("Line %1:          ").arg(siteLine) + skipped
                          + QStringLiteral("\"ObjectArray Custom Names\"")));
    EXPECT_EQ(site->RVXCustNames()->Max(), 44);
    QStringList saved;
    site->Save(saved, false, 0);
    EXPECT_EQ(saved.filter(QStringLiteral("ObjectArray Custom Names")).size(), 1);

    tPropertyPtr<TCfgFile> cfg = NewRootProperty<TCfgFile>();
    EXPECT_TRUE(cfg->Load(folder.write(QStringLiteral("nested.cfg"), hostile_files::NestedCfgFile(Depth))));
    // "Standard Names" is the second level and its first nested block starts on line 2.
    const int cfgLine = 2 + MaxBlockNesting - 2;
    EXPECT_EQ(Problems(cfg->ErrorList()).filter(skipped),
              QStringList(QStringLiteral("Line %1:          ").arg(cfgLine) + skipped
                          + QStringLiteral("\"ObjectArray Standard Names\"")));
}

// Items past what a list allows are dropped with a warning, so neither its Max nor a save
// goes past them.
TEST(LoaderRobustness, ListsLongerThanTheirLimitKeepOnlyTheItemsTheyAllow)
{
    testing_support::TempFolder folder;
    tPropertyPtr<TLumetraSiteFileNew> site =
        NewRootProperty<TLumetraSiteFileNew>(QStringLiteral("Lumetra Site File"), nullptr);

    site->Load(folder.write(QStringLiteral("devices.NLF"), hostile_files::DeviceSiteFile(300)));
    // Lines 0 to 6 lead up to the items; item n starts on line 7 + 4 n.
    EXPECT_EQ(Problems(site->ErrorList()),
              QStringList({QStringLiteral("Line 6:").leftJustified(19) + "Max = 299 is larger than this list allows (256)",
                           QStringLiteral("Line %1:").arg(7 + 4 * 257).leftJustified(19)
                               + "Warning - this list allows items 0 to 256 only; later items are dropped",
                           QStringLiteral("Warning - \"Zone\" held no items 0 to 64; restored as new zones")}));
    EXPECT_EQ(site->Max_Device(), 256);
    EXPECT_EQ(site->Device()->Item(256)->Name(), QStringLiteral("D256"));
    QStringList saved;
    site->Save(saved, false, 0);
    EXPECT_EQ(saved.filter(QStringLiteral("Object Item( 256 )")).size(), 1);
    EXPECT_EQ(saved.filter(QStringLiteral("Object Item( 257 )")).size(), 0);

    // Lengthened by hand to "Max = 300": item n is on line 7 + n.
    site->Load(folder.write(QStringLiteral("callers.NLF"), hostile_files::CallerIDSiteFile(301)));
    EXPECT_EQ(Problems(site->ErrorList()),
              QStringList({QStringLiteral("Line 6:").leftJustified(19) + "Max = 300 is larger than this list allows (255)",
                           QStringLiteral("Line %1:").arg(7 + 256).leftJustified(19)
                               + "Warning - this list allows items 0 to 255 only; later items are dropped",
                           QStringLiteral("Warning - \"Zone\" held no items 0 to 64; restored as new zones")}));
    EXPECT_EQ(site->CallerIDList()->Max(), 255);
    saved.clear();
    site->Save(saved, false, 0);
    EXPECT_EQ(saved.filter(QStringLiteral("Item( 255 ) = Caller 255")).size(), 1);
    EXPECT_EQ(saved.filter(QStringLiteral("Item( 256 ) = ")).size(), 0);
}

} // namespace
