#include "engine/language.h"

#include <atomic>

namespace tonalmatic {

namespace {
std::atomic<Language> currentTextLanguage{Language::English};
} // namespace

Language textLanguage() {
    return currentTextLanguage.load();
}

void setTextLanguage(Language language) {
    currentTextLanguage.store(language);
}

QLocale localeOf(Language language) {
    switch (language) {
    case Language::English:
        return QLocale(QLocale::English);
    case Language::Spanish:
        return QLocale(QLocale::Spanish);
    }
    return QLocale::c();
}

QLocale localeSpoken() {
    return localeOf(textLanguage());
}

} // namespace tonalmatic
