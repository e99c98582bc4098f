#include "shell/clock.h"

namespace tonalmatic {

QDate localToday() {
    return QDate::currentDate();
}

} // namespace tonalmatic
