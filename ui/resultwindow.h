#pragma once

#include "reading.h"
#include "report.h"

#include "readingwindow.h"

#include <array>
#include <functional>

namespace tonalmatic {

// The reading on two tab pages: the day sign and its god, the day number and its god.
class ResultWindow : public ReadingWindow {
    Q_OBJECT
  public:
    // Loads `reading` into the controls and chooses the four pictures.
    explicit ResultWindow(const Reading &reading);

    // For each picture box, the first picture of its list whose key equals the reading's value
    // exactly; a value without a picture leaves the box as it is.
    void choosePictures(const Reading &reading);

    ReportValues reportValues() const;

    // Shows a fresh main window and closes this one.
    void goBack();

    // The report window; it opens modally over the result window.
    using ReportOpener = std::function<void(ResultWindow *, const ReportValues &)>;
    static void setReportOpener(ReportOpener opener);

  private:
    void wireControls();
    void load(const Reading &reading);
    void showPage(int page);
    void openReport();

    Reading
        m_loaded; // as loaded: the report names its inputs and reads the results off the controls
};

} // namespace tonalmatic
