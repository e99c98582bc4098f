#include "resultwindow.h"

#include "clipboardguard.h"
#include "form.h"
#include "imagelists.h"
#include "look.h"
#include "navigator.h"
#include "platform.h"
#include "weblinks.h"
#include "wording.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>

#include <array>

namespace tonalmatic {

namespace {

constexpr int ClientWidth = 9795;
constexpr int ClientHeight = 6030;
constexpr int DaySignPage = 0;
constexpr int DayNumberPage = 1;
constexpr int DescriptionCount = 5;

const QString ResultPlaceholder = QStringLiteral("Aztec Result: ");
const QString DaySignTitle = QStringLiteral("Aztec Astrology Day Sign (Tonali)");
const QString DayNumberTitle = QStringLiteral("Aztec Astrology Day Number");

std::vector<ControlSpec> controls() {
    using K = ControlKind;
    // clang-format off
    const QString &result = ResultPlaceholder;
    return {
        {"Label14", K::LinkLabel, wording::ForumInvitation.arg(mainSiteHost()), {165, 60, 9465, 195}},
        {"TS", K::TabStrip, {}, {0, 400, 9900, 320}},
        // The day-sign page
        {"Frame1(0)", K::GroupBox, DaySignTitle, {0, 720, 9800, 4650}},
        {"Shape1(0)", K::Rectangle, {}, {165, 900, 4695, 3600}, "Frame1(0)"},
        {"Shape1(1)", K::Rectangle, {}, {4935, 900, 4695, 3600}, "Frame1(0)"},
        {"lblCaptions(2)", K::FitLabel, QStringLiteral("Keywords"), {240, 345, 0, 0}, "Frame1(0)"},
        {"lblAztecResult(2)", K::FitLabel, result, {2760, 345, 0, 0}, "Frame1(0)"},
        {"lblCaptions(3)", K::FitLabel, QStringLiteral("English Name"), {240, 645, 0, 0}, "Frame1(0)"},
        {"lblAztecResult(3)", K::FitLabel, result, {2760, 645, 0, 0}, "Frame1(0)"},
        {"lblCaptions(4)", K::FitLabel, QStringLiteral("Aztec Day Sign"), {240, 960, 0, 0}, "Frame1(0)"},
        {"lblAztecResult(4)", K::FitLabel, result, {2760, 960, 0, 0}, "Frame1(0)"},
        {"lblCaptions(5)", K::FitLabel, QStringLiteral("Aztec Day Sign God"), {5040, 960, 0, 0}, "Frame1(0)"},
        {"lblAztecResult(5)", K::FitLabel, result, {7560, 960, 0, 0}, "Frame1(0)"},
        {"picDaySign", K::Picture, {}, {240, 1320, 2400, 1860}, "Frame1(0)"},
        {"txtResult(1)", K::Description, {}, {2760, 1320, 2000, 3120}, "Frame1(0)"},
        {"picDaySignGod", K::Picture, {}, {5040, 1320, 2400, 2085}, "Frame1(0)"},
        {"txtResult(2)", K::Description, {}, {7560, 1320, 2000, 3120}, "Frame1(0)"},
        // The day-number page
        {"Frame1(1)", K::GroupBox, DayNumberTitle, {0, 720, 9800, 4650}},
        {"Shape1(2)", K::Rectangle, {}, {165, 900, 4695, 3600}, "Frame1(1)"},
        {"Shape1(3)", K::Rectangle, {}, {4935, 900, 4695, 3600}, "Frame1(1)"},
        {"lblCaptions(0)", K::FitLabel, QStringLiteral("Aztec Number"), {240, 405, 0, 0}, "Frame1(1)"},
        {"lblAztecResult(0)", K::FitLabel, result, {2760, 405, 0, 0}, "Frame1(1)"},
        {"lblCaptions(1)", K::FitLabel, QStringLiteral("Aztec Day Number"), {240, 960, 0, 0}, "Frame1(1)"},
        {"lblAztecResult(6)", K::FitLabel, result, {2760, 960, 0, 0}, "Frame1(1)"},
        {"lblCaptions(7)", K::FitLabel, QStringLiteral("Aztec Day Number God"), {5040, 960, 0, 0}, "Frame1(1)"},
        {"lblAztecResult(7)", K::FitLabel, result, {7560, 960, 0, 0}, "Frame1(1)"},
        {"picDayNo", K::Picture, {}, {240, 1320, 1440, 2400}, "Frame1(1)"},
        {"txtResult(0)", K::Description, {}, {2760, 1320, 2000, 3120}, "Frame1(1)"},
        {"picDayNoGod", K::Picture, {}, {5040, 1320, 2310, 2400}, "Frame1(1)"},
        {"txtResult(4)", K::Description, {}, {7560, 1320, 2000, 3120}, "Frame1(1)"},
        // Along the bottom
        {"lblCobrand", K::BrandLabel, wording::CoBrandOffer, {0, 5400, 7065, 615}},
        {"lblFullBrand", K::BrandLabel, wording::FullBrandOffer, {0, 5400, 7065, 615}},
        {"cmdSave", K::Button, QStringLiteral("&Save"), {7200, 5520, 1200, 360}},
        {"cmdBack", K::Button, QStringLiteral("&Back"), {8460, 5520, 1200, 360}},
        // Below the client area, never seen: the report reads the first day-number god text here.
        {"lblCaptions(6)", K::FitLabel, QStringLiteral("Aztec Day No"), {0, 7200, 0, 0}},
        {"txtResult(3)", K::Description, {}, {2040, 7560, 7560, 855}},
    };
    // clang-format on
}

// What a screen reader says of a picture, from the key it was chosen by.
QString pictureOf(const QString &key) {
    return QStringLiteral("Picture of %1").arg(key);
}

// A day number's picture is its numeral in dots; the key reads "4 (Nahui)".
QString dotsOf(const QString &key) {
    static const QRegularExpression numberAndName(QStringLiteral("^(\\d+) \\((.+)\\)$"));
    const QRegularExpressionMatch match = numberAndName.match(key);
    if (!match.hasMatch())
        return pictureOf(key);
    const int dots = match.captured(1).toInt();
    return QStringLiteral("%1 %2: the day number %3")
        .arg(dots)
        .arg(dots == 1 ? QStringLiteral("dot") : QStringLiteral("dots"), match.captured(2));
}

struct PictureBox {
    const char *name;
    const ImageList &(*list)();
    QString Reading::*field;
    const char *initialKey; // shown before the first choice
    QString (*spokenName)(const QString &key);
    const char *description;
};

// clang-format off
const PictureBox pictureBoxes[] = {
    {"picDayNo", imgDayNo, &Reading::DayNoName, "13 (Mahtlactli-omei)", dotsOf, "The day number"},
    {"picDayNoGod", imgDayNoGod, &Reading::DayNoGod, "Xiuhtecuhtli", pictureOf, "The god of the day number"},
    {"picDaySign", imgDaySign, &Reading::DaySign, "Xochital", pictureOf, "The day sign"},
    {"picDaySignGod", imgDaySignGod, &Reading::DaySignGod, "Tonacatecuhtli", pictureOf, "The god of the day sign"},
};
// clang-format on

// Each value label with the caption on its line, which a screen reader gives as the value's
// description.
const std::pair<const char *, const char *> captionedValues[] = {
    {"lblAztecResult(0)", "lblCaptions(0)"}, {"lblAztecResult(2)", "lblCaptions(2)"},
    {"lblAztecResult(3)", "lblCaptions(3)"}, {"lblAztecResult(4)", "lblCaptions(4)"},
    {"lblAztecResult(5)", "lblCaptions(5)"}, {"lblAztecResult(6)", "lblCaptions(1)"},
    {"lblAztecResult(7)", "lblCaptions(7)"},
};

std::vector<AccessibleSpec> accessibleTexts() {
    // clang-format off
    return {
        {"TS", QStringLiteral("Pages of the reading"), QStringLiteral("Pages of the reading")},
        {"Label14", {}, QStringLiteral("Opens the forum in the web browser")},
        {"lblCobrand", {}, QStringLiteral("Opens the co-branding page in the web browser")},
        {"lblFullBrand", {}, QStringLiteral("Opens the full-branding page in the web browser")},
        {"cmdSave", {}, QStringLiteral("Opens the report of this reading, to print it or save it")},
        {"cmdBack", {}, QStringLiteral("Back to the name and date of birth, for another reading")},
    };
    // clang-format on
}

const char *const valueLabels[] = {"lblAztecResult(0)", nullptr,
                                   "lblAztecResult(2)", "lblAztecResult(3)",
                                   "lblAztecResult(4)", "lblAztecResult(5)",
                                   "lblAztecResult(6)", "lblAztecResult(7)"};

// The description texts in the order of their boxes, txtResult(0) to (4).
std::array<QString, DescriptionCount> descriptions(const Reading &reading) {
    return {reading.DayNoDescription, reading.DaySignDescription, reading.DaySignGodDescription,
            reading.DayNoGodDescription1, reading.DayNoGodDescription2};
}

// What each description box tells about, in the order of the boxes; a screen reader names the
// box so.
std::array<QString, DescriptionCount> descriptionSubjects(const Reading &reading) {
    return {QStringLiteral("About the day number %1").arg(reading.DayNoName),
            QStringLiteral("About the day sign %1").arg(reading.DaySign),
            QStringLiteral("About the god %1").arg(reading.DaySignGod),
            QStringLiteral("More about the god %1").arg(reading.DayNoGod),
            QStringLiteral("About the god %1").arg(reading.DayNoGod)};
}

QString descriptionName(int index) {
    return QStringLiteral("txtResult(%1)").arg(index);
}

// Picture boxes have no border and take the size of their picture in layout units, keeping their
// top-left corner; on a screen that scales by 2 the picture drawn at twice the size fills them.
void showPicture(QWidget *window, const PictureBox &entry, const QString &key,
                 const QString &resourcePath) {
    auto *box = control<QLabel>(window, entry.name);
    const QPixmap picture = loadPicture(resourcePath, box->devicePixelRatioF());
    box->setPixmap(picture);
    box->resize(picture.deviceIndependentSize().toSize());
    box->setProperty("pictureKey", key);
    box->setAccessibleName(entry.spokenName(key));
}

} // namespace

ResultWindow::ResultWindow(const Reading &reading)
    : ReadingWindow("frmAztecAstrology", {0, 0, ClientWidth, ClientHeight},
                    Qt::WindowMinimizeButtonHint, controls()) {
    auto *tabs = control<QTabBar>(this, "TS");
    tabs->addTab(DaySignTitle);
    tabs->addTab(DayNumberTitle);
    tabs->setDrawBase(false);
    tabs->resize(tabs->sizeHint().boundedTo(QSize(tabs->width(), tabs->sizeHint().height())));
    // The first pictures stay only where the reading has none of its own (see choosePictures);
    // the others would be decoded for nothing.
    for (const PictureBox &box : pictureBoxes) {
        control<QLabel>(this, box.name)
            ->setAccessibleDescription(QString::fromLatin1(box.description));
        if (findPicture(box.list(), reading.*box.field))
            continue;
        const QString key = QString::fromLatin1(box.initialKey);
        showPicture(this, box, key, *findPicture(box.list(), key));
    }

    // clang-format off
    addMenus({
        {"mnuFile", QStringLiteral("&File")},
        {"mnuBack", QStringLiteral("&Back"), "mnuFile", [this] { goBack(); }},
        {"mnuSep1", {}, "mnuFile"},
        {"mnuExit", QStringLiteral("E&xit"), "mnuFile", [this] { close(); }},
    }, "mnuSep2", "mnuSep3");
    // clang-format on
    setAccessibleDescription(QStringLiteral("Your reading: the day sign and the day number"));
    describeForScreenReaders(this, accessibleTexts());
    for (const auto &[value, caption] : captionedValues)
        control<QLabel>(this, value)
            ->setAccessibleDescription(control<QLabel>(this, caption)->text());
    wireControls();
    // Below the client area no one sees them, so no screen reader reads them out either.
    for (const char *unseen : {"lblCaptions(6)", "txtResult(3)"})
        control<QWidget>(this, unseen)->hide();

    load(reading);
    choosePictures(reading);
}

void ResultWindow::wireControls() {
    connect(control<QTabBar>(this, "TS"), &QTabBar::currentChanged, this, &ResultWindow::showPage);
    connect(control<QPushButton>(this, "cmdBack"), &QPushButton::clicked, this,
            &ResultWindow::goBack);
    connect(control<QPushButton>(this, "cmdSave"), &QPushButton::clicked, this,
            &ResultWindow::openReport);

    for (int i = 0; i < DescriptionCount; ++i)
        clearClipboardOnTouch(control<QPlainTextEdit>(this, qPrintable(descriptionName(i))));
}

void ResultWindow::load(const Reading &reading) {
    m_reading = reading;
    const QString values[] = {QString::number(reading.DayNo),
                              {},
                              reading.DaySignKeywords,
                              reading.DaySignEnglish,
                              reading.DaySign,
                              reading.DaySignGod,
                              reading.DayNoName,
                              reading.DayNoGod};
    for (size_t i = 0; i < std::size(valueLabels); ++i) {
        if (!valueLabels[i])
            continue;
        auto *label = control<QLabel>(this, valueLabels[i]);
        label->setText(values[i]);
        label->adjustSize();
    }

    const auto texts = descriptions(reading);
    const auto subjects = descriptionSubjects(reading);
    for (int i = 0; i < DescriptionCount; ++i) {
        QString shown = texts[i];
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        auto *box = control<QPlainTextEdit>(this, qPrintable(descriptionName(i)));
        box->setPlainText(shown);
        box->setAccessibleName(subjects[i]);
    }

    control<QTabBar>(this, "TS")->setCurrentIndex(DaySignPage);
    showPage(DaySignPage);
}

void ResultWindow::choosePictures(const Reading &reading) {
    for (const PictureBox &box : pictureBoxes) {
        const QString &key = reading.*box.field;
        if (const std::optional<QString> picture = findPicture(box.list(), key))
            showPicture(this, box, key, *picture);
    }
}

void ResultWindow::showPage(int page) {
    auto *daySign = control<QWidget>(this, "Frame1(0)");
    auto *dayNumber = control<QWidget>(this, "Frame1(1)");
    daySign->setVisible(page == DaySignPage);
    dayNumber->setVisible(page == DayNumberPage);
    (page == DaySignPage ? daySign : dayNumber)->raise();
}

void ResultWindow::goBack() {
    navigator().showMain(this);
}

void ResultWindow::openReport() {
    navigator().showReport(m_reading);
}

} // namespace tonalmatic
