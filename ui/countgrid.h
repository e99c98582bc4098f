#pragma once

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace tonalmatic {

// The 260 days of the count as the codices lay them out: a row for each of the twenty signs, each
// headed by the sign's picture, and a column for each thirteen-day stretch of twenty days, so
// that the day at position p sits in column (p - 1) / 20 and row (p - 1) % 20. It marks the day
// shown and today, and asks to move when clicked or stepped through with the keys; the window
// decides where that leads.
class CountGrid : public QWidget {
    Q_OBJECT
  public:
    static constexpr int Rows = 20;
    static constexpr int Columns = 13;

    explicit CountGrid(QWidget *parent = nullptr);

    // The picture of each sign, Cipactli first, by resource path.
    void setSignPictures(const QStringList &resourcePaths);
    // Marks the day shown and today, by their positions 1..260, and names the grid for a screen
    // reader after the day shown.
    void setDays(int shownPosition, int todayPosition, const QString &spokenName);

    int shownPosition() const { return m_shown; }
    int todayPosition() const { return m_today; }
    // Where the cell of `position` lies, in the grid's own coordinates.
    QRect cellRect(int position) const;
    // The position of the cell at `point`, or 0 outside every cell.
    int positionAt(QPoint point) const;

  signals:
    // The person asked for the day `days` later (earlier when negative) than the one shown.
    void moveRequested(int days);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    QRect signRect(int row) const;
    int headerWidth() const;
    QSizeF cellSize() const;
    // The sign pictures at the size of a row head on this screen, made once for each size.
    const std::vector<QPixmap> &signPictures();
    void paintCell(QPainter &painter, int position);

    QStringList m_picturePaths;
    std::vector<QPixmap> m_scaledPictures;
    QSize m_scaledFor;
    qreal m_scaledRatio = 0;
    int m_shown = 1;
    int m_today = 0;
};

} // namespace tonalmatic
