#pragma once

#include <QString>

#include <array>

namespace tonalmatic {

// The periods the calendar of any date names beside the day itself: the trecena the day falls
// in, the Lord of its night and its place in the 365-day year.

inline constexpr int TrecenaCatalogueRows = 20;
inline constexpr int NightLordCatalogueRows = 9;
// The eighteen veintenas, then the nemontemi.
inline constexpr int VeintenaCatalogueRows = 19;

struct TrecenaRow {
    QString firstDay; // "1 Ocelotl": the day that opens and names the trecena
    QString god;      // its ruling god, as most of the codices give it
    QString meaning;  // the first day in English, "One Jaguar"
    QString text;
};

struct NightLordRow {
    QString name;
    QString text;
};

struct VeintenaRow {
    QString name;     // "Huei Tozoztli"
    QString festival; // in a few English words
    QString gods;     // the gods honoured, ", " between them; none for the nemontemi
    QString text;
};

// Row t is the trecena that starts t * 13 days after 1 Cipactli.
const std::array<TrecenaRow, TrecenaCatalogueRows> &TrecenaCatalogue();
// Row n - 1 is the nth Lord of the Night, Xiuhtecuhtli first.
const std::array<NightLordRow, NightLordCatalogueRows> &NightLordCatalogue();
// Izcalli first, then the year in order, the nemontemi last.
const std::array<VeintenaRow, VeintenaCatalogueRows> &VeintenaCatalogue();

} // namespace tonalmatic
