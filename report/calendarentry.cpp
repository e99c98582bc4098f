// The calendar module (libtonalmatic_calendar.so): iCalendar files written by libical, which
// the program loads only when a person exports (report/calendarevents.h).
#include "report/calendarevents.h"

#include <libical/ical.h>

#include <QtGlobal>

#include <cstdio>
#include <memory>

namespace {

using Component = std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)>;

// As iCalendar writes a date, 20261231. Built from text, since libical's typed dates stop at the
// year 3000, and the calendars run to 9999.
QByteArray dateText(const QDate &date) {
    // iCalendar counts the year before 1 as 0, as astronomers do; QDate calls it -1.
    const int year = date.year() < 0 ? date.year() + 1 : date.year();
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, date.month(), date.day());
    return text;
}

// `kind` (DTSTART, DTSTAMP) with `value` of the type `type`.
icalproperty *timeProperty(icalproperty_kind kind, icalvalue_kind type, const QByteArray &value) {
    icalproperty *property = icalproperty_new(kind);
    icalproperty_set_value(property, icalvalue_new_from_string(type, value.constData()));
    return property;
}

// The stamp of every event: midnight (UTC) of the first day the calendar holds. A stamp from the
// clock would make the same export twice two different files; what it says is only that
// nothing in the file is older than its own dates.
QByteArray stampOf(const std::vector<tonalmatic::CalendarEvent> &events) {
    const QDate first = events.empty() ? QDate(1970, 1, 1) : events.front().date;
    return dateText(first) + "T000000Z";
}

void addText(icalcomponent *event, icalproperty *(*make)(const char *), const QString &text) {
    icalcomponent_add_property(event, make(text.toUtf8().constData()));
}

} // namespace

extern "C" Q_DECL_EXPORT void
tonalmatic_calendar_file(const std::vector<tonalmatic::CalendarEvent> *events, const QString *name,
                         QByteArray *bytes, QString *problem) {
    icalerror_clear_errno();
    Component calendar(icalcomponent_new_vcalendar(), icalcomponent_free);
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Tonalmatic//Tonalmatic//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    // The name most calendar programs show for a calendar they import or subscribe to.
    icalproperty *shownName = icalproperty_new_x(name->toUtf8().constData());
    icalproperty_set_x_name(shownName, "X-WR-CALNAME");
    icalcomponent_add_property(calendar.get(), shownName);
    const QByteArray stamp = stampOf(*events);
    for (const tonalmatic::CalendarEvent &each : *events) {
        icalcomponent *event = icalcomponent_new_vevent();
        addText(event, icalproperty_new_uid, each.uid);
        icalcomponent_add_property(event,
                                   timeProperty(ICAL_DTSTAMP_PROPERTY, ICAL_DATETIME_VALUE, stamp));
        icalcomponent_add_property(
            event, timeProperty(ICAL_DTSTART_PROPERTY, ICAL_DATE_VALUE, dateText(each.date)));
        addText(event, icalproperty_new_summary, each.summary);
        addText(event, icalproperty_new_description, each.description);
        // A feast takes the day without filling it: the person's own time stays free.
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
    }
    if (icalerrno != ICAL_NO_ERROR) {
        *problem = QString::fromUtf8(icalerror_strerror(icalerrno));
        return;
    }
    char *written = icalcomponent_as_ical_string_r(calendar.get());
    if (!written) {
        *problem = QString::fromUtf8(icalerror_strerror(icalerrno));
        return;
    }
    *bytes = QByteArray(written);
    icalmemory_free_buffer(written);
}

// The program resolves the entry by name and calls it through this type.
static_assert(std::is_same_v<decltype(&tonalmatic_calendar_file), tonalmatic::CalendarFileEntry>);
