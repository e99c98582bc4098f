#include "ui/resultwindow.h"

#include "engine/calendar.h"
#include "resources/imagelists.h"
#include "shell/platform.h"
#include "shell/weblinks.h"
#include "ui/clipboardguard.h"
#include "ui/form.h"
#include "ui/look.h"
#include "ui/navigator.h"
#include "ui/wording.h"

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

QString daySignTitle() {
    return ResultWindow::tr("Aztec Astrology Day Sign (Tonali)");
}

QString dayNumberTitle() {
    return ResultWindow::tr("Aztec Astrology Day Number");
}

std::vector<ControlSpec> controls() {
    using K = ControlKind;
    // clang-format off
    const QString result = ResultWindow::tr("Aztec Result: ");
    return {
        {"Label14", K::LinkLabel, wording::forumInvitation().arg(mainSiteHost()), {165, 60, 9465, 195}},
        {"TS", K::TabStrip, {}, {0, 400, 9900, 320}},
        // The day-sign page
        {"Frame1(0)", K::GroupBox, daySignTitle(), {0, 720, 9800, 4650}},
        {"Shape1(0)", K::Rectangle, {}, {165, 900, 4695, 3600}, "Frame1(0)"},
        {"Shape1(1)", K::Rectangle, {}, {4935, 900, 4695, 3600}, "Frame1(0)"},
        {"lblCaptions(2)", K::FitLabel, ResultWindow::tr("Keywords"), {240, 345, 0, 0}, "Frame1(0)"},
        {"lblAztecResult(2)", K::FitLabel, result, {2760, 345, 0, 0}, "Frame1(0)"},
        {"lblCaptions(3)", K::FitLabel, ResultWindow::tr("English Name"), {240, 645, 0, 0}, "Frame1(0)"},
        {"lblAztecResult(3)", K::FitLabel, result, {2760, 645, 0, 0}, "Frame1(0)"},
        {"lblCaptions(4)", K::FitLabel, ResultWindow::tr("Aztec Day Sign"), {240, 960, 0, 0}, "Frame1(0)"},
        {"lblAztecResult(4)", K::FitLabel, result, {2760, 960, 0, 0}, "Frame1(0)"},
        {"lblCaptions(5)", K::FitLabel, ResultWindow::tr("Aztec Day Sign God"), {5040, 960, 0, 0}, "Frame1(0)"},
        {"lblAztecResult(5)", K::FitLabel, result, {7560, 960, 0, 0}, "Frame1(0)"},
        {"picDaySign", K::Picture, {}, {240, 1320, 2400, 1860}, "Frame1(0)"},
        {"txtResult(1)", K::Description, {}, {2760, 1320, 2000, 3120}, "Frame1(0)"},
        {"picDaySignGod", K::Picture, {}, {5040, 1320, 2400, 2085}, "Frame1(0)"},
        {"txtResult(2)", K::Description, {}, {7560, 1320, 2000, 3120}, "Frame1(0)"},
        // The day-number page
        {"Frame1(1)", K::GroupBox, dayNumberTitle(), {0, 720, 9800, 4650}},
        {"Shape1(2)", K::Rectangle, {}, {165, 900, 4695, 3600}, "Frame1(1)"},
        {"Shape1(3)", K::Rectangle, {}, {4935, 900, 4695, 3600}, "Frame1(1)"},
        {"lblCaptions(0)", K::FitLabel, ResultWindow::tr("Aztec Number"), {240, 405, 0, 0}, "Frame1(1)"},
        {"lblAztecResult(0)", K::FitLabel, result, {2760, 405, 0, 0}, "Frame1(1)"},
        {"lblCaptions(1)", K::FitLabel, ResultWindow::tr("Aztec Day Number"), {240, 960, 0, 0}, "Frame1(1)"},
        {"lblAztecResult(6)", K::FitLabel, result, {2760, 960, 0, 0}, "Frame1(1)"},
        {"lblCaptions(7)", K::FitLabel, ResultWindow::tr("Aztec Day Number God"), {5040, 960, 0, 0}, "Frame1(1)"},
        {"lblAztecResult(7)", K::FitLabel, result, {7560, 960, 0, 0}, "Frame1(1)"},
        {"picDayNo", K::Picture, {}, {240, 1320, 1440, 2400}, "Frame1(1)"},
        {"txtResult(0)", K::Description, {}, {2760, 1320, 2000, 3120}, "Frame1(1)"},
        {"picDayNoGod", K::Picture, {}, {5040, 1320, 2310, 2400}, "Frame1(1)"},
        {"txtResult(4)", K::Description, {}, {7560, 1320, 2000, 3120}, "Frame1(1)"},
        // Along the bottom
        {"lblCobrand", K::BrandLabel, wording::coBrandOffer(), {0, 5400, 7065, 615}},
        {"lblFullBrand", K::BrandLabel, wording::fullBrandOffer(), {0, 5400, 7065, 615}},
        {"cmdSave", K::Button, ResultWindow::tr("&Save"), {7200, 5520, 1200, 360}},
        {"cmdBack", K::Button, ResultWindow::tr("&Back"), {8460, 5520, 1200, 360}},
        // Below the client area, never seen: the report reads the first day-number god text here.
        {"lblCaptions(6)", K::FitLabel, ResultWindow::tr("Aztec Day No"), {0, 7200, 0, 0}},
        {"txtResult(3)", K::Description, {}, {2040, 7560, 7560, 855}},
    };
    // clang-format on
}

// What a screen reader says of a picture, from the name the window shows for it.
QString pictureOf(const QString &key) {
    return ResultWindow::tr("Picture of %1").arg(key);
}

// A day number's picture is its numeral in dots; the key reads "4 (Nahui)".
QString dotsOf(const QString &key) {
    static const QRegularExpression numberAndName(QStringLiteral("^(\\d+) \\((.+)\\)$"));
    const QRegularExpressionMatch match = numberAndName.match(key);
    if (!match.hasMatch())
        return pictureOf(key);
    const int dots = match.captured(1).toInt();
    //: %1 the number of dots, %2 the word "dot" or "dots", %3 the number's Nahuatl name
    return ResultWindow::tr("%1 %2: the day number %3")
        .arg(dots)
        .arg(dots == 1 ? ResultWindow::tr("dot") : ResultWindow::tr("dots"), match.captured(2));
}

struct PictureBox {
    const char *name;
    const ImageList &(*list)();
    QString Reading::*field; // the picture's key
    QString Reading::*shown; // the name the window shows for it, which a screen reader says
    const char *initialKey;  // shown before the first choice
    QString (*spokenName)(const QString &key);
    const char *description;
};

// clang-format off
const PictureBox pictureBoxes[] = {
    {"picDayNo", imgDayNo, &Reading::DayNoName, &Reading::DayNoName, "13 (Mahtlactli-omei)", dotsOf, QT_TRANSLATE_NOOP("tonalmatic::ResultWindow", "The day number")},
    {"picDayNoGod", imgDayNoGod, &Reading::DayNoGod, &Reading::DayNoGod, "Xiuhtecuhtli", pictureOf, QT_TRANSLATE_NOOP("tonalmatic::ResultWindow", "The god of the day number")},
    {"picDaySign", imgDaySign, &Reading::DaySignPicture, &Reading::DaySign, "Xochital", pictureOf, QT_TRANSLATE_NOOP("tonalmatic::ResultWindow", "The day sign")},
    {"picDaySignGod", imgDaySignGod, &Reading::DaySignGodPicture, &Reading::DaySignGod, "Tonacatecuhtli", pictureOf, QT_TRANSLATE_NOOP("tonalmatic::ResultWindow", "The god of the day sign")},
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
        {"TS", ResultWindow::tr("Pages of the reading"), ResultWindow::tr("Pages of the reading")},
        {"cmdSave", {}, ResultWindow::tr("Opens the report of this reading, to print it or save it")},
        {"cmdBack", {}, ResultWindow::tr("Back to the name and date of birth, for another reading")},
    };
    // clang-format on
}

// Below the client area no one sees them, so no screen reader reads them out either.
const char *const unseenControls[] = {"lblCaptions(6)", "txtResult(3)"};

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
    return {ResultWindow::tr("About the day number %1").arg(reading.DayNoName),
            ResultWindow::tr("About the day sign %1").arg(reading.DaySign),
            ResultWindow::tr("About the god %1").arg(reading.DaySignGod),
            ResultWindow::tr("More about the god %1").arg(reading.DayNoGod),
            ResultWindow::tr("About the god %1").arg(reading.DayNoGod)};
}

QString descriptionName(int index) {
    return QStringLiteral("txtResult(%1)").arg(index);
}

// Picture boxes have no border and take the size of their picture in layout units, keeping their
// top-left corner; on a screen that scales by 2 the picture drawn at twice the size fills them.
void showPicture(QLabel *box, const PictureBox &entry, const QString &key, const QString &shownName,
                 const QString &resourcePath) {
    const QPixmap picture = loadPicture(resourcePath, box->devicePixelRatioF());
    box->setPixmap(picture);
    box->resize(picture.deviceIndependentSize().toSize());
    box->setProperty("pictureKey", key);
    box->setAccessibleName(entry.spokenName(shownName));
}

} // namespace

ResultWindow::Controls ResultWindow::findControls() const {
    Controls found = {
        .tabs = control<QTabBar>(this, "TS"),
        .daySignPage = control<QWidget>(this, "Frame1(0)"),
        .dayNumberPage = control<QWidget>(this, "Frame1(1)"),
        .save = control<QPushButton>(this, "cmdSave"),
        .back = control<QPushButton>(this, "cmdBack"),
    };
    static_assert(std::size(valueLabels) == std::tuple_size_v<decltype(found.values)>);
    static_assert(std::size(pictureBoxes) == std::tuple_size_v<decltype(found.pictures)>);
    static_assert(std::size(captionedValues) == std::tuple_size_v<decltype(found.captions)>);
    static_assert(std::size(unseenControls) == std::tuple_size_v<decltype(found.unseen)>);
    for (size_t i = 0; i < std::size(valueLabels); ++i)
        if (valueLabels[i])
            found.values[i] = control<QLabel>(this, valueLabels[i]);
    for (int i = 0; i < DescriptionCount; ++i)
        found.descriptions[i] = control<QPlainTextEdit>(this, qPrintable(descriptionName(i)));
    for (size_t i = 0; i < std::size(pictureBoxes); ++i)
        found.pictures[i] = control<QLabel>(this, pictureBoxes[i].name);
    for (size_t i = 0; i < std::size(captionedValues); ++i)
        found.captions[i] = {control<QLabel>(this, captionedValues[i].first),
                             control<QLabel>(this, captionedValues[i].second)};
    for (size_t i = 0; i < std::size(unseenControls); ++i)
        found.unseen[i] = control<QWidget>(this, unseenControls[i]);
    return found;
}

ResultWindow::ResultWindow(const Reading &reading)
    : ReadingWindow(
          {.name = "frmAztecAstrology",
           .type = Qt::Window,
           .clientWidth = ClientWidth,
           .clientHeight = ClientHeight,
           .extraButtons = Qt::WindowMinimizeButtonHint,
           .description = ResultWindow::tr("Your reading: the day sign and the day number"),
           .controls = controls(),
           .spoken = accessibleTexts()}),
      m_controls(findControls()) {
    QTabBar *tabs = m_controls.tabs;
    tabs->addTab(daySignTitle());
    tabs->addTab(dayNumberTitle());
    tabs->setDrawBase(false);
    tabs->resize(tabs->sizeHint().boundedTo(QSize(tabs->width(), tabs->sizeHint().height())));
    // The first pictures stay only where the reading has none of its own (see choosePictures);
    // the others would be decoded for nothing.
    for (size_t i = 0; i < std::size(pictureBoxes); ++i) {
        const PictureBox &box = pictureBoxes[i];
        m_controls.pictures[i]->setAccessibleDescription(tr(box.description));
        if (findPicture(box.list(), reading.*box.field))
            continue;
        const QString key = QString::fromLatin1(box.initialKey);
        showPicture(m_controls.pictures[i], box, key, key, *findPicture(box.list(), key));
    }

    // clang-format off
    addMenus({
        {"mnuFile", ResultWindow::tr("&File")},
        {"mnuBack", ResultWindow::tr("&Back"), "mnuFile", [this] { goBack(); }},
        {"mnuSep1", {}, "mnuFile"},
        {"mnuExit", ResultWindow::tr("E&xit"), "mnuFile", [this] { close(); }},
    }, "mnuSep2", "mnuSep3");
    // clang-format on
    for (const auto &[value, caption] : m_controls.captions)
        value->setAccessibleDescription(caption->text());
    wireControls();
    for (QWidget *unseen : m_controls.unseen)
        unseen->hide();

    load(reading);
    m_controls.tabs->setCurrentIndex(DaySignPage);
    showPage(DaySignPage);
    choosePictures(reading);
}

void ResultWindow::daySignTableChanged(DaySignTable table) {
    Reading again;
    again.inputs = m_reading.inputs;
    if (!CalculateReading(again, table))
        return;
    load(again);
    choosePictures(again);
}

HistoricalDate ResultWindow::dayCountDate() const {
    const BirthInputs &birth = m_reading.inputs;
    const std::optional<int> month = monthIndex(birth.BirthMonth);
    if (!month)
        return ReadingWindow::dayCountDate(); // a reading always names one of the twelve
    return {birth.BirthYear, *month + 1, birth.BirthDay};
}

void ResultWindow::wireControls() {
    connect(m_controls.tabs, &QTabBar::currentChanged, this, &ResultWindow::showPage);
    connect(m_controls.back, &QPushButton::clicked, this, &ResultWindow::goBack);
    connect(m_controls.save, &QPushButton::clicked, this, &ResultWindow::openReport);

    for (QPlainTextEdit *box : m_controls.descriptions)
        clearClipboardOnTouch(box);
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
        QLabel *label = m_controls.values[i];
        if (!label)
            continue;
        label->setText(values[i]);
        label->adjustSize();
    }

    const auto texts = descriptions(reading);
    const auto subjects = descriptionSubjects(reading);
    for (int i = 0; i < DescriptionCount; ++i) {
        QString shown = texts[i];
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QPlainTextEdit *box = m_controls.descriptions[i];
        box->setPlainText(shown);
        box->setAccessibleName(subjects[i]);
    }
}

void ResultWindow::choosePictures(const Reading &reading) {
    for (size_t i = 0; i < std::size(pictureBoxes); ++i) {
        const PictureBox &box = pictureBoxes[i];
        const QString &key = reading.*box.field;
        if (const std::optional<QString> picture = findPicture(box.list(), key))
            showPicture(m_controls.pictures[i], box, key, reading.*box.shown, *picture);
    }
}

void ResultWindow::showPage(int page) {
    QWidget *daySign = m_controls.daySignPage;
    QWidget *dayNumber = m_controls.dayNumberPage;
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
