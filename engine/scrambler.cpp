#include "engine/scrambler.h"

#include <array>
#include <optional>

namespace tonalmatic {

namespace {

// What a lone surrogate reads as: a character no code page holds.
constexpr char32_t Unmapped = 0xFFFD;

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. Its five unassigned bytes there keep
// their C1 control characters, so that every byte reads back as some character.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr int HighControlFirst = 0x80;
constexpr char QuestionMark = '?';

char32_t characterOf(unsigned char byte) {
    if (byte >= HighControlFirst && byte < HighControlFirst + int(HighControlRange.size()))
        return HighControlRange[byte - HighControlFirst];
    return byte;
}

// The code-page byte of one character, or nothing when the code page lacks it.
std::optional<unsigned char> byteOf(char32_t character) {
    if (character < HighControlFirst || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    for (size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == character)
            return static_cast<unsigned char>(HighControlFirst + i);
    return std::nullopt;
}

// Calls `take` with each character of `text`; a surrogate pair is one character.
template <typename Take> void forEachCharacter(QStringView text, Take take) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            take(QChar::surrogateToUcs4(unit, text[++i]));
        } else {
            take(unit.isSurrogate() ? Unmapped : char32_t(unit.unicode()));
        }
    }
}

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// How ScrambleText loses `character`, if it does.
std::optional<CharacterLoss> lossOf(char32_t character) {
    const std::optional<unsigned char> byte = byteOf(character);
    if (!byte)
        return CharacterLoss::BecomesQuestionMark;
    if (isControl(character))
        return CharacterLoss::LeftOutAsControl;
    if (*byte + ScrambleAddend > 255)
        return CharacterLoss::LeftOutPastLastCode;
    return std::nullopt;
}

// One character as text. QString::fromUcs4 would take U+FEFF or U+FFFE for a byte order mark
// and drop it.
QString textOf(char32_t character) {
    if (!QChar::requiresSurrogates(character))
        return QString(QChar(static_cast<char16_t>(character)));
    const QChar pair[] = {QChar(QChar::highSurrogate(character)),
                          QChar(QChar::lowSurrogate(character))};
    return QString(pair, 2);
}

} // namespace

QByteArray toCodePage(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCharacter(text, [&](char32_t character) {
        bytes.append(static_cast<char>(byteOf(character).value_or(QuestionMark)));
    });
    return bytes;
}

QString fromCodePage(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(static_cast<char16_t>(characterOf(static_cast<unsigned char>(byte)))));
    return text;
}

QByteArray ScrambleText(QStringView text) {
    QByteArray scrambled;
    for (const char byte : toCodePage(text)) {
        const auto code = static_cast<unsigned char>(byte);
        if (!isControl(characterOf(code)) && code + ScrambleAddend <= 255)
            scrambled.append(static_cast<char>(code + ScrambleAddend));
    }
    return scrambled;
}

QString UnscrambleText(QByteArrayView scrambled) {
    QByteArray bytes;
    bytes.reserve(scrambled.size());
    for (const char byte : scrambled) {
        const int moved = static_cast<unsigned char>(byte) - ScrambleAddend;
        if (moved >= 0)
            bytes.append(static_cast<char>(moved));
    }
    return fromCodePage(bytes);
}

QList<LostCharacter> charactersLostInScrambling(QStringView text) {
    QList<LostCharacter> lost;
    forEachCharacter(text, [&](char32_t character) {
        const std::optional<CharacterLoss> loss = lossOf(character);
        if (!loss)
            return;
        LostCharacter entry{textOf(character), *loss};
        if (!lost.contains(entry))
            lost << std::move(entry);
    });
    return lost;
}

} // namespace tonalmatic
