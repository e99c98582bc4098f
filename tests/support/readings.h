#pragma once

#include "reading.h"

#include <QString>

namespace tonalmatic {

// The reading the program calculates for a person born on `day` `month` `year`.
inline Reading calculated(int year, const char *month, int day,
                          const QString &name = QStringLiteral("Ana")) {
    Reading reading;
    reading.PersonName = name;
    reading.BirthYear = static_cast<qint16>(year);
    reading.BirthMonth = QString::fromLatin1(month);
    reading.BirthDay = static_cast<qint16>(day);
    CalculateReading(reading);
    return reading;
}

} // namespace tonalmatic
