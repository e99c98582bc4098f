#include "resources/imagelists.h"

#include "resources/renderedpictures.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <span>
#include <string_view>

namespace tonalmatic {
namespace {

QString atTwiceTheSize(const QString &resourcePath) {
    const qsizetype dot = resourcePath.lastIndexOf(u'.');
    return resourcePath.left(dot) + QStringLiteral("@2x") + resourcePath.mid(dot);
}

// The icon's renderings are asked for again with every window; a picture is held by its box.
QPixmap cachedPixmap(const QString &resourcePath) {
    QPixmap pixmap;
    if (!QPixmapCache::find(resourcePath, &pixmap)) {
        pixmap = readPicture(resourcePath);
        if (!pixmap.isNull())
            QPixmapCache::insert(resourcePath, pixmap);
    }
    return pixmap;
}

// The icon's renderings, read when a size is first asked for rather than all when the icon is
// made: most are never drawn in a run, and decoding them all cost a noticeable part of start-up.
class ProgramIconEngine final : public QIconEngine {
  public:
    explicit ProgramIconEngine(std::span<const int> sizes) : m_sizes(sizes) {}

    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("tonalmatic"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : m_sizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }

    // `size` is in device pixels: QIcon has already multiplied in the device pixel ratio.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override {
        QPixmap best = cachedPixmap(renderingFor(std::max(size.width(), size.height())));
        if (best.size() == size || best.isNull())
            return best;
        return best.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

  private:
    // The smallest rendering with at least `side` pixels, else the largest.
    QString renderingFor(int side) const {
        QString chosen;
        int chosenSide = 0;
        for (int rendered : m_sizes) {
            const QString path = QStringLiteral(":/icon/tonalmatic-%1.png").arg(rendered);
            for (const auto &[pixels, file] :
                 {std::pair{rendered, path}, std::pair{2 * rendered, atTwiceTheSize(path)}}) {
                const bool better =
                    chosenSide < side ? pixels > chosenSide : pixels >= side && pixels < chosenSide;
                if (better) {
                    chosen = file;
                    chosenSide = pixels;
                }
            }
        }
        return chosen;
    }

    std::span<const int> m_sizes;
};

QString fromView(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

template <std::size_t N> ImageList makeList(const rendered::Picture (&pictures)[N]) {
    ImageList list;
    list.reserve(N);
    for (const rendered::Picture &picture : pictures)
        list.push_back({fromView(picture.key), fromView(picture.resourcePath)});
    return list;
}

} // namespace

const ImageList &imgDaySign() {
    static const ImageList list = makeList(rendered::daysign);
    return list;
}

const ImageList &imgDaySignGod() {
    static const ImageList list = makeList(rendered::daysigngod);
    return list;
}

const ImageList &imgDayNo() {
    static const ImageList list = makeList(rendered::dayno);
    return list;
}

const ImageList &imgDayNoGod() {
    static const ImageList list = makeList(rendered::daynogod);
    return list;
}

std::optional<QString> findPicture(const ImageList &list, const QString &key) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&key](const ImageListEntry &e) { return e.key == key; });
    if (it == list.end())
        return std::nullopt;
    return it->resourcePath;
}

// Left to guess, Qt's image reader would load every image format plug-in there is (and the SVG
// module with one) just to ask each whether it reads the file.
QPixmap readPicture(const QString &resourcePath) {
    QImageReader reader(resourcePath, QFileInfo(resourcePath).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap loadPicture(const QString &resourcePath, qreal devicePixelRatio) {
    // Qt's image reader gives a file named "...@2x" a device pixel ratio of 2 itself.
    if (devicePixelRatio > 1) {
        QPixmap sharp = readPicture(atTwiceTheSize(resourcePath));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return readPicture(resourcePath);
}

QPixmap loadPictureToFit(const QString &resourcePath, QSize size, qreal devicePixelRatio) {
    QPixmap picture = QPixmap::fromImage(readPictureToFit(resourcePath, size, devicePixelRatio));
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QImage readPictureToFit(const QString &resourcePath, QSize size, qreal devicePixelRatio) {
    const QSize wanted = size * devicePixelRatio;
    QImageReader reader(resourcePath, QFileInfo(resourcePath).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    if (wanted.isEmpty())
        return {};
    if (reader.size().width() < wanted.width() || reader.size().height() < wanted.height()) {
        const QString sharp = atTwiceTheSize(resourcePath);
        if (QFileInfo::exists(sharp)) {
            reader.setFileName(sharp);
            reader.setFormat(QFileInfo(resourcePath).suffix().toLatin1());
        }
    }
    reader.setScaledSize(reader.size().scaled(wanted, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QIcon programIcon() {
    return QIcon(new ProgramIconEngine(rendered::iconSizes));
}

QIcon windowIcon() {
    return QIcon(new ProgramIconEngine(rendered::windowIconSizes));
}

} // namespace tonalmatic
