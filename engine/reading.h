#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tonalmatic {

// What a person gives for a reading: a name and a date of birth. The report names them and a
// reading file keeps them; the calculation uses only the date.
struct BirthInputs {
    QString PersonName;
    qint16 BirthYear = 0;
    QString BirthMonth; // English month name, exactly as the month list shows it
    qint16 BirthDay = 0;

    bool operator==(const BirthInputs &) const = default;
};

// One person's reading: the four inputs and the results of their calculation.
struct Reading {
    BirthInputs inputs;

    // Results
    qint16 DayNo = 0;
    QString DayNoName;
    QString DayNoDescription;
    QString DayNoGod;
    QString DayNoGodDescription1;
    QString DayNoGodDescription2;
    QString MayanDay;
    QString DaySignKeywords;
    QString DaySignEnglish;
    QString DaySign;
    QString DaySignDescription;
    QString DaySignGod;
    QString DaySignGodDescription;
};

// Fills the results of `reading` from its inputs and returns the date's position in the
// 260-day count. A year outside the supported range has no place in the count: the record is
// left untouched and nothing is returned.
std::optional<int> CalculateReading(Reading &reading);

} // namespace tonalmatic
