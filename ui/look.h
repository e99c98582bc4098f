#pragma once

#include "programversion.h"

#include <QColor>
#include <QString>

class QApplication;
class QWidget;

namespace tonalmatic {

inline const QString WindowCaption = QStringLiteral("Tonalmatic v") + QLatin1String(ProgramVersion);

namespace colours {
inline const QColor Background{0x00, 0x00, 0x00};
inline const QColor Text{0xF2, 0xE6, 0xC9};
inline const QColor Link{0xE8, 0xB8, 0x4A};
inline const QColor BrandBackground{0x5A, 0x1F, 0x1A};
inline const QColor Outline{0x8C, 0x6A, 0x3C};
} // namespace colours

// Style and icon shared by every window.
void applyApplicationLook(QApplication &app);

// Gives `window` the program's caption, black background and typeface, and places it in
// the centre of its screen whenever the program shows it.
void prepareWindow(QWidget *window);

// Shows the window and gives it the keyboard: a window that takes another's place must take the
// keyboard with it, or its access keys do nothing where no window manager hands the focus over.
void showActive(QWidget *window);

} // namespace tonalmatic
