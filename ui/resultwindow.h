#pragma once

#include "engine/reading.h"

#include "ui/readingwindow.h"

#include <array>
#include <memory>
#include <utility>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace tonalmatic {

namespace Ui {
class ResultWindow;
}

// The reading on two tab pages: the day sign and its god, the day number and its god.
class ResultWindow : public ReadingWindow {
    Q_OBJECT
  public:
    // Loads `reading` into the controls and chooses the four pictures.
    explicit ResultWindow(const Reading &reading);
    ~ResultWindow() override;

    // For each picture box, the first picture of its list whose key equals the reading's value
    // exactly; a value without a picture leaves the box as it is.
    void choosePictures(const Reading &reading);

    // The reading as loaded; the report is made from it.
    const Reading &reading() const { return m_reading; }

    // Shows a fresh main window in place of this one.
    void goBack();

  private:
    // The controls the window works with by number; the pictures follow the table of
    // resultwindow.cpp.
    struct Controls {
        QTabBar *tabs = nullptr;
        QWidget *daySignPage = nullptr;
        QWidget *dayNumberPage = nullptr;
        QPushButton *save = nullptr;
        QPushButton *back = nullptr;
        std::array<QLabel *, 8> values = {}; // lblAztecResult(0) to (7); there is no (1)
        std::array<QPlainTextEdit *, 5> descriptions = {}; // txtResult(0) to (4)
        std::array<QLabel *, 4> pictures = {};
        std::array<std::pair<QLabel *, QLabel *>, 7> captions = {}; // value, its caption
        std::array<QWidget *, 2> unseen = {};
    };

    // The same date read again with the other table, on the page the person is looking at.
    void daySignTableChanged(DaySignTable table) override;
    // The reading's date of birth.
    HistoricalDate dayCountDate() const override;
    // The reading's date of birth, whose returns an export offers.
    std::optional<qint64> exportDay() const override;

    Controls findControls() const;
    void wireControls();
    void load(const Reading &reading);
    void showPage(int page);
    void openReport();

    std::unique_ptr<Ui::ResultWindow> ui;
    Controls m_controls;
    Reading m_reading;
};

} // namespace tonalmatic
