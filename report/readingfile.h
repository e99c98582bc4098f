#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QWidget;

namespace tonalmatic {

// What a reading file keeps: the four inputs of a reading, as the main window's lists show them.
struct SavedReading {
    QString name;
    QString day;   // "1" to "31"
    QString month; // "January" to "December"
    QString year;  // "1900" to "2016"

    bool operator==(const SavedReading &) const = default;
};

// No reading file written by the program comes near this size; anything larger is not one.
inline constexpr qint64 ReadingFileSizeLimit = qint64(64) * 1024;

// The file's bytes: the four values scrambled, one to a line, each line ending in CR LF.
QByteArray encodeReadingFile(const SavedReading &reading);

// The reading a file holds, or nothing when the bytes cannot be one that the program wrote:
// fewer than four lines, a control character in a value, or a day, month or year that the
// main window's lists do not hold. Lines end at CR LF or a lone CR; only the first four count.
std::optional<SavedReading> decodeReadingFile(QByteArrayView bytes);

// Reading files are recognised by the end of their path, exactly "azt".
bool hasReadingFileName(const QString &path);

// Writes `bytes` to `path` as a whole: either the new file is complete, or the old one is left
// as it was. Only where the folder takes no new file is the old file written in place, and a
// failure there may leave it part-written. Returns an empty text on success, otherwise why it
// failed.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

// Asks where to save `reading` and saves it there. Warns first when the name holds characters a
// reading file cannot keep, and says so when writing fails. True when the file was written.
bool SaveReadingFile(QWidget *parent, const SavedReading &reading);

// Asks for a reading file and reads it. A file that cannot be a reading file is refused with a
// message. Nothing when cancelled or refused.
std::optional<SavedReading> OpenReadingFile(QWidget *parent);

} // namespace tonalmatic
