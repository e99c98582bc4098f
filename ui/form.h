#pragma once

#include "ui/look.h"
#include "ui/twips.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <span>

class QMenuBar;

namespace tonalmatic {

enum class ControlKind {
    Label, // wraps within its place
    Button,
    TextBox,     // single line
    Picture,     // takes the size of its picture
    Description, // read-only, wrapped, scrolling text
    Custom,      // a widget of the window's own, made by the entry's `make`
};

// One control of a window: its name, what it is, what it says and where it sits, relative to
// the client area or to the control named as its container. Controls are created in table
// order, so later ones lie in front of earlier ones.
struct ControlSpec {
    const char *name;
    ControlKind kind;
    QString caption;
    TwipRect place;
    const char *container = nullptr;
    QWidget *(*make)(QWidget *parent) = nullptr; // for ControlKind::Custom only
};

// Creates the controls on `client`; they are found afterwards by name.
void buildForm(QWidget *client, std::span<const ControlSpec> controls);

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

// What a screen reader says of a control beyond its caption: a name where the control shows none
// of its own (text and picture boxes, lists), a description where the name alone is not enough.
// An empty text leaves what the toolkit says.
struct AccessibleSpec {
    const char *name;
    QString accessibleName;
    QString description = {};
};

void describeForScreenReaders(const QWidget *window, std::span<const AccessibleSpec> controls);

// One row of a window's styling table: how the named control differs from what its kind and its
// container give it.
struct ControlLook {
    const char *name;
    Look look;
};

// Applies each row to the named control of `window`, in table order, so that a row for a
// container comes before the rows for what it holds.
void applyLooks(QWidget *window, std::span<const ControlLook> table);

// What sets one of the program's windows apart before its controls are made.
struct WindowSpec {
    const char *name;
    Qt::WindowType type;               // Qt::Window or Qt::Dialog
    int clientWidth;                   // in twips
    int clientHeight;                  // in twips
    Qt::WindowFlags extraButtons = {}; // besides the close box
    QString description = {};          // what a screen reader says of the window
    std::span<const ControlSpec> controls = {};
    std::span<const AccessibleSpec> spoken = {};
};

// Makes `window` one of the program's windows: named, gone once closed, with a title bar that
// has a close box, the program's caption and look; then lays out its controls on it, keeps the
// client size for good, and describes them for screen readers.
void makeWindow(QWidget *window, const WindowSpec &plan);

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
