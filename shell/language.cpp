#include "shell/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace tonalmatic {

namespace {

struct LanguageRow {
    Language language;
    const char *programTranslation; // embedded by resources/CMakeLists.txt; none for English
    const char *qtTranslation;      // Qt's own, from the system's Qt translations
    // Our words for Qt's contexts, embedded like the program's: where Qt's own speaks another
    // country's Spanish or leaves a word in English, these are asked first.
    const char *qtWordsTranslation;
};

const std::array<LanguageRow, LanguageCount> languageTable = {{
    {Language::English, nullptr, nullptr, nullptr},
    {Language::Spanish, ":/i18n/tonalmatic_es.qm", "qtbase_es", ":/i18n/tonalmatic_qt_es.qm"},
}};

const LanguageRow *rowFor(QLocale::Language locale) {
    for (const LanguageRow &row : languageTable)
        if (localeOf(row.language).language() == locale)
            return &row;
    return nullptr;
}

const LanguageRow &rowOf(Language language) {
    return languageTable[static_cast<std::size_t>(language)];
}

// The translators in use; a QTranslator must outlive its installation.
QTranslator &programTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator &qtTranslator() {
    static QTranslator translator;
    return translator;
}

QTranslator &qtWordsTranslator() {
    static QTranslator translator;
    return translator;
}

// Loads an embedded translation and installs it; one that does not load is a broken build.
void installEmbedded(QTranslator &translator, const char *path) {
    if (!translator.load(QString::fromLatin1(path)))
        qFatal("The translation %s is missing from the program", path);
    QCoreApplication::installTranslator(&translator);
}

} // namespace

Language languageFor(const QStringList &uiLanguages) {
    for (const QString &name : uiLanguages)
        if (const LanguageRow *row = rowFor(QLocale(name).language()))
            return row->language;
    return Language::English;
}

Language desktopLanguage() {
    return languageFor(QLocale::system().uiLanguages());
}

std::optional<Language> languageNamed(const QString &name) {
    const QLocale::Language locale = QLocale(name).language();
    // QLocale reads a name it does not know as the C locale.
    if (name.isEmpty() || locale == QLocale::C)
        return std::nullopt;
    if (const LanguageRow *row = rowFor(locale))
        return row->language;
    return std::nullopt;
}

void useLanguage(Language language) {
    QCoreApplication::removeTranslator(&programTranslator());
    QCoreApplication::removeTranslator(&qtTranslator());
    QCoreApplication::removeTranslator(&qtWordsTranslator());
    const LanguageRow &row = rowOf(language);
    if (row.programTranslation)
        installEmbedded(programTranslator(), row.programTranslation);
    // Qt's own words come with the system's Qt; without them its dialogs stay in English.
    if (row.qtTranslation &&
        qtTranslator().load(QString::fromLatin1(row.qtTranslation),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator());
    // Installed last, so that Qt asks it first (the latest translator installed wins).
    if (row.qtWordsTranslation)
        installEmbedded(qtWordsTranslator(), row.qtWordsTranslation);
    setTextLanguage(language);
}

} // namespace tonalmatic
