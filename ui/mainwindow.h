#pragma once

#include "engine/reading.h"
#include "ui/readingwindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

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

    // The controls the window works with, found once it is made.
    struct Controls {
        QLineEdit *name = nullptr;
        QComboBox *month = nullptr;
        QComboBox *day = nullptr;
        QComboBox *year = nullptr;
        QPushButton *calculate = nullptr;
        QPushButton *open = nullptr;
        QLabel *nameLabel = nullptr;
        QLabel *dateLabel = nullptr;
    };

    Controls m_controls;
};

} // namespace tonalmatic
