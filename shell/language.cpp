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
};

const std::array<LanguageRow, LanguageCount> languageTable = {{
    {Language::English, nullptr, nullptr},
    {Language::Spanish, ":/i18n/tonalmatic_es.qm", "qtbase_es"},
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
    const LanguageRow &row = rowOf(language);
    if (row.programTranslation) {
        // Embedded in the program: a translation that does not load is a broken build.
        if (!programTranslator().load(QString::fromLatin1(row.programTranslation)))
            qFatal("The translation %s is missing from the program", row.programTranslation);
        QCoreApplication::installTranslator(&programTranslator());
    }
    // Qt's own words come with the system's Qt; without them its dialogs stay in English.
    if (row.qtTranslation &&
        qtTranslator().load(QString::fromLatin1(row.qtTranslation),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator());
    setTextLanguage(language);
}

} // namespace tonalmatic
