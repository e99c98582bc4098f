// Build-time renderer: turns our SVG sources into the JPEG/PNG files that are
// compiled into the program as Qt resources.
//
//   render_pictures <in.svg> <out.jpg|out.png> [size | 2x]
//
// Without a size the picture is rendered at the width/height the SVG declares,
// so the drawing decides its own pixel size; "2x" doubles that, for screens
// that scale by 2. With a size (used for the program icon) it is rendered into
// a size x size square. JPEG has no alpha, so the
// canvas is pre-filled with the pictures' cream; PNG keeps transparency.
//
// The SVG is rejected if QtSvg cannot parse it or warns about it: a broken
// drawing should fail the build, not ship as a blank or half-drawn picture.

#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

const QColor kCream(0xF2, 0xE6, 0xC9);
constexpr int kJpegQuality = 92;

int svgWarnings = 0;

// The offscreen platform complains about a missing XDG_RUNTIME_DIR on build
// machines; that is noise in every build log. QtSvg's own warnings (an
// unresolved reference, an element it skips) mean the picture would ship
// drawn wrongly, so they are counted and fail the render.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    if (type != QtDebugMsg && type != QtInfoMsg && context.category &&
        QLatin1String(context.category).startsWith(QLatin1String("qt.svg")))
        ++svgWarnings;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << '\n';
}

int fail(const QString &message) {
    QTextStream(stderr) << "render_pictures: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[]) {
    // Runs on build machines without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(messageHandler);
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4)
        return fail(
            QStringLiteral("usage: render_pictures <in.svg> <out.jpg|out.png> [size | 2x]"));

    const QString &inPath = args.at(1);
    const QString &outPath = args.at(2);
    const QString suffix = QFileInfo(outPath).suffix().toLower();
    const bool jpeg = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    if (!jpeg && suffix != QLatin1String("png"))
        return fail(QStringLiteral("output must end in .jpg or .png: %1").arg(outPath));

    QSvgRenderer svg(inPath);
    if (!svg.isValid())
        return fail(QStringLiteral("cannot parse %1").arg(inPath));

    QSize size = svg.defaultSize();
    if (args.size() == 4 && args.at(3) == QLatin1String("2x")) {
        size *= 2;
    } else if (args.size() == 4) {
        bool ok = false;
        const int side = args.at(3).toInt(&ok);
        if (!ok || side <= 0)
            return fail(QStringLiteral("bad size: %1").arg(args.at(3)));
        size = QSize(side, side);
    }
    if (size.isEmpty())
        return fail(QStringLiteral("%1 declares no width/height").arg(inPath));

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? kCream : QColor(Qt::transparent));
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }

    if (svgWarnings > 0)
        return fail(QStringLiteral("%1 uses SVG that QtSvg does not draw; see the warnings above")
                        .arg(inPath));

    bool saved = false;
    if (jpeg)
        saved = image.convertToFormat(QImage::Format_RGB32).save(outPath, "JPEG", kJpegQuality);
    else
        saved = image.save(outPath, "PNG");
    if (!saved)
        return fail(QStringLiteral("cannot write %1").arg(outPath));
    return 0;
}
