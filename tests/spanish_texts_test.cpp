#include "engine/catalogues.h"
#include "engine/countcatalogues.h"
#include "engine/language.h"

#include "tests/support/catalogue_language.h"
#include "tests/support/sentences.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace tonalmatic;
using namespace Qt::StringLiterals;

namespace {

// A Nahuatl name, in any of the spellings the program's tables use for it.
using Name = QStringList;

// One long text in both languages, with the Nahuatl names the Spanish one must name.
struct TextPair {
    std::string where;
    QString english;
    QString spanish;
    std::vector<Name> names;
    int shortest;
    int longest;
};

// The catalogues' texts are written afresh in Spanish, not copied from the English: each has its
// own length, within what its box shows comfortably.
constexpr int DescriptionShortest = 300;
constexpr int DescriptionLongest = 950;
constexpr int CountTextShortest = 200;
constexpr int CountTextLongest = 560;

// The name a sign or god goes by in the standard spelling of the traditional table, found by its
// picture; a god only the day numbers have goes by its picture's key.
std::map<QString, QString> standardNames() {
    std::map<QString, QString> names;
    for (const DaySignRow &row : TraditionalDaySignCatalogue()) {
        names[row.signPicture] = row.DaySign;
        names[row.godPicture] = row.DaySignGod;
    }
    return names;
}

Name spellingsOf(const QString &pictureKey) {
    static const std::map<QString, QString> names = standardNames();
    const auto found = names.find(pictureKey);
    return found == names.end() ? Name{pictureKey} : Name{pictureKey, found->second};
}

std::vector<TextPair> descriptionPairs() {
    const auto english = readIn(Language::English, &DaySignCatalogue);
    const auto spanish = readIn(Language::Spanish, &DaySignCatalogue);
    const auto englishNumbers = readIn(Language::English, &DayNoCatalogue);
    const auto spanishNumbers = readIn(Language::Spanish, &DayNoCatalogue);
    std::vector<TextPair> pairs;
    const auto add = [&](std::string where, const QString &en, const QString &es,
                         std::vector<Name> names) {
        pairs.push_back(
            {std::move(where), en, es, std::move(names), DescriptionShortest, DescriptionLongest});
    };
    for (int r = 0; r < DayNameCount; ++r) {
        const std::string sign = english[r].DaySign.toStdString();
        add(sign + " description", english[r].DaySignDescription, spanish[r].DaySignDescription,
            {spellingsOf(english[r].signPicture)});
        add(sign + " god", english[r].DaySignGodDescription, spanish[r].DaySignGodDescription,
            {spellingsOf(english[r].godPicture)});
    }
    for (int n = 0; n < DayNumberCount; ++n) {
        const std::string number = "number " + std::to_string(n + 1);
        add(number + " description", englishNumbers[n].DayNoDescription,
            spanishNumbers[n].DayNoDescription, {});
        add(number + " god", englishNumbers[n].DayNoGodDescription2,
            spanishNumbers[n].DayNoGodDescription2, {spellingsOf(englishNumbers[n].DayNoGod)});
    }
    return pairs;
}

std::vector<TextPair> countPairs() {
    std::vector<TextPair> pairs;
    const auto add = [&](std::string where, const QString &en, const QString &es,
                         std::vector<Name> names) {
        pairs.push_back(
            {std::move(where), en, es, std::move(names), CountTextShortest, CountTextLongest});
    };
    const auto trecenas = readIn(Language::English, &TrecenaCatalogue);
    const auto trecenasEs = readIn(Language::Spanish, &TrecenaCatalogue);
    for (int t = 0; t < TrecenaCatalogueRows; ++t)
        add("trecena " + trecenas[t].firstDay.toStdString(), trecenas[t].text, trecenasEs[t].text,
            {{trecenas[t].firstDay}, {trecenas[t].god}});
    const auto lords = readIn(Language::English, &NightLordCatalogue);
    const auto lordsEs = readIn(Language::Spanish, &NightLordCatalogue);
    for (int l = 0; l < NightLordCatalogueRows; ++l)
        add("night lord " + lords[l].name.toStdString(), lords[l].text, lordsEs[l].text,
            {{lords[l].name}});
    const auto veintenas = readIn(Language::English, &VeintenaCatalogue);
    const auto veintenasEs = readIn(Language::Spanish, &VeintenaCatalogue);
    for (int v = 0; v < VeintenaCatalogueRows; ++v)
        add("veintena " + veintenas[v].name.toStdString(), veintenas[v].text, veintenasEs[v].text,
            {{veintenas[v].name}});
    return pairs;
}

std::vector<TextPair> allPairs() {
    std::vector<TextPair> pairs = descriptionPairs();
    for (TextPair &pair : countPairs())
        pairs.push_back(std::move(pair));
    return pairs;
}

// Letters of Spanish and the marks its texts use: quotations in typographer's quotes, never in
// straight ones or apostrophes, and no dashes, which the English texts do without too.
bool writtenInPlainSpanish(const QString &text) {
    static const QRegularExpression allowed(u"^[A-Za-z0-9áéíóúüñÁÉÍÓÚÜÑ .,;:¿?¡!“”()\\-]*$"_s);
    return allowed.match(text).hasMatch();
}

TEST(SpanishTexts, EachIsItsOwnOneParagraphTextOfFittingLength) {
    for (const TextPair &pair : allPairs()) {
        const QString &text = pair.spanish;
        EXPECT_NE(text, pair.english) << pair.where << " has no Spanish text";
        EXPECT_GE(text.size(), pair.shortest) << pair.where;
        EXPECT_LE(text.size(), pair.longest) << pair.where;
        EXPECT_TRUE(writtenInPlainSpanish(text)) << pair.where;
        EXPECT_FALSE(text.contains(u"  "_s)) << pair.where;
        EXPECT_TRUE(text.endsWith(u'.')) << pair.where;
    }
}

// Each text names what it tells about, spelled as the program's tables spell it.
TEST(SpanishTexts, EachNamesItsSubject) {
    for (const TextPair &pair : allPairs())
        for (const Name &name : pair.names)
            EXPECT_TRUE(std::any_of(
                name.begin(), name.end(),
                [&](const QString &spelling) { return pair.spanish.contains(spelling); }))
                << pair.where << " does not name " << name.join(u" or "_s).toStdString();
}

// Related texts tell the same story in Spanish as they do in English.
struct Claim {
    const char *where;
    const char *phrase;
};

const Claim sharedClaims[] = {
    {"Ehecatl description", "se quedó inmóvil"}, {"Ehecatl description", "el viento de Ehecatl"},
    {"Ehecatl god", "se quedó inmóvil"},         {"Ehecatl god", "el viento de Ehecatl"},
    {"Cuetzpallin god", "el sol se detuvo"},     {"Ollin description", "Nahui Ollin"},
    {"Cipactli description", "Tlaltecuhtli"},    {"number 2 god", "Cipactli"},
    {"number 7 god", "Según un relato"},         {"Cuauhti description", "más distinguidos"},
    {"Ocelotl description", "más distinguidos"},
};

TEST(SpanishTexts, RelatedTextsTellTheSameStory) {
    std::map<std::string, QString> byPlace;
    for (const TextPair &pair : allPairs())
        byPlace[pair.where] = pair.spanish;
    for (const Claim &claim : sharedClaims) {
        ASSERT_TRUE(byPlace.count(claim.where)) << claim.where;
        EXPECT_TRUE(byPlace[claim.where].contains(QString::fromUtf8(claim.phrase)))
            << claim.where << " lost \"" << claim.phrase << "\"";
    }
}

// Wordings that would undo the English texts' corrections.
TEST(SpanishTexts, KeepTheFactsTheEnglishTextsWereCorrectedTo) {
    const QRegularExpression wrong(
        u"pedernal[^.]*chispa|chispa[^.]*pedernal|(?<!entre )los más (honrados|distinguidos)|"
        u"dieron su sangre para mover"_s,
        QRegularExpression::CaseInsensitiveOption);
    for (const TextPair &pair : allPairs())
        EXPECT_FALSE(wrong.match(pair.spanish).hasMatch()) << pair.where;
}

// Wordings a reader of Mexican Spanish found stilted, wrong or named two ways; none may come back.
// Matched case-insensitively in every text whose place begins with `scope`.
struct Unwanted {
    const char *scope;
    const char *pattern;
    const char *reason;
};

const Unwanted unwantedWordings[] = {
    {"", R"(\bse dan? a sí mism)", "a calque of giving of oneself: se entregan"},
    {"", R"(\bambos ánimos\b)", "a calque of both moods"},
    {"", R"(\bhoras? más negras?\b)", "a calque of the darkest hour: los peores momentos"},
    {"", R"(\bgana una cumbre\b)", "a calque of gaining a peak"},
    {"", R"(\b(esforz|estir)\w* hacia arriba\b)", "a calque of striving upward"},
    {"", R"(\brecibir a (un niño|los niños) en el mundo\b)", "a calque: ayudar a nacer"},
    {"", R"(\bcallejón cerrado\b)", "a dead end is a callejón sin salida"},
    {"", R"(\bsexual)", "the keyword means sensual"},
    {"", R"(\bnacen? [ou] (obran?|actúan?)\b)", "a calque of born or acting: nace o emprende algo"},
    {"", R"(\bmás honrad[oa]s\b)", "the Eagle and Jaguar Warriors were distinguidos"},
    {"", R"(\bse honraba a\b)", "se rendía culto a, se festejaba a"},
    {"", R"(\bcargador)", "the year bearers are portadores del año"},
    {"", R"((?-i:Cuchillo de Pedernal))", "Tecpatl is Pedernal, as the day-sign table has it"},
    {"", R"(\bpluma florida\b)", "Xochiquetzal is Flor Emplumada"},
    {"", R"((?<!\bel )(?<!\bdel )(?<!\bal )\bmictlan\b|\bmictlán\b)",
     "el Mictlan, with its article and without an accent"},
    {"", R"(\bpopocatepetl\b|\biztaccihuatl\b)", "Popocatépetl, Iztaccíhuatl"},
    {"", R"(["'])", "typographer's quotes: “ ”"},
    {"", R"(\bsus (nacidos|hijos)\b)", "las personas nacidas en..., quienes nacen en..."},
    {"", R"(\blos nacidos\b)", "not for men only: las personas nacidas, quienes nacen"},
    {"", R"(\bofrecía a (los )?niños\b)", "the children were the offering: se ofrecían niños"},
    {"", R"(\bson suaves\b)", "of people: apacibles, dulces"},
    {"trecena ", R"(\b(este|ese|su) signo\b)", "a trecena is no sign: esta trecena"},
};

TEST(SpanishTexts, NoUnwantedWordingComesBack) {
    const std::vector<TextPair> pairs = allPairs();
    for (const Unwanted &rule : unwantedWordings) {
        const QRegularExpression pattern(QString::fromUtf8(rule.pattern),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::UseUnicodePropertiesOption);
        ASSERT_TRUE(pattern.isValid()) << rule.pattern;
        int searched = 0;
        for (const TextPair &pair : pairs) {
            if (!pair.where.starts_with(rule.scope))
                continue;
            ++searched;
            const QRegularExpressionMatch match = pattern.match(pair.spanish);
            EXPECT_FALSE(match.hasMatch()) << pair.where << ": \"" << match.captured().toStdString()
                                           << "\" (" << rule.reason << ")";
        }
        EXPECT_GT(searched, 0) << "no text lies in \"" << rule.scope << "\"";
    }
}

// Spanish goes on in lower case after a colon. A capital there must begin a name: a word the text
// also writes with a capital in mid-sentence.
TEST(SpanishTexts, GoOnInLowerCaseAfterAColon) {
    const QRegularExpression capitalAfterColon(u":\\s+(\\p{Lu}\\w*)"_s,
                                               QRegularExpression::UseUnicodePropertiesOption);
    for (const TextPair &pair : allPairs()) {
        auto matches = capitalAfterColon.globalMatch(pair.spanish);
        while (matches.hasNext()) {
            const QString word = matches.next().captured(1);
            const QRegularExpression asName(u"[\\p{Ll},] "_s + QRegularExpression::escape(word) +
                                                u"\\b"_s,
                                            QRegularExpression::UseUnicodePropertiesOption);
            EXPECT_TRUE(asName.match(pair.spanish).hasMatch())
                << pair.where << ": a capital after a colon: " << word.toStdString();
        }
    }
}

// The veintenas close on one formula, bar the empty days, which are for no undertaking.
TEST(SpanishTexts, VeintenasCloseOnOneFormula) {
    int veintenas = 0;
    for (const TextPair &pair : allPairs()) {
        if (!pair.where.starts_with("veintena ") || pair.where == "veintena Nemontemi")
            continue;
        ++veintenas;
        const QStringList sentences = sentencesOf(pair.spanish);
        ASSERT_FALSE(sentences.isEmpty()) << pair.where;
        EXPECT_TRUE(sentences.last().startsWith(u"para quien nace o emprende algo en "_s))
            << pair.where << ": " << sentences.last().toStdString();
    }
    EXPECT_EQ(veintenas, VeintenaCatalogueRows - 1);
}

// A text shared by two places (a god who rules a sign and a number) is one text; otherwise no
// sentence is said twice.
TEST(SpanishTexts, NoSentenceIsSaidTwice) {
    std::map<QString, std::string> saidIn;
    std::map<QString, std::string> texts;
    for (const TextPair &pair : allPairs()) {
        if (!texts.emplace(pair.spanish, pair.where).second)
            continue;
        for (const QString &sentence : sentencesOf(pair.spanish)) {
            const auto [said, first] = saidIn.emplace(sentence, pair.where);
            EXPECT_TRUE(first) << pair.where << " repeats " << said->second << ": "
                               << sentence.toStdString();
        }
    }
}

} // namespace
