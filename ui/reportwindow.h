#pragma once

#include "report.h"

#include <QDialog>

class QTextEdit;

namespace tonalmatic {

// The reading as one formatted page, to print or to keep as a reading file.
class ReportWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ReportWindow(const ReportValues &values);

    // Prints the whole report on the default printer, whatever part of it is selected.
    void PrintReport();
    // Keeps the reading's four inputs in a reading file.
    void save();

  private:
    void wireControls();
    void showReport();

    ReportValues m_values;
    QTextEdit *m_report = nullptr;
};

// Builds a new report window for `values` and shows it modally; returns once it is closed.
void showReportWindow(const ReportValues &values);

} // namespace tonalmatic
