#include "shell/updatereminder.h"

#include "shell/platform.h"
#include "shell/settings.h"
#include "shell/weblinks.h"

#include <QCoreApplication>
#include <QDate>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(UpdateReminder)
};

bool noteToday(SettingsStore &store) {
    return store.WriteSetting(ReminderDayKey, platform().today().toString(Qt::ISODate));
}

} // namespace

QString updateQuestion() {
    return Words::tr("There maybe an update to this software available\n"
                     "Do you want to check for an update?");
}

void CheckUpdateReminder(SettingsStore &store) {
    const QDate reminderDay = QDate::fromString(store.ReadSetting(ReminderDayKey), Qt::ISODate);
    if (!reminderDay.isValid()) { // first run, or a value no one can read
        noteToday(store);
        return;
    }
    if (qAbs(platform().today().daysTo(reminderDay)) <= ReminderQuietDays)
        return;

    const MessageAnswer answer = platform().showMessage(
        nullptr, updateQuestion(), MessageIcon::Information, MessageButtons::YesNo);
    noteToday(store);
    // The user asked for the page: a store that could not note the day does not take it away.
    if (answer == MessageAnswer::Yes)
        OpenDownloadPage();
}

} // namespace tonalmatic
