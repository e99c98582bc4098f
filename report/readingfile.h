#pragma once

#include "engine/reading.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tonalmatic {

// No reading file written by the program comes near this size; anything larger is not one.
inline constexpr qint64 ReadingFileSizeLimit = qint64(64) * 1024;

// The file's bytes: the name, the day, the month and the year as the main window's lists write
// them, each scrambled, one to a line, each line ending in CR LF.
QByteArray encodeReadingFile(const BirthInputs &inputs);

// The inputs a file holds, or nothing when the bytes cannot be a file that the program wrote:
// fewer than four lines, a control character in a value, or a day, month or year that the
// main window's lists do not hold. Lines end at CR LF or a lone CR; only the first four count.
std::optional<BirthInputs> decodeReadingFile(QByteArrayView bytes);

// Reading files are recognised by the end of their path, exactly "azt".
bool hasReadingFileName(const QString &path);

// Writes `bytes` to `path` as a whole: either the new file is complete, or the old one is left
// as it was. Only where the folder takes no new file is the old file written in place, and a
// failure there may leave it part-written. Returns an empty text on success, otherwise why it
// failed.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

// The inputs the reading file at `path` holds; nothing when the path does not name a reading file,
// is not a regular file (a FIFO or a device is never opened, so nothing waits), cannot be read, or
// holds what the program cannot have written. At most one byte past the size limit is read.
std::optional<BirthInputs> readReadingFile(const QString &path);

} // namespace tonalmatic
