#include "engine/scrambler.h"
#include "tests/support/case_names.h"

#include <gtest/gtest.h>

using namespace tonalmatic;

namespace {

TEST(Scrambler, MovesEveryByteUpByTheAddend) {
    EXPECT_EQ(ScrambleText(u"Ann"), QByteArray("Boo"));
    EXPECT_EQ(ScrambleText(u"1975"), QByteArray("2:86"));
    EXPECT_EQ(UnscrambleText("Boo"), QStringLiteral("Ann"));
    EXPECT_TRUE(ScrambleText(u"").isEmpty());
}

TEST(Scrambler, PrintableAsciiComesBackWholeAndNeverHoldsALineEnd) {
    QString printable;
    for (char16_t c = 32; c <= 126; ++c)
        printable.append(QChar(c));
    const QByteArray scrambled = ScrambleText(printable);
    EXPECT_FALSE(scrambled.contains('\r'));
    EXPECT_FALSE(scrambled.contains('\n'));
    EXPECT_EQ(UnscrambleText(scrambled), printable);
    EXPECT_TRUE(charactersLostInScrambling(printable).isEmpty());
}

TEST(Scrambler, NoCharacterScramblesToALineEnd) {
    for (int byte = 0; byte <= 255; ++byte) {
        const QByteArray scrambled = ScrambleText(fromCodePage(QByteArray(1, char(byte))));
        EXPECT_FALSE(scrambled.contains('\r') || scrambled.contains('\n')) << byte;
    }
}

// Built from QChars: Qt's UTF-16 and UCS-4 conversions would drop these as byte order marks.
TEST(Scrambler, NamesByteOrderMarksAsLost) {
    for (const char16_t mark : {u'\uFEFF', u'\uFFFE'}) {
        const QString text = QStringLiteral("a") + QChar(mark) + QStringLiteral("b");
        EXPECT_EQ(UnscrambleText(ScrambleText(text)), QStringLiteral("a?b"));
        EXPECT_EQ(
            charactersLostInScrambling(text),
            QList<LostCharacter>({{QString(QChar(mark)), CharacterLoss::BecomesQuestionMark}}))
            << int(mark);
    }
}

LostCharacter asQuestionMark(const char16_t *character) {
    return {QString::fromUtf16(character), CharacterLoss::BecomesQuestionMark};
}
LostCharacter asControl(const char16_t *character) {
    return {QString::fromUtf16(character), CharacterLoss::LeftOutAsControl};
}
LostCharacter pastLastCode(const char16_t *character) {
    return {QString::fromUtf16(character), CharacterLoss::LeftOutPastLastCode};
}

struct LossCase {
    const char *what;
    const char16_t *text;
    const char16_t *comesBack;
    QList<LostCharacter> lost;
};

void PrintTo(const LossCase &c, std::ostream *out) {
    *out << c.what;
}

class ScramblerLoss : public testing::TestWithParam<LossCase> {};

TEST_P(ScramblerLoss, SaysWhatDoesNotComeBackAndHow) {
    const LossCase &c = GetParam();
    EXPECT_EQ(UnscrambleText(ScrambleText(c.text)), QString::fromUtf16(c.comesBack));
    EXPECT_EQ(charactersLostInScrambling(c.text), c.lost);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ScramblerLoss,
    testing::Values(
        LossCase{"Latin-1", u"Zoë Núñez Jürgen", u"Zoë Núñez Jürgen", {}},
        LossCase{"Windows-1252 only", u"Œuvre €5 – “x”", u"Œuvre €5 – “x”", {}},
        LossCase{"y diaeresis past the last code", u"Ÿves Ÿÿ", u"Ÿves Ÿ", {pastLastCode(u"ÿ")}},
        LossCase{"controls and an unassigned byte",
                 u"A\tB\r\nC\x7f\x81\t",
                 u"ABC",
                 {asControl(u"\t"), asControl(u"\r"), asControl(u"\n"), asControl(u"\x7f"),
                  asControl(u"\x81")}}, // 0x81 is one of the code page's unassigned bytes
        LossCase{"control the code page lacks", u"a\x85z", u"a?z", {asQuestionMark(u"\x85")}},
        LossCase{"outside the code page", u"李 Li", u"? Li", {asQuestionMark(u"李")}},
        LossCase{"outside the basic plane",
                 u"A\U0001F600B\U0001F600",
                 u"A?B?",
                 {asQuestionMark(u"\U0001F600")}},
        LossCase{"lone surrogate", u"a\xD800z", u"a?z", {asQuestionMark(u"\xFFFD")}},
        LossCase{"every kind at once",
                 u"ÿ李\t",
                 u"?",
                 {pastLastCode(u"ÿ"), asQuestionMark(u"李"), asControl(u"\t")}}),
    NamedAfterWhat());

// What each kind of loss promises, held against what scrambling does to every character.
TEST(Scrambler, EveryCharacterComesBackAsItsLossSays) {
    for (char32_t code = 0; code <= 0x1F600; code = code == 0xFFFF ? 0x1F600 : code + 1) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QString character = QChar::requiresSurrogates(code)
                                      ? QString::fromUcs4(&code, 1)
                                      : QString(QChar(static_cast<char16_t>(code)));
        const QString comesBack = UnscrambleText(ScrambleText(character));
        const QList<LostCharacter> lost = charactersLostInScrambling(character);
        if (lost.isEmpty()) {
            ASSERT_EQ(comesBack, character) << int(code);
            continue;
        }
        ASSERT_EQ(lost.size(), 1) << int(code);
        ASSERT_EQ(comesBack, lost[0].loss == CharacterLoss::BecomesQuestionMark
                                 ? QStringLiteral("?")
                                 : QString())
            << int(code);
    }
}

TEST(Scrambler, DropsBytesThatScramblingNeverWrites) {
    EXPECT_EQ(UnscrambleText(QByteArray("\0B\0o\0o", 6)), QStringLiteral("Ann"));
}

TEST(Scrambler, CodePageRoundTripsEveryByte) {
    QByteArray all;
    for (int byte = 0; byte <= 255; ++byte)
        all.append(char(byte));
    EXPECT_EQ(toCodePage(fromCodePage(all)), all);
    EXPECT_EQ(fromCodePage("\x80\x9F"), QStringLiteral("€Ÿ"));
}

} // namespace
