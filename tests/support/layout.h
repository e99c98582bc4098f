#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace tonalmatic {

// The named controls a person sees in `window`, as its control table builds them; Qt's own
// parts of a control (a list's button, a box's scroll bars) have no such name.
inline QList<QWidget *> namedControls(const QWidget *window) {
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (widget->isVisibleTo(window) && !name.isEmpty() &&
            !name.startsWith(QLatin1String("qt_")))
            controls << widget;
    }
    return controls;
}

// The controls that do not lie wholly inside what holds them, so that part of them is cut off.
inline std::vector<std::string> clippedControls(const QWidget *window) {
    std::vector<std::string> clipped;
    for (const QWidget *control : namedControls(window)) {
        const QWidget *holder = control->parentWidget();
        if (holder && !holder->rect().contains(control->geometry()))
            clipped.push_back(control->objectName().toStdString());
    }
    return clipped;
}

inline std::string pairName(const QWidget *one, const QWidget *other) {
    QStringList names{one->objectName(), other->objectName()};
    names.sort();
    return names.join(QLatin1Char(' ')).toStdString();
}

// The pairs of controls side by side in one holder that cover part of each other, as "a b" in
// the order of their names.
inline std::vector<std::string> overlappingControls(const QWidget *window) {
    const QList<QWidget *> controls = namedControls(window);
    std::vector<std::string> pairs;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                controls[i]->geometry().intersects(controls[j]->geometry()))
                pairs.push_back(pairName(controls[i], controls[j]));
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace tonalmatic
