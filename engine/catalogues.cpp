#include "engine/catalogues.h"

#include "engine/cataloguetexts.h"
#include "engine/picturekeys.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tonalmatic {

// The day sign, the day number and their gods are picture keys: written once, in
// resources/pictures/pictures.txt, and named here by their drawing, so that a value without a
// picture does not compile.

const std::array<DaySignRow, DayNameCount> &DaySignCatalogue() {
    namespace sign = texts::daysigns;
    namespace god = texts::gods;
    namespace signKey = picturekeys::daysign;
    namespace godKey = picturekeys::daysigngod;
    const auto &key = mayanDayNames();
    // clang-format off
    static const std::array<DaySignRow, DayNameCount> rows = {{
        {key[0], u"Witty and demonstrative"_s, u"Aligator"_s, signKey::ollin(), sign::ollin(), godKey::huehuecoyotl(), god::huehuecoyotl()},
        {key[1], u"Careful and useful"_s, u"Wind"_s, signKey::cozcacuahtli(), sign::cozcacuahtli(), godKey::chalchihuitlicue(), god::chalchihuitlicue()},
        {key[2], u"Crusading and wise"_s, u"House"_s, signKey::cuauhti(), sign::cuauhti(), godKey::tecciztecatl(), god::tecciztecatl()},
        {key[3], u"Introvert and intelligent"_s, u"Lizard"_s, signKey::ocelotl(), sign::ocelotl(), godKey::tlaloc(), god::tlaloc()},
        {key[4], u"Free and independent"_s, u"Serpent"_s, signKey::acatl(), sign::acatl(), godKey::mayahuel(), god::mayahuel()},
        {key[5], u"Knowledgeable and authoritative"_s, u"Death"_s, signKey::malinalli(), sign::malinalli(), godKey::xiuhtecuhtli(), god::xiuhtecuhtli()},
        {key[6], u"Practical and intellectual"_s, u"Deer"_s, signKey::ozomatli(), sign::ozomatli(), godKey::mictlantecuhtli(), god::mictlantecuhtli()},
        {key[7], u"Romantic and self sufficient"_s, u"Rabbit"_s, signKey::itzcuintli(), sign::itzcuintli(), godKey::xochipili(), god::xochipili()},
        {key[8], u"Healing and helpful"_s, u"Water"_s, signKey::atl(), sign::atl(), godKey::patecatl(), god::patecatl()},
        {key[9], u"Affectionate and creative"_s, u"Dog"_s, signKey::tochtli(), sign::tochtli(), godKey::tezcatlipoca(), god::tezcatlipoca()},
        {key[10], u"Protective and dominating"_s, u"Monkey"_s, signKey::mazatl(), sign::mazatl(), godKey::tlazolteotl(), god::tlazolteotl()},
        {key[11], u"Clever, lively, and multifaceted"_s, u"Grass"_s, signKey::miquiztli(), sign::miquiztli(), godKey::xipe_totec(), god::xipe_totec()},
        {key[12], u"Conservative and thoughtful"_s, u"Reed"_s, signKey::coatl(), sign::coatl(), godKey::itzpapalotl(), god::itzpapalotl()},
        {key[13], u"Sexual, dynamic and energetic"_s, u"Ocelot"_s, signKey::cuetzpallin(), sign::cuetzpallin(), godKey::xolotl(), god::xolotl()},
        {key[14], u"Forceful, powerful and charismatic"_s, u"Eagle"_s, signKey::calli(), sign::calli(), godKey::chalchihuihtotolin(), god::chalchihuihtotolin()},
        {key[15], u"Helpful and sacrificing"_s, u"Vulture"_s, signKey::ehecatl(), sign::ehecatl(), godKey::tonatiuh(), god::tonatiuh()},
        {key[16], u"Nomadic and cooperative"_s, u"Earthquake"_s, signKey::cipactli(), sign::cipactli(), godKey::xochiquetzal(), god::xochiquetzal()},
        {key[17], u"Witty and jolly"_s, u"Knife"_s, signKey::xochital(), sign::xochital(), godKey::tonacatecuhtli(), god::tonacatecuhtli()},
        {key[18], u"Emotional and imaginative"_s, u"Rain"_s, signKey::quiahuitl(), sign::quiahuitl(), godKey::quetzalcoatl(), god::quetzalcoatl()},
        {key[19], u"Helpful and loyal"_s, u"Flower"_s, signKey::tecpatl(), sign::tecpatl(), godKey::tepeyollotl(), god::tepeyollotl()},
    }};
    // clang-format on
    return rows;
}

const std::array<DayNoRow, DayNumberCount> &DayNoCatalogue() {
    namespace number = texts::daynumbers;
    namespace god = texts::gods;
    namespace numberKey = picturekeys::dayno;
    namespace godKey = picturekeys::daynogod;
    // clang-format off
    static const std::array<DayNoRow, DayNumberCount> rows = {{
        {numberKey::_1(), number::ce(), godKey::xiuhtecuhtli(), god::xiuhtecuhtli(), god::xiuhtecuhtli()},
        {numberKey::_2(), number::ome(), godKey::tlaltecuhtli(), god::tlaltecuhtli(), god::tlaltecuhtli()},
        // The first text of number 3 has always been that of Chalmecatecuhtli.
        {numberKey::_3(), number::yei(), godKey::chalchihuitlicue(), god::chalmecatecuhtli(), god::chalchihuitlicue()},
        {numberKey::_4(), number::nahui(), godKey::tonatiuh(), god::tonatiuh(), god::tonatiuh()},
        {numberKey::_5(), number::mahcuilli(), godKey::tlazolteotl(), god::tlazolteotl(), god::tlazolteotl()},
        {numberKey::_6(), number::chicuacen(), godKey::mictlantecuhtli(), god::mictlantecuhtli(), god::mictlantecuhtli()},
        {numberKey::_7(), number::chicome(), godKey::centeotl(), god::centeotl(), god::centeotl()},
        {numberKey::_8(), number::chicuei(), godKey::tlaloc(), god::tlaloc(), god::tlaloc()},
        {numberKey::_9(), number::chicunahui(), godKey::quetzalcoatl(), god::quetzalcoatl(), god::quetzalcoatl()},
        {numberKey::_10(), number::mahtlactli(), godKey::tezcatlipoca(), god::tezcatlipoca(), god::tezcatlipoca()},
        {numberKey::_11(), number::mahtlactli_once(), godKey::chalmecatecuhtli(), god::chalmecatecuhtli(), god::chalmecatecuhtli()},
        {numberKey::_12(), number::mahtlactli_omome(), godKey::tlahuizcalpantecuhtli(), god::tlahuizcalpantecuhtli(), god::tlahuizcalpantecuhtli()},
        {numberKey::_13(), number::mahtlactli_omei(), godKey::citlalicue(), god::citlalicue(), god::citlalicue()},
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
