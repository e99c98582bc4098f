#pragma once

#include <QString>

namespace tonalmatic {

// The base name of the running executable, without folder or extension.
QString executableBaseName();

// Per-user text values of one executable, in section "Settings". Names and values are kept
// scrambled, so neither can be found by its plain text in the store. Nothing is cached: each
// read goes to the store and each write takes effect at once.
class SettingsStore {
  public:
    // The store of the running executable: a renamed copy starts with an empty one.
    SettingsStore();
    explicit SettingsStore(QString applicationKey);

    // The plain value stored under `key`; empty when there is none.
    QString ReadSetting(const QString &key) const;
    // Stores `value` under `key`, replacing any earlier one; false when the store refused it.
    bool WriteSetting(const QString &key, const QString &value);

    // The file the store is kept in, as the person's system writes its name.
    QString location() const;
    // Why the store's file cannot be written, in the system's words; empty when it can, or when
    // the system gives no reason.
    QString whyUnwritable() const;

  private:
    QString m_applicationKey;
};

} // namespace tonalmatic
