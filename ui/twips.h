#pragma once

#include <QRect>
#include <QSize>

namespace tonalmatic {

// Window geometry is laid out in twips; the screen counts 15 twips to a pixel (96 dots per inch).
inline constexpr int TwipsPerPixel = 15;

constexpr int pixels(int twips) {
    const int half = TwipsPerPixel / 2;
    return (twips >= 0 ? twips + half : twips - half) / TwipsPerPixel;
}

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const { return {pixels(left), pixels(top), pixels(width), pixels(height)}; }
};

constexpr QSize pixelSize(int widthTwips, int heightTwips) {
    return {pixels(widthTwips), pixels(heightTwips)};
}

} // namespace tonalmatic
