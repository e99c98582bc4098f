#pragma once

#include <QDialog>

#include <optional>

class QRadioButton;
class QSpinBox;

namespace tonalmatic {

// Writes an iCalendar file for a calendar program: the next returns of a day of the 260-day count,
// where the opening window shows a day, or the feasts and trecenas of a year, counted by the
// correlation the person chose. Export asks for the file, writes it whole and closes; a file that
// cannot be written is said with the system's reason and the window stays.
class ExportCalendarWindow : public QDialog {
    Q_OBJECT
  public:
    // `day` (a fixed day number) offers its returns; without it, only a year is offered.
    explicit ExportCalendarWindow(std::optional<qint64> day, QWidget *parent = nullptr);

    static constexpr int ReturnCount = 20;

  private:
    void exportChosen();

    std::optional<qint64> m_day;
    QRadioButton *m_returns = nullptr;
    QRadioButton *m_year = nullptr;
    QSpinBox *m_yearBox = nullptr;
};

} // namespace tonalmatic
