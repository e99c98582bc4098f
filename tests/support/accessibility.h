#pragma once

#include <QAccessible>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace tonalmatic {

// What a screen reader is told about one control.
inline QAccessibleInterface *accessible(QWidget *widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

inline QString accessibleName(QWidget *widget) {
    return accessible(widget)->text(QAccessible::Name);
}

inline QString accessibleDescription(QWidget *widget) {
    return accessible(widget)->text(QAccessible::Description);
}

// The controls on screen in `window` that a person reads or uses but a screen reader could not
// name, each as "role objectName".
inline QStringList unnamedControls(QWidget *window) {
    static const QAccessible::Role readOrUsed[] = {
        QAccessible::PushButton, QAccessible::EditableText, QAccessible::StaticText,
        QAccessible::ComboBox,   QAccessible::Graphic,      QAccessible::Link,
        QAccessible::PageTab,    QAccessible::CheckBox,     QAccessible::PageTabList};
    QStringList unnamed;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QAccessibleInterface *control = accessible(widget);
        if (!control || control->object() != widget)
            continue;
        if (std::find(std::begin(readOrUsed), std::end(readOrUsed), control->role()) ==
            std::end(readOrUsed))
            continue;
        if (control->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 %2").arg(control->role()).arg(widget->objectName());
    }
    return unnamed;
}

} // namespace tonalmatic
