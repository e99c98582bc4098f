#include "catalogues.h"

#include "catalogue_texts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tonalmatic {

const std::array<DaySignRow, DayNameCount> &DaySignCatalogue() {
    namespace sign = texts::daysigns;
    namespace god = texts::gods;
    const auto &key = mayanDayNames();
    // clang-format off
    static const std::array<DaySignRow, DayNameCount> rows = {{
        {key[0], u"Witty and demonstrative"_s, u"Aligator"_s, u"Ollin"_s, sign::ollin(), u"Huehuecoyotl"_s, god::huehuecoyotl()},
        {key[1], u"Careful and useful"_s, u"Wind"_s, u"Cozcacuahtli"_s, sign::cozcacuahtli(), u"Chalchihuitlicue"_s, god::chalchihuitlicue()},
        {key[2], u"Crusading and wise"_s, u"House"_s, u"Cuauhti"_s, sign::cuauhti(), u"Tecciztecatl"_s, god::tecciztecatl()},
        {key[3], u"Introvert and intelligent"_s, u"Lizard"_s, u"Ocelotl"_s, sign::ocelotl(), u"Tlaloc"_s, god::tlaloc()},
        {key[4], u"Free and independent"_s, u"Serpent"_s, u"Acatl"_s, sign::acatl(), u"Mayahuel"_s, god::mayahuel()},
        {key[5], u"Knowledgeable and authoritative"_s, u"Death"_s, u"Malinalli"_s, sign::malinalli(), u"Xiuhtecuhtli"_s, god::xiuhtecuhtli()},
        {key[6], u"Practical and intellectual"_s, u"Deer"_s, u"Ozomatli"_s, sign::ozomatli(), u"Mictlantecuhtli"_s, god::mictlantecuhtli()},
        {key[7], u"Romantic and self sufficient"_s, u"Rabbit"_s, u"Itzcuintli"_s, sign::itzcuintli(), u"Xochipili"_s, god::xochipili()},
        {key[8], u"Healing and helpful"_s, u"Water"_s, u"Atl"_s, sign::atl(), u"Patecatl"_s, god::patecatl()},
        {key[9], u"Affectionate and creative"_s, u"Dog"_s, u"Tochtli"_s, sign::tochtli(), u"Tezcatlipoca"_s, god::tezcatlipoca()},
        {key[10], u"Protective and dominating"_s, u"Monkey"_s, u"Mazatl"_s, sign::mazatl(), u"Tlazolteotl"_s, god::tlazolteotl()},
        {key[11], u"Clever, lively, and multifaceted"_s, u"Grass"_s, u"Miquiztli"_s, sign::miquiztli(), u"Xipe Totec"_s, god::xipe_totec()},
        {key[12], u"Conservative and thoughtful"_s, u"Reed"_s, u"Coatl"_s, sign::coatl(), u"Itzpapalotl"_s, god::itzpapalotl()},
        {key[13], u"Sexual, dynamic and energetic"_s, u"Ocelot"_s, u"Cuetzpallin"_s, sign::cuetzpallin(), u"Xolotl"_s, god::xolotl()},
        {key[14], u"Forceful, powerful and charismatic"_s, u"Eagle"_s, u"Calli"_s, sign::calli(), u"Chalchihuihtotolin"_s, god::chalchihuihtotolin()},
        {key[15], u"Helpful and sacrificing"_s, u"Vulture"_s, u"Ehecatl"_s, sign::ehecatl(), u"Tonatiuh"_s, god::tonatiuh()},
        {key[16], u"Nomadic and cooperative"_s, u"Earthquake"_s, u"Cipactli"_s, sign::cipactli(), u"Xochiquetzal"_s, god::xochiquetzal()},
        {key[17], u"Witty and jolly"_s, u"Knife"_s, u"Xochital"_s, sign::xochital(), u"Tonacatecuhtli"_s, god::tonacatecuhtli()},
        {key[18], u"Emotional and imaginative"_s, u"Rain"_s, u"Quiahuitl"_s, sign::quiahuitl(), u"Quetzalcoatl"_s, god::quetzalcoatl()},
        {key[19], u"Helpful and loyal"_s, u"Flower"_s, u"Tecpatl"_s, sign::tecpatl(), u"Tepeyollotl"_s, god::tepeyollotl()},
    }};
    // clang-format on
    return rows;
}

const std::array<DayNoRow, DayNumberCount> &DayNoCatalogue() {
    namespace number = texts::daynumbers;
    namespace god = texts::gods;
    // clang-format off
    static const std::array<DayNoRow, DayNumberCount> rows = {{
        {u"1 (Ce)"_s, number::ce(), u"Xiuhtecuhtli"_s, god::xiuhtecuhtli(), god::xiuhtecuhtli()},
        {u"2 (Ome)"_s, number::ome(), u"Tlaltecuhtli"_s, god::tlaltecuhtli(), god::tlaltecuhtli()},
        // The first text of number 3 has always been that of Chalmecatecuhtli.
        {u"3 (Yei)"_s, number::yei(), u"Chalchihuitlicue"_s, god::chalmecatecuhtli(), god::chalchihuitlicue()},
        {u"4 (Nahui)"_s, number::nahui(), u"Tonatiuh"_s, god::tonatiuh(), god::tonatiuh()},
        {u"5 (Mahcuilli)"_s, number::mahcuilli(), u"Tlazolteotl"_s, god::tlazolteotl(), god::tlazolteotl()},
        {u"6 (Chicuacen)"_s, number::chicuacen(), u"Mictlantecuhtli"_s, god::mictlantecuhtli(), god::mictlantecuhtli()},
        {u"7 (Chicome)"_s, number::chicome(), u"Centeotl"_s, god::centeotl(), god::centeotl()},
        {u"8 (Chicuei)"_s, number::chicuei(), u"Tlaloc"_s, god::tlaloc(), god::tlaloc()},
        {u"9 (Chicunahui)"_s, number::chicunahui(), u"Quetzalcoatl"_s, god::quetzalcoatl(), god::quetzalcoatl()},
        {u"10 (Mahtlactli)"_s, number::mahtlactli(), u"Tezcatlipoca"_s, god::tezcatlipoca(), god::tezcatlipoca()},
        {u"11 (Mahtlactli-once)"_s, number::mahtlactli_once(), u"Chalmecatecuhtli"_s, god::chalmecatecuhtli(), god::chalmecatecuhtli()},
        {u"12 (Mahtlactli-omome)"_s, number::mahtlactli_omome(), u"Tlahuizcalpantecuhtli"_s, god::tlahuizcalpantecuhtli(), god::tlahuizcalpantecuhtli()},
        {u"13 (Mahtlactli-omei)"_s, number::mahtlactli_omei(), u"Citlalicue"_s, god::citlalicue(), god::citlalicue()},
    }};
    // clang-format on
    return rows;
}

const DaySignRow *findDaySignRow(const QString &mayanDay) {
    const auto &rows = DaySignCatalogue();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const DaySignRow &candidate) {
        return candidate.key == mayanDay;
    });
    return row == rows.end() ? nullptr : &*row;
}

const DayNoRow *findDayNoRow(int dayNo) {
    if (dayNo < 1 || dayNo > DayNumberCount)
        return nullptr;
    return &DayNoCatalogue()[dayNo - 1];
}

} // namespace tonalmatic
