#pragma once

#include "engine/reading.h"

#include <QString>

namespace tonalmatic {

// The reading the program calculates for a person born on `day` `month` `year`.
inline Reading calculated(int year, const char *month, int day,
                          const QString &name = QStringLiteral("Ana")) {
    Reading reading;
    reading.inputs = {name, static_cast<qint16>(year), QString::fromLatin1(month),
                      static_cast<qint16>(day)};
    CalculateReading(reading);
    return reading;
}

} // namespace tonalmatic
