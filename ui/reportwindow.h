#pragma once

#include "engine/reading.h"

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace tonalmatic {

class LinkLabel;

// The reading as one formatted page, to print or to keep as a reading file.
class ReportWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ReportWindow(const Reading &reading);

    // Prints the whole report on the default printer, whatever part of it is selected.
    void PrintReport();
    // Keeps the reading's four inputs in a reading file.
    void save();

  private:
    void wireControls();
    void showReport();

    // The controls the window works with, found once it is made.
    struct Controls {
        QTextEdit *report = nullptr;
        QPushButton *save = nullptr;
        QPushButton *print = nullptr;
        LinkLabel *visitSite = nullptr;
    };

    Reading m_reading;
    Controls m_controls;
};

} // namespace tonalmatic
