#include "shell/daysignchoice.h"

#include <utility>

namespace tonalmatic {

namespace {

const QString TraditionalValue = QStringLiteral("Traditional");
const QString ClassicValue = QStringLiteral("Classic");

} // namespace

void DaySignChoice::load(const SettingsStore &store) {
    m_refusedBefore = false;
    const DaySignTable stored = store.ReadSetting(DaySignTableKey) == TraditionalValue
                                    ? DaySignTable::Traditional
                                    : DaySignTable::Classic;
    if (stored == m_table)
        return;
    m_table = stored;
    emit changed(m_table);
}

DaySignChoice::Keeping DaySignChoice::choose(DaySignTable table, SettingsStore store) {
    const bool kept = store.WriteSetting(
        DaySignTableKey, table == DaySignTable::Traditional ? TraditionalValue : ClassicValue);
    if (table != m_table) {
        m_table = table;
        emit changed(m_table);
    }
    if (kept)
        return Keeping::Kept;
    return std::exchange(m_refusedBefore, true) ? Keeping::RefusedAgain : Keeping::Refused;
}

DaySignChoice &daySignChoice() {
    static DaySignChoice choice;
    return choice;
}

} // namespace tonalmatic
