#include "engine/catalogues.h"

#include "engine/cataloguetexts.h"
#include "engine/language.h"
#include "engine/picturekeys.h"

#include <QCoreApplication>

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

// The words of the day-sign tables, read in the language of the catalogues.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(DaySigns)
};

DaySignRows classicRows() {
    namespace sign = texts::daysigns;
    namespace god = texts::gods;
    namespace signKey = picturekeys::daysign;
    namespace godKey = picturekeys::daysigngod;
    const auto &key = mayanDayNames();
    // clang-format off
    return withPicturesNamedAsShown({{
        {key[0], Words::tr("Witty and demonstrative"), Words::tr("Aligator"), signKey::ollin(), sign::ollin(), godKey::huehuecoyotl(), god::huehuecoyotl()},
        {key[1], Words::tr("Careful and useful"), Words::tr("Wind"), signKey::cozcacuahtli(), sign::cozcacuahtli(), godKey::chalchihuitlicue(), god::chalchihuitlicue()},
        {key[2], Words::tr("Crusading and wise"), Words::tr("House"), signKey::cuauhti(), sign::cuauhti(), godKey::tecciztecatl(), god::tecciztecatl()},
        {key[3], Words::tr("Introvert and intelligent"), Words::tr("Lizard"), signKey::ocelotl(), sign::ocelotl(), godKey::tlaloc(), god::tlaloc()},
        {key[4], Words::tr("Free and independent"), Words::tr("Serpent"), signKey::acatl(), sign::acatl(), godKey::mayahuel(), god::mayahuel()},
        {key[5], Words::tr("Knowledgeable and authoritative"), Words::tr("Death"), signKey::malinalli(), sign::malinalli(), godKey::xiuhtecuhtli(), god::xiuhtecuhtli()},
        {key[6], Words::tr("Practical and intellectual"), Words::tr("Deer"), signKey::ozomatli(), sign::ozomatli(), godKey::mictlantecuhtli(), god::mictlantecuhtli()},
        {key[7], Words::tr("Romantic and self sufficient"), Words::tr("Rabbit"), signKey::itzcuintli(), sign::itzcuintli(), godKey::xochipili(), god::xochipili()},
        {key[8], Words::tr("Healing and helpful"), Words::tr("Water"), signKey::atl(), sign::atl(), godKey::patecatl(), god::patecatl()},
        {key[9], Words::tr("Affectionate and creative"), Words::tr("Dog"), signKey::tochtli(), sign::tochtli(), godKey::tezcatlipoca(), god::tezcatlipoca()},
        {key[10], Words::tr("Protective and dominating"), Words::tr("Monkey"), signKey::mazatl(), sign::mazatl(), godKey::tlazolteotl(), god::tlazolteotl()},
        {key[11], Words::tr("Clever, lively, and multifaceted"), Words::tr("Grass"), signKey::miquiztli(), sign::miquiztli(), godKey::xipe_totec(), god::xipe_totec()},
        {key[12], Words::tr("Conservative and thoughtful"), Words::tr("Reed"), signKey::coatl(), sign::coatl(), godKey::itzpapalotl(), god::itzpapalotl()},
        {key[13], Words::tr("Sexual, dynamic and energetic"), Words::tr("Ocelot"), signKey::cuetzpallin(), sign::cuetzpallin(), godKey::xolotl(), god::xolotl()},
        {key[14], Words::tr("Forceful, powerful and charismatic"), Words::tr("Eagle"), signKey::calli(), sign::calli(), godKey::chalchihuihtotolin(), god::chalchihuihtotolin()},
        {key[15], Words::tr("Helpful and sacrificing"), Words::tr("Vulture"), signKey::ehecatl(), sign::ehecatl(), godKey::tonatiuh(), god::tonatiuh()},
        {key[16], Words::tr("Nomadic and cooperative"), Words::tr("Earthquake"), signKey::cipactli(), sign::cipactli(), godKey::xochiquetzal(), god::xochiquetzal()},
        {key[17], Words::tr("Witty and jolly"), Words::tr("Knife"), signKey::xochital(), sign::xochital(), godKey::tonacatecuhtli(), god::tonacatecuhtli()},
        {key[18], Words::tr("Emotional and imaginative"), Words::tr("Rain"), signKey::quiahuitl(), sign::quiahuitl(), godKey::quetzalcoatl(), god::quetzalcoatl()},
        {key[19], Words::tr("Helpful and loyal"), Words::tr("Flower"), signKey::tecpatl(), sign::tecpatl(), godKey::tepeyollotl(), god::tepeyollotl()},
    }});
    // clang-format on
}

} // namespace

const std::array<DaySignRow, DayNameCount> &DaySignCatalogue() {
    static PerLanguage<DaySignRows> rows(classicRows);
    return rows.current();
}

namespace {

// One sign of the traditional twenty: its picture and its name in the standard spelling, what the
// name means, and its patron, by picture and by name.
struct TraditionalSign {
    QString signPicture;
    const char16_t *sign;
    QString english;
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
        {signKey::cipactli(), u"Cipactli", Words::tr("Crocodile"), godKey::tonacatecuhtli(), u"Tonacatecuhtli"},
        {signKey::ehecatl(), u"Ehecatl", Words::tr("Wind"), godKey::quetzalcoatl(), u"Quetzalcoatl"},
        {signKey::calli(), u"Calli", Words::tr("House"), godKey::tepeyollotl(), u"Tepeyollotl"},
        {signKey::cuetzpallin(), u"Cuetzpalin", Words::tr("Lizard"), godKey::huehuecoyotl(), u"Huehuecoyotl"},
        {signKey::coatl(), u"Coatl", Words::tr("Serpent"), godKey::chalchihuitlicue(), u"Chalchiuhtlicue"},
        {signKey::miquiztli(), u"Miquiztli", Words::tr("Death"), godKey::tecciztecatl(), u"Tecciztecatl"},
        {signKey::mazatl(), u"Mazatl", Words::tr("Deer"), godKey::tlaloc(), u"Tlaloc"},
        {signKey::tochtli(), u"Tochtli", Words::tr("Rabbit"), godKey::mayahuel(), u"Mayahuel"},
        {signKey::atl(), u"Atl", Words::tr("Water"), godKey::xiuhtecuhtli(), u"Xiuhtecuhtli"},
        {signKey::itzcuintli(), u"Itzcuintli", Words::tr("Dog"), godKey::mictlantecuhtli(), u"Mictlantecuhtli"},
        {signKey::ozomatli(), u"Ozomatli", Words::tr("Monkey"), godKey::xochipili(), u"Xochipilli"},
        {signKey::malinalli(), u"Malinalli", Words::tr("Grass"), godKey::patecatl(), u"Patecatl"},
        {signKey::acatl(), u"Acatl", Words::tr("Reed"), godKey::tezcatlipoca(), u"Tezcatlipoca"},
        {signKey::ocelotl(), u"Ocelotl", Words::tr("Jaguar"), godKey::tlazolteotl(), u"Tlazolteotl"},
        {signKey::cuauhti(), u"Cuauhtli", Words::tr("Eagle"), godKey::xipe_totec(), u"Xipe Totec"},
        {signKey::cozcacuahtli(), u"Cozcacuauhtli", Words::tr("Vulture"), godKey::itzpapalotl(), u"Itzpapalotl"},
        {signKey::ollin(), u"Ollin", Words::tr("Movement"), godKey::xolotl(), u"Xolotl"},
        {signKey::tecpatl(), u"Tecpatl", Words::tr("Flint Knife"), godKey::chalchihuihtotolin(), u"Chalchiuhtotolin"},
        {signKey::quiahuitl(), u"Quiahuitl", Words::tr("Rain"), godKey::tonatiuh(), u"Tonatiuh"},
        {signKey::xochital(), u"Xochitl", Words::tr("Flower"), godKey::xochiquetzal(), u"Xochiquetzal"},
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
            sign.english,
            QString::fromUtf16(sign.sign),
            ofSign.DaySignDescription,
            godName,
            respelled(ofGod.DaySignGodDescription, ofGod.DaySignGod, godName),
            sign.signPicture,
            sign.godPicture};
}

DaySignRows traditionalRows() {
    DaySignRows built;
    const auto signs = traditionalSigns();
    for (int place = 0; place < DayNameCount; ++place) {
        const int row = (CipactliMayanIndex + place) % DayNameCount;
        built[row] = traditionalRow(mayanDayNames()[row], signs[place]);
    }
    return built;
}

} // namespace

const std::array<DaySignRow, DayNameCount> &TraditionalDaySignCatalogue() {
    static PerLanguage<DaySignRows> rows(traditionalRows);
    return rows.current();
}

const DaySignRow &traditionalSignRow(int sign) {
    return TraditionalDaySignCatalogue()[(CipactliMayanIndex + sign) % DayNameCount];
}

const std::array<DaySignRow, DayNameCount> &daySignRowsOf(DaySignTable table) {
    return table == DaySignTable::Traditional ? TraditionalDaySignCatalogue() : DaySignCatalogue();
}

namespace {

std::array<DayNoRow, DayNumberCount> dayNoRows() {
    namespace number = texts::daynumbers;
    namespace god = texts::gods;
    namespace numberKey = picturekeys::dayno;
    namespace godKey = picturekeys::daynogod;
    // clang-format off
    return {{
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
}

} // namespace

const std::array<DayNoRow, DayNumberCount> &DayNoCatalogue() {
    static PerLanguage<std::array<DayNoRow, DayNumberCount>> rows(dayNoRows);
    return rows.current();
}

const DaySignRow *findDaySignRow(const QString &mayanDay, DaySignTable table) {
    const auto &rows = daySignRowsOf(table);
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
