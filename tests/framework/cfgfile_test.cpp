// The definition file beside the executable. Every case that touches that one file is in one
// test, so test processes running side by side never see each other's file.

#include "framework/cfgfile.h"

#include "support/tempenv.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void WriteBytes(const QString &pPath, const QByteArray &pBytes)
{
    QFile file(pPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pBytes);
}

struct CfgTree
{
    tPropertyPtr<tPexCfgFile> file = NewRootProperty<tPexCfgFile>();
    tPexSimpleProperty *digits = NewProperty<tPexSimpleProperty>("DECT Digits", file.get());
};

} // namespace

TEST(CfgFile, DefaultFileBesideTheExecutable)
{
    const QString expected = QCoreApplication::applicationDirPath() + "/cfgfile_tests.cfg";
    EXPECT_EQ(tPexCfgFile::DefaultFileName(), expected);
    QFile::remove(expected);
    struct Remove { QString path; ~Remove() { QFile::remove(path); } } cleanUp{expected};

    // Missing: no error, the name is kept and the tree is left as it was.
    {
        CfgTree t;
        EXPECT_EQ(t.file->PropertyName(), "Cfg");
        EXPECT_EQ(t.file->Owner(), nullptr);
        t.digits->SetValue("2");
        EXPECT_TRUE(t.file->Load(QString()));
        EXPECT_EQ(t.file->FileName(), expected);
        EXPECT_EQ(t.digits->Value(), "2");
        EXPECT_FALSE(t.file->IsDirty());
        EXPECT_EQ(t.file->ErrorList()->Count(), 0);
    }
    // Present: read like any other file.
    WriteBytes(expected, "File Cfg\r\n  DECT Digits = 3\r\nEnd File\r\n");
    {
        CfgTree t;
        EXPECT_TRUE(t.file->Load(QString()));
        EXPECT_EQ(t.digits->Value(), "3");
        EXPECT_EQ(t.file->FileName(), expected);
    }
    // Present but another tree's file: the load fails.
    WriteBytes(expected, "File Site\r\n  DECT Digits = 3\r\nEnd File\r\n");
    {
        CfgTree t;
        EXPECT_FALSE(t.file->Load(QString()));
        EXPECT_EQ(t.file->ErrorList()->Error(0)->ErrorText(), "Error - wrong file");
        EXPECT_FALSE(t.file->IsDirty());
    }
}

TEST(CfgFile, NamedFileMustExist)
{
    testing_support::TempFolder dir;
    CfgTree t;
    EXPECT_FALSE(t.file->Load(dir.file("none.cfg")));
    EXPECT_EQ(t.file->ErrorList()->Error(0)->ErrorText(), "No such file or directory");
    WriteBytes(dir.file("named.cfg"), "file cfg\r\n  DECT Digits = 4\r\nEnd File\r\n");
    EXPECT_TRUE(t.file->Load(dir.file("named.cfg")));
    EXPECT_EQ(t.digits->Value(), "4");
}
