#pragma once

#include <QString>

namespace tonalmatic {

class SettingsStore;

// The setting that holds the day of the last reminder (or of the first run), as yyyy-MM-dd: a
// form that no change of the user's date format can make unreadable.
inline const QString ReminderDayKey = QStringLiteral("Duration");

// Asked when the reminder day lies more than this many days before or after today.
inline constexpr int ReminderQuietDays = 14;

// The reminder's question, in the language spoken.
QString updateQuestion();

// At most once in 15 days: asks whether to look for a newer version, and opens the download page
// on Yes. The first run only notes the day. A stored day that cannot be read is replaced by
// today without a question, so that it cannot silence the reminder for good.
void CheckUpdateReminder(SettingsStore &store);

} // namespace tonalmatic
