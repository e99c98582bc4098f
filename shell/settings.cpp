#include "shell/settings.h"

#include "engine/scrambler.h"
#include "shell/platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace tonalmatic {

namespace {

const QString Section = QStringLiteral("Settings");

// The store holds text: the scrambled bytes are kept as the code page's characters.
QString scrambled(const QString &plain) {
    return fromCodePage(ScrambleText(plain));
}

QString unscrambled(const QString &stored) {
    return UnscrambleText(toCodePage(stored));
}

QString entryName(const QString &key) {
    return Section + QLatin1Char('/') + scrambled(key);
}

} // namespace

QString executableBaseName() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

SettingsStore::SettingsStore() : SettingsStore(executableBaseName()) {}

SettingsStore::SettingsStore(QString applicationKey)
    : m_applicationKey(std::move(applicationKey)) {}

QString SettingsStore::ReadSetting(const QString &key) const {
    const auto store = platform().openSettings(m_applicationKey);
    return unscrambled(store->value(entryName(key)).toString());
}

bool SettingsStore::WriteSetting(const QString &key, const QString &value) {
    const auto store = platform().openSettings(m_applicationKey);
    store->setValue(entryName(key), scrambled(value));
    store->sync();
    return store->status() == QSettings::NoError;
}

} // namespace tonalmatic
