#pragma once

// The four picture lists of a reading (day sign, its god, day number, its god)
// and the program icon. The pictures are rendered from resources/pictures/*.svg
// at build time and compiled into tonalmatic_resources as Qt resources; the lists
// are those of resources/pictures/pictures.txt, in its order.

#include <QIcon>
#include <QImage>
#include <QPixmap>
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

// The picture at `resourcePath`, or its rendering at twice the size (the same name with "@2x"
// before the suffix) where the screen's device pixel ratio asks for more than one pixel per unit.
// Either way it measures the same in layout units: see QPixmap::deviceIndependentSize().
QPixmap loadPicture(const QString &resourcePath, qreal devicePixelRatio);
// The picture scaled to fit `size` (layout units, aspect kept) on a screen of `devicePixelRatio`,
// decoded straight to that size from the smaller rendering that is large enough: a small picture
// costs a fraction of decoding a large one whole.
QPixmap loadPictureToFit(const QString &resourcePath, QSize size, qreal devicePixelRatio);
// The same as an image, which, unlike a pixmap, may be read on any thread.
QImage readPictureToFit(const QString &resourcePath, QSize size, qreal devicePixelRatio);

// The picture at `resourcePath`, read as the format its suffix names and nothing else.
QPixmap readPicture(const QString &resourcePath);

// Every rendered size of the icon (16 .. 256 px, each also rendered at twice the size), so the
// platform can pick. A size is read from the resources only when first drawn.
QIcon programIcon();

// The icon the windows hand to the window manager: 16, 32 and 48 px. Every size a window's icon
// offers is decoded and sent to the X server when the window first shows; the large ones are the
// desktop's to take from the installed icon theme.
QIcon windowIcon();

} // namespace tonalmatic
