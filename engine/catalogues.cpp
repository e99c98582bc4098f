#include "engine/catalogues.h"

#include "engine/cataloguetexts.h"
#include "engine/picturekeys.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tonalmatic {

// The day sign, the day number and their gods are picture keys: written once, in
// resources/pictures/pictures.txt, and named here by their drawing, so that a value without a
// picture does not compile.

namespace {

using DaySignRows = std::array<DaySignRow, DayNameCount>;

// In the classic table a sign and a god are shown under the key of their picture.
DaySignRows withPicturesNamedAsShown(DaySignRows rows) {
    for (DaySignRow &row : rows) {
        row.signPicture = row.DaySign;
        row.godPicture = row.DaySignGod;
    }
    return rows;
}

} // namespace

const std::array<DaySignRow, DayNameCount> &DaySignCatalogue() {
    namespace sign = texts::daysigns;
    namespace god = texts::gods;
    namespace signKey = picturekeys::daysign;
    namespace godKey = picturekeys::daysigngod;
    const auto &key = mayanDayNames();
    // clang-format off
    static const DaySignRows rows = withPicturesNamedAsShown({{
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
    }});
    // clang-format on
    return rows;
}

namespace {

// One sign of the traditional twenty: its picture and its name in the standard spelling, what the
// name means, and its patron, by picture and by name.
struct TraditionalSign {
    QString signPicture;
    const char16_t *sign;
    const char16_t *english;
    QString godPicture;
    const char16_t *god;
};

// The twenty in the order of the count. Cipactli shares its place with Imix, the Maya day the
// catalogue's cycle reaches at `CipactliMayanIndex`; each sign after it goes with the next Maya
// day. The patrons are those of the Codex Borgia's pages of the day signs (Tecpatl with
// Chalchiuhtotolin, the jade turkey, Quiahuitl with Tonatiuh).
std::array<TraditionalSign, DayNameCount> traditionalSigns() {
    namespace signKey = picturekeys::daysign;
    namespace godKey = picturekeys::daysigngod;
    // clang-format off
    return {{
        {signKey::cipactli(), u"Cipactli", u"Crocodile", godKey::tonacatecuhtli(), u"Tonacatecuhtli"},
        {signKey::ehecatl(), u"Ehecatl", u"Wind", godKey::quetzalcoatl(), u"Quetzalcoatl"},
        {signKey::calli(), u"Calli", u"House", godKey::tepeyollotl(), u"Tepeyollotl"},
        {signKey::cuetzpallin(), u"Cuetzpalin", u"Lizard", godKey::huehuecoyotl(), u"Huehuecoyotl"},
        {signKey::coatl(), u"Coatl", u"Serpent", godKey::chalchihuitlicue(), u"Chalchiuhtlicue"},
        {signKey::miquiztli(), u"Miquiztli", u"Death", godKey::tecciztecatl(), u"Tecciztecatl"},
        {signKey::mazatl(), u"Mazatl", u"Deer", godKey::tlaloc(), u"Tlaloc"},
        {signKey::tochtli(), u"Tochtli", u"Rabbit", godKey::mayahuel(), u"Mayahuel"},
        {signKey::atl(), u"Atl", u"Water", godKey::xiuhtecuhtli(), u"Xiuhtecuhtli"},
        {signKey::itzcuintli(), u"Itzcuintli", u"Dog", godKey::mictlantecuhtli(), u"Mictlantecuhtli"},
        {signKey::ozomatli(), u"Ozomatli", u"Monkey", godKey::xochipili(), u"Xochipilli"},
        {signKey::malinalli(), u"Malinalli", u"Grass", godKey::patecatl(), u"Patecatl"},
        {signKey::acatl(), u"Acatl", u"Reed", godKey::tezcatlipoca(), u"Tezcatlipoca"},
        {signKey::ocelotl(), u"Ocelotl", u"Jaguar", godKey::tlazolteotl(), u"Tlazolteotl"},
        {signKey::cuauhti(), u"Cuauhtli", u"Eagle", godKey::xipe_totec(), u"Xipe Totec"},
        {signKey::cozcacuahtli(), u"Cozcacuauhtli", u"Vulture", godKey::itzpapalotl(), u"Itzpapalotl"},
        {signKey::ollin(), u"Ollin", u"Movement", godKey::xolotl(), u"Xolotl"},
        {signKey::tecpatl(), u"Tecpatl", u"Flint Knife", godKey::chalchihuihtotolin(), u"Chalchiuhtotolin"},
        {signKey::quiahuitl(), u"Quiahuitl", u"Rain", godKey::tonatiuh(), u"Tonatiuh"},
        {signKey::xochital(), u"Xochitl", u"Flower", godKey::xochiquetzal(), u"Xochiquetzal"},
    }};
    // clang-format on
}

template <typename Field> const DaySignRow &classicRowWith(Field field, const QString &value) {
    const DaySignRows &rows = DaySignCatalogue();
    return *std::find_if(rows.begin(), rows.end(),
                         [&](const DaySignRow &row) { return row.*field == value; });
}

// A god's text opens with the god's name, in the spelling of the classic table; the traditional
// table writes the name in full and the text follows it.
QString respelled(QString text, const QString &classicName, const QString &standardName) {
    if (text.startsWith(classicName))
        text.replace(0, classicName.size(), standardName);
    return text;
}

DaySignRow traditionalRow(const QString &mayanDay, const TraditionalSign &sign) {
    const DaySignRow &ofSign = classicRowWith(&DaySignRow::DaySign, sign.signPicture);
    const DaySignRow &ofGod = classicRowWith(&DaySignRow::DaySignGod, sign.godPicture);
    const QString godName = QString::fromUtf16(sign.god);
    return {mayanDay,
            ofSign.DaySignKeywords,
            QString::fromUtf16(sign.english),
            QString::fromUtf16(sign.sign),
            ofSign.DaySignDescription,
            godName,
            respelled(ofGod.DaySignGodDescription, ofGod.DaySignGod, godName),
            sign.signPicture,
            sign.godPicture};
}

} // namespace

const std::array<DaySignRow, DayNameCount> &TraditionalDaySignCatalogue() {
    static const DaySignRows rows = [] {
        DaySignRows built;
        const auto signs = traditionalSigns();
        for (int place = 0; place < DayNameCount; ++place) {
            const int row = (CipactliMayanIndex + place) % DayNameCount;
            built[row] = traditionalRow(mayanDayNames()[row], signs[place]);
        }
        return built;
    }();
    return rows;
}

const std::array<DaySignRow, DayNameCount> &daySignCatalogue(DaySignTable table) {
    return table == DaySignTable::Traditional ? TraditionalDaySignCatalogue() : DaySignCatalogue();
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

const DaySignRow *findDaySignRow(const QString &mayanDay, DaySignTable table) {
    const auto &rows = daySignCatalogue(table);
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
