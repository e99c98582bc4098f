#pragma once

#include "engine/daycount.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace tonalmatic {

class CountGrid;

// One day of any year from 1 to 9999 in the Aztec calendars: its day in the 260-day count with
// the sign's reading, its trecena, the Lord of its night, its place in the 365-day year, when it
// comes round again, and the whole count laid out as the codices paint it. The window can be made
// larger: the count grows with it, the texts beside it take what is left. On a screen too small
// for its least size it keeps within the screen and its content scrolls.
class DayCountWindow : public QWidget {
    Q_OBJECT
  public:
    // A window of its own that closes with `parent`; `date` must pass checkHistoricalDate.
    explicit DayCountWindow(const HistoricalDate &date, QWidget *parent = nullptr);

    // Shows the day with this fixed day number, everywhere in the window; a day outside the years
    // 1 to 9999 is refused with a reason and changes nothing.
    void showDay(qint64 fixed);
    qint64 shownDay() const { return m_shown; }

    // Shows the date typed in the date box, or the next date of a day of the count typed there
    // ("1 Xochitl"), or says why it cannot and keeps the text.
    void applyTypedDate();

  private:
    // The controls the window works with, made with it.
    struct Controls {
        QLineEdit *date = nullptr;
        QLabel *dateLabel = nullptr;
        QLabel *dateProblem = nullptr;
        QPushButton *previous = nullptr;
        QPushButton *next = nullptr;
        QPushButton *today = nullptr;
        QPushButton *close = nullptr;
        QLabel *day = nullptr;
        QLabel *weekday = nullptr;
        QLabel *signPicture = nullptr;
        QLabel *signMeaning = nullptr;
        QPlainTextEdit *sign = nullptr;
        QLabel *signGod = nullptr;
        QPlainTextEdit *signGodText = nullptr;
        QLabel *classicSign = nullptr;
        QLabel *trecena = nullptr;
        QPlainTextEdit *trecenaText = nullptr;
        QLabel *nightLord = nullptr;
        QPlainTextEdit *nightLordText = nullptr;
        QLabel *yearDay = nullptr;
        QPlainTextEdit *veintenaText = nullptr;
        QLabel *mayaDay = nullptr;
        QLabel *countedBy = nullptr;
        QLabel *returns = nullptr;
        QPushButton *correlation = nullptr;
        QPushButton *exportCalendar = nullptr;
        CountGrid *grid = nullptr;
        // Everything above, scrolled where the screen cannot hold it all.
        QWidget *content = nullptr;
        QScrollArea *scroll = nullptr;
    };

    void makeControls();
    void describeControls();
    void styleControls();
    void layOutControls();
    void wireControls();
    QSize openingSize() const;
    void layOutAtOnce();
    void showProblem(const QString &problem);
    void showSign(const DayInCount &day);
    void showClassicSign(const DayInCount &day);
    void showPeriods(const DayInCount &day);
    void showMayaDay(qint64 fixed);
    void showToday();

    Controls m_controls;
    qint64 m_shown = 0;
};

} // namespace tonalmatic
