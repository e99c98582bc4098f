#include "ui/mainwindow.h"

#include "engine/calendar.h"
#include "engine/reading.h"
#include "shell/daysignchoice.h"
#include "shell/platform.h"
#include "shell/weblinks.h"
#include "ui/form.h"
#include "ui/linklabel.h"
#include "ui/look.h"
#include "ui/navigator.h"
#include "ui/readingfiledialogs.h"
#include "ui/wording.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tonalmatic {

namespace {

constexpr int ClientWidth = 8490;
constexpr int ClientHeight = 4350;

std::vector<ControlSpec> controls() {
    using K = ControlKind;
    // clang-format off
    return {
        {"Label14", K::LinkLabel, wording::forumInvitation().arg(mainSiteHost()), {1733, 120, 5025, 435}},
        {"Label2(0)", K::Label, wording::welcome(), {98, 720, 8295, 735}},
        {"Label2(1)", K::Label, wording::inputPrompt(), {255, 1440, 8025, 210}},
        {"cmdOpen", K::Button, MainWindow::tr("&Open Previously Saved Reading"), {255, 1935, 3000, 1440}},
        {"Frame1", K::GroupBox, MainWindow::tr("Personal Data"), {3345, 1800, 4935, 1095}},
        {"Label1(0)", K::Label, MainWindow::tr("Name", "the short caption beside the name box"), {120, 330, 555, 195}, "Frame1"},
        {"txtName", K::TextBox, {}, {1530, 240, 3300, 285}, "Frame1"},
        {"Label1(1)", K::Label, MainWindow::tr("Date of Birth"), {120, 735, 1230, 195}, "Frame1"},
        {"cboMonth", K::ChoiceList, {}, {1530, 645, 1400, 315}, "Frame1"},
        {"cboDate", K::ChoiceList, {}, {3030, 645, 700, 315}, "Frame1"},
        {"cboYear", K::ChoiceList, {}, {3825, 645, 1000, 315}, "Frame1"},
        {"cmdCalculate", K::Button, MainWindow::tr("Get My &Aztec Astrology Sign"), {3345, 3000, 4935, 375}},
        {"fraFullBrand", K::Frame, {}, {-7, 3480, 8505, 855}},
        {"lblCobrand", K::BrandLabel, wording::coBrandOffer(), {120, 160, 8265, 615}, "fraFullBrand"},
        {"lblFullBrand", K::BrandLabel, wording::fullBrandOffer(), {120, 165, 8265, 615}, "fraFullBrand"},
    };
    // clang-format on
}

// The lists show only their value, so a screen reader is told what they hold; some desktops read
// a list's name, others its value and description.
std::vector<AccessibleSpec> accessibleTexts() {
    // clang-format off
    return {
        {"txtName", MainWindow::tr("Name"), MainWindow::tr("Your name, as the reading shows it")},
        {"cboMonth", MainWindow::tr("Month of birth"), MainWindow::tr("Month of birth")},
        {"cboDate", MainWindow::tr("Day of birth"), MainWindow::tr("Day of birth")},
        {"cboYear", MainWindow::tr("Year of birth"), MainWindow::tr("Year of birth, from 1900 to 2016")},
        {"cmdOpen", {}, MainWindow::tr("Opens a reading saved earlier and shows it again")},
        {"cmdCalculate", {}, MainWindow::tr("Shows the reading for this name and date of birth")},
        {"fraFullBrand", MainWindow::tr("Offers")},
    };
    // clang-format on
}

// Each list is filled in one go: added one at a time, the items cost start-up a model update
// each.
QStringList numbersFrom(int first, int last) {
    QStringList numbers;
    numbers.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        numbers.append(QString::number(n));
    return numbers;
}

} // namespace

MainWindow::MainWindow()
    : ReadingWindow({.name = "frmMain",
                     .type = Qt::Window,
                     .clientWidth = ClientWidth,
                     .clientHeight = ClientHeight,
                     .description = MainWindow::tr("Your name and date of birth, for a reading"),
                     .controls = controls(),
                     .spoken = accessibleTexts()}),
      m_controls{
          .name = control<QLineEdit>(this, "txtName"),
          .month = control<QComboBox>(this, "cboMonth"),
          .day = control<QComboBox>(this, "cboDate"),
          .year = control<QComboBox>(this, "cboYear"),
          .calculate = control<QPushButton>(this, "cmdCalculate"),
          .open = control<QPushButton>(this, "cmdOpen"),
          .nameLabel = control<QLabel>(this, "Label1(0)"),
          .dateLabel = control<QLabel>(this, "Label1(1)"),
      } {

    // clang-format off
    addMenus({
        {"mnuFile", MainWindow::tr("&File")},
        {"mnuMayan", MainWindow::tr("Get My &Aztec Astrology Sign"), "mnuFile", [this] { calculate(); }},
        {"mnuSep3", {}, "mnuFile"},
        {"mnuExit", MainWindow::tr("E&xit"), "mnuFile", [this] { close(); }},
    }, "mnuSep1", "mnuSep2");
    // clang-format on
    wireControls();
    fillDateLists();
    m_controls.name->setFocus();
}

void MainWindow::wireControls() {
    connect(m_controls.calculate, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(m_controls.open, &QPushButton::clicked, this, &MainWindow::openSavedReading);

    // A screen reader names the name box and the date lists after the labels beside them.
    m_controls.nameLabel->setBuddy(m_controls.name);
    m_controls.dateLabel->setBuddy(m_controls.month);

    setTabOrder(m_controls.name, m_controls.month);
    setTabOrder(m_controls.month, m_controls.day);
    setTabOrder(m_controls.day, m_controls.year);
    setTabOrder(m_controls.year, m_controls.calculate);
    setTabOrder(m_controls.calculate, m_controls.open);
}

void MainWindow::fillDateLists() {
    m_controls.month->addItems(shownMonthNames());
    m_controls.day->addItems(numbersFrom(1, 31));
    m_controls.year->addItems(numbersFrom(FirstYear, LastYear));
    m_controls.month->setCurrentIndex(0);
    m_controls.day->setCurrentIndex(0);
    m_controls.year->setCurrentIndex(0);
}

bool MainWindow::ValidateInput() {
    if (m_controls.name->text().trimmed().isEmpty()) {
        platform().showMessage(this, tr("Please Enter Your Name"), MessageIcon::Critical,
                               MessageButtons::Ok);
        m_controls.name->setFocus();
        return false;
    }
    const int year = m_controls.year->currentText().trimmed().toInt();
    const int month = m_controls.month->currentIndex();
    const int day = m_controls.day->currentIndex() + 1;
    if (day > daysInMonth(year, month)) {
        platform().showMessage(this,
                               month == FebruaryIndex ? tr("Please Enter Correct Date Or Month!")
                                                      : tr("Please Enter Correct Date Or Month !"),
                               MessageIcon::Information, MessageButtons::Ok);
        return false;
    }
    return true;
}

void MainWindow::calculate() {
    if (!ValidateInput())
        return;

    Reading reading;
    reading.inputs = {
        .PersonName = m_controls.name->text().trimmed(),
        .BirthYear = static_cast<qint16>(m_controls.year->currentText().trimmed().toInt()),
        .BirthMonth = monthNames().value(m_controls.month->currentIndex()),
        .BirthDay = static_cast<qint16>(m_controls.day->currentText().trimmed().toInt())};
    CalculateReading(reading, daySignChoice().table());
    navigator().showResult(this, reading);
}

void MainWindow::setInputs(const BirthInputs &inputs) {
    m_controls.name->setText(inputs.PersonName);
    const auto select = [](QComboBox *list, const QString &text) {
        if (const int index = list->findText(text, Qt::MatchExactly); index >= 0)
            list->setCurrentIndex(index);
    };
    select(m_controls.day, QString::number(inputs.BirthDay));
    // The list shows the month in the language spoken; the reading names it in English.
    if (const std::optional<int> month = monthIndex(inputs.BirthMonth))
        m_controls.month->setCurrentIndex(*month);
    select(m_controls.year, QString::number(inputs.BirthYear));
}

void MainWindow::openSavedReading() {
    const std::optional<BirthInputs> saved = OpenReadingFile(this);
    if (!saved)
        return;
    setInputs(*saved);
    calculate(); // a switch like any other: it hides the leaving window itself
}

void MainWindow::bringCoBrandToFront() {
    brandLinks().coBrand->raise();
}

void MainWindow::bringFullBrandToFront() {
    brandLinks().fullBrand->raise();
}

} // namespace tonalmatic
