#include "shell/settings.h"

#include "engine/scrambler.h"
#include "shell/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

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

QString SettingsStore::location() const {
    return QDir::toNativeSeparators(platform().openSettings(m_applicationKey)->fileName());
}

QString SettingsStore::whyUnwritable() const {
    // QSettings says only that it could not write; the file, then a new file beside it (where an
    // atomic save starts), say why.
    QFile file(platform().openSettings(m_applicationKey)->fileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    QTemporaryFile beside(file.fileName());
    if (!beside.open())
        return beside.errorString();
    return {};
}

} // namespace tonalmatic
