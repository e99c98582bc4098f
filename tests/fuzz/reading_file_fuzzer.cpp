// Feeds arbitrary bytes to the reading-file reader and the scrambler. Beyond crashes and
// undefined behaviour it checks what the two promise: whatever the reader accepts saves and
// reads back the same, and scrambled text never holds a line end.
#include "engine/scrambler.h"
#include "report/readingfile.h"

#include <cstdint>
#include <cstdlib>

using namespace tonalmatic;

namespace {

void check(bool promise) {
    if (!promise)
        std::abort();
}

void readerKeepsWhatItAccepts(QByteArrayView bytes) {
    const std::optional<BirthInputs> reading = decodeReadingFile(bytes);
    if (reading)
        check(decodeReadingFile(encodeReadingFile(*reading)) == reading);
}

void scramblerNeverBreaksALine(const QString &text) {
    const QByteArray scrambled = ScrambleText(text);
    check(!scrambled.contains('\r') && !scrambled.contains('\n'));
    check(ScrambleText(UnscrambleText(scrambled)) == scrambled);
    if (charactersLostInScrambling(text).isEmpty())
        check(UnscrambleText(scrambled) == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    readerKeepsWhatItAccepts(bytes);
    scramblerNeverBreaksALine(QString::fromUtf8(bytes));
    scramblerNeverBreaksALine(
        QString::fromUtf16(reinterpret_cast<const char16_t *>(data), qsizetype(size / 2)));
    return 0;
}
