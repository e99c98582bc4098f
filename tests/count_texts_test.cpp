#include "engine/catalogues.h"
#include "engine/countcatalogues.h"
#include "engine/language.h"

#include "tests/support/case_names.h"
#include "tests/support/catalogue_language.h"
#include "tests/support/sentences.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string_view>
#include <vector>

using namespace tonalmatic;
using namespace Qt::StringLiterals;

namespace {

// The facts each text must carry, written from the sources rather than from the catalogue.

struct TrecenaCase {
    const char *what; // the first day, "1 Ocelotl"
    const char *sign;
    const char *god;
};

// In the order of the count: Codex Borbonicus, as tabled on Wikipedia's "Trecena" page and
// in Richard Balthazar's trecena essays.
const TrecenaCase trecenaCases[] = {
    {"1 Cipactli", "Cipactli", "Tonacatecuhtli"}, {"1 Ocelotl", "Ocelotl", "Quetzalcoatl"},
    {"1 Mazatl", "Mazatl", "Tepeyollotl"},        {"1 Xochitl", "Xochitl", "Huehuecoyotl"},
    {"1 Acatl", "Acatl", "Chalchiuhtlicue"},      {"1 Miquiztli", "Miquiztli", "Tonatiuh"},
    {"1 Quiahuitl", "Quiahuitl", "Tlaloc"},       {"1 Malinalli", "Malinalli", "Mayahuel"},
    {"1 Coatl", "Coatl", "Xiuhtecuhtli"},         {"1 Tecpatl", "Tecpatl", "Mictlantecuhtli"},
    {"1 Ozomatli", "Ozomatli", "Patecatl"},       {"1 Cuetzpalin", "Cuetzpalin", "Itztlacoliuhqui"},
    {"1 Ollin", "Ollin", "Tlazolteotl"},          {"1 Itzcuintli", "Itzcuintli", "Xipe Totec"},
    {"1 Calli", "Calli", "Itzpapalotl"},          {"1 Cozcacuauhtli", "Cozcacuauhtli", "Xolotl"},
    {"1 Atl", "Atl", "Chalchiuhtotolin"},         {"1 Ehecatl", "Ehecatl", "Chantico"},
    {"1 Cuauhtli", "Cuauhtli", "Xochiquetzal"},   {"1 Tochtli", "Tochtli", "Itztapaltotec"},
};
static_assert(std::size(trecenaCases) == TrecenaCatalogueRows);

struct NightLordCase {
    const char *what; // the lord
    const char *place;
};

// The order glossed in the Codex Telleriano-Remensis and painted in the Codex Borgia.
const NightLordCase nightLordCases[] = {
    {"Xiuhtecuhtli", "first"},  {"Itztli", "second"},         {"Piltzintecuhtli", "third"},
    {"Centeotl", "fourth"},     {"Mictlantecuhtli", "fifth"}, {"Chalchiuhtlicue", "sixth"},
    {"Tlazolteotl", "seventh"}, {"Tepeyollotl", "eighth"},    {"Tlaloc", "ninth"},
};
static_assert(std::size(nightLordCases) == NightLordCatalogueRows);

struct VeintenaCase {
    const char *what; // the veintena
    std::initializer_list<const char *> gods;
};

// Sahagun's and Duran's feasts, as summarised by Mexicolore, the Aztec Gateway and Arqueologia
// Mexicana; the year starting with Izcalli.
const VeintenaCase veintenaCases[] = {
    {"Izcalli", {"Xiuhtecuhtli"}},
    {"Atlcahualo", {"Tlaloc", "Chalchiuhtlicue"}},
    {"Tlacaxipehualiztli", {"Xipe Totec"}},
    {"Tozoztontli", {"Tlaloc", "Coatlicue"}},
    {"Huei Tozoztli", {"Centeotl", "Chicomecoatl"}},
    {"Toxcatl", {"Tezcatlipoca", "Huitzilopochtli"}},
    {"Etzalcualiztli", {"Tlaloc"}},
    {"Tecuilhuitontli", {"Huixtocihuatl", "Xochipilli"}},
    {"Huei Tecuilhuitl", {"Xilonen"}},
    {"Tlaxochimaco", {"Huitzilopochtli"}},
    {"Xocotlhuetzi", {"Xiuhtecuhtli"}},
    {"Ochpaniztli", {"Toci"}},
    {"Teotleco", {"Tezcatlipoca"}},
    {"Tepeilhuitl", {"Tlaloc"}},
    {"Quecholli", {"Mixcoatl"}},
    {"Panquetzaliztli", {"Huitzilopochtli"}},
    {"Atemoztli", {"Tlaloc"}},
    {"Tititl", {"Ilamatecuhtli"}},
    {"Nemontemi", {}},
};
static_assert(std::size(veintenaCases) == VeintenaCatalogueRows);

// The place of a case in its table, which is the place its row must have in the catalogue.
template <typename Case, std::size_t N> int indexOf(const Case (&cases)[N], const Case &wanted) {
    const auto found = std::find_if(std::begin(cases), std::end(cases), [&](const Case &listed) {
        return std::string_view(listed.what) == wanted.what;
    });
    return int(found - std::begin(cases));
}

QString q(const char *text) {
    return QString::fromUtf8(text);
}

// Shown as text when a comparison fails.
std::string shown(const QString &text) {
    return text.toStdString();
}

void expectMentions(const QString &text, const char *name, const std::string &where) {
    EXPECT_TRUE(text.contains(q(name))) << where << " should name " << name;
}

class TrecenaTexts : public testing::TestWithParam<TrecenaCase> {};

TEST_P(TrecenaTexts, RowHoldsTheFirstDayAndItsRuler) {
    const TrecenaCase &expected = GetParam();
    const TrecenaRow &row = TrecenaCatalogue()[indexOf(trecenaCases, expected)];
    EXPECT_EQ(shown(row.firstDay), expected.what);
    EXPECT_EQ(shown(row.god), expected.god);
    EXPECT_TRUE(row.meaning.startsWith(u"One "_s)) << row.meaning.toStdString();
    expectMentions(row.text, expected.sign, expected.what);
    expectMentions(row.text, expected.god, expected.what);
}

INSTANTIATE_TEST_SUITE_P(Count, TrecenaTexts, testing::ValuesIn(trecenaCases), NamedAfterWhat());

class NightLordTexts : public testing::TestWithParam<NightLordCase> {};

TEST_P(NightLordTexts, RowHoldsTheLordAndItsPlace) {
    const NightLordCase &expected = GetParam();
    const NightLordRow &row = NightLordCatalogue()[indexOf(nightLordCases, expected)];
    EXPECT_EQ(shown(row.name), expected.what);
    expectMentions(row.text, expected.what, expected.what);
    const QString place = q(expected.place) + u" of the nine Lords of the Night"_s;
    EXPECT_TRUE(row.text.contains(place))
        << expected.what << " should say it is the " << expected.place;
}

INSTANTIATE_TEST_SUITE_P(Count, NightLordTexts, testing::ValuesIn(nightLordCases),
                         NamedAfterWhat());

class VeintenaTexts : public testing::TestWithParam<VeintenaCase> {};

TEST_P(VeintenaTexts, RowHoldsTheVeintenaAndItsGods) {
    const VeintenaCase &expected = GetParam();
    const VeintenaRow &row = VeintenaCatalogue()[indexOf(veintenaCases, expected)];
    EXPECT_EQ(shown(row.name), expected.what);
    EXPECT_FALSE(row.festival.isEmpty()) << expected.what;
    expectMentions(row.text, expected.what, expected.what);
    QStringList gods;
    for (const char *god : expected.gods) {
        gods << q(god);
        expectMentions(row.text, god, expected.what);
    }
    EXPECT_EQ(shown(row.gods), shown(gods.join(u", "_s)));
}

INSTANTIATE_TEST_SUITE_P(Year, VeintenaTexts, testing::ValuesIn(veintenaCases), NamedAfterWhat());

TEST(CountTexts, TheNemontemiAreFiveDays) {
    const VeintenaRow &nemontemi = VeintenaCatalogue().back();
    EXPECT_TRUE(nemontemi.text.contains(u"five days"_s)) << nemontemi.text.toStdString();
}

// The day signs in the order of the count, to check the trecenas follow it.
const char *const daySigns[] = {
    "Cipactli", "Ehecatl",       "Calli",      "Cuetzpalin", "Coatl",     "Miquiztli", "Mazatl",
    "Tochtli",  "Atl",           "Itzcuintli", "Ozomatli",   "Malinalli", "Acatl",     "Ocelotl",
    "Cuauhtli", "Cozcacuauhtli", "Ollin",      "Tecpatl",    "Quiahuitl", "Xochitl",
};

TEST(CountTexts, EachTrecenaStartsThirteenDaysAfterTheLast) {
    for (int t = 0; t < TrecenaCatalogueRows; ++t)
        EXPECT_EQ(shown(TrecenaCatalogue()[t].firstDay),
                  std::string("1 ") + daySigns[(13 * t) % 20])
            << "trecena " << t + 1;
}

struct NamedText {
    std::string where;
    QString text;
};

std::vector<NamedText> countTexts() {
    std::vector<NamedText> texts;
    for (const TrecenaRow &row : TrecenaCatalogue())
        texts.push_back({"trecena " + row.firstDay.toStdString(), row.text});
    for (const NightLordRow &row : NightLordCatalogue())
        texts.push_back({"night lord " + row.name.toStdString(), row.text});
    for (const VeintenaRow &row : VeintenaCatalogue())
        texts.push_back({"veintena " + row.name.toStdString(), row.text});
    return texts;
}

TEST(CountTexts, EachIsOneParagraphOfFittingLength) {
    for (const NamedText &named : countTexts()) {
        const QString &text = named.text;
        EXPECT_GE(text.size(), 200) << named.where;
        EXPECT_LE(text.size(), 450) << named.where;
        EXPECT_FALSE(text.contains(u'\r') || text.contains(u'\n')) << named.where;
        const bool printable = std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7f;
        });
        EXPECT_TRUE(printable) << named.where;
        EXPECT_FALSE(text.contains(u"  "_s)) << named.where;
        EXPECT_TRUE(text.endsWith(u'.')) << named.where;
    }
}

// The day-sign, day-number and god texts the new ones must not echo either.
std::vector<NamedText> olderTexts() {
    std::vector<NamedText> texts;
    for (const DaySignRow &row : DaySignCatalogue()) {
        texts.push_back({"day sign " + row.DaySign.toStdString(), row.DaySignDescription});
        texts.push_back({"god " + row.DaySignGod.toStdString(), row.DaySignGodDescription});
    }
    for (const DayNoRow &row : DayNoCatalogue()) {
        texts.push_back({"day number " + row.DayNoName.toStdString(), row.DayNoDescription});
        texts.push_back({"god of " + row.DayNoName.toStdString(), row.DayNoGodDescription1});
    }
    return texts;
}

TEST(CountTexts, NoSentenceIsSaidTwice) {
    std::map<QString, std::string> saidIn;
    for (const NamedText &named : countTexts()) {
        for (const QString &sentence : sentencesOf(named.text)) {
            const auto [said, first] = saidIn.emplace(sentence, named.where);
            EXPECT_TRUE(first) << "\"" << sentence.toStdString() << "\" is in both " << said->second
                               << " and " << named.where;
        }
    }
    for (const NamedText &older : olderTexts())
        for (const QString &sentence : sentencesOf(older.text))
            if (const auto said = saidIn.find(sentence); said != saidIn.end())
                ADD_FAILURE() << "\"" << sentence.toStdString() << "\" of " << said->second
                              << " repeats " << older.where;
}

} // namespace

namespace {

constexpr std::array<Language, 2> bothLanguages = {Language::English, Language::Spanish};

// A god that another source gives a trecena is named in the trecena's text too, so the window and
// the text never tell two stories.
TEST(CountTexts, EveryOtherRulerIsNamedInItsTrecenasText) {
    for (const Language language : bothLanguages)
        for (const TrecenaRow &row : readIn(language, TrecenaCatalogue))
            for (const PatronReading &other : row.godAlternatives)
                EXPECT_TRUE(row.text.contains(other.god))
                    << row.firstDay.toStdString() << " should name " << other.god.toStdString()
                    << (language == Language::Spanish ? " in Spanish" : "");
}

enum class Period { Trecena, NightLord, Veintena };

struct SourcedClaim {
    Language language;
    Period period;
    int row;
    const char *phrase;
    bool said; // false: a claim the sources contradict, which must not come back
};

// What the sources give and the texts must keep saying, and what they contradict.
// clang-format off
const SourcedClaim sourcedClaims[] = {
    // The Codex Borbonicus gives 1 Acatl to Chalchiuhtlicue, Sahagun to Quetzalcoatl.
    {Language::English, Period::Trecena, 4, "Sahagun", true},
    {Language::English, Period::Trecena, 4, "every codex", false},
    {Language::Spanish, Period::Trecena, 4, "Sahagún", true},
    {Language::Spanish, Period::Trecena, 4, "todos los códices", false},
    // The first flowers are Tozoztontli's; Tlaxochimaco offers flowers to Huitzilopochtli.
    {Language::English, Period::Veintena, 9, "first flowers", false},
    {Language::English, Period::Veintena, 9, "Huitzilopochtli", true},
    {Language::Spanish, Period::Veintena, 9, "primeras flores", false},
    {Language::Spanish, Period::Veintena, 9, "Huitzilopochtli", true},
    // Vaticanus A and Sahagun on 1 Coatl, 1 Tecpatl, 1 Atl, 1 Tochtli and 1 Miquiztli.
    {Language::English, Period::Trecena, 8, "Codex Vaticanus A", true},
    {Language::Spanish, Period::Trecena, 8, "Códice Vaticano A", true},
    {Language::English, Period::Trecena, 9, "Sahagun", true},
    {Language::Spanish, Period::Trecena, 9, "Sahagún", true},
    {Language::English, Period::Trecena, 16, "Codex Vaticanus A", true},
    {Language::Spanish, Period::Trecena, 16, "Códice Vaticano A", true},
    {Language::English, Period::Trecena, 19, "Codex Vaticanus A", true},
    {Language::Spanish, Period::Trecena, 19, "Códice Vaticano A", true},
    {Language::English, Period::Trecena, 5, "Sahagun", true},
    {Language::Spanish, Period::Trecena, 5, "Sahagún", true},
    // That the nine Lords start again with each count is a model's assumption, not a fact.
    {Language::English, Period::NightLord, 0, "on which every 260-day count begins", false},
    {Language::English, Period::NightLord, 0, "Where the nine are taken to begin again", true},
    {Language::Spanish, Period::NightLord, 0, "con la que arranca toda cuenta", false},
    {Language::Spanish, Period::NightLord, 0, "Si los nueve vuelven a empezar", true},
    {Language::English, Period::NightLord, 8, "water closes each round", false},
    {Language::English, Period::NightLord, 8, "If the nine begin again", true},
    {Language::Spanish, Period::NightLord, 8, "el agua cierra cada ronda", false},
    {Language::Spanish, Period::NightLord, 8, "Si los nueve vuelven a empezar", true},
};
// clang-format on

QString textOf(Period period, int row) {
    switch (period) {
    case Period::Trecena:
        return TrecenaCatalogue()[row].text;
    case Period::NightLord:
        return NightLordCatalogue()[row].text;
    case Period::Veintena:
        return VeintenaCatalogue()[row].text;
    }
    return {};
}

TEST(CountTexts, KeepToTheSources) {
    const Language before = textLanguage();
    for (const SourcedClaim &claim : sourcedClaims) {
        setTextLanguage(claim.language);
        const QString text = textOf(claim.period, claim.row);
        EXPECT_EQ(text.contains(QString::fromUtf8(claim.phrase)), claim.said)
            << (claim.said ? "should say: " : "should not say: ") << claim.phrase << "\n"
            << text.toStdString();
    }
    setTextLanguage(before);
}

} // namespace
