#include "report/readingfile.h"
#include "tests/support/case_names.h"
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tonalmatic;

namespace {

const BirthInputs Ann{QStringLiteral("Ann"), 1975, QStringLiteral("March"), 7};

// "Ann", "7", "March", "1975", each byte moved up by one.
const QByteArray AnnLines[] = {"Boo", "8", "Nbsdi", "2:86"};

QByteArray joined(std::initializer_list<QByteArray> lines, const QByteArray &lineEnd) {
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + lineEnd;
    return bytes;
}

TEST(ReadingFile, AnnBornOnTheSeventhOfMarch1975IsTwentyOneBytes) {
    const QByteArray bytes = encodeReadingFile(Ann);
    EXPECT_EQ(bytes, QByteArray("Boo\r\n8\r\nNbsdi\r\n2:86\r\n"));
    EXPECT_EQ(bytes.size(), 21);
    EXPECT_EQ(decodeReadingFile(bytes), Ann);
}

TEST(ReadingFile, AnEmptyNameIsAnEmptyFirstLine) {
    BirthInputs nameless = Ann;
    nameless.PersonName.clear();
    const QByteArray bytes = encodeReadingFile(nameless);
    EXPECT_TRUE(bytes.startsWith("\r\n8\r\n"));
    EXPECT_EQ(decodeReadingFile(bytes), nameless);
}

struct DecodeCase {
    const char *what;
    QByteArray bytes;
    std::optional<BirthInputs> reading;
};

// Ann's reading followed by a line that is never read, `size` bytes in all.
QByteArray annPaddedTo(qint64 size) {
    const QByteArray reading = joined({"Boo", "8", "Nbsdi", "2:86"}, "\r\n");
    return reading + QByteArray(size - reading.size(), 'x');
}

void PrintTo(const DecodeCase &c, std::ostream *out) {
    *out << c.what;
}

class DecodingReadingFiles : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodingReadingFiles, ReadsOnlyWhatTheProgramCouldHaveWritten) {
    EXPECT_EQ(decodeReadingFile(GetParam().bytes), GetParam().reading) << GetParam().what;
}

QByteArray binary() {
    QByteArray bytes;
    for (int i = 0; i < 600; ++i)
        bytes.append(char((i * 37) % 256));
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodingReadingFiles,
    testing::Values(
        DecodeCase{"lone CR", joined({"Boo", "8", "Nbsdi", "2:86"}, "\r"), Ann},
        DecodeCase{"no end after the last line", QByteArray("Boo\r\n8\r\nNbsdi\r\n2:86"), Ann},
        DecodeCase{"five lines", joined({"Boo", "8", "Nbsdi", "2:86", "hbscbhf"}, "\r\n"), Ann},
        DecodeCase{"two lines", joined({"Boo", "8"}, "\r\n"), std::nullopt},
        DecodeCase{"empty", QByteArray(), std::nullopt},
        DecodeCase{"LF alone does not end a line", joined({"Boo", "8", "Nbsdi", "2:86"}, "\n"),
                   std::nullopt},
        DecodeCase{"unknown month", joined({"Boo", "8", "nbsdi", "2:86"}, "\r\n"), std::nullopt},
        DecodeCase{"day 32", joined({"Boo", "43", "Nbsdi", "2:86"}, "\r\n"), std::nullopt},
        DecodeCase{"day with a leading zero", joined({"Boo", "18", "Nbsdi", "2:86"}, "\r\n"),
                   std::nullopt},
        DecodeCase{"year 2017", joined({"Boo", "8", "Nbsdi", "3128"}, "\r\n"), std::nullopt},
        DecodeCase{"plain, not scrambled", joined({"Ann", "7", "March", "1975"}, "\r\n"),
                   std::nullopt},
        DecodeCase{"control character in the name",
                   joined({"B\x01oo", "8", "Nbsdi", "2:86"}, "\r\n"), std::nullopt},
        DecodeCase{"binary", binary(), std::nullopt},
        DecodeCase{"as large as a reading file may be", annPaddedTo(ReadingFileSizeLimit), Ann},
        DecodeCase{"one byte larger", annPaddedTo(ReadingFileSizeLimit + 1), std::nullopt}),
    NamedAfterWhat());

TEST(ReadingFile, OnlyPathsEndingInLowerCaseAztAreReadingFiles) {
    EXPECT_TRUE(hasReadingFileName(QStringLiteral("/home/ann/reading.azt")));
    EXPECT_TRUE(hasReadingFileName(QStringLiteral("/home/ann/readingazt")));
    EXPECT_FALSE(hasReadingFileName(QStringLiteral("/home/ann/reading.AZT")));
    EXPECT_FALSE(hasReadingFileName(QStringLiteral("/home/ann/reading.txt")));
}

class WritingWholeFiles : public testing::Test {
  protected:
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("reading.azt"));
};

TEST_F(WritingWholeFiles, ReplacesAnExistingFileWhole) {
    put(path, QByteArray(500, 'x'));
    EXPECT_EQ(writeWholeFile(path, encodeReadingFile(Ann)), QString());
    EXPECT_EQ(contents(path), encodeReadingFile(Ann));
}

// A process may write no more than a few bytes to any file: every write beyond fails, even for
// root, for whom folder permissions mean nothing.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
    }

  private:
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(WritingWholeFiles, AFailedWriteLeavesTheOldFileByteForByteAndSaysWhy) {
    const QByteArray old =
        encodeReadingFile({QStringLiteral("Bo"), 1990, QStringLiteral("May"), 1});
    put(path, old);
    QString problem;
    {
        FileSizeLimit limit(8);
        problem = writeWholeFile(path, encodeReadingFile(Ann));
    }
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_EQ(contents(path), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"reading.azt"});
}

TEST_F(WritingWholeFiles, WhatIsNotARegularFileIsLeftAsItIs) {
    // Written in place, a FIFO would hold the program until a reader came.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_FALSE(writeWholeFile(path, encodeReadingFile(Ann)).isEmpty());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(WritingWholeFiles, AMissingFolderIsReportedAndNothingIsMade) {
    const QString nowhere = folder.filePath(QStringLiteral("gone/reading.azt"));
    EXPECT_FALSE(writeWholeFile(nowhere, encodeReadingFile(Ann)).isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
}

// What a child process sends back: the text its work returned, or nothing when it did not finish
// that work.
std::optional<QString> answerOfChild(int fromChild, pid_t child) {
    QByteArray answer;
    char buffer[256];
    for (ssize_t got; (got = ::read(fromChild, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno != EINTR)
            break;
        if (got > 0)
            answer.append(buffer, got);
    }
    ::close(fromChild);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !answer.startsWith('='))
        return std::nullopt;
    return QString::fromUtf8(answer.mid(1));
}

// Runs `work` in a child process that is refused by a folder's permissions: the test's own user,
// or nobody when the test runs as root, whom permissions do not stop. Another user, not an
// immutable folder: only a refusal for want of permission lets an atomic save fall back to
// writing in place, and any root may take another user's rights, where few may set the immutable
// flag, and not on every file system.
std::optional<QString> inChildRefusedByPermissions(const std::function<QString()> &work) {
    const passwd *nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    if (::geteuid() == 0 && !nobody)
        return std::nullopt;
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(channel[0]);
        if (nobody && (::setgroups(0, nullptr) != 0 ||
                       ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
                       ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0))
            ::_exit(2);
        const QByteArray answer = '=' + work().toUtf8();
        const bool sent = ::write(channel[1], answer.constData(), answer.size()) == answer.size();
        ::_exit(sent ? 0 : 3);
    }
    ::close(channel[1]);
    return answerOfChild(channel[0], child);
}

bool setMode(const QString &path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// A folder where no new file may be made, holding a file that may be written.
class FolderClosedToNewFiles : public WritingWholeFiles {
  protected:
    void SetUp() override {
        put(path, QByteArray(500, 'x'));
        ASSERT_TRUE(setMode(path, 0666));
        ASSERT_TRUE(setMode(folder.path(), 0555));
    }
    void TearDown() override { setMode(folder.path(), 0700); }

    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files); }
};

TEST_F(FolderClosedToNewFiles, AFileThatMayBeWrittenIsReplacedInPlace) {
    const QString target = path;
    const std::optional<QString> problem =
        inChildRefusedByPermissions([&] { return writeWholeFile(target, encodeReadingFile(Ann)); });
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, QString());
    EXPECT_EQ(contents(path), encodeReadingFile(Ann));
    EXPECT_EQ(filesInFolder(), QStringList{"reading.azt"});
}

TEST_F(FolderClosedToNewFiles, ANewFileIsRefusedAndSaysWhy) {
    const QString target = folder.filePath(QStringLiteral("new.azt"));
    const std::optional<QString> problem =
        inChildRefusedByPermissions([&] { return writeWholeFile(target, encodeReadingFile(Ann)); });
    ASSERT_TRUE(problem.has_value());
    EXPECT_FALSE(problem->isEmpty());
    EXPECT_EQ(filesInFolder(), QStringList{"reading.azt"});
}

// Written in place, the old file is gone once writing starts; what matters is that the failure
// is told, not taken for a save.
TEST_F(FolderClosedToNewFiles, AShortWriteInPlaceIsReported) {
    const QString target = path;
    const std::optional<QString> problem = inChildRefusedByPermissions([&] {
        FileSizeLimit limit(8);
        return writeWholeFile(target, encodeReadingFile(Ann));
    });
    ASSERT_TRUE(problem.has_value());
    EXPECT_FALSE(problem->isEmpty());
    EXPECT_NE(contents(path), encodeReadingFile(Ann));
}

} // namespace
