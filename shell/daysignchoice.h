#pragma once

#include "engine/reading.h"
#include "shell/settings.h"

#include <QObject>
#include <QString>

namespace tonalmatic {

// The settings key of the choice, kept beside the update reminder's day.
inline const QString DaySignTableKey = QStringLiteral("DaySigns");

// Which day-sign table the person reads with. It is kept in the settings store, so that it holds
// across starts, and every window that shows it hears when it changes.
class DaySignChoice : public QObject {
    Q_OBJECT
  public:
    DaySignTable table() const { return m_table; }

    // Takes the choice kept in `store`, as each start does. Anything but a stored traditional
    // choice, an absent or a garbled value included, is the classic table.
    void load(const SettingsStore &store = SettingsStore());

    // Whether a choice reached the store for the next start.
    enum class Keeping {
        Kept,
        Refused,      // the first refusal since the choice was loaded: the person is to be told
        RefusedAgain, // told already
    };

    // Keeps `table` for this run and writes it to `store`; a refusal leaves the choice in force
    // until the program ends.
    Keeping choose(DaySignTable table, SettingsStore store = SettingsStore());

  signals:
    void changed(tonalmatic::DaySignTable table);

  private:
    DaySignTable m_table = DaySignTable::Classic;
    bool m_refusedBefore = false;
};

// The program's one choice.
DaySignChoice &daySignChoice();

} // namespace tonalmatic
