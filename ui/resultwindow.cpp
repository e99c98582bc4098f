#include "resultwindow.h"

#include "clipboardguard.h"
#include "form.h"
#include "imagelists.h"
#include "lifecycle.h"
#include "mainwindow.h"
#include "platform.h"
#include "weblinks.h"
#include "wording.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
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

struct PictureBox {
    const char *name;
    const ImageList &(*list)();
    QString Reading::*field;
    const char *initialKey; // shown before the first choice
};

// clang-format off
const PictureBox pictureBoxes[] = {
    {"picDayNo", imgDayNo, &Reading::DayNoName, "13 (Mahtlactli-omei)"},
    {"picDayNoGod", imgDayNoGod, &Reading::DayNoGod, "Xiuhtecuhtli"},
    {"picDaySign", imgDaySign, &Reading::DaySign, "Xochital"},
    {"picDaySignGod", imgDaySignGod, &Reading::DaySignGod, "Tonacatecuhtli"},
};
// clang-format on

const char *const valueLabels[] = {"lblAztecResult(0)", nullptr,
                                   "lblAztecResult(2)", "lblAztecResult(3)",
                                   "lblAztecResult(4)", "lblAztecResult(5)",
                                   "lblAztecResult(6)", "lblAztecResult(7)"};

// The description texts in the order of their boxes, txtResult(0) to (4).
std::array<QString, DescriptionCount> descriptions(const Reading &reading) {
    return {reading.DayNoDescription, reading.DaySignDescription, reading.DaySignGodDescription,
            reading.DayNoGodDescription1, reading.DayNoGodDescription2};
}

QString descriptionName(int index) {
    return QStringLiteral("txtResult(%1)").arg(index);
}

// Picture boxes have no border and take the size of their picture in layout units, keeping their
// top-left corner; on a screen that scales by 2 the picture drawn at twice the size fills them.
void showPicture(QLabel *box, const QString &key, const QString &resourcePath) {
    const QPixmap picture = loadPicture(resourcePath, box->devicePixelRatioF());
    box->setPixmap(picture);
    box->resize(picture.deviceIndependentSize().toSize());
    box->setProperty("pictureKey", key);
}

ResultWindow::ReportOpener &reportOpener() {
    static ResultWindow::ReportOpener opener;
    return opener;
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
        if (findPicture(box.list(), reading.*box.field))
            continue;
        const QString key = QString::fromLatin1(box.initialKey);
        showPicture(control<QLabel>(this, box.name), key, *findPicture(box.list(), key));
    }

    // clang-format off
    addMenus({
        {"mnuFile", QStringLiteral("&File")},
        {"mnuBack", QStringLiteral("&Back"), "mnuFile", [this] { goBack(); }},
        {"mnuSep1", {}, "mnuFile"},
        {"mnuExit", QStringLiteral("E&xit"), "mnuFile", [this] { close(); }},
    }, "mnuSep2", "mnuSep3");
    // clang-format on
    wireControls();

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
    m_loaded = reading;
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
    for (int i = 0; i < DescriptionCount; ++i) {
        QString shown = texts[i];
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        control<QPlainTextEdit>(this, qPrintable(descriptionName(i)))->setPlainText(shown);
    }

    control<QTabBar>(this, "TS")->setCurrentIndex(DaySignPage);
    showPage(DaySignPage);
}

void ResultWindow::choosePictures(const Reading &reading) {
    for (const PictureBox &box : pictureBoxes) {
        const QString &key = reading.*box.field;
        if (const std::optional<QString> picture = findPicture(box.list(), key))
            showPicture(control<QLabel>(this, box.name), key, *picture);
    }
}

void ResultWindow::showPage(int page) {
    auto *daySign = control<QWidget>(this, "Frame1(0)");
    auto *dayNumber = control<QWidget>(this, "Frame1(1)");
    daySign->setVisible(page == DaySignPage);
    dayNumber->setVisible(page == DayNumberPage);
    (page == DaySignPage ? daySign : dayNumber)->raise();
}

ReportValues ResultWindow::reportValues() const {
    ReportValues values;
    values.PersonName = m_loaded.PersonName;
    values.BirthYear = m_loaded.BirthYear;
    values.BirthMonth = m_loaded.BirthMonth;
    values.BirthDay = m_loaded.BirthDay;
    for (size_t i = 0; i < std::size(valueLabels); ++i)
        if (valueLabels[i])
            values.aztecResult[i] = control<QLabel>(this, valueLabels[i])->text();
    values.txtResult = descriptions(m_loaded);
    return values;
}

void ResultWindow::goBack() {
    (new MainWindow)->show();
    close();
    hideLeavingWindow();
}

void ResultWindow::setReportOpener(ReportOpener opener) {
    reportOpener() = std::move(opener);
}

void ResultWindow::openReport() {
    if (reportOpener())
        reportOpener()(this, reportValues());
}

} // namespace tonalmatic
