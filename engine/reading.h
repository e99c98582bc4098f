#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace tonalmatic {

// One person's reading: the four inputs and the results of the last calculation.
struct Reading {
    // Inputs
    QString PersonName;
    qint16 BirthYear = 0;
    QString BirthMonth; // English month name, exactly as the month list shows it
    qint16 BirthDay = 0;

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

// The program-wide record: written by the main window (inputs) and CalculateReading (results).
Reading &programReading();

// Fills the results of `reading` from its inputs and returns the date's position in the
// 260-day count. A year outside the supported range has no place in the count: the record is
// left untouched and nothing is returned.
std::optional<int> CalculateReading(Reading &reading);

} // namespace tonalmatic
