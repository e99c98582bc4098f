#pragma once

#include "report/yearcalendar.h"
#include "shell/platform.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QGroupBox;

namespace tonalmatic {

class YearCalendarPreview;

// The calendar of a year with the Aztec counts in every day, as it prints: the year and the
// paper to choose, a preview of its pages, and saving it as a PDF or printing it on a destination
// of the print system. It counts by the models the person chose.
class YearCalendarWindow : public QWidget {
    Q_OBJECT
  public:
    explicit YearCalendarWindow(QWidget *parent = nullptr);
    ~YearCalendarWindow() override;

    const YearCalendar &calendar() const { return *m_calendar; }
    int shownPage() const { return m_page; } // 0 the cover

    void showPage(int index);
    // Asks for a file and writes the whole calendar there.
    void saveAsPdf();
    // Lists the print system's destinations for the person to choose from.
    void choosePrinter();
    // Prints the chosen pages on the chosen destination.
    void print();

  private:
    void makeControls();
    void describeControls();
    void layOutControls();
    void wireControls();
    void remakeCalendar();
    // What became of the last save or print, in the line under the preview; empty hides it.
    void tell(const QString &news);
    void fitPreview();
    void tellPrintProblem(const PrintResult &result);

    struct Controls {
        QLabel *yearLabel = nullptr;
        QSpinBox *year = nullptr;
        QLabel *paperLabel = nullptr;
        QComboBox *paper = nullptr;
        QLabel *zoomLabel = nullptr;
        QComboBox *zoom = nullptr;
        QScrollArea *scroll = nullptr;
        YearCalendarPreview *preview = nullptr;
        QPushButton *previous = nullptr;
        QLabel *page = nullptr;
        QPushButton *next = nullptr;
        QGroupBox *printing = nullptr;
        QLabel *printerLabel = nullptr;
        QComboBox *printer = nullptr;
        QRadioButton *allPages = nullptr;
        QRadioButton *somePages = nullptr;
        QLabel *fromLabel = nullptr;
        QSpinBox *from = nullptr;
        QLabel *toLabel = nullptr;
        QSpinBox *to = nullptr;
        QPushButton *send = nullptr;
        QPushButton *cancelPrint = nullptr;
        QLabel *status = nullptr;
        QPushButton *save = nullptr;
        QPushButton *print = nullptr;
        QPushButton *close = nullptr;
    };
    Controls m_controls;
    std::unique_ptr<YearCalendar> m_calendar;
    int m_page = 0;
};

} // namespace tonalmatic
