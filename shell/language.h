#pragma once

#include "engine/language.h"

#include <QStringList>

#include <optional>

namespace tonalmatic {

// The language the desktop asks for (its UI languages in order of preference: LANGUAGE, else
// LC_ALL, LC_MESSAGES or LANG): the first of them the program speaks, English when none is.
Language desktopLanguage();
Language languageFor(const QStringList &uiLanguages);

// The language given on a command line ("en", "es", "es_MX", "es-MX"...); nullopt for any other.
std::optional<Language> languageNamed(const QString &name);

// Speaks `language` from now on: the program's translation, Qt's own (for its dialogs and
// buttons) and our words for Qt's contexts over it are installed, or removed for English, and the
// catalogues speak it too. Windows made afterwards show it. Needs the application object.
void useLanguage(Language language);

} // namespace tonalmatic
