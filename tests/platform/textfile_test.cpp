#include "platform/textfile.h"
#include "support/tempenv.h"

#include <QFile>
#include <QFileDevice>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace platform;

namespace {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(TextFile, EveryByteRoundTrips)
{
    testing_support::TempFolder dir;
    QString line;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            line.append(QChar(b));
    }
    ASSERT_TRUE(writeTextFile(dir.file("all.txt"), {line, QString()}));

    QByteArray expected;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            expected.append(char(b));
    }
    expected.append("\r\n\r\n");
    EXPECT_EQ(readBytes(dir.file("all.txt")), expected);

    const TextReadResult back = readTextFile(dir.file("all.txt"));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.lines, QStringList({line, QString()}));
}

TEST(TextFile, LineBreaksAndByteOrderMarks)
{
    struct Case { const char *name; QByteArray bytes; QStringList lines; };
    const QString aUmlaut(QChar(0xE4));
    const Case cases[] = {
        {"crlf", "a\r\nb\r\n", {"a", "b"}},
        {"lf", "a\nb", {"a", "b"}},
        {"lone cr", "a\rb\r", {"a", "b"}},
        {"mixed and empty lines", "a\r\n\n\rb\n\r", {"a", "", "", "b", ""}},
        {"lf cr is two breaks", "a\n\rb", {"a", "", "b"}},
        {"empty file", "", {}},
        {"latin-1 byte", "\xE4", {aUmlaut}},
        {"utf-8 bom", "\xEF\xBB\xBF\xC3\xA4\r\nx", {aUmlaut, "x"}},
        {"utf-16le bom", QByteArray("\xFF\xFE\xE4\x00\r\x00\n\x00x\x00", 10), {aUmlaut, "x"}},
        {"utf-16be bom", QByteArray("\xFE\xFF\x00\xE4\x00\n\x00x", 8), {aUmlaut, "x"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitLines(decodeText(c.bytes)), c.lines) << c.name;
}

TEST(TextFile, WritesCrLfLatin1WithoutBom)
{
    EXPECT_EQ(encodeLines({"x", QString(QChar(0xE9)), QString(QChar(0x20AC)) + "y", ""}),
              QByteArray("x\r\n\xE9\r\n?y\r\n\r\n"));
    EXPECT_EQ(encodeLines({}), QByteArray());
}

TEST(TextFile, MissingFileIsReported)
{
    testing_support::TempFolder dir;
    const TextReadResult r = readTextFile(dir.file("nope.txt"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(TextFile, FailedWriteIsReportedAndKeepsTheOldFile)
{
    testing_support::TempFolder dir;
    QString error;
    EXPECT_FALSE(writeTextFile(dir.file("no/such/folder/x.txt"), {"a"}, &error));
    EXPECT_FALSE(error.isEmpty());

    const QString path = dir.file("old.txt");
    writeBytes(path, "old contents\r\n");
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile f(dir.file("probe")); f.open(QIODevice::WriteOnly)) {
        // Running with privileges that ignore folder permissions: nothing to observe.
        f.remove();
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    }
    error.clear();
    EXPECT_FALSE(writeTextFile(path, {"new"}, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readBytes(path), QByteArray("old contents\r\n"));
}

TEST(TextFile, WriteCutShortKeepsTheOldFile)
{
    // A disk that fills up part-way: the file-size limit makes the write fail after a few bytes,
    // which works whatever the user's privileges.
    testing_support::TempFolder dir;
    const QString path = dir.file("site.txt");
    writeBytes(path, "old\r\n");

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    QString error;
    const bool ok = writeTextFile(path, {QString(200, u'x')}, &error);

    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(path), QByteArray("old\r\n"));
}
