#pragma once

#include "engine/correlation.h"
#include "engine/countyear.h"

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <array>
#include <vector>

class QPainter;
class QPagedPaintDevice;

// A printable year of the European calendar with the Aztec counts in every day: a cover with the
// Aztec years the year spans, a page for each month, and a page that names the correlation the
// counts follow. One drawing serves the preview and the PDF, so that what the person sees is what
// prints.

namespace tonalmatic {

enum class Paper { A4, Letter };

// The paper of the locale's LC_PAPER, as the C library keeps it: Letter where the locale's paper
// measures 216 by 279 mm, A4 elsewhere.
Paper localePaper();
// The paper a locale of that size in millimetres prints on.
Paper paperOfSize(int widthMm, int heightMm);
// The pages lie on their side: a week's seven days need the width more than the height.
QPageLayout pageLayoutOf(Paper paper);

struct YearCalendarOptions {
    int year = 0; // FirstHistoricalYear .. LastHistoricalYear
    const Correlation *correlation = &Correlations[CasoIndex];
    LordsRule lords = LordsRule::Restart;
    Paper paper = Paper::A4;
};

// The cover, the twelve months and the correlation's page.
inline constexpr int YearCalendarPageCount = 14;

// The calendar of one year, its days counted once; the catalogues speak the language spoken when
// it is made.
class YearCalendar {
  public:
    explicit YearCalendar(const YearCalendarOptions &options);

    const YearCalendarOptions &options() const { return m_options; }
    // In points (1/72 inch), the page on its side.
    QSizeF pageSize() const;

    // Draws page `index` (0 the cover, 1 to 12 the months, 13 the correlation) to fill the page
    // of `painter`'s device, whose resolution it reads.
    void drawPage(QPainter &painter, int index) const;
    // Pages `first` to `last` (counted from 0), each on a new page of `device`.
    void draw(QPagedPaintDevice &device, int first = 0, int last = YearCalendarPageCount - 1) const;

    // The days of the Aztec years the year spans: the first on or before 1 January.
    const std::vector<DayInCount> &aztecYears() const { return m_years; }

  private:
    struct Month {
        int number = 0; // 1..12
        qint64 first = 0;
        qint64 last = 0;
    };

    void drawCover(QPainter &painter) const;
    void drawMonth(QPainter &painter, const Month &month) const;
    void drawCorrelation(QPainter &painter) const;
    void drawDay(QPainter &painter, const QRectF &cell, qint64 fixed) const;

    YearCalendarOptions m_options;
    qint64 m_first = 0;
    std::array<Month, 12> m_months;
    std::vector<DayInCount> m_years;
    std::vector<MarkedDay> m_marks;    // in the order of the days
    std::array<QImage, 20> m_signs;    // Cipactli first, for the cells
    std::array<QImage, 20> m_bigSigns; // for the cover, decoded as the years ask
};

// The calendar's pages `first` to `last` as a PDF document.
QByteArray yearCalendarPdf(const YearCalendar &calendar, int first = 0,
                           int last = YearCalendarPageCount - 1);

// Writes the whole calendar as a PDF to `path`, all of it or nothing: empty when it was written,
// else why not.
QString saveYearCalendar(const YearCalendar &calendar, const QString &path);

} // namespace tonalmatic
