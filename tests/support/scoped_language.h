#pragma once

#include "shell/language.h"

namespace tonalmatic {

// Speaks `language` for the life of the object, then English again, as every other test expects.
class ScopedLanguage {
  public:
    explicit ScopedLanguage(Language language) { useLanguage(language); }
    ~ScopedLanguage() { useLanguage(Language::English); }
    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;
};

} // namespace tonalmatic
