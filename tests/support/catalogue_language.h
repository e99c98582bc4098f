#pragma once

#include "engine/language.h"

namespace tonalmatic {

// The catalogue `catalogue` as it reads in `language`, the catalogues' language left as it was.
template <typename Rows> Rows readIn(Language language, const Rows &(*catalogue)()) {
    const Language before = textLanguage();
    setTextLanguage(language);
    Rows rows = catalogue();
    setTextLanguage(before);
    return rows;
}

} // namespace tonalmatic
