#include "report/readingfile.h"

#include "engine/calendar.h"
#include "engine/scrambler.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tonalmatic {

namespace {

constexpr int LineCount = 4;
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
const QByteArray LineEnd = QByteArrayLiteral("\r\n");

struct Words {
    Q_DECLARE_TR_FUNCTIONS(FileWriting)
};

// The four lines of a reading file as they read, before they are taken as a reading.
struct FileLines {
    QString name;
    QString day;
    QString month;
    QString year;
};

// Splits off up to `count` lines; a line ends at CR LF or at a lone CR, and a last line without
// an end still counts.
std::vector<QByteArrayView> firstLines(QByteArrayView bytes, int count) {
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    while (int(lines.size()) < count && start < bytes.size()) {
        qsizetype end = bytes.indexOf(CarriageReturn, start);
        if (end < 0)
            end = bytes.size();
        lines.push_back(bytes.sliced(start, end - start));
        start = end + 1;
        if (start < bytes.size() && bytes[start] == LineFeed)
            ++start;
    }
    return lines;
}

bool holdsControlCharacter(const QString &text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// `text` is a whole number from `first` to `last`, written as the lists write it.
bool isListedNumber(const QString &text, int first, int last) {
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= first && number <= last && QString::number(number) == text;
}

bool holdsListedDate(const FileLines &lines) {
    return isListedNumber(lines.day, 1, 31) && monthIndex(lines.month).has_value() &&
           isListedNumber(lines.year, FirstYear, LastYear);
}

// Anything but a regular file is refused unopened: opening a FIFO waits for a writer, and a device
// may never end.
bool isRegularFile(const QString &path) {
    return QFileInfo(path).isFile();
}

// Opened without waiting, and checked again once open, in case the path was swapped for
// something else after it was looked at.
std::optional<QByteArray> readAtMost(const QString &path, qint64 limit) {
    if (!isRegularFile(path))
        return std::nullopt;
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    QFile file;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

QByteArray encodeReadingFile(const BirthInputs &inputs) {
    const QString lines[] = {inputs.PersonName, QString::number(inputs.BirthDay), inputs.BirthMonth,
                             QString::number(inputs.BirthYear)};
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += ScrambleText(line) + LineEnd;
    return bytes;
}

std::optional<BirthInputs> decodeReadingFile(QByteArrayView bytes) {
    if (bytes.size() > ReadingFileSizeLimit)
        return std::nullopt;
    const std::vector<QByteArrayView> lines = firstLines(bytes, LineCount);
    if (int(lines.size()) < LineCount)
        return std::nullopt;
    const FileLines read{UnscrambleText(lines[0]), UnscrambleText(lines[1]),
                         UnscrambleText(lines[2]), UnscrambleText(lines[3])};
    if (holdsControlCharacter(read.name) || !holdsListedDate(read))
        return std::nullopt;
    return BirthInputs{.PersonName = read.name,
                       .BirthYear = static_cast<qint16>(read.year.toInt()),
                       .BirthMonth = read.month,
                       .BirthDay = static_cast<qint16>(read.day.toInt())};
}

bool hasReadingFileName(const QString &path) {
    return path.endsWith(QLatin1String("azt"), Qt::CaseSensitive);
}

QString writeWholeFile(const QString &path, const QByteArray &bytes) {
    // Written in place, a FIFO would hold the program until a reader came.
    if (const QFileInfo target(path); target.exists() && !target.isFile())
        return Words::tr("It is not a regular file.");
    QSaveFile file(path);
    // Where the folder takes no new file, the new bytes go straight into the old one, which the
    // person may still write; elsewhere the save stays atomic.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that a short write (a full disk, a size limit) shows here: a buffered one
    // can lose its tail at commit without an error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        QString problem = file.error() != QFileDevice::NoError
                              ? file.errorString()
                              : Words::tr("Only part of it could be written.");
        file.cancelWriting();
        return problem;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

std::optional<BirthInputs> readReadingFile(const QString &path) {
    if (!hasReadingFileName(path))
        return std::nullopt;
    const std::optional<QByteArray> bytes = readAtMost(path, ReadingFileSizeLimit + 1);
    if (!bytes)
        return std::nullopt;
    return decodeReadingFile(*bytes);
}

} // namespace tonalmatic
