#pragma once

#include "engine/reading.h"
#include "ui/readingwindow.h"

#include <memory>

namespace tonalmatic {

namespace Ui {
class MainWindow;
}

// The input window: a name, a date of birth, and the way to a reading.
class MainWindow : public ReadingWindow {
    Q_OBJECT
  public:
    MainWindow();
    ~MainWindow() override;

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

    std::unique_ptr<Ui::MainWindow> ui;
};

} // namespace tonalmatic
