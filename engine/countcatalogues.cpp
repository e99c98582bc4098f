#include "engine/countcatalogues.h"

#include "engine/cataloguetexts.h"

using namespace Qt::StringLiterals;

namespace tonalmatic {

const std::array<TrecenaRow, TrecenaCatalogueRows> &TrecenaCatalogue() {
    namespace text = texts::trecenas;
    // The rulers are those of the table most sources agree on, drawn from the Codex
    // Borbonicus. Where the codices differ, the text names the others too:
    // - 1 Cipactli: Tonacatecuhtli rules with his wife Tonacacihuatl.
    // - 1 Mazatl: beside Tepeyollotl, the Codex Borgia paints Tlazolteotl, the Codex
    //   Borbonicus Quetzalcoatl.
    // - 1 Miquiztli: the Codex Borbonicus pairs Tonatiuh with the moon god Tecciztecatl.
    // - 1 Tochtli: the Codex Borbonicus pairs Itztapaltotec with Xiuhtecuhtli.
    // clang-format off
    static const std::array<TrecenaRow, TrecenaCatalogueRows> rows = {{
        {u"1 Cipactli"_s, u"Tonacatecuhtli"_s, u"One Crocodile"_s, text::cipactli()},
        {u"1 Ocelotl"_s, u"Quetzalcoatl"_s, u"One Jaguar"_s, text::ocelotl()},
        {u"1 Mazatl"_s, u"Tepeyollotl"_s, u"One Deer"_s, text::mazatl()},
        {u"1 Xochitl"_s, u"Huehuecoyotl"_s, u"One Flower"_s, text::xochitl()},
        {u"1 Acatl"_s, u"Chalchiuhtlicue"_s, u"One Reed"_s, text::acatl()},
        {u"1 Miquiztli"_s, u"Tonatiuh"_s, u"One Death"_s, text::miquiztli()},
        {u"1 Quiahuitl"_s, u"Tlaloc"_s, u"One Rain"_s, text::quiahuitl()},
        {u"1 Malinalli"_s, u"Mayahuel"_s, u"One Grass"_s, text::malinalli()},
        {u"1 Coatl"_s, u"Xiuhtecuhtli"_s, u"One Serpent"_s, text::coatl()},
        {u"1 Tecpatl"_s, u"Mictlantecuhtli"_s, u"One Flint Knife"_s, text::tecpatl()},
        {u"1 Ozomatli"_s, u"Patecatl"_s, u"One Monkey"_s, text::ozomatli()},
        {u"1 Cuetzpalin"_s, u"Itztlacoliuhqui"_s, u"One Lizard"_s, text::cuetzpalin()},
        {u"1 Ollin"_s, u"Tlazolteotl"_s, u"One Movement"_s, text::ollin()},
        {u"1 Itzcuintli"_s, u"Xipe Totec"_s, u"One Dog"_s, text::itzcuintli()},
        {u"1 Calli"_s, u"Itzpapalotl"_s, u"One House"_s, text::calli()},
        {u"1 Cozcacuauhtli"_s, u"Xolotl"_s, u"One Vulture"_s, text::cozcacuauhtli()},
        {u"1 Atl"_s, u"Chalchiuhtotolin"_s, u"One Water"_s, text::atl()},
        {u"1 Ehecatl"_s, u"Chantico"_s, u"One Wind"_s, text::ehecatl()},
        {u"1 Cuauhtli"_s, u"Xochiquetzal"_s, u"One Eagle"_s, text::cuauhtli()},
        {u"1 Tochtli"_s, u"Itztapaltotec"_s, u"One Rabbit"_s, text::tochtli()},
    }};
    // clang-format on
    return rows;
}

const std::array<NightLordRow, NightLordCatalogueRows> &NightLordCatalogue() {
    namespace text = texts::nightlords;
    // clang-format off
    static const std::array<NightLordRow, NightLordCatalogueRows> rows = {{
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
    return rows;
}

const std::array<VeintenaRow, VeintenaCatalogueRows> &VeintenaCatalogue() {
    namespace text = texts::veintenas;
    // clang-format off
    static const std::array<VeintenaRow, VeintenaCatalogueRows> rows = {{
        {u"Izcalli"_s, u"Feast of Growth"_s, u"Xiuhtecuhtli"_s, text::izcalli()},
        {u"Atlcahualo"_s, u"Ceasing of the Waters"_s, u"Tlaloc, Chalchiuhtlicue"_s, text::atlcahualo()},
        {u"Tlacaxipehualiztli"_s, u"Feast of the Flaying of Men"_s, u"Xipe Totec"_s, text::tlacaxipehualiztli()},
        {u"Tozoztontli"_s, u"Little Vigil"_s, u"Tlaloc, Coatlicue"_s, text::tozoztontli()},
        {u"Huei Tozoztli"_s, u"Great Vigil"_s, u"Centeotl, Chicomecoatl"_s, text::huei_tozoztli()},
        {u"Toxcatl"_s, u"Feast of Dryness"_s, u"Tezcatlipoca, Huitzilopochtli"_s, text::toxcatl()},
        {u"Etzalcualiztli"_s, u"Eating of Maize and Beans"_s, u"Tlaloc"_s, text::etzalcualiztli()},
        {u"Tecuilhuitontli"_s, u"Little Feast of the Lords"_s, u"Huixtocihuatl, Xochipilli"_s, text::tecuilhuitontli()},
        {u"Huei Tecuilhuitl"_s, u"Great Feast of the Lords"_s, u"Xilonen"_s, text::huei_tecuilhuitl()},
        {u"Tlaxochimaco"_s, u"Offering of Flowers"_s, u"Huitzilopochtli"_s, text::tlaxochimaco()},
        {u"Xocotlhuetzi"_s, u"Fall of the Fruit"_s, u"Xiuhtecuhtli"_s, text::xocotlhuetzi()},
        {u"Ochpaniztli"_s, u"Sweeping of the Roads"_s, u"Toci"_s, text::ochpaniztli()},
        {u"Teotleco"_s, u"Arrival of the Gods"_s, u"Tezcatlipoca"_s, text::teotleco()},
        {u"Tepeilhuitl"_s, u"Feast of the Mountains"_s, u"Tlaloc"_s, text::tepeilhuitl()},
        {u"Quecholli"_s, u"Feast of the Precious Feather"_s, u"Mixcoatl"_s, text::quecholli()},
        {u"Panquetzaliztli"_s, u"Raising of Banners"_s, u"Huitzilopochtli"_s, text::panquetzaliztli()},
        {u"Atemoztli"_s, u"Descent of the Waters"_s, u"Tlaloc"_s, text::atemoztli()},
        {u"Tititl"_s, u"Feast of Stretching"_s, u"Ilamatecuhtli"_s, text::tititl()},
        // Five days outside the veintenas, which no god ruled and no festival marked.
        {u"Nemontemi"_s, u"Empty Days"_s, QString(), text::nemontemi()},
    }};
    // clang-format on
    return rows;
}

} // namespace tonalmatic
