#include "ui/brandingdraw.h"

#include "shell/platform.h"
#include "ui/mainwindow.h"

#include <cmath>

namespace tonalmatic {

namespace {

int roundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    const int whole = static_cast<int>(below);
    if (fraction < 0.5)
        return whole;
    if (fraction > 0.5)
        return whole + 1;
    return whole % 2 == 0 ? whole : whole + 1;
}

} // namespace

int coBrandNumber(double r) {
    return roundHalfToEven(r * 6 + 1);
}

BrandInFront brandInFrontFor(int n) {
    if (n >= 7)
        return BrandInFront::AsBuilt;
    return n % 2 == 1 ? BrandInFront::CoBrand : BrandInFront::FullBrand;
}

int CoBrand_Randomize(MainWindow &window) {
    const int n = coBrandNumber(platform().randomFraction());
    switch (brandInFrontFor(n)) {
    case BrandInFront::CoBrand:
        window.bringCoBrandToFront();
        break;
    case BrandInFront::FullBrand:
        window.bringFullBrandToFront();
        break;
    case BrandInFront::AsBuilt:
        break;
    }
    return n;
}

} // namespace tonalmatic
