#pragma once

#include <QLocale>

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>

namespace tonalmatic {

// The languages the program speaks. English is the program's own; its words are the sources of
// every translation.
enum class Language { English, Spanish };
inline constexpr std::size_t LanguageCount = 2;

// The language the catalogues give their names and texts in. It is set together with the
// translator of the program's other words (shell/language.h), so that both speak alike.
Language textLanguage();
void setTextLanguage(Language language);

// The locale of each language, for the names Qt knows in every language (months, weekdays).
QLocale localeOf(Language language);
// The locale of the language spoken.
QLocale localeSpoken();

// A table built once for each language, the first time it is asked for in that language: a
// catalogue's translated names are read while that language's translator is installed.
template <typename T> class PerLanguage {
  public:
    explicit PerLanguage(T (*build)()) : m_build(build) {}

    const T &current() {
        const auto index = static_cast<std::size_t>(textLanguage());
        std::call_once(m_once[index], [&] { m_built[index].emplace(m_build()); });
        return *m_built[index];
    }

  private:
    T (*m_build)();
    std::array<std::once_flag, LanguageCount> m_once;
    std::array<std::optional<T>, LanguageCount> m_built;
};

} // namespace tonalmatic
