#include "engine/catalogues.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

using namespace tonalmatic;

namespace {

struct Expected {
    const char *opening;
    int length;
};

struct SignTexts {
    Expected description;
    Expected godDescription;
};

struct NumberTexts {
    Expected description;
    Expected godDescription1;
    Expected godDescription2;
};

// Row by row, in catalogue order.
const SignTexts signTexts[DayNameCount] = {
    {{"The seventeenth sign of the Aztec astrology, Ollin", 546},
     {"Huehuecoyotl also known as the Old Coyote, is", 606}}, // Ollin
    {{"Cib is the sixteenth sign of Aztec astrology.", 479},
     {"Chalchiuhtlicue - The goddess of Jade Skirt or", 439}}, // Cozcacuahtli
    {{"As the name implies, the fifteenth sign of", 642},
     {"Tecciztecatl also known as the Old Moon God", 274}}, // Cuauhti
    {{"Ocelotl is the fourteenth sign of Aztec astrology", 488},
     {"Tlaloc, the Lord of rain, lightning and thunder", 406}}, // Ocelotl
    {{"Ben is the thirteenth sign of Aztec astrology.", 529},
     {"Mayahuel is the goddess of the maguey plant", 336}}, // Acatl
    {{"Malinalli or Grass is the twelfth sign of", 753},
     {"Xiuhtecuhtli - the Turquoise Lord is looked upon", 478}}, // Malinalli
    {{"The eleventh sign of the Aztec astrology, Ozomahtli", 594},
     {"Mictlantecuhtli the ruler of the underworld or the", 681}}, // Ozomatli
    {{"Itzcuintli are loyal and helpful people. The tenth", 506},
     {"Xochipili is the God of flowers, art, creativity", 354}}, // Itzcuintli
    {{"The ninth sign of the Aztec astrology, Atl", 574},
     {"Patecatl is looked upon as the Lord of", 286}}, // Atl
    {{"The eighth sign of the Aztec astrology -", 767},
     {"Tezcatlipoca is sometimes referred to as the", 447}}, // Tochtli
    {{"The seventh sign of Aztec astrology - Manik", 627},
     {"Tlazolteotl is also referred to as the", 283}}, // Mazatl
    {{"The sixth sign of the Aztec zodiac, Cimi", 515},
     {"Xipe Totec also known as the Lord the", 236}}, // Miquiztli
    {{"The fifth sign of the Aztec astrology, the", 515},
     {"Itzpapalotl is the Feminine Warrior and is pictured", 252}}, // Coatl
    {{"The fourth day sign of the Aztec astrology", 640},
     {"Xolotl is Venus the Evening Star, and is", 675}}, // Cuetzpallin
    {{"The third day sign of the Aztec astrology", 704},
     {"Chalchihuihtotolin, the Lord of Jeweled Fowl symbolizes powerful", 290}}, // Calli
    {{"The second day sign of the Aztec astrology", 561},
     {"Tonatiuh is the Sun God symbolizing the fifth", 439}}, // Ehecatl
    {{"The first day sign of the Aztec astrology", 502},
     {"Xochiquetzal is also known as the Flower Feather.", 372}}, // Cipactli
    {{"Finally comes the last sign of the Aztec", 541},
     {"Tonacatecuhtli is the ruler of Cipactli (crocodile). He", 557}}, // Xochital
    {{"The nineteenth sign of the Aztec zodiac -", 576},
     {"The Lord with a feathered serpent, Quetzalcoatl is", 447}}, // Quiahuitl
    {{"The eighteenth sign of the Aztec zodiac -", 461},
     {"Tepeyollotl is also referred to as the Heart", 554}}, // Tecpatl
};

const NumberTexts numberTexts[DayNumberCount] = {
    {{"Power and great force are the keywords describing", 412},
     {"Xiuhtecuhtli - the Turquoise Lord is looked upon", 478},
     {"Xiuhtecuhtli - the Turquoise Lord is looked upon", 478}}, // 1
    {{"Balance is the keyword describing this day number", 457},
     {"Tlaltecuhtli is the Earth Goddess. Quetzalcoatl and Tezcatlipoca", 800},
     {"Tlaltecuhtli is the Earth Goddess. Quetzalcoatl and Tezcatlipoca", 800}}, // 2
    {{"Versatile and communicative are the keywords describing this", 461},
     {"Chalmecatecuhtli is the god of sacrifice. He is", 149},
     {"Chalchiuhtlicue - The goddess of Jade Skirt or", 439}}, // 3
    {{"Again balance is the keyword for this day", 419},
     {"Tonatiuh is the Sun God symbolizing the fifth", 439},
     {"Tonatiuh is the Sun God symbolizing the fifth", 439}}, // 4
    {{"Five is the 'elevation of all creation.' This", 448},
     {"Tlazolteotl is also referred to as the", 283},
     {"Tlazolteotl is also referred to as the", 283}}, // 5
    {{"Imbalance is the keyword describing this day numbers", 400},
     {"Mictlantecuhtli the ruler of the underworld or the", 681},
     {"Mictlantecuhtli the ruler of the underworld or the", 681}}, // 6
    {{"'Energy to catalyze' is what describes this day", 435},
     {"Centeotl is the maize god. He is also", 193},
     {"Centeotl is the maize god. He is also", 193}}, // 7
    {{"Male authority is the keyword describing this day", 528},
     {"Tlaloc, the Lord of rain, lightning and thunder", 406},
     {"Tlaloc, the Lord of rain, lightning and thunder", 406}}, // 8
    {{"Female authority is the keyword that best describes", 391},
     {"The Lord with a feathered serpent, Quetzalcoatl is", 447},
     {"The Lord with a feathered serpent, Quetzalcoatl is", 447}}, // 9
    {{"The keyword describing this particular day number of", 360},
     {"Tezcatlipoca is sometimes referred to as the", 447},
     {"Tezcatlipoca is sometimes referred to as the", 447}}, // 10
    {{"Resolution is the keyword that best describes this", 215},
     {"Chalmecatecuhtli is the god of sacrifice. He is", 149},
     {"Chalmecatecuhtli is the god of sacrifice. He is", 149}}, // 11
    {{"Strong and abundant energy is the keyword for", 271},
     {"Tlahuizcalpantecuhtli is the God of Dawn. He is", 305},
     {"Tlahuizcalpantecuhtli is the God of Dawn. He is", 305}}, // 12
    {{"Realization is the keyword that best describes this", 429},
     {"Citlalicue is known to be the goddess of", 290},
     {"Citlalicue is known to be the goddess of", 290}}, // 13
};

// Wordings a careful reader found wrong, doubtful or misspelt; none may come
// back. Matched case-insensitively; a match lying wholly inside a text's fixed
// opening is let be, since the openings are held word for word above, slips
// and all (for example "Jeweled", "symbolizes" and "this day numbers").
struct Forbidden {
    const char *pattern;
    const char *reason;
};

const Forbidden forbiddenWordings[] = {
    {R"(\bcenter)", "British spelling: centre"},
    {R"(\bhonor)", "British spelling: honour"},
    {R"(\bjeweled\b)", "British spelling: jewelled"},
    {R"(\bdisk)", "British spelling: disc"},
    {R"(\b(color|favor|labor|vigor|humor)\w*)", "British spelling: -our"},
    {R"((?!(?-i:Place of Duality))place of duality)", "one case form: Place of Duality"},
    {R"((?!(?-i:Jaguar Warriors))jaguar warriors)", "one case form: Jaguar Warriors"},
    {R"((?!(?-i:Eagle Warriors))eagle warriors)", "one case form: Eagle Warriors"},
    {R"(\bself (sufficient|sacrificing|reliant)\b)", "hyphenate self- compounds"},
    {R"(\band sacrificing\b)", "self-sacrificing"},
    {R"(\bintrovert\b)", "introverted"},
    {R"(\bnumbers')", "no possessive apostrophe after numbers"},
    {R"(old moon god carries)", "comma after Old Moon God"},
    {R"(flowing waters rules)", "comma after the flowing waters"},
    {R"(\bthat makes the maize)", "which makes the maize"},
    {R"(\bfull handful\b)", "ten fingers fill two hands, not one"},
    {R"(\bflint\b[^.]*\bsparks?\b|\bsparks?\b[^.]*\bflint\b)",
     "the Aztecs drilled fire; flint made knives, not sparks"},
    {R"(\blong before the mexica\b)", "the sources only call him a god of the Otomi"},
    {R"((?<!among )the most honoured)", "Eagle and Jaguar Warriors were equals"},
    {R"(\bpride of the aztec army\b)", "Eagle and Jaguar Warriors were equals"},
    {R"(\bgave their blood\b|\bsacrificed to set the sun moving\b)",
     "the gods died, then the wind set the Fifth Sun moving"},
    {R"(tlazolteotl, and crops grew)", "two traditions: the crops belong to one tale"},
};

// Claims that must stay, so that related texts keep telling the same story.
enum class Source { SignDescription, GodDescription };

struct Required {
    Source source;
    const char *name; // the day sign or the god
    const char *phrase;
};

const Required requiredClaims[] = {
    {Source::SignDescription, "Ehecatl", "stood still"},
    {Source::SignDescription, "Ehecatl", "wind of Ehecatl"},
    {Source::GodDescription, "Tonatiuh", "stood still"},
    {Source::GodDescription, "Tonatiuh", "wind of Ehecatl"},
    {Source::GodDescription, "Xolotl", "sun stood still"},
    {Source::SignDescription, "Cipactli", "Tlaltecuhtli"},
    {Source::GodDescription, "Tlaltecuhtli", "Cipactli"},
    {Source::GodDescription, "Centeotl", "In one tale"},
    {Source::SignDescription, "Cuauhti", "among the most honoured"},
    {Source::SignDescription, "Ocelotl", "among the most honoured"},
};

struct ListedText {
    std::string where;
    const QString *text;
    Expected expected;
};

// Every long text of both catalogues with its listed opening and length.
std::vector<ListedText> listedTexts() {
    std::vector<ListedText> texts;
    for (int r = 0; r < DayNameCount; ++r) {
        const DaySignRow &row = DaySignCatalogue()[r];
        const std::string where = row.DaySign.toStdString();
        texts.push_back(
            {where + " description", &row.DaySignDescription, signTexts[r].description});
        texts.push_back({where + " god", &row.DaySignGodDescription, signTexts[r].godDescription});
    }
    for (int n = 1; n <= DayNumberCount; ++n) {
        const DayNoRow &row = DayNoCatalogue()[n - 1];
        const NumberTexts &listed = numberTexts[n - 1];
        const std::string where = row.DayNoName.toStdString();
        texts.push_back({where + " description", &row.DayNoDescription, listed.description});
        texts.push_back({where + " god 1", &row.DayNoGodDescription1, listed.godDescription1});
        texts.push_back({where + " god 2", &row.DayNoGodDescription2, listed.godDescription2});
    }
    return texts;
}

void expectText(const QString &text, const Expected &expected, const std::string &where) {
    EXPECT_TRUE(text.startsWith(QLatin1String(expected.opening)))
        << where << ": " << text.left(80).toStdString();
    EXPECT_EQ(text.size(), expected.length) << where;
    const bool printable = std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= 0x20 && c.unicode() < 0x7f) || c == u'\r' || c == u'\n';
    });
    EXPECT_TRUE(printable) << where;
    EXPECT_FALSE(text.contains(QLatin1String("  "))) << where;
    EXPECT_TRUE(text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?')) << where;
}

bool sameText(const QString &a, const QString &b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

const QString &godTextOf(const QString &god) {
    for (const DaySignRow &row : DaySignCatalogue())
        if (row.DaySignGod == god)
            return row.DaySignGodDescription;
    ADD_FAILURE() << god.toStdString() << " is no day-sign god";
    static const QString none;
    return none;
}

TEST(CatalogueTexts, OpenAndMeasureAsListed) {
    for (const ListedText &listed : listedTexts())
        expectText(*listed.text, listed.expected, listed.where);
}

TEST(CatalogueTexts, NoFlaggedWordingComesBack) {
    for (const Forbidden &rule : forbiddenWordings) {
        const QRegularExpression pattern(QString::fromUtf8(rule.pattern),
                                         QRegularExpression::CaseInsensitiveOption);
        ASSERT_TRUE(pattern.isValid()) << rule.pattern;
        for (const ListedText &listed : listedTexts()) {
            const qsizetype openingEnd = qsizetype(qstrlen(listed.expected.opening));
            auto matches = pattern.globalMatch(*listed.text);
            while (matches.hasNext()) {
                const QRegularExpressionMatch match = matches.next();
                EXPECT_LE(match.capturedEnd(), openingEnd)
                    << listed.where << ": \"" << match.captured().toStdString() << "\" ("
                    << rule.reason << ")";
            }
        }
    }
}

const QString &describedText(Source source, const QString &name) {
    for (const DaySignRow &row : DaySignCatalogue()) {
        if (source == Source::SignDescription && row.DaySign == name)
            return row.DaySignDescription;
        if (source == Source::GodDescription && row.DaySignGod == name)
            return row.DaySignGodDescription;
    }
    for (const DayNoRow &row : DayNoCatalogue())
        if (source == Source::GodDescription && row.DayNoGod == name)
            return row.DayNoGodDescription2;
    ADD_FAILURE() << name.toStdString() << " is in neither catalogue";
    static const QString none;
    return none;
}

TEST(CatalogueTexts, RelatedTextsTellTheSameStory) {
    for (const Required &claim : requiredClaims)
        EXPECT_TRUE(describedText(claim.source, QLatin1String(claim.name))
                        .contains(QLatin1String(claim.phrase)))
            << claim.name << " should say \"" << claim.phrase << "\"";
}

TEST(CatalogueTexts, SharedTextsAreHeldOnce) {
    // A day-number god who also rules a day sign has one text for both.
    for (const char *god : {"Xiuhtecuhtli", "Tonatiuh", "Tlazolteotl", "Mictlantecuhtli", "Tlaloc",
                            "Quetzalcoatl", "Tezcatlipoca"}) {
        const DayNoRow *row = nullptr;
        for (const DayNoRow &candidate : DayNoCatalogue())
            if (candidate.DayNoGod == QLatin1String(god))
                row = &candidate;
        ASSERT_NE(row, nullptr) << god;
        EXPECT_TRUE(sameText(row->DayNoGodDescription1, godTextOf(row->DayNoGod))) << god;
        EXPECT_TRUE(sameText(row->DayNoGodDescription2, godTextOf(row->DayNoGod))) << god;
    }
    const DayNoRow &three = DayNoCatalogue()[2];
    const DayNoRow &eleven = DayNoCatalogue()[10];
    EXPECT_TRUE(sameText(three.DayNoGodDescription1, eleven.DayNoGodDescription1));
    EXPECT_TRUE(sameText(eleven.DayNoGodDescription1, eleven.DayNoGodDescription2));
    EXPECT_TRUE(
        sameText(three.DayNoGodDescription2, godTextOf(QStringLiteral("Chalchihuitlicue"))));
    for (const DayNoRow &row : DayNoCatalogue())
        if (&row != &three) {
            EXPECT_TRUE(sameText(row.DayNoGodDescription1, row.DayNoGodDescription2))
                << row.DayNoName.toStdString();
        }
}

TEST(CatalogueTexts, OnlyTonacatecuhtliHasTwoParagraphs) {
    const auto hasBreak = [](const QString &text) {
        return text.contains(u'\r') || text.contains(u'\n');
    };
    for (const DaySignRow &row : DaySignCatalogue()) {
        EXPECT_FALSE(hasBreak(row.DaySignDescription)) << row.DaySign.toStdString();
        if (row.DaySignGod != QLatin1String("Tonacatecuhtli")) {
            EXPECT_FALSE(hasBreak(row.DaySignGodDescription)) << row.DaySignGod.toStdString();
        }
    }
    for (const DayNoRow &row : DayNoCatalogue())
        for (const QString *text :
             {&row.DayNoDescription, &row.DayNoGodDescription1, &row.DayNoGodDescription2})
            EXPECT_FALSE(hasBreak(*text)) << row.DayNoName.toStdString();

    const QStringList paragraphs =
        godTextOf(QStringLiteral("Tonacatecuhtli")).split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 2);
    EXPECT_EQ(paragraphs[0].size(), 309);
    EXPECT_TRUE(paragraphs[0].startsWith(
        QLatin1String("Tonacatecuhtli is the ruler of Cipactli (crocodile).")));
    EXPECT_EQ(paragraphs[1].size(), 244);
    EXPECT_TRUE(paragraphs[1].startsWith(
        QLatin1String("Along with Tonacacihuatl, his wife, Tonacatecuhtli resides")));
    EXPECT_FALSE(hasBreak(paragraphs[0]) || hasBreak(paragraphs[1]));
}

} // namespace
