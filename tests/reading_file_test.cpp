#include "files.h"
#include "readingfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace tonalmatic;

namespace {

const SavedReading Ann{QStringLiteral("Ann"), QStringLiteral("7"), QStringLiteral("March"),
                       QStringLiteral("1975")};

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
    SavedReading nameless = Ann;
    nameless.name.clear();
    const QByteArray bytes = encodeReadingFile(nameless);
    EXPECT_TRUE(bytes.startsWith("\r\n8\r\n"));
    EXPECT_EQ(decodeReadingFile(bytes), nameless);
}

struct DecodeCase {
    const char *what;
    QByteArray bytes;
    std::optional<SavedReading> reading;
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
    [](const testing::TestParamInfo<DecodeCase> &info) {
        std::string name = info.param.what;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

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
    const QByteArray old = encodeReadingFile(
        {QStringLiteral("Bo"), QStringLiteral("1"), QStringLiteral("May"), QStringLiteral("1990")});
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

TEST_F(WritingWholeFiles, AMissingFolderIsReportedAndNothingIsMade) {
    const QString nowhere = folder.filePath(QStringLiteral("gone/reading.azt"));
    EXPECT_FALSE(writeWholeFile(nowhere, encodeReadingFile(Ann)).isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace
