#pragma once

#include "engine/calendar.h"
#include "engine/reading.h"

#include <QString>

#include <array>

namespace tonalmatic {

struct DaySignRow {
    QString key; // Mayan day name
    QString DaySignKeywords;
    QString DaySignEnglish;
    QString DaySign;
    QString DaySignDescription;
    QString DaySignGod;
    QString DaySignGodDescription;
    QString signPicture{}; // the keys of the two pictures in the image lists, named afterwards
    QString godPicture{};
};

struct DayNoRow {
    QString DayNoName;
    QString DayNoDescription;
    QString DayNoGod;
    QString DayNoGodDescription1;
    QString DayNoGodDescription2;
};

// Row r belongs to the Mayan day name at index r of the cycle.
const std::array<DaySignRow, DayNameCount> &DaySignCatalogue();
// The same days with their traditional Aztec signs, meanings and patrons, names in their standard
// spelling; each sign keeps its keywords, description and picture, each god its description and
// picture.
const std::array<DaySignRow, DayNameCount> &TraditionalDaySignCatalogue();
// The traditional row of sign 0..19, counted from Cipactli.
const DaySignRow &traditionalSignRow(int sign);
// The rows of `table`: the classic catalogue or the traditional one.
const std::array<DaySignRow, DayNameCount> &daySignRowsOf(DaySignTable table);
// Row n - 1 belongs to day number n.
const std::array<DayNoRow, DayNumberCount> &DayNoCatalogue();

// The first row of `table` whose key equals `mayanDay` exactly; nullptr when none does.
const DaySignRow *findDaySignRow(const QString &mayanDay,
                                 DaySignTable table = DaySignTable::Classic);
// The row of day number 1..13; nullptr for any other number.
const DayNoRow *findDayNoRow(int dayNo);

} // namespace tonalmatic
