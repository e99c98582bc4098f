#pragma once

#include "reading.h"
#include "readingwindow.h"

class QComboBox;
class QLineEdit;

namespace tonalmatic {

// The input window: a name, a date of birth, and the way to a reading.
class MainWindow : public ReadingWindow {
    Q_OBJECT
  public:
    MainWindow();

    // Checks the input and tells the user what is wrong with it.
    bool ValidateInput();
    // Validates, calculates, and switches to the result window.
    void calculate();
    // Puts stored inputs into the controls; a value a list does not hold leaves that list as it
    // is.
    void setInputs(const BirthInputs &inputs);

    // Reads a saved reading into the controls and calculates it; a refused file changes nothing.
    void openSavedReading();

    void bringCoBrandToFront();
    void bringFullBrandToFront();

  private:
    void fillDateLists();
    void wireControls();

    QLineEdit *m_name = nullptr;
    QComboBox *m_month = nullptr;
    QComboBox *m_day = nullptr;
    QComboBox *m_year = nullptr;
};

} // namespace tonalmatic
