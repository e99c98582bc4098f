// The year calendar's window: opened from the Calendar menu, the year and the paper chosen, the
// pages previewed as they print, saved as a PDF and printed on a chosen destination and range,
// with every way printing can fail told in the person's words.
#include "tests/support/accessibility.h"
#include "tests/support/readings.h"
#include "tests/support/scoped_language.h"
#include "tests/support/window_test.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"
#include "ui/yearcalendarwindow.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace tonalmatic;

namespace {

class YearCalendarWindowTest : public WindowTest {
  protected:
    YearCalendarWindow *open() {
        auto *window = new YearCalendarWindow;
        window->show();
        settle();
        return window;
    }

    template <typename T> static T *control(const QWidget *window, const char *name) {
        auto *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static void press(const QWidget *window, const char *name) {
        control<QPushButton>(window, name)->click();
        settle();
    }

    // Two destinations, the second the print system's default.
    void offerTwoPrinters() {
        desktop.printDestinations = {
            {PrintOutcome::Printed, {}},
            {{QStringLiteral("Office"), QStringLiteral("Office Laser"), false},
             {QStringLiteral("Home"), {}, true}}};
    }

    void TearDown() override {
        countModelChoice().choose({});
        WindowTest::TearDown();
    }
};

TEST_F(YearCalendarWindowTest, TheCalendarMenuOfBothReadingWindowsOpensIt) {
    auto *main = new MainWindow;
    auto *result = new ResultWindow(calculated(1950, "March", 9));
    {
        RecordingNavigator recorder;
        for (QWidget *window : {static_cast<QWidget *>(main), static_cast<QWidget *>(result)})
            window->findChild<QAction *>(QStringLiteral("mnuYearCalendar"))->trigger();
        ASSERT_EQ(recorder.requests.size(), 2);
        EXPECT_EQ(recorder.requests[0].kind, RecordingNavigator::Request::YearCalendar);
        EXPECT_EQ(recorder.requests[0].from, main);
        EXPECT_EQ(recorder.requests[1].from, result);
    }
    main->show();
    main->findChild<QAction *>(QStringLiteral("mnuYearCalendar"))->trigger();
    auto *window = topLevel<YearCalendarWindow>("frmYearCalendar");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), main); // it closes with the window it came from
}

TEST_F(YearCalendarWindowTest, OpensOnThisYearAndTheLocalesPaperAndCountsByTheChosenModel) {
    countModelChoice().choose({&Correlations[1], LordsRule::Continuous});
    YearCalendarWindow *window = open();
    EXPECT_EQ(control<QSpinBox>(window, "spnYear")->value(), desktop.todayDate.year());
    auto *paper = control<QComboBox>(window, "cboPaper");
    ASSERT_EQ(paper->count(), 2);
    EXPECT_EQ(Paper(paper->itemData(0).toInt()), localePaper());
    EXPECT_EQ(paper->currentIndex(), 0);
    EXPECT_EQ(window->calendar().options().year, desktop.todayDate.year());
    EXPECT_EQ(window->calendar().options().correlation, &Correlations[1]);
    EXPECT_EQ(window->calendar().options().lords, LordsRule::Continuous);

    control<QSpinBox>(window, "spnYear")->setValue(1582);
    paper->setCurrentIndex(paper->findData(int(Paper::Letter)));
    EXPECT_EQ(window->calendar().options().year, 1582);
    EXPECT_EQ(window->calendar().pageSize().toSize(), QSize(792, 612)); // Letter, on its side
    paper->setCurrentIndex(paper->findData(int(Paper::A4)));
    EXPECT_EQ(window->calendar().pageSize().toSize(), QSize(842, 595));
    // A choice of model made while it is open counts at once.
    countModelChoice().choose({});
    EXPECT_EQ(window->calendar().options().correlation, &Correlations[CasoIndex]);
}

TEST_F(YearCalendarWindowTest, ThePreviewPagesThroughTheDrawingThatPrints) {
    YearCalendarWindow *window = open();
    auto *previous = control<QPushButton>(window, "cmdPreviousPage");
    auto *next = control<QPushButton>(window, "cmdNextPage");
    EXPECT_EQ(window->shownPage(), 0);
    EXPECT_FALSE(previous->isEnabled());
    for (int page = 1; page < YearCalendarPageCount; ++page)
        next->click();
    EXPECT_EQ(window->shownPage(), YearCalendarPageCount - 1);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(control<QLabel>(window, "lblPage")->text(), QStringLiteral("Page 14 of 14"));
    for (int page = 0; page < 3; ++page)
        previous->click();
    EXPECT_EQ(window->shownPage(), 10); // October

    // The whole page first; as wide as the room; as large as on paper.
    auto *zoom = control<QComboBox>(window, "cboZoom");
    QWidget *room = control<QScrollArea>(window, "scrPreview")->viewport();
    QWidget *page = control<QWidget>(window, "picPreview");
    EXPECT_TRUE(page->width() <= room->width() && page->height() <= room->height());
    zoom->setCurrentIndex(1);
    settle();
    EXPECT_EQ(page->width(), room->width());
    zoom->setCurrentIndex(2);
    settle();
    EXPECT_EQ(page->width(), qRound(842 * page->logicalDpiX() / 72.0));

    // The preview is the page the calendar draws, at the preview's size.
    QWidget *preview = control<QWidget>(window, "picPreview");
    ASSERT_GT(preview->width(), 100);
    const QImage shown = preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage drawn(shown.size(), QImage::Format_RGB32);
    const qreal dotsPerInch = 72.0 * drawn.width() / window->calendar().pageSize().width();
    drawn.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    drawn.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        window->calendar().drawPage(painter, 10);
    }
    EXPECT_EQ(shown, drawn);
}

TEST_F(YearCalendarWindowTest, SaveWritesTheWholeCalendarAsAPdf) {
    YearCalendarWindow *window = open();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("calendar.pdf"));
    desktop.nextFileNames = {path};
    press(window, "cmdSavePdf");
    ASSERT_EQ(desktop.fileRequests.size(), 1);
    EXPECT_EQ(desktop.fileRequests[0].filter, QStringLiteral("PDF (*.pdf)"));
    EXPECT_TRUE(desktop.fileRequests[0].confirmOverwrite);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray pdf = saved.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdf.count("/Type /Page\n"), YearCalendarPageCount);
    EXPECT_TRUE(desktop.messages.isEmpty());

    // Cancelled: nothing is written, nothing said.
    press(window, "cmdSavePdf");
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(YearCalendarWindowTest, ASaveThatFailsIsToldWithItsReasonAndLeavesNoFile) {
    YearCalendarWindow *window = open();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gone/calendar.pdf"));
    desktop.nextFileNames = {path};
    press(window, "cmdSavePdf");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Critical);
    const QString told = desktop.messages[0].text;
    EXPECT_TRUE(
        told.startsWith(QStringLiteral("The year calendar could not be saved as %1.\n").arg(path)))
        << told.toStdString();
    EXPECT_GT(told.size(), told.indexOf('\n') + 1) << "no reason given";
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(YearCalendarWindowTest, PrintsTheChosenPagesOnTheChosenDestination) {
    offerTwoPrinters();
    YearCalendarWindow *window = open();
    auto *printing = control<QGroupBox>(window, "fraPrint");
    EXPECT_FALSE(printing->isVisible());
    press(window, "cmdPrint");
    EXPECT_EQ(desktop.destinationListings, 1);
    ASSERT_TRUE(printing->isVisible());
    auto *printer = control<QComboBox>(window, "cboPrinter");
    ASSERT_EQ(printer->count(), 2);
    EXPECT_EQ(printer->currentData().toString(), QStringLiteral("Home")); // the default
    EXPECT_EQ(printer->itemText(0), QStringLiteral("Office Laser (Office)"));
    EXPECT_TRUE(control<QRadioButton>(window, "optAllPages")->isChecked());

    // Every page first, then a range given backwards, which means the same range.
    press(window, "cmdSendToPrinter");
    printer->setCurrentIndex(0);
    press(window, "cmdPrint");
    control<QSpinBox>(window, "spnFromPage")->setValue(4);
    control<QSpinBox>(window, "spnToPage")->setValue(2);
    EXPECT_TRUE(control<QRadioButton>(window, "optSomePages")->isChecked());
    press(window, "cmdSendToPrinter");

    ASSERT_EQ(desktop.printedPdfs.size(), 2);
    const PdfJob &all = desktop.printedPdfs[0];
    EXPECT_EQ(all.destination, QStringLiteral("Home"));
    EXPECT_EQ(all.firstPage, 0);
    EXPECT_EQ(all.lastPage, 0);
    EXPECT_TRUE(all.title.contains(QString::number(desktop.todayDate.year())));
    const PdfJob &some = desktop.printedPdfs[1];
    EXPECT_EQ(some.destination, QStringLiteral("Office"));
    EXPECT_EQ(some.firstPage, 2);
    EXPECT_EQ(some.lastPage, 4);
    // The pages went to the print system in a file of their own, gone once it had them.
    EXPECT_TRUE(some.pdfFile.endsWith(QStringLiteral(".pdf")));
    EXPECT_FALSE(QFile::exists(some.pdfFile));
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(control<QLabel>(window, "lblStatus")->text(),
              QStringLiteral("The calendar went to Office Laser (Office)."));
    EXPECT_FALSE(printing->isVisible());
}

TEST_F(YearCalendarWindowTest, EveryWayPrintingFailsIsToldInThePersonsWords) {
    const QString lead = QStringLiteral("The year calendar could not be printed: ");
    const QString unreachable = QStringLiteral("The print server did not answer in time.");
    struct Case {
        PrintDestinationList listing;
        PrintResult printing;
        QString told; // empty: nothing is said
        MessageIcon icon = MessageIcon::Critical;
    };
    const QList<PrintDestination> one = {{QStringLiteral("Office"), {}, true}};
    const Case cases[] = {
        {{{PrintOutcome::NoPrinter, {}}, {}},
         {},
         lead + QStringLiteral("no printer is set up on this computer."),
         MessageIcon::Exclamation},
        {{{PrintOutcome::Printed, {}}, {}}, // listed, but none there
         {},
         lead + QStringLiteral("no printer is set up on this computer."),
         MessageIcon::Exclamation},
        {{{PrintOutcome::Unreachable, unreachable}, {}},
         {},
         lead + QStringLiteral("the print system could not be reached. ") + unreachable},
        {{{PrintOutcome::Printed, {}}, one},
         {PrintOutcome::Unreachable, {}},
         lead + QStringLiteral("the print system could not be reached.")},
        {{{PrintOutcome::Printed, {}}, one},
         {PrintOutcome::Failed, QStringLiteral("The printer is stopped.")},
         lead + QStringLiteral("The printer is stopped.")},
        {{{PrintOutcome::Printed, {}}, one},
         {PrintOutcome::Failed, {}},
         lead + QStringLiteral("the printer failed.")},
        {{{PrintOutcome::Printed, {}}, one},
         {PrintOutcome::NoTemporaryFile, QStringLiteral("/tmp: No space left on device.")},
         lead + QStringLiteral("its temporary file could not be made. /tmp: No space left on "
                               "device.")},
        {{{PrintOutcome::Printed, {}}, one}, {PrintOutcome::Cancelled, {}}, {}},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.told.toStdString());
        desktop.messages.clear();
        desktop.printDestinations = each.listing;
        desktop.printResult = each.printing;
        YearCalendarWindow *window = open();
        press(window, "cmdPrint");
        if (window->findChild<QGroupBox *>(QStringLiteral("fraPrint"))->isVisible())
            press(window, "cmdSendToPrinter");
        if (each.told.isEmpty()) {
            EXPECT_TRUE(desktop.messages.isEmpty());
        } else {
            ASSERT_EQ(desktop.messages.size(), 1);
            EXPECT_EQ(desktop.messages[0].text, each.told);
            EXPECT_EQ(desktop.messages[0].icon, each.icon);
        }
        EXPECT_TRUE(desktop.printedPdfs.isEmpty());
        delete window;
    }
}

TEST_F(YearCalendarWindowTest, EveryControlIsNamedReachableAndSpeaksSpanish) {
    const ScopedLanguage spanish(Language::Spanish);
    offerTwoPrinters();
    desktop.printResult = {PrintOutcome::NoPrinter, {}};
    YearCalendarWindow *window = open();
    press(window, "cmdPrint"); // the printing controls show too
    EXPECT_EQ(unnamedControls(window), QStringList());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Calendario del año"));
    const std::pair<const char *, const char *> captions[] = {
        {"cmdSavePdf", "&Guardar como PDF\u2026"},
        {"cmdPrint", "&Imprimir\u2026"},
        {"cmdNextPage", "Página &siguiente"},
        {"cmdSendToPrinter", "En&viar a la impresora"},
    };
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(control<QPushButton>(window, name)->text(), QString::fromUtf8(caption));
    // Each box is reached by its label's access key.
    for (const char *label : {"lblYear", "lblPaper", "lblPrinter", "lblFromPage", "lblToPage"})
        EXPECT_NE(control<QLabel>(window, label)->buddy(), nullptr) << label;
    // Every caption has an access key, and no two share one.
    QStringList keys;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const QString text = button->text();
        const qsizetype amp = text.indexOf('&');
        ASSERT_GE(amp, 0) << button->objectName().toStdString();
        keys << text.mid(amp + 1, 1).toLower();
    }
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy())
            keys << label->text().mid(label->text().indexOf('&') + 1, 1).toLower();
    QStringList distinct = keys;
    distinct.removeDuplicates();
    EXPECT_EQ(distinct.size(), keys.size()) << keys.join(' ').toStdString();
    press(window, "cmdSendToPrinter");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("No se pudo imprimir el calendario del año: no hay ninguna "
                             "impresora configurada en este equipo."));
    EXPECT_EQ(window->calendar().options().year, desktop.todayDate.year());
}

} // namespace
