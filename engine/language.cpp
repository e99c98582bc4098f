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

} // namespace tonalmatic
