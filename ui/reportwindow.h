#pragma once

#include "engine/reading.h"

#include <QDialog>

#include <memory>

namespace tonalmatic {

namespace Ui {
class ReportWindow;
}

// The reading as one formatted page, to print or to keep as a reading file.
class ReportWindow : public QDialog {
    Q_OBJECT
  public:
    explicit ReportWindow(const Reading &reading);
    ~ReportWindow() override;

    // Prints the whole report on the default printer, whatever part of it is selected.
    void PrintReport();
    // Keeps the reading's four inputs in a reading file.
    void save();

  private:
    void applyLooks();
    void wireControls();
    void showReport();

    Reading m_reading;
    std::unique_ptr<Ui::ReportWindow> ui;
};

} // namespace tonalmatic
