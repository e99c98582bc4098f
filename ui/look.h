#pragma once

#include "ui/programversion.h"

#include <QColor>
#include <QString>

#include <optional>
#include <span>

class QAbstractSpinBox;
class QApplication;
class QPushButton;
class QWidget;

namespace tonalmatic {

inline const QString WindowCaption = QStringLiteral("Tonalmatic v") + QLatin1String(ProgramVersion);

namespace colours {
inline const QColor Background{0x00, 0x00, 0x00};
inline const QColor Text{0xF2, 0xE6, 0xC9};
inline const QColor Link{0xE8, 0xB8, 0x4A};
inline const QColor BrandBackground{0x5A, 0x1F, 0x1A};
inline const QColor Outline{0x8C, 0x6A, 0x3C};
// The leave-taking window's own, brighter scheme, and the report's links.
inline const QColor White{0xFF, 0xFF, 0xFF};
inline const QColor Black{0x00, 0x00, 0x00};
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor DarkBlue{0x00, 0x00, 0xC0};
inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
} // namespace colours

// How a control differs from the window around it. Type sizes are in pixels at 96 dots per inch;
// whatever is left unset keeps what the control has, from its kind or its container.
struct Look {
    int pixelSize = 0;
    std::optional<bool> bold = {};
    std::optional<bool> underline = {};
    QColor text = {};
    QColor background = {}; // fills the control's whole place
    Qt::Alignment alignment = {};
    // A frame's type is for its caption only: the controls it holds keep the window's, unless
    // they have a look of their own.
    bool captionOnly = false;
};

void applyLook(QWidget *widget, const Look &look);

// What the program's kinds of label and outline look like before their window's own styling table,
// if any, changes them.
namespace looks {
inline const Look Link = {.text = colours::Link};
// Opaque, so that of two labels in one place only the front one shows.
inline const Look Brand = {.text = colours::Text, .background = colours::BrandBackground};
inline const Look Outline = {.text = colours::Outline};
} // namespace looks

// One row of a window's styling table: how the control differs from what its kind and its
// container give it.
struct WidgetLook {
    QWidget *widget;
    Look look;
};

// Applies each row in table order, so that a row for a container comes before the rows for what
// it holds; what a caption-only container holds without a row of its own gets the window's plain
// type.
void applyLooks(std::span<const WidgetLook> table);

// Style and icon shared by every window.
void applyApplicationLook(QApplication &app);

// Makes `window` one of the program's windows before its controls are made: gone once closed,
// with a title bar that has a close box and `extraButtons`, then prepared as below.
void frameWindow(QWidget *window, Qt::WindowType type, Qt::WindowFlags extraButtons = {});

// Gives `window` the program's caption, black background and typeface, and places it in
// the centre of its screen whenever the program shows it.
void prepareWindow(QWidget *window);

// The width `button` needs to show its caption whole, with the style's margins round it: the
// size Qt's styles hint leaves some captions a few pixels short.
int captionWidth(const QPushButton *button);

// Shows the window and gives it the keyboard: a window that takes another's place must take the
// keyboard with it, or its access keys do nothing where no window manager hands the focus over.
void showActive(QWidget *window);

// Fusion draws a spin box's arrows in the window's text colour, which in the program's palette is
// as light as the buttons they sit on: the box keeps the dark text of its field for them.
void showSpinArrows(QAbstractSpinBox *box);

} // namespace tonalmatic
