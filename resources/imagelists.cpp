#include "imagelists.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tonalmatic {
namespace {

// Key -> picture stem under :/pictures/. This table is the only place that
// pairs a key with its picture; resources/CMakeLists.txt renders the same
// stems. A god in both god lists points at the same drawing.
struct Row {
    std::string_view key;
    std::string_view stem;
};

constexpr Row kDaySign[] = {
    {"Xochital", "daysign/xochital"},         {"Quiahuitl", "daysign/quiahuitl"},
    {"Tecpatl", "daysign/tecpatl"},           {"Ollin", "daysign/ollin"},
    {"Cozcacuahtli", "daysign/cozcacuahtli"}, {"Cuauhti", "daysign/cuauhti"},
    {"Ocelotl", "daysign/ocelotl"},           {"Acatl", "daysign/acatl"},
    {"Malinalli", "daysign/malinalli"},       {"Ozomatli", "daysign/ozomatli"},
    {"Itzcuintli", "daysign/itzcuintli"},     {"Atl", "daysign/atl"},
    {"Tochtli", "daysign/tochtli"},           {"Mazatl", "daysign/mazatl"},
    {"Miquiztli", "daysign/miquiztli"},       {"Coatl", "daysign/coatl"},
    {"Cuetzpallin", "daysign/cuetzpallin"},   {"Calli", "daysign/calli"},
    {"Ehecatl", "daysign/ehecatl"},           {"Cipactli", "daysign/cipactli"},
};

constexpr Row kDaySignGod[] = {
    {"Tonacatecuhtli", "gods/tonacatecuhtli"},
    {"Quetzalcoatl", "gods/quetzalcoatl"},
    {"Tepeyollotl", "gods/tepeyollotl"},
    {"Huehuecoyotl", "gods/huehuecoyotl"},
    {"Chalchihuitlicue", "gods/chalchihuitlicue"},
    {"Tecciztecatl", "gods/tecciztecatl"},
    {"Tlaloc", "gods/tlaloc"},
    {"Mayahuel", "gods/mayahuel"},
    {"Xiuhtecuhtli", "gods/xiuhtecuhtli"},
    {"Mictlantecuhtli", "gods/mictlantecuhtli"},
    {"Xochipili", "gods/xochipili"},
    {"Patecatl", "gods/patecatl"},
    {"Tezcatlipoca", "gods/tezcatlipoca"},
    {"Tlazolteotl", "gods/tlazolteotl"},
    {"Xipe Totec", "gods/xipe-totec"},
    {"Itzpapalotl", "gods/itzpapalotl"},
    {"Xolotl", "gods/xolotl"},
    {"Chalchihuihtotolin", "gods/chalchihuihtotolin"},
    {"Tonatiuh", "gods/tonatiuh"},
    {"Xochiquetzal", "gods/xochiquetzal"},
};

constexpr Row kDayNo[] = {
    {"1 (Ce)", "daynumber/1"},
    {"2 (Ome)", "daynumber/2"},
    {"3 (Yei)", "daynumber/3"},
    {"4 (Nahui)", "daynumber/4"},
    {"5 (Mahcuilli)", "daynumber/5"},
    {"6 (Chicuacen)", "daynumber/6"},
    {"7 (Chicome)", "daynumber/7"},
    {"8 (Chicuei)", "daynumber/8"},
    {"9 (Chicunahui)", "daynumber/9"},
    {"10 (Mahtlactli)", "daynumber/10"},
    {"11 (Mahtlactli-once)", "daynumber/11"},
    {"12 (Mahtlactli-omome)", "daynumber/12"},
    {"13 (Mahtlactli-omei)", "daynumber/13"},
};

constexpr Row kDayNoGod[] = {
    {"Xiuhtecuhtli", "gods/xiuhtecuhtli"},
    {"Tlaltecuhtli", "gods/tlaltecuhtli"},
    {"Chalchihuitlicue", "gods/chalchihuitlicue"},
    {"Tonatiuh", "gods/tonatiuh"},
    {"Tlazolteotl", "gods/tlazolteotl"},
    {"Mictlantecuhtli", "gods/mictlantecuhtli"},
    {"Centeotl", "gods/centeotl"},
    {"Tlaloc", "gods/tlaloc"},
    {"Quetzalcoatl", "gods/quetzalcoatl"},
    {"Tezcatlipoca", "gods/tezcatlipoca"},
    {"Chalmecatecuhtli", "gods/chalmecatecuhtli"},
    {"Tlahuizcalpantecuhtli", "gods/tlahuizcalpantecuhtli"},
    {"Citlalicue", "gods/citlalicue"},
};

// Must match the sizes resources/CMakeLists.txt renders.
constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};

QString fromView(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

template <std::size_t N> ImageList makeList(const Row (&rows)[N]) {
    ImageList list;
    list.reserve(N);
    for (const Row &row : rows)
        list.push_back(
            {fromView(row.key), QStringLiteral(":/pictures/%1.jpg").arg(fromView(row.stem))});
    return list;
}

} // namespace

const ImageList &imgDaySign() {
    static const ImageList list = makeList(kDaySign);
    return list;
}

const ImageList &imgDaySignGod() {
    static const ImageList list = makeList(kDaySignGod);
    return list;
}

const ImageList &imgDayNo() {
    static const ImageList list = makeList(kDayNo);
    return list;
}

const ImageList &imgDayNoGod() {
    static const ImageList list = makeList(kDayNoGod);
    return list;
}

std::optional<QString> findPicture(const ImageList &list, const QString &key) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&key](const ImageListEntry &e) { return e.key == key; });
    if (it == list.end())
        return std::nullopt;
    return it->resourcePath;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(QStringLiteral(":/icon/tonalmatic-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace tonalmatic
