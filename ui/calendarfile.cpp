#include "ui/calendarfile.h"

#include "shell/modules.h"

#include <QCoreApplication>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(CalendarFile)
};

} // namespace

QByteArray calendarFile(const std::vector<CalendarEvent> &events, const QString &name,
                        QString *problem) {
    QString why;
    const auto entry = reinterpret_cast<CalendarFileEntry>(resolveModuleEntry(
        QStringLiteral(TONALMATIC_CALENDAR_MODULE), CalendarFileEntryName, &why));
    QByteArray bytes;
    if (entry)
        entry(&events, &name, &bytes, &why);
    if (!why.isEmpty()) {
        //: %1 the reason, from the system or from libical
        *problem = Words::tr("Tonalmatic's calendar module could not write the file: %1").arg(why);
        return {};
    }
    return bytes;
}

} // namespace tonalmatic
