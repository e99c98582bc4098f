#pragma once

#include "reading.h"

#include "readingwindow.h"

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

    // The reading as loaded; the report is made from it.
    const Reading &reading() const { return m_reading; }

    // Shows a fresh main window in place of this one.
    void goBack();

  private:
    void wireControls();
    void load(const Reading &reading);
    void showPage(int page);
    void openReport();

    Reading m_reading;
};

} // namespace tonalmatic
