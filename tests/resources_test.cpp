// The pictures are rendered at build time and linked in from a static library,
// so these tests load them the way the program does: from the resources of
// this executable.

#include "resources/imagelists.h"

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tonalmatic;

namespace {

// QIcon pixmaps and the image plugins want a GUI application object.
void ensureGuiApp() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "resources_test";
    static char *argv[] = {name, nullptr};
    static std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

enum class Shape { DaySign, God, DayNumber };

struct ListCase {
    const char *name;
    const ImageList &(*list)();
    Shape shape;
    QStringList keys;
};

const std::vector<ListCase> &listCases() {
    static const std::vector<ListCase> cases = {
        {"imgDaySign",
         &imgDaySign,
         Shape::DaySign,
         {"Xochital",   "Quiahuitl",   "Tecpatl", "Ollin",     "Cozcacuahtli",
          "Cuauhti",    "Ocelotl",     "Acatl",   "Malinalli", "Ozomatli",
          "Itzcuintli", "Atl",         "Tochtli", "Mazatl",    "Miquiztli",
          "Coatl",      "Cuetzpallin", "Calli",   "Ehecatl",   "Cipactli"}},
        {"imgDaySignGod",
         &imgDaySignGod,
         Shape::God,
         {"Tonacatecuhtli",   "Quetzalcoatl",       "Tepeyollotl", "Huehuecoyotl",
          "Chalchihuitlicue", "Tecciztecatl",       "Tlaloc",      "Mayahuel",
          "Xiuhtecuhtli",     "Mictlantecuhtli",    "Xochipili",   "Patecatl",
          "Tezcatlipoca",     "Tlazolteotl",        "Xipe Totec",  "Itzpapalotl",
          "Xolotl",           "Chalchihuihtotolin", "Tonatiuh",    "Xochiquetzal"}},
        {"imgDayNo",
         &imgDayNo,
         Shape::DayNumber,
         {"1 (Ce)", "2 (Ome)", "3 (Yei)", "4 (Nahui)", "5 (Mahcuilli)", "6 (Chicuacen)",
          "7 (Chicome)", "8 (Chicuei)", "9 (Chicunahui)", "10 (Mahtlactli)", "11 (Mahtlactli-once)",
          "12 (Mahtlactli-omome)", "13 (Mahtlactli-omei)"}},
        {"imgDayNoGod",
         &imgDayNoGod,
         Shape::God,
         {"Xiuhtecuhtli", "Tlaltecuhtli", "Chalchihuitlicue", "Tonatiuh", "Tlazolteotl",
          "Mictlantecuhtli", "Centeotl", "Tlaloc", "Quetzalcoatl", "Tezcatlipoca",
          "Chalmecatecuhtli", "Tlahuizcalpantecuhtli", "Citlalicue"}},
    };
    return cases;
}

// Day numbers are dot columns of five: 1-5 one column, 6-10 two, 11-13 three.
int expectedNumberWidth(int number) {
    return 32 * ((number + 4) / 5);
}

// A picture that rendered to nothing (QtSvg silently skips what it cannot
// draw) would be a plain cream rectangle.
bool isMostlyBlank(const QImage &image) {
    const QColor cream(0xF2, 0xE6, 0xC9);
    qsizetype drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - cream.red()) + qAbs(c.green() - cream.green()) +
                    qAbs(c.blue() - cream.blue()) >
                40)
                ++drawn;
        }
    }
    return drawn < qsizetype(image.width()) * image.height() / 10;
}

} // namespace

TEST(ImageLists, KeysAreInCountOrder) {
    for (const ListCase &c : listCases()) {
        SCOPED_TRACE(c.name);
        QStringList actual;
        for (const ImageListEntry &e : c.list())
            actual << e.key;
        EXPECT_EQ(actual, c.keys);
    }
}

TEST(ImageLists, NoTwoEntriesOfAListShareAPicture) {
    for (const ListCase &c : listCases()) {
        SCOPED_TRACE(c.name);
        QSet<QString> seen;
        for (const ImageListEntry &e : c.list())
            EXPECT_FALSE(seen.contains(e.resourcePath)) << e.resourcePath.toStdString();
        for (const ImageListEntry &e : c.list())
            seen.insert(e.resourcePath);
        EXPECT_EQ(seen.size(), qsizetype(c.list().size()));
    }
}

TEST(ImageLists, EveryPictureIsALinkedJpegOfItsListsSize) {
    ensureGuiApp();
    for (const ListCase &c : listCases()) {
        const ImageList &list = c.list();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const ImageListEntry &e = list[i];
            SCOPED_TRACE(std::string(c.name) + " " + e.key.toStdString() + " " +
                         e.resourcePath.toStdString());
            ASSERT_TRUE(e.resourcePath.startsWith(QLatin1String(":/pictures/")));

            QImageReader reader(e.resourcePath);
            EXPECT_EQ(reader.format(), QByteArray("jpeg"));
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();

            switch (c.shape) {
            case Shape::DaySign:
                EXPECT_EQ(image.width(), 160);
                EXPECT_GE(image.height(), 108);
                EXPECT_LE(image.height(), 143);
                break;
            case Shape::God:
                EXPECT_LE(image.width(), 160);
                EXPECT_LE(image.height(), 160);
                break;
            case Shape::DayNumber:
                EXPECT_EQ(image.height(), 160);
                EXPECT_EQ(image.width(), expectedNumberWidth(static_cast<int>(i) + 1));
                break;
            }
            EXPECT_FALSE(isMostlyBlank(image));
        }
    }
}

// The drawing each picture key must show, named after the key itself: a day sign or a god by its
// name in lower case (a space becoming a hyphen), a day number by its number.
QString pictureNamedFor(Shape shape, const QString &key, qsizetype index) {
    switch (shape) {
    case Shape::DaySign:
        return QStringLiteral(":/pictures/daysign/%1.jpg").arg(key.toLower());
    case Shape::God:
        return QStringLiteral(":/pictures/gods/%1.jpg").arg(key.toLower().replace(u' ', u'-'));
    case Shape::DayNumber:
        return QStringLiteral(":/pictures/daynumber/%1.jpg").arg(index + 1);
    }
    return {};
}

TEST(FindPicture, EveryKeyFindsThePictureNamedAfterIt) {
    for (const ListCase &c : listCases()) {
        for (qsizetype i = 0; i < c.keys.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + " " + c.keys[i].toStdString());
            EXPECT_EQ(findPicture(c.list(), c.keys[i]), pictureNamedFor(c.shape, c.keys[i], i));
        }
    }
}

TEST(FindPicture, MatchesOnlyTheExactKey) {
    struct Miss {
        const ImageList &(*list)();
        QString key;
    };
    const Miss misses[] = {
        {&imgDaySign, QStringLiteral("xochital")}, // case matters
        {&imgDaySign, QStringLiteral("XOCHITAL")},
        {&imgDaySign, QString()},
        {&imgDaySign, QStringLiteral("")},
        {&imgDaySign, QStringLiteral("Xochital ")}, // no trimming
        {&imgDaySign, QStringLiteral("Xochi")},     // no prefix match
        {&imgDaySign, QStringLiteral("Tlaloc")},    // a god is not a day sign
        {&imgDaySignGod, QStringLiteral("xipe totec")},
        {&imgDaySignGod, QStringLiteral("Xipe-Totec")},
        {&imgDaySignGod, QStringLiteral("Tlaltecuhtli")}, // only a day-number god
        {&imgDayNo, QStringLiteral("1")},
        {&imgDayNo, QStringLiteral("1 (ce)")},
        {&imgDayNo, QStringLiteral("14 (Mahtlactli-omnahui)")},
        {&imgDayNoGod, QStringLiteral("Xochiquetzal")}, // only a day-sign god
    };
    for (const Miss &m : misses) {
        SCOPED_TRACE(m.key.toStdString());
        EXPECT_FALSE(findPicture(m.list(), m.key).has_value());
    }
}

TEST(FindPicture, FirstMatchWinsAndEmptyListFindsNothing) {
    const ImageList list = {
        {QStringLiteral("Other"), QStringLiteral(":/other.jpg")},
        {QStringLiteral("Twice"), QStringLiteral(":/first.jpg")},
        {QStringLiteral("Twice"), QStringLiteral(":/second.jpg")},
    };
    EXPECT_EQ(findPicture(list, QStringLiteral("Twice")), QStringLiteral(":/first.jpg"));
    EXPECT_EQ(findPicture(ImageList{}, QStringLiteral("Twice")), std::nullopt);
}

TEST(ProgramIcon, OffersEveryRenderedSize) {
    ensureGuiApp();
    const QIcon icon = programIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> available = icon.availableSizes();
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        const QSize size(side, side);
        EXPECT_TRUE(available.contains(size));
        // QIcon happily scales a neighbouring size, so check the rendered file
        // behind each size really is in the resources.
        const QString file = QStringLiteral(":/icon/tonalmatic-%1.png").arg(side);
        QImageReader reader(file);
        EXPECT_EQ(reader.format(), QByteArray("png")) << file.toStdString();
        EXPECT_EQ(reader.size(), size);
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        EXPECT_GT(qAlpha(image.pixel(side / 2, side / 2)), 200) << "icon centre is transparent";
    }
}

TEST(HighDensity, EveryPictureHasASharpRenderingOfTheSameLayoutSize) {
    ensureGuiApp();
    for (const ListCase &c : listCases()) {
        for (const ImageListEntry &e : c.list()) {
            SCOPED_TRACE(e.resourcePath.toStdString());
            const QPixmap plain = loadPicture(e.resourcePath, 1.0);
            const QPixmap sharp = loadPicture(e.resourcePath, 2.0);
            ASSERT_FALSE(plain.isNull());
            ASSERT_FALSE(sharp.isNull());
            EXPECT_EQ(plain.devicePixelRatio(), 1.0);
            EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
            EXPECT_EQ(sharp.size(), plain.size() * 2) << "drawn at twice the size, not scaled";
            EXPECT_EQ(sharp.deviceIndependentSize(), plain.deviceIndependentSize());
        }
    }
    EXPECT_TRUE(loadPicture(QStringLiteral(":/pictures/none.jpg"), 2.0).isNull());
}

// A picture of its own, and maybe a rendering at twice the size, that differ in size and colour
// so that what is drawn tells which file it came from.
class TwoRenderings : public testing::Test {
  protected:
    void SetUp() override {
        ensureGuiApp();
        ASSERT_TRUE(folder.isValid());
    }

    QString write(const char *name, QSize size, const QColor &colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QString path = folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "PNG")) << path.toStdString();
        return path;
    }

    QTemporaryDir folder;
};

const QColor PlainRed(200, 0, 0);
const QColor SharpBlue(0, 0, 200);

TEST_F(TwoRenderings, AScreenThatScalesByTwoGetsTheSharpOne) {
    const QString plain = write("sign.png", {40, 30}, PlainRed);
    write("sign@2x.png", {80, 60}, SharpBlue);

    const QPixmap sharp = loadPicture(plain, 2.0);
    EXPECT_EQ(sharp.size(), QSize(80, 60));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.toImage().pixelColor(40, 30), SharpBlue);

    const QPixmap ordinary = loadPicture(plain, 1.0);
    EXPECT_EQ(ordinary.size(), QSize(40, 30));
    EXPECT_EQ(ordinary.devicePixelRatio(), 1.0);
    EXPECT_EQ(ordinary.toImage().pixelColor(20, 15), PlainRed);
}

TEST_F(TwoRenderings, WithoutASharpOneThePlainPictureShowsAtItsOwnSize) {
    const QString plain = write("sign.png", {40, 30}, PlainRed);

    const QPixmap shown = loadPicture(plain, 2.0);
    EXPECT_EQ(shown.size(), QSize(40, 30)) << "not scaled up";
    EXPECT_EQ(shown.devicePixelRatio(), 1.0);
    EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(40, 30));
    EXPECT_EQ(shown.toImage().pixelColor(20, 15), PlainRed);
}

TEST(HighDensity, IconDrawsFromItsRenderingAtTwiceTheSize) {
    ensureGuiApp();
    for (int side : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        const QImage drawn = programIcon().pixmap(QSize(side, side), 2.0).toImage();
        const QImage rendered(QStringLiteral(":/icon/tonalmatic-%1@2x.png").arg(side));
        ASSERT_EQ(rendered.size(), QSize(2 * side, 2 * side));
        EXPECT_EQ(drawn.devicePixelRatio(), 2.0);
        EXPECT_EQ(drawn.convertToFormat(rendered.format()), rendered);
    }
}

TEST(ProgramIcon, WindowIconOffersTheSmallSizesOnly) {
    ensureGuiApp();
    const QList<QSize> sizes = windowIcon().availableSizes();
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    EXPECT_EQ(windowIcon().pixmap(QSize(32, 32), 1.0).size(), QSize(32, 32));
}
