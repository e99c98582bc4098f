#pragma once

#include "engine/calendar.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tonalmatic {

// The 260 days of the count as the codices lay them out: a row for each of the twenty signs, each
// headed by the sign's picture, and a column for each thirteen-day stretch of twenty days, so
// that the day at position p sits in column (p - 1) / 20 and row (p - 1) % 20. It marks the day
// shown and today, and asks to move when clicked or stepped through with the keys; the window
// decides where that leads. A screen reader meets it as a table of the twenty signs by the
// thirteen columns, each cell a day it can name and show (ui/accessiblecountgrid.h).
class CountGrid : public QWidget {
    Q_OBJECT
  public:
    static constexpr int Rows = DayNameCount;
    static constexpr int Columns = DayNumberCount;
    static constexpr int Positions = CountLength;
    static_assert(Rows * Columns == Positions);

    // A day of the count as a screen reader says it, by its position 1..260 in the grid.
    using DayNamer = std::function<QString(int position)>;

    explicit CountGrid(QWidget *parent = nullptr);

    // The picture of each sign, Cipactli first, by resource path.
    void setSignPictures(const QStringList &resourcePaths);
    // The name of each sign, Cipactli first, that a screen reader says for its row.
    void setSignNames(const QStringList &names);
    // Marks the day shown and today, by their positions 1..260, names the grid for a screen
    // reader after the day shown and each cell by `nameOf`, and tells a screen reader what
    // changed.
    void setDays(int shownPosition, int todayPosition, const QString &spokenName, DayNamer nameOf);

    int shownPosition() const { return m_shown; }
    int todayPosition() const { return m_today; }
    QString signName(int row) const { return m_signNames.value(row); }
    // The name of the day at `position` a screen reader is told; the grid keeps it, to tell of
    // its change.
    QString dayName(int position) const;
    // Where the cell of `position` lies, in the grid's own coordinates.
    QRect cellRect(int position) const;
    // Where the picture heading `row` lies, in the grid's own coordinates.
    QRect signRect(int row) const;
    // The position of the cell at `point`, or 0 outside every cell.
    int positionAt(QPoint point) const;
    // Asks for the day of the cell at `position`, as a click on it does.
    void requestPosition(int position);

  signals:
    // The person asked for the day `days` later (earlier when negative) than the one shown.
    void moveRequested(int days);
    // The person asked for the day of the shown round that holds `position` in the count.
    void placeRequested(int position);

  protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    struct PictureDecoding;

    int headerWidth() const;
    QSizeF cellSize() const;
    QSize signPictureSize() const;
    // Starts decoding the sign pictures at the size of a row head on this screen, unless they
    // are made or being made at that size already.
    void startDecodingSignPictures();
    // The sign pictures at the size of a row head on this screen, made once for each size.
    const std::vector<QPixmap> &signPictures();
    void paintOutlines(QPainter &painter, const QRect &area);
    void paintCell(QPainter &painter, int position, const QFont &boldFont);
    // Tells a screen reader which cells changed their names, their selection and the focus since
    // the day at `shownBefore` was shown.
    void announceDays(int shownBefore);

    QStringList m_picturePaths;
    std::shared_ptr<PictureDecoding> m_decoding;
    std::vector<QPixmap> m_scaledPictures;
    QSize m_scaledFor;
    qreal m_scaledRatio = 0;
    int m_shown = 1;
    int m_today = 0;
    QStringList m_signNames;
    DayNamer m_nameOf;
    // What a screen reader was last told of each day, by position; null for a day it never asked
    // about, which needs no word of a change.
    mutable std::vector<QString> m_toldNames = std::vector<QString>(Positions);
};

} // namespace tonalmatic
