#pragma once

// The four picture lists of a reading (day sign, its god, day number, its god)
// and the program icon. The pictures are rendered from resources/pictures/*.svg
// at build time and compiled into tonalmatic_resources as Qt resources.

#include <QIcon>
#include <QString>

#include <optional>
#include <vector>

namespace tonalmatic {

struct ImageListEntry {
    QString key;          // the value a reading puts into the picture's field
    QString resourcePath; // e.g. ":/pictures/daysign/xochital.jpg"
};

using ImageList = std::vector<ImageListEntry>;

const ImageList &imgDaySign();    // the 20 day signs, in count order
const ImageList &imgDaySignGod(); // the god of each day sign, same order
const ImageList &imgDayNo();      // the 13 day numbers, "1 (Ce)" .. "13 (Mahtlactli-omei)"
const ImageList &imgDayNoGod();   // the god of each day number, same order

// Exact, case-sensitive comparison; the first entry with that key wins.
// nullopt when no key equals (including an empty key).
std::optional<QString> findPicture(const ImageList &list, const QString &key);

// Every rendered size of the icon (16 .. 256 px), so the platform can pick.
QIcon programIcon();

} // namespace tonalmatic
