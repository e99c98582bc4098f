#include "ui/navigator.h"

#include <QtGlobal>

#include <utility>

namespace tonalmatic {

namespace {

Navigator *installed = nullptr;

} // namespace

Navigator &navigator() {
    // A window that asks with none installed would silently stay where it is.
    if (!installed)
        qFatal("A window asked for a switch before the program installed its navigator");
    return *installed;
}

Navigator *setNavigator(Navigator *navigator) {
    return std::exchange(installed, navigator);
}

} // namespace tonalmatic
