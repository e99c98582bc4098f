#include "imagelists.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace tonalmatic {
namespace {

// Key -> picture stem under :/pictures/. This table is the only place that
// pairs a key with its picture; resources/CMakeLists.txt renders the same
// stems. A god in both god lists points at the same drawing.
struct Row {
    std::string_view key;
    std::string_view stem;
};

constexpr Row kDaySign[] = {
    {"Xochital", "daysign/xochital"},         {"Quiahuitl", "daysign/quiahuitl"},
    {"Tecpatl", "daysign/tecpatl"},           {"Ollin", "daysign/ollin"},
    {"Cozcacuahtli", "daysign/cozcacuahtli"}, {"Cuauhti", "daysign/cuauhti"},
    {"Ocelotl", "daysign/ocelotl"},           {"Acatl", "daysign/acatl"},
    {"Malinalli", "daysign/malinalli"},       {"Ozomatli", "daysign/ozomatli"},
    {"Itzcuintli", "daysign/itzcuintli"},     {"Atl", "daysign/atl"},
    {"Tochtli", "daysign/tochtli"},           {"Mazatl", "daysign/mazatl"},
    {"Miquiztli", "daysign/miquiztli"},       {"Coatl", "daysign/coatl"},
    {"Cuetzpallin", "daysign/cuetzpallin"},   {"Calli", "daysign/calli"},
    {"Ehecatl", "daysign/ehecatl"},           {"Cipactli", "daysign/cipactli"},
};

constexpr Row kDaySignGod[] = {
    {"Tonacatecuhtli", "gods/tonacatecuhtli"},
    {"Quetzalcoatl", "gods/quetzalcoatl"},
    {"Tepeyollotl", "gods/tepeyollotl"},
    {"Huehuecoyotl", "gods/huehuecoyotl"},
    {"Chalchihuitlicue", "gods/chalchihuitlicue"},
    {"Tecciztecatl", "gods/tecciztecatl"},
    {"Tlaloc", "gods/tlaloc"},
    {"Mayahuel", "gods/mayahuel"},
    {"Xiuhtecuhtli", "gods/xiuhtecuhtli"},
    {"Mictlantecuhtli", "gods/mictlantecuhtli"},
    {"Xochipili", "gods/xochipili"},
    {"Patecatl", "gods/patecatl"},
    {"Tezcatlipoca", "gods/tezcatlipoca"},
    {"Tlazolteotl", "gods/tlazolteotl"},
    {"Xipe Totec", "gods/xipe-totec"},
    {"Itzpapalotl", "gods/itzpapalotl"},
    {"Xolotl", "gods/xolotl"},
    {"Chalchihuihtotolin", "gods/chalchihuihtotolin"},
    {"Tonatiuh", "gods/tonatiuh"},
    {"Xochiquetzal", "gods/xochiquetzal"},
};

constexpr Row kDayNo[] = {
    {"1 (Ce)", "daynumber/1"},
    {"2 (Ome)", "daynumber/2"},
    {"3 (Yei)", "daynumber/3"},
    {"4 (Nahui)", "daynumber/4"},
    {"5 (Mahcuilli)", "daynumber/5"},
    {"6 (Chicuacen)", "daynumber/6"},
    {"7 (Chicome)", "daynumber/7"},
    {"8 (Chicuei)", "daynumber/8"},
    {"9 (Chicunahui)", "daynumber/9"},
    {"10 (Mahtlactli)", "daynumber/10"},
    {"11 (Mahtlactli-once)", "daynumber/11"},
    {"12 (Mahtlactli-omome)", "daynumber/12"},
    {"13 (Mahtlactli-omei)", "daynumber/13"},
};

constexpr Row kDayNoGod[] = {
    {"Xiuhtecuhtli", "gods/xiuhtecuhtli"},
    {"Tlaltecuhtli", "gods/tlaltecuhtli"},
    {"Chalchihuitlicue", "gods/chalchihuitlicue"},
    {"Tonatiuh", "gods/tonatiuh"},
    {"Tlazolteotl", "gods/tlazolteotl"},
    {"Mictlantecuhtli", "gods/mictlantecuhtli"},
    {"Centeotl", "gods/centeotl"},
    {"Tlaloc", "gods/tlaloc"},
    {"Quetzalcoatl", "gods/quetzalcoatl"},
    {"Tezcatlipoca", "gods/tezcatlipoca"},
    {"Chalmecatecuhtli", "gods/chalmecatecuhtli"},
    {"Tlahuizcalpantecuhtli", "gods/tlahuizcalpantecuhtli"},
    {"Citlalicue", "gods/citlalicue"},
};

// Must match the sizes resources/CMakeLists.txt renders.
constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};
// What window managers ask of a window's own icon; resources/CMakeLists.txt bundles these apart.
constexpr std::array kWindowIconSizes{16, 32, 48};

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

template <std::size_t N> ImageList makeList(const Row (&rows)[N]) {
    ImageList list;
    list.reserve(N);
    for (const Row &row : rows)
        list.push_back(
            {fromView(row.key), QStringLiteral(":/pictures/%1.jpg").arg(fromView(row.stem))});
    return list;
}

} // namespace

const ImageList &imgDaySign() {
    static const ImageList list = makeList(kDaySign);
    return list;
}

const ImageList &imgDaySignGod() {
    static const ImageList list = makeList(kDaySignGod);
    return list;
}

const ImageList &imgDayNo() {
    static const ImageList list = makeList(kDayNo);
    return list;
}

const ImageList &imgDayNoGod() {
    static const ImageList list = makeList(kDayNoGod);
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

QIcon programIcon() {
    return QIcon(new ProgramIconEngine(kIconSizes));
}

QIcon windowIcon() {
    return QIcon(new ProgramIconEngine(kWindowIconSizes));
}

} // namespace tonalmatic
