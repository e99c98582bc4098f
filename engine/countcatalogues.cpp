#include "engine/countcatalogues.h"

#include "engine/catalogues.h"
#include "engine/cataloguetexts.h"
#include "engine/daycount.h"
#include "engine/language.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tonalmatic {

namespace {

// The words of the calendar's tables, read in the language of the catalogues.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(CountCatalogues)
};

using TrecenaRows = std::array<TrecenaRow, TrecenaCatalogueRows>;
using NightLordRows = std::array<NightLordRow, NightLordCatalogueRows>;
using VeintenaRows = std::array<VeintenaRow, VeintenaCatalogueRows>;

// What each trecena adds to the day that opens it: its ruling god and its text. The trecena
// takes its name and meaning from that day's sign (the traditional table).
struct TrecenaFacts {
    QString god;
    QString text;
};

TrecenaRows trecenaRows() {
    namespace text = texts::trecenas;
    // The rulers are those of the table most sources agree on, drawn from the Codex
    // Borbonicus. Where the codices differ, the text names the others too:
    // - 1 Cipactli: Tonacatecuhtli rules with his wife Tonacacihuatl.
    // - 1 Mazatl: beside Tepeyollotl, the Codex Borgia paints Tlazolteotl, the Codex
    //   Borbonicus Quetzalcoatl.
    // - 1 Miquiztli: the Codex Borbonicus pairs Tonatiuh with the moon god Tecciztecatl.
    // - 1 Tochtli: the Codex Borbonicus pairs Itztapaltotec with Xiuhtecuhtli.
    // clang-format off
    const std::array<TrecenaFacts, TrecenaCatalogueRows> facts = {{
        {u"Tonacatecuhtli"_s, text::cipactli()},    // 1 Cipactli
        {u"Quetzalcoatl"_s, text::ocelotl()},       // 1 Ocelotl
        {u"Tepeyollotl"_s, text::mazatl()},         // 1 Mazatl
        {u"Huehuecoyotl"_s, text::xochitl()},       // 1 Xochitl
        {u"Chalchiuhtlicue"_s, text::acatl()},      // 1 Acatl
        {u"Tonatiuh"_s, text::miquiztli()},         // 1 Miquiztli
        {u"Tlaloc"_s, text::quiahuitl()},           // 1 Quiahuitl
        {u"Mayahuel"_s, text::malinalli()},         // 1 Malinalli
        {u"Xiuhtecuhtli"_s, text::coatl()},         // 1 Coatl
        {u"Mictlantecuhtli"_s, text::tecpatl()},    // 1 Tecpatl
        {u"Patecatl"_s, text::ozomatli()},          // 1 Ozomatli
        {u"Itztlacoliuhqui"_s, text::cuetzpalin()}, // 1 Cuetzpalin
        {u"Tlazolteotl"_s, text::ollin()},          // 1 Ollin
        {u"Xipe Totec"_s, text::itzcuintli()},      // 1 Itzcuintli
        {u"Itzpapalotl"_s, text::calli()},          // 1 Calli
        {u"Xolotl"_s, text::cozcacuauhtli()},       // 1 Cozcacuauhtli
        {u"Chalchiuhtotolin"_s, text::atl()},       // 1 Atl
        {u"Chantico"_s, text::ehecatl()},           // 1 Ehecatl
        {u"Xochiquetzal"_s, text::cuauhtli()},      // 1 Cuauhtli
        {u"Itztapaltotec"_s, text::tochtli()},      // 1 Tochtli
    }};
    // clang-format on
    TrecenaRows built;
    for (int trecena = 0; trecena < TrecenaCatalogueRows; ++trecena) {
        const DaySignRow &sign = traditionalSignRow(trecenaFirstSign(trecena));
        built[trecena] = {u"1 "_s + sign.DaySign, facts[trecena].god,
                          Words::tr("One %1", "the day that opens a trecena, by its meaning")
                              .arg(sign.DaySignEnglish),
                          facts[trecena].text};
    }
    return built;
}

NightLordRows nightLordRows() {
    namespace text = texts::nightlords;
    // clang-format off
    return {{
        {u"Xiuhtecuhtli"_s, text::xiuhtecuhtli()},
        {u"Itztli"_s, text::itztli()},
        {u"Piltzintecuhtli"_s, text::piltzintecuhtli()},
        {u"Centeotl"_s, text::centeotl()},
        {u"Mictlantecuhtli"_s, text::mictlantecuhtli()},
        {u"Chalchiuhtlicue"_s, text::chalchiuhtlicue()},
        {u"Tlazolteotl"_s, text::tlazolteotl()},
        {u"Tepeyollotl"_s, text::tepeyollotl()},
        {u"Tlaloc"_s, text::tlaloc()},
    }};
    // clang-format on
}

VeintenaRows veintenaRows() {
    namespace text = texts::veintenas;
    // clang-format off
    return {{
        {u"Izcalli"_s, Words::tr("Feast of Growth"), u"Xiuhtecuhtli"_s, text::izcalli()},
        {u"Atlcahualo"_s, Words::tr("Ceasing of the Waters"), u"Tlaloc, Chalchiuhtlicue"_s, text::atlcahualo()},
        {u"Tlacaxipehualiztli"_s, Words::tr("Feast of the Flaying of Men"), u"Xipe Totec"_s, text::tlacaxipehualiztli()},
        {u"Tozoztontli"_s, Words::tr("Little Vigil"), u"Tlaloc, Coatlicue"_s, text::tozoztontli()},
        {u"Huei Tozoztli"_s, Words::tr("Great Vigil"), u"Centeotl, Chicomecoatl"_s, text::huei_tozoztli()},
        {u"Toxcatl"_s, Words::tr("Feast of Dryness"), u"Tezcatlipoca, Huitzilopochtli"_s, text::toxcatl()},
        {u"Etzalcualiztli"_s, Words::tr("Eating of Maize and Beans"), u"Tlaloc"_s, text::etzalcualiztli()},
        {u"Tecuilhuitontli"_s, Words::tr("Little Feast of the Lords"), u"Huixtocihuatl, Xochipilli"_s, text::tecuilhuitontli()},
        {u"Huei Tecuilhuitl"_s, Words::tr("Great Feast of the Lords"), u"Xilonen"_s, text::huei_tecuilhuitl()},
        {u"Tlaxochimaco"_s, Words::tr("Offering of Flowers"), u"Huitzilopochtli"_s, text::tlaxochimaco()},
        {u"Xocotlhuetzi"_s, Words::tr("Fall of the Fruit"), u"Xiuhtecuhtli"_s, text::xocotlhuetzi()},
        {u"Ochpaniztli"_s, Words::tr("Sweeping of the Roads"), u"Toci"_s, text::ochpaniztli()},
        {u"Teotleco"_s, Words::tr("Arrival of the Gods"), u"Tezcatlipoca"_s, text::teotleco()},
        {u"Tepeilhuitl"_s, Words::tr("Feast of the Mountains"), u"Tlaloc"_s, text::tepeilhuitl()},
        {u"Quecholli"_s, Words::tr("Feast of the Precious Feather"), u"Mixcoatl"_s, text::quecholli()},
        {u"Panquetzaliztli"_s, Words::tr("Raising of Banners"), u"Huitzilopochtli"_s, text::panquetzaliztli()},
        {u"Atemoztli"_s, Words::tr("Descent of the Waters"), u"Tlaloc"_s, text::atemoztli()},
        {u"Tititl"_s, Words::tr("Feast of Stretching"), u"Ilamatecuhtli"_s, text::tititl()},
        // Five days outside the veintenas, which no god ruled and no festival marked.
        {u"Nemontemi"_s, Words::tr("Empty Days"), QString(), text::nemontemi()},
    }};
    // clang-format on
}

} // namespace

const std::array<TrecenaRow, TrecenaCatalogueRows> &TrecenaCatalogue() {
    static PerLanguage<TrecenaRows> rows(trecenaRows);
    return rows.current();
}

const std::array<NightLordRow, NightLordCatalogueRows> &NightLordCatalogue() {
    static PerLanguage<NightLordRows> rows(nightLordRows);
    return rows.current();
}

const std::array<VeintenaRow, VeintenaCatalogueRows> &VeintenaCatalogue() {
    static PerLanguage<VeintenaRows> rows(veintenaRows);
    return rows.current();
}

} // namespace tonalmatic
