#pragma once

#include "engine/correlation.h"
#include "engine/mayacount.h"
#include "shell/daysignchoice.h"
#include "shell/settings.h"

#include <QObject>
#include <QString>

namespace tonalmatic {

// The settings keys of the choice, kept beside the day-sign choice.
inline const QString CorrelationKey = QStringLiteral("Correlation");
inline const QString LordsRuleKey = QStringLiteral("LordsOfTheNight");
inline const QString MayaCorrelationKey = QStringLiteral("MayaCorrelation");

// The models the calendar window counts by: the correlation of the Aztec counts, how the Lords of
// the Night run, and the Maya correlation.
struct CountModel {
    const Correlation *correlation = &Correlations[CasoIndex];
    LordsRule lords = LordsRule::Restart;
    int mayaCorrelation = DefaultMayaCorrelation;

    bool operator==(const CountModel &) const = default;
};

// Which models the person counts by, kept in the settings store so that it holds across starts;
// every window that counts by it hears when it changes.
class CountModelChoice : public QObject {
    Q_OBJECT
  public:
    const CountModel &model() const { return m_model; }

    // Takes the models kept in `store`, as each start does. A value that names no model, an absent
    // or a garbled one included, is the default: Caso's, the Lords restarting, GMT.
    void load(const SettingsStore &store = SettingsStore());

    // Keeps `model` for this run and writes it to `store`; a refusal leaves the choice in force
    // until the program ends (DaySignChoice::Keeping says whether the person is to be told).
    DaySignChoice::Keeping choose(const CountModel &model, SettingsStore store = SettingsStore());

  signals:
    void changed();

  private:
    CountModel m_model;
    bool m_refusedBefore = false;
};

// The program's one choice.
CountModelChoice &countModelChoice();

} // namespace tonalmatic
