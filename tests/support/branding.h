#pragma once

#include <QString>
#include <QWidget>

namespace tonalmatic {

// Which of the two branding offers a person sees: the label that lies in front where the
// full-branding and co-branding labels overlap in the window's branding band.
inline QString brandInFront(const QWidget *window) {
    const QWidget *band = window->findChild<QWidget *>(QStringLiteral("fraFullBrand"));
    const QRect fullBrand =
        window->findChild<QWidget *>(QStringLiteral("lblFullBrand"))->geometry();
    const QRect coBrand = window->findChild<QWidget *>(QStringLiteral("lblCobrand"))->geometry();
    const QWidget *seen = band->childAt(fullBrand.intersected(coBrand).center());
    return seen ? seen->objectName() : QString();
}

} // namespace tonalmatic
