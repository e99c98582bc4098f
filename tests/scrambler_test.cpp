#include "scrambler.h"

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
        EXPECT_EQ(charactersLostInScrambling(text), QStringList(QString(QChar(mark)))) << int(mark);
    }
}

struct LossCase {
    const char16_t *text;
    const char16_t *comesBack;
    const char16_t *lost;
};

class ScramblerLoss : public testing::TestWithParam<LossCase> {};

TEST_P(ScramblerLoss, SaysWhatDoesNotComeBack) {
    const LossCase &c = GetParam();
    EXPECT_EQ(UnscrambleText(ScrambleText(c.text)), QString::fromUtf16(c.comesBack));
    EXPECT_EQ(charactersLostInScrambling(c.text).join(QString()), QString::fromUtf16(c.lost));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ScramblerLoss,
    testing::Values(LossCase{u"Zoë Núñez Jürgen", u"Zoë Núñez Jürgen", u""},   // Latin-1
                    LossCase{u"Œuvre €5 – “x”", u"Œuvre €5 – “x”", u""},       // Windows-1252 only
                    LossCase{u"Ÿves Ÿÿ", u"Ÿves Ÿ", u"ÿ"},                     // pushed past 255
                    LossCase{u"A\tB\r\nC\x7f\x81", u"ABC", u"\t\r\n\x7f\x81"}, // controls
                    LossCase{u"李 Li", u"? Li", u"李"}, // outside the code page
                    LossCase{u"A\U0001F600B\U0001F600", u"A?B?", u"\U0001F600"}, // one "?" a pair
                    LossCase{u"a\xD800z", u"a?z", u"\xFFFD"}));                  // a lone surrogate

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
