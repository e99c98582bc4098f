#include "engine/countcatalogues.h"

#include "engine/cataloguetexts.h"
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
    return {{
        {u"1 Cipactli"_s, u"Tonacatecuhtli"_s, Words::tr("One Crocodile"), text::cipactli()},
        {u"1 Ocelotl"_s, u"Quetzalcoatl"_s, Words::tr("One Jaguar"), text::ocelotl()},
        {u"1 Mazatl"_s, u"Tepeyollotl"_s, Words::tr("One Deer"), text::mazatl()},
        {u"1 Xochitl"_s, u"Huehuecoyotl"_s, Words::tr("One Flower"), text::xochitl()},
        {u"1 Acatl"_s, u"Chalchiuhtlicue"_s, Words::tr("One Reed"), text::acatl()},
        {u"1 Miquiztli"_s, u"Tonatiuh"_s, Words::tr("One Death"), text::miquiztli()},
        {u"1 Quiahuitl"_s, u"Tlaloc"_s, Words::tr("One Rain"), text::quiahuitl()},
        {u"1 Malinalli"_s, u"Mayahuel"_s, Words::tr("One Grass"), text::malinalli()},
        {u"1 Coatl"_s, u"Xiuhtecuhtli"_s, Words::tr("One Serpent"), text::coatl()},
        {u"1 Tecpatl"_s, u"Mictlantecuhtli"_s, Words::tr("One Flint Knife"), text::tecpatl()},
        {u"1 Ozomatli"_s, u"Patecatl"_s, Words::tr("One Monkey"), text::ozomatli()},
        {u"1 Cuetzpalin"_s, u"Itztlacoliuhqui"_s, Words::tr("One Lizard"), text::cuetzpalin()},
        {u"1 Ollin"_s, u"Tlazolteotl"_s, Words::tr("One Movement"), text::ollin()},
        {u"1 Itzcuintli"_s, u"Xipe Totec"_s, Words::tr("One Dog"), text::itzcuintli()},
        {u"1 Calli"_s, u"Itzpapalotl"_s, Words::tr("One House"), text::calli()},
        {u"1 Cozcacuauhtli"_s, u"Xolotl"_s, Words::tr("One Vulture"), text::cozcacuauhtli()},
        {u"1 Atl"_s, u"Chalchiuhtotolin"_s, Words::tr("One Water"), text::atl()},
        {u"1 Ehecatl"_s, u"Chantico"_s, Words::tr("One Wind"), text::ehecatl()},
        {u"1 Cuauhtli"_s, u"Xochiquetzal"_s, Words::tr("One Eagle"), text::cuauhtli()},
        {u"1 Tochtli"_s, u"Itztapaltotec"_s, Words::tr("One Rabbit"), text::tochtli()},
    }};
    // clang-format on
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
