#pragma once

#include "form.h"

#include <QMainWindow>

#include <vector>

namespace tonalmatic {

// What the main and the result window share: a fixed client area laid out from a table, the
// forum and branding links, the Help and Donate menus, and the closing sequence whenever they
// close.
class ReadingWindow : public QMainWindow {
    Q_OBJECT
  protected:
    ReadingWindow(const char *name, TwipRect client, Qt::WindowFlags extraButtons,
                  std::span<const ControlSpec> controls);

    // The window's File menu, then the shared Help menu (its two separators named as given)
    // and Donate; fixes the window's size around menus and client area.
    void addMenus(std::vector<MenuSpec> fileMenu, const char *firstHelpSeparator,
                  const char *secondHelpSeparator);

    void closeEvent(QCloseEvent *event) override;
};

} // namespace tonalmatic
