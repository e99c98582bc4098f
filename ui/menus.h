#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <span>

class QMenuBar;

namespace tonalmatic {

// One menu entry. Entries with an empty caption are separators; entries without a menu stand on
// the menu bar itself; a menu is an entry that other entries name as their menu.
struct MenuSpec {
    const char *name;
    QString caption;
    const char *menu = nullptr;
    std::function<void()> action = {};
    bool checkable = false; // an entry with a check mark
};

void buildMenus(QMenuBar *bar, std::span<const MenuSpec> entries);

// Stops the program, naming the window, the control and what it was looked up as: a name or a
// kind that the window's table does not have is a mistake in the program, never the user's.
[[noreturn]] void missingControl(const QWidget *window, const char *name, const char *kind);

// The named control of `window`, which must exist and be a T; in every build, a lookup that
// finds none stops the program there rather than handing on a null pointer.
template <typename T> T *control(const QWidget *window, const char *name) {
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        missingControl(window, name, T::staticMetaObject.className());
    return found;
}

} // namespace tonalmatic
