#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace tonalmatic {

// Reading files and stored settings keep their texts in one single-byte code page, Windows-1252,
// whatever the system's own: files saved on one machine must open on every other.
QByteArray toCodePage(QStringView text);    // a character the code page lacks becomes "?"
QString fromCodePage(QByteArrayView bytes); // every byte has a character

// Scrambled text moves every byte of the code page up by this addend, dropping what would pass 255.
// The smallest addend loses the fewest characters: only "ÿ". Control characters are dropped
// before scrambling, which keeps CR and LF out of every scrambled text, so a scrambled line can
// never break a line of a file.
inline constexpr int ScrambleAddend = 1;

// Code-page bytes of `text` without its control characters, each moved up by the addend.
QByteArray ScrambleText(QStringView text);
// The inverse: each byte moved down again; bytes below the addend were never written by
// ScrambleText and are dropped.
QString UnscrambleText(QByteArrayView scrambled);

// How a character fails to come back from scrambling.
enum class CharacterLoss {
    BecomesQuestionMark, // the code page lacks it, so it is written as "?"
    LeftOutAsControl,    // a control character, dropped before scrambling
    LeftOutPastLastCode, // the addend would push its code past 255 ("ÿ")
};

struct LostCharacter {
    QString character; // a surrogate pair stays one character
    CharacterLoss loss;

    bool operator==(const LostCharacter &) const = default;
};

// The characters of `text` that do not come back from scrambling as they were, each once, in
// order of first appearance, with how each is lost.
QList<LostCharacter> charactersLostInScrambling(QStringView text);

} // namespace tonalmatic
