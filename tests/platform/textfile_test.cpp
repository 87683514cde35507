#include "platform/textfile.h"
#include "platform/textfile_p.h"
#include "platform/textreader_p.h"
#include "support/filesizelimit.h"
#include "support/tempenv.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

inline void PrintTo(const QString &pText, std::ostream *pOut)
{
    *pOut << '"' << pText.toStdString() << '"';
}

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
    // A character of two units is one character, so one "?"; a lone half is one too.
    EXPECT_EQ(encodeLines({QStringLiteral("a\U0001F600b"), QString(QChar(0xD83D)) + QChar(0xD83D) + "c"}),
              QByteArray("a?b\r\n??c\r\n"));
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

TEST(TextFile, WriteCutShortKeepsTheOldFileAndSaysWhy)
{
    // A disk that fills up part-way: the first bytes go out, the rest fails.
    testing_support::TempFolder dir;
    const QString path = dir.file("site.txt");
    writeBytes(path, "old\r\n");

    QString error;
    bool ok = true;
    {
        testing_support::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.active());
        ok = writeTextFile(path, {QString(200, u'x')}, &error);
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(readBytes(path), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"site.txt"}));
}

namespace {

// Stands in for fsync: notes what each call flushed (the written file's bytes or a folder) and
// what the target path held at that moment, and fails the call numbered failAt with EIO.
struct SyncSpy
{
    static inline QString path;
    static inline int failAt = -1;
    static inline QStringList calls;

    static int call(int fd)
    {
        struct stat st{};
        EXPECT_EQ(fstat(fd, &st), 0);
        QString note;
        if (S_ISDIR(st.st_mode)) {
            note = "folder";
        } else {
            QByteArray bytes(int(st.st_size), '\0');
            EXPECT_EQ(pread(fd, bytes.data(), size_t(bytes.size()), 0), ssize_t(bytes.size()));
            note = "file " + QString::fromLatin1(bytes);
        }
        calls.append(note + ", path holds " + QString::fromLatin1(readBytes(path)));
        if (calls.size() - 1 == failAt) {
            errno = EIO;
            return -1;
        }
        return 0;
    }
};

class SyncSpyInstalled
{
public:
    SyncSpyInstalled(const QString &pPath, int pFailAt)
        : m_previous(detail::replaceSyncCall(&SyncSpy::call))
    {
        SyncSpy::path = pPath;
        SyncSpy::failAt = pFailAt;
        SyncSpy::calls.clear();
    }
    ~SyncSpyInstalled() { detail::replaceSyncCall(m_previous); }
    SyncSpyInstalled(const SyncSpyInstalled &) = delete;
    SyncSpyInstalled &operator=(const SyncSpyInstalled &) = delete;

private:
    detail::SyncCall m_previous;
};

} // namespace

TEST(TextFile, ASaveThatSucceedsHasReachedTheDisk)
{
    // The file is flushed before it replaces the old one and its folder after, and a flush that
    // fails makes the save fail: before the rename the old file stays, after it the caller is
    // still told, since the new name may not survive a crash.
    struct Case { int failAt; bool ok; QStringList calls; QByteArray after; };
    const QString eio = QString::fromLocal8Bit(std::strerror(EIO));
    const Case cases[] = {
        {-1, true, {"file new\r\n, path holds old\r\n", "folder, path holds new\r\n"}, "new\r\n"},
        {0, false, {"file new\r\n, path holds old\r\n"}, "old\r\n"},
        {1, false, {"file new\r\n, path holds old\r\n", "folder, path holds new\r\n"}, "new\r\n"},
    };
    for (const Case &c : cases) {
        testing_support::TempFolder dir;
        const QString path = dir.file("site.txt");
        writeBytes(path, "old\r\n");
        QString error;
        bool ok = false;
        {
            SyncSpyInstalled spy(path, c.failAt);
            ok = writeTextFile(path, {"new"}, &error);
        }
        EXPECT_EQ(ok, c.ok) << c.failAt;
        EXPECT_EQ(error, c.ok ? QString() : eio) << c.failAt;
        EXPECT_EQ(SyncSpy::calls, c.calls) << c.failAt;
        EXPECT_EQ(readBytes(path), c.after) << c.failAt;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"site.txt"})) << c.failAt;
    }
}

namespace {

// The lines readTextFile gives for these bytes, and the lines it cut.
TextReadResult readBack(const QByteArray &bytes, qsizetype lineLimit = kNoLineLimit)
{
    testing_support::TempFolder dir;
    writeBytes(dir.file("read.txt"), bytes);
    return readTextFile(dir.file("read.txt"), lineLimit);
}

QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

} // namespace

TEST(TextFile, LinesAreTheSameWhereverTheChunksEnd)
{
    // The file is read a chunk at a time; a line end, a CR LF or a UTF-8 character may come
    // in two of them.
    const qsizetype chunk = detail::kReadChunkSize;
    const QByteArray head(chunk - 1, 'a');
    const QString aUmlaut(QChar(0xE4));
    struct Case { const char *name; QByteArray bytes; QStringList lines; };
    const Case cases[] = {
        {"cr lf across", head + "\r\nb", {QString::fromLatin1(head), "b"}},
        {"lone cr at the end", head + "\rb\r", {QString::fromLatin1(head), "b"}},
        {"cr then cr across", head + "\r\rb", {QString::fromLatin1(head), "", "b"}},
        {"lf then cr across", QByteArray(chunk - 2, 'a') + "\n\r\nb", {QString(chunk - 2, u'a'), "", "b"}},
        {"crlf ends the file", QByteArray(chunk, 'a') + "\r\n", {QString(chunk, u'a')}},
        {"utf-8 across", "\xEF\xBB\xBF" + QByteArray(chunk - 4, 'a') + "\xC3\xA4\r\n\xC3\xA4",
         {QString(chunk - 4, u'a') + aUmlaut, aUmlaut}},
        {"utf-16 cr lf across", "\xFF\xFE" + utf16le(QString((chunk - 4) / 2, u'a') + "\r\nx"),
         {QString((chunk - 4) / 2, u'a'), "x"}},
    };
    for (const Case &c : cases) {
        const TextReadResult read = readBack(c.bytes);
        ASSERT_TRUE(read.ok) << c.name;
        EXPECT_EQ(read.lines, c.lines) << c.name;
        EXPECT_TRUE(read.cutLines.isEmpty()) << c.name;
    }
}

TEST(TextFile, Utf8DecodedInPiecesIsTheTextDecodedWhole)
{
    // Bytes cut anywhere, whole characters or not, invalid and overlong sequences, runs of
    // continuing bytes and a second mark, against Qt's decoding of the whole.
    const QByteArray samples[] = {
        "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80z",
        "\xEF\xBB\xBF\xEF\xBB\xBFx\xEF\xBB\xBF",
        "\xC3\r\n\xE2\x82\n\xF0\x9F\x98",
        "\x80\x80\x80\x80\x80\x80\xBF",
        "\xF8\x88\x80\x80\x80\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xFF\xFE",
    };
    for (const QByteArray &sample : samples) {
        const QString whole = QString::fromUtf8(sample);
        for (qsizetype size = 1; size <= 5; ++size) {
            detail::TextDecoder decoder("\xEF\xBB\xBF");
            QString text;
            for (qsizetype at = 0; at < sample.size(); at += size)
                text += decoder.decode(QByteArrayView(sample).sliced(at, std::min(size, sample.size() - at)));
            text += decoder.finish();
            EXPECT_EQ(text, whole) << sample.toHex(' ').toStdString() << " in pieces of " << size;
        }
    }
}

TEST(TextFile, ALineLongerThanTheLimitKeepsItsStartAndIsNoted)
{
    // Characters count, not bytes; a two-unit character is not split; the rest of a cut line
    // is passed over up to its line end, across chunks too.
    const QByteArray longLine(3 * detail::kReadChunkSize, 'y');
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const TextReadResult read = readBack("\xEF\xBB\xBF" "abc\r\n" "abcdefgh\r\n" "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\n"
                                         "abcd\xF0\x9F\x98\x80\r" + longLine + "\r\nlast",
                                         5);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.lines, QStringList({"abc", "abcde", QString(5, QChar(0xE4)), "abcd", "yyyyy", "last"}));
    EXPECT_EQ(read.cutLines, QList<qsizetype>({1, 2, 3, 4}));

    const TextReadResult exact = readBack("\xEF\xBB\xBF" "abcde\r\n" + smile.toUtf8() + "\r\n", 5);
    EXPECT_EQ(exact.lines, QStringList({"abcde", smile}));
    EXPECT_TRUE(exact.cutLines.isEmpty());

    const TextReadResult unended = readBack(longLine, 7);
    EXPECT_EQ(unended.lines, QStringList({"yyyyyyy"}));
    EXPECT_EQ(unended.cutLines, QList<qsizetype>({0}));
}
