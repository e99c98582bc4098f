// Developer aid: draws every picture of the four lists, each with its key
// beneath, plus the program icon at all its sizes, into one PNG. It reads the
// pictures from the Qt resources linked into this program, so the sheet shows
// exactly what the application gets.
//
//   tonalmatic_contact_sheet <out.png>     (cmake --build build --target contact-sheet)

#include "resources/imagelists.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <utility>
#include <vector>

namespace {

constexpr int kColumns = 10;
constexpr int kCellWidth = 176;
constexpr int kPictureHeight = 160;
constexpr int kKeyHeight = 22;
constexpr int kCellHeight = kPictureHeight + kKeyHeight + 8;
constexpr int kTitleHeight = 30;
constexpr int kMargin = 12;
const QColor kPaper(0xD8, 0xD0, 0xBC); // darker than the cream, so canvas edges show

void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << '\n';
}

int rowsFor(std::size_t count) {
    return static_cast<int>((count + kColumns - 1) / kColumns);
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: tonalmatic_contact_sheet <out.png>\n";
        return 1;
    }

    using tonalmatic::ImageList;
    const std::vector<std::pair<QString, const ImageList *>> lists = {
        {QStringLiteral("Day signs"), &tonalmatic::imgDaySign()},
        {QStringLiteral("Day sign gods"), &tonalmatic::imgDaySignGod()},
        {QStringLiteral("Day numbers"), &tonalmatic::imgDayNo()},
        {QStringLiteral("Day number gods"), &tonalmatic::imgDayNoGod()},
    };

    const QIcon icon = tonalmatic::programIcon();
    const QList<QSize> iconSizes = icon.availableSizes();

    int height = kMargin;
    for (const auto &[title, list] : lists)
        height += kTitleHeight + rowsFor(list->size()) * kCellHeight;
    height += kTitleHeight + 256 + kMargin;
    const int width = 2 * kMargin + kColumns * kCellWidth;

    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kPaper);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    QFont titleFont = p.font();
    titleFont.setPixelSize(18);
    titleFont.setBold(true);
    QFont keyFont = p.font();
    keyFont.setPixelSize(12);

    int missing = 0;
    int y = kMargin;
    for (const auto &[title, list] : lists) {
        p.setFont(titleFont);
        p.setPen(Qt::black);
        p.drawText(QRect(kMargin, y, width, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
        y += kTitleHeight;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto &entry = list->at(i);
            const int col = static_cast<int>(i) % kColumns;
            const int row = static_cast<int>(i) / kColumns;
            const QRect cell(kMargin + col * kCellWidth, y + row * kCellHeight, kCellWidth,
                             kCellHeight);
            const QImage picture(entry.resourcePath);
            if (picture.isNull()) {
                ++missing;
                p.fillRect(cell.adjusted(8, 0, -8, -kKeyHeight - 8), Qt::magenta);
            } else {
                // Bottom-align like the reading window does, so heights compare.
                const QPoint at(cell.left() + (kCellWidth - picture.width()) / 2,
                                cell.top() + kPictureHeight - picture.height());
                p.drawImage(at, picture);
            }
            p.setFont(keyFont);
            p.drawText(QRect(cell.left(), cell.top() + kPictureHeight + 2, kCellWidth, kKeyHeight),
                       Qt::AlignHCenter | Qt::AlignTop, entry.key);
        }
        y += rowsFor(list->size()) * kCellHeight;
    }

    p.setFont(titleFont);
    p.drawText(QRect(kMargin, y, width, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Program icon"));
    y += kTitleHeight;
    int x = kMargin;
    for (const QSize &size : iconSizes) {
        // Half on cream, half on dark, to judge the transparent edge.
        p.fillRect(QRect(x, y, size.width() + 8, size.height() / 2 + 4), QColor(0xF2, 0xE6, 0xC9));
        p.fillRect(QRect(x, y + size.height() / 2 + 4, size.width() + 8, size.height() / 2 + 4),
                   QColor(0x30, 0x30, 0x30));
        p.drawPixmap(x + 4, y + 4, icon.pixmap(size));
        x += size.width() + 16;
    }
    p.end();

    if (!sheet.save(app.arguments().at(1), "PNG")) {
        QTextStream(stderr) << "cannot write " << app.arguments().at(1) << '\n';
        return 1;
    }
    if (missing > 0) {
        QTextStream(stderr) << missing << " pictures missing from the resources (magenta)\n";
        return 1;
    }
    return 0;
}
