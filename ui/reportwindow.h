#pragma once

#include "reading.h"

#include <QDialog>

class QTextEdit;

namespace tonalmatic {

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

    Reading m_reading;
    QTextEdit *m_report = nullptr;
};

} // namespace tonalmatic
