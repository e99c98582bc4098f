#include "shell/countmodelchoice.h"

#include <utility>

namespace tonalmatic {

namespace {

CountModel storedModel(const SettingsStore &store) {
    CountModel model;
    if (const Correlation *correlation = correlationNamed(store.ReadSetting(CorrelationKey)))
        model.correlation = correlation;
    if (const std::optional<LordsRule> lords = lordsRuleNamed(store.ReadSetting(LordsRuleKey)))
        model.lords = *lords;
    bool isNumber = false;
    const int maya = store.ReadSetting(MayaCorrelationKey).toInt(&isNumber);
    if (isNumber && mayaCorrelation(maya))
        model.mayaCorrelation = maya;
    return model;
}

} // namespace

void CountModelChoice::load(const SettingsStore &store) {
    m_refusedBefore = false;
    const CountModel stored = storedModel(store);
    if (stored == m_model)
        return;
    m_model = stored;
    emit changed();
}

DaySignChoice::Keeping CountModelChoice::choose(const CountModel &model, SettingsStore store) {
    // The three are one choice: the refusal of any is a refusal of the choice.
    const bool kept =
        store.WriteSetting(CorrelationKey, QLatin1String(model.correlation->key)) &&
        store.WriteSetting(LordsRuleKey, QLatin1String(keyOf(model.lords))) &&
        store.WriteSetting(MayaCorrelationKey, QString::number(model.mayaCorrelation));
    if (!(model == m_model)) {
        m_model = model;
        emit changed();
    }
    if (kept)
        return DaySignChoice::Keeping::Kept;
    return std::exchange(m_refusedBefore, true) ? DaySignChoice::Keeping::RefusedAgain
                                                : DaySignChoice::Keeping::Refused;
}

CountModelChoice &countModelChoice() {
    static CountModelChoice choice;
    return choice;
}

} // namespace tonalmatic
