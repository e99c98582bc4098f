#include "ui/countgrid.h"

#include "resources/imagelists.h"
#include "ui/accessiblecountgrid.h"
#include "ui/look.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace tonalmatic {

namespace {

constexpr int DaysInTrecena = DayNumberCount;
// A sign's picture is a fifth wider than it is high.
constexpr qreal PictureAspect = 1.25;

int columnOf(int position) {
    return (position - 1) / CountGrid::Rows;
}

int rowOf(int position) {
    return (position - 1) % CountGrid::Rows;
}

// The day number at a position: the count runs 1..13 over and over from 1 Cipactli.
int numberAt(int position) {
    return (position - 1) % DaysInTrecena + 1;
}

// The step each key asks for; none for any other key.
int stepOfKey(int key) {
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    case Qt::Key_PageDown:
        return DaysInTrecena;
    case Qt::Key_PageUp:
        return -DaysInTrecena;
    default:
        return 0;
    }
}

// Tells a screen reader that `event` happened to the cell of `position`.
void announce(CountGrid *grid, QAccessible::Event event, int position) {
    QAccessibleEvent happened(grid, event);
    happened.setChild(childIndexOfPosition(position));
    QAccessible::updateAccessibility(&happened);
}

} // namespace

CountGrid::CountGrid(QWidget *parent) : QWidget(parent) {
    installAccessibleCountGrid();
    setFocusPolicy(Qt::StrongFocus);
    // Every move draws the whole grid afresh over its own black.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The twenty sign pictures at one size, decoded on the thread pool. Shared with the tasks, which
// may outlive the grid.
struct CountGrid::PictureDecoding {
    QSize size;
    qreal ratio = 0;
    std::vector<QImage> images;
    QSemaphore decoded;
};

void CountGrid::setSignPictures(const QStringList &resourcePaths) {
    m_picturePaths = resourcePaths;
    m_decoding.reset();
    m_scaledPictures.clear();
    update();
}

void CountGrid::setSignNames(const QStringList &names) {
    m_signNames = names;
}

void CountGrid::setDays(int shownPosition, int todayPosition, const QString &spokenName,
                        DayNamer nameOf) {
    const int shownBefore = m_shown;
    const int todayBefore = m_today;
    m_shown = shownPosition;
    m_today = todayPosition;
    m_nameOf = std::move(nameOf);
    setAccessibleName(spokenName);
    // A cell looks only at its own day: a move repaints the cells it leaves and reaches.
    for (const int position : {shownBefore, shownPosition, todayBefore, todayPosition})
        if (position >= 1 && position <= CountLength)
            update(cellRect(position));
    announceDays(shownBefore);
}

QString CountGrid::dayName(int position) const {
    QString &told = m_toldNames[position - 1];
    told = m_nameOf ? m_nameOf(position) : QString::number(numberAt(position));
    return told;
}

void CountGrid::announceDays(int shownBefore) {
    // A step within the count leaves the other days' dates as they were; a jump, or a step across
    // its end, gives every cell another date.
    bool shownRenamed = false;
    for (int position = 1; position <= CountLength; ++position) {
        const QString told = m_toldNames[position - 1];
        if (!told.isNull() && dayName(position) != told) {
            announce(this, QAccessible::NameChanged, position);
            shownRenamed = shownRenamed || position == m_shown;
        }
    }
    if (shownBefore != m_shown) {
        announce(this, QAccessible::SelectionRemove, shownBefore);
        announce(this, QAccessible::Selection, m_shown);
    }
    if (hasFocus() && (shownBefore != m_shown || shownRenamed))
        announce(this, QAccessible::Focus, m_shown);
}

int CountGrid::headerWidth() const {
    return qRound(height() / qreal(Rows) * PictureAspect);
}

QSizeF CountGrid::cellSize() const {
    return {(width() - headerWidth()) / qreal(Columns), height() / qreal(Rows)};
}

// Edges are rounded one by one, so that neighbouring cells share theirs with no gap between.
QRect CountGrid::cellRect(int position) const {
    const QSizeF cell = cellSize();
    const int column = columnOf(position);
    const int row = rowOf(position);
    const int left = headerWidth() + qRound(column * cell.width());
    const int right = headerWidth() + qRound((column + 1) * cell.width());
    const int top = qRound(row * cell.height());
    const int bottom = qRound((row + 1) * cell.height());
    return {left, top, right - left, bottom - top};
}

QRect CountGrid::signRect(int row) const {
    const int top = qRound(row * cellSize().height());
    const int bottom = qRound((row + 1) * cellSize().height());
    return {0, top, headerWidth(), bottom - top};
}

int CountGrid::positionAt(QPoint point) const {
    const QSizeF cell = cellSize();
    if (point.x() < headerWidth() || point.x() >= width() || point.y() < 0 || point.y() >= height())
        return 0;
    const int column = std::min(Columns - 1, int((point.x() - headerWidth()) / cell.width()));
    const int row = std::min(Rows - 1, int(point.y() / cell.height()));
    return column * Rows + row + 1;
}

QSize CountGrid::signPictureSize() const {
    return signRect(0).adjusted(1, 1, -1, -1).size();
}

// Decoded on every core at once: read one after another, the twenty pictures were a seventh of the
// work before the calendar window's first pixels. Started as the grid is shown, they are decoded
// while the window is mapped and its other controls are drawn.
void CountGrid::startDecodingSignPictures() {
    const QSize size = signPictureSize();
    const qreal ratio = devicePixelRatioF();
    const bool made = m_scaledPictures.size() == size_t(m_picturePaths.size()) &&
                      m_scaledFor == size && m_scaledRatio == ratio;
    const bool underWay = m_decoding && m_decoding->size == size && m_decoding->ratio == ratio;
    if (made || underWay || size.isEmpty())
        return;
    auto decoding = std::make_shared<PictureDecoding>();
    decoding->size = size;
    decoding->ratio = ratio;
    decoding->images.resize(size_t(m_picturePaths.size()));
    for (qsizetype index = 0; index < m_picturePaths.size(); ++index)
        QThreadPool::globalInstance()->start([decoding, index, path = m_picturePaths[index]] {
            decoding->images[size_t(index)] =
                readPictureToFit(path, decoding->size, decoding->ratio);
            decoding->decoded.release();
        });
    m_decoding = std::move(decoding);
}

const std::vector<QPixmap> &CountGrid::signPictures() {
    startDecodingSignPictures();
    if (!m_decoding)
        return m_scaledPictures;
    // Only the pixmaps must be made on this thread.
    m_decoding->decoded.acquire(int(m_decoding->images.size()));
    m_scaledPictures.clear();
    for (const QImage &image : m_decoding->images) {
        QPixmap picture = QPixmap::fromImage(image);
        picture.setDevicePixelRatio(m_decoding->ratio);
        m_scaledPictures.push_back(picture);
    }
    m_scaledFor = m_decoding->size;
    m_scaledRatio = m_decoding->ratio;
    m_decoding.reset();
    return m_scaledPictures;
}

// Each cell outlines itself inside its own edges, so that neighbouring cells show a double line.
// Drawn as the filled lines those outlines make together: outlining 260 rectangles with a pen
// went through Qt's stroker on a screen that scales, a sixth of the window's first drawing.
void CountGrid::paintOutlines(QPainter &painter, const QRect &area) {
    const int left = headerWidth();
    for (int row = 0; row < Rows; ++row) {
        const QRect cells = cellRect(row + 1).united(cellRect((Columns - 1) * Rows + row + 1));
        if (!cells.intersects(area))
            continue;
        painter.fillRect(QRect(left, cells.top(), cells.right() - left + 1, 1), colours::Outline);
        painter.fillRect(QRect(left, cells.bottom(), cells.right() - left + 1, 1),
                         colours::Outline);
    }
    for (int column = 0; column < Columns; ++column) {
        const QRect cells = cellRect(column * Rows + 1).united(cellRect((column + 1) * Rows));
        if (!cells.intersects(area))
            continue;
        painter.fillRect(QRect(cells.left(), 0, 1, cells.bottom() + 1), colours::Outline);
        painter.fillRect(QRect(cells.right(), 0, 1, cells.bottom() + 1), colours::Outline);
    }
}

void CountGrid::paintCell(QPainter &painter, int position, const QFont &boldFont) {
    const QRect cell = cellRect(position);
    const QRect inside = cell.adjusted(1, 1, -1, -1);
    const bool shown = position == m_shown;
    if (shown)
        painter.fillRect(inside, colours::Link);
    if (position == m_today) {
        painter.setPen(QPen(shown ? colours::Background : colours::Text, 2));
        painter.drawRect(QRectF(inside).adjusted(1, 1, -1, -1));
    }
    if (shown && hasFocus()) {
        painter.setPen(QPen(colours::Background, 1, Qt::DotLine));
        painter.drawRect(inside.adjusted(3, 3, -4, -4));
    }
    // The first day of each trecena stands out, as the day that names it.
    const bool bold = shown || numberAt(position) == 1;
    painter.setFont(bold ? boldFont : font());
    painter.setPen(shown ? colours::Background : colours::Text);
    painter.drawText(cell, Qt::AlignCenter, QString::number(numberAt(position)));
}

void CountGrid::paintEvent(QPaintEvent *event) {
    // Only what the event asks for: a day's move repaints two cells, not the whole count. (The
    // painter keeps within the region, so the fill may take its bounding rectangle.)
    const QRegion &damaged = event->region();
    QPainter painter(this);
    painter.fillRect(event->rect(), colours::Background);
    const bool signsDamaged = damaged.intersects(signRect(0).united(signRect(Rows - 1)));
    const std::vector<QPixmap> noPictures;
    const std::vector<QPixmap> &pictures = signsDamaged ? signPictures() : noPictures;
    for (int row = 0; row < Rows && row < int(pictures.size()); ++row) {
        const QRect head = signRect(row);
        if (!damaged.intersects(head))
            continue;
        const QPixmap &picture = pictures[row];
        const QSize size = picture.deviceIndependentSize().toSize();
        painter.drawPixmap(QRect(QPoint(head.center().x() - size.width() / 2 + 1,
                                        head.center().y() - size.height() / 2 + 1),
                                 size),
                           picture);
    }
    std::vector<int> positions;
    for (int position = 1; position <= CountLength; ++position)
        if (damaged.intersects(cellRect(position)))
            positions.push_back(position);
    paintOutlines(painter, event->rect());
    QFont boldFont = font();
    boldFont.setBold(true);
    for (const int position : positions)
        paintCell(painter, position, boldFont);
}

void CountGrid::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    startDecodingSignPictures();
}

void CountGrid::requestPosition(int position) {
    if (position >= 1 && position <= CountLength && position != m_shown)
        emit placeRequested(position);
}

// The grid itself takes the keyboard; a screen reader follows it on to the day shown, as into
// the current cell of any table. Qt tells of the grid's own focus only after this returns, so the
// day is told later still, or the grid would take the screen reader back from it.
void CountGrid::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                announce(this, QAccessible::Focus, m_shown);
        },
        Qt::QueuedConnection);
}

void CountGrid::keyPressEvent(QKeyEvent *event) {
    const int step = event->modifiers() & ~Qt::KeypadModifier ? 0 : stepOfKey(event->key());
    if (!step)
        return QWidget::keyPressEvent(event);
    emit moveRequested(step);
}

void CountGrid::mousePressEvent(QMouseEvent *event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
        requestPosition(positionAt(event->position().toPoint()));
}

} // namespace tonalmatic
