#pragma once

#include "engine/calendar.h"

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
// Row n - 1 belongs to day number n.
const std::array<DayNoRow, DayNumberCount> &DayNoCatalogue();

// The first row whose key equals `mayanDay` exactly; nullptr when none does.
const DaySignRow *findDaySignRow(const QString &mayanDay);
// The row of day number 1..13; nullptr for any other number.
const DayNoRow *findDayNoRow(int dayNo);

} // namespace tonalmatic
