#include "report/readingfile.h"
#include "tests/support/accessibility.h"
#include "tests/support/branding.h"
#include "tests/support/case_names.h"
#include "tests/support/files.h"
#include "tests/support/layout.h"
#include "tests/support/readings.h"
#include "tests/support/window_test.h"
#include "ui/mainwindow.h"
#include "ui/reportwindow.h"
#include "ui/resultwindow.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tonalmatic;

namespace {

// 9 March 1950 is day number 3, the one row whose two god texts differ, so a mix-up shows.
const Reading March1950 = calculated(1950, "March", 9, QStringLiteral("Ann"));

const QString Break = QStringLiteral("\n"); // a CR LF becomes one paragraph break

// The fourteen sections of a report in their order, each a label and its value from the reading;
// the day-number section is written whole in the labels' style.
struct ReportSection {
    const char *label;
    QString (*value)(const Reading &);
    bool valueStyledAsLabel = false;
};

const ReportSection ReportSections[] = {
    {"Name: ", [](const Reading &r) { return r.inputs.PersonName; }},
    {"Date of Birth: ",
     [](const Reading &r) {
         const BirthInputs &birth = r.inputs;
         return QStringLiteral("%1 %2, %3")
             .arg(birth.BirthMonth)
             .arg(birth.BirthDay)
             .arg(birth.BirthYear);
     }},
    {"Aztec Number: ", [](const Reading &r) { return QString::number(r.DayNo); }, true},
    {"Aztec Number Description: ", [](const Reading &r) { return r.DayNoDescription; }},
    {"Keywords: ", [](const Reading &r) { return r.DaySignKeywords; }},
    {"Englisg Name: ", [](const Reading &r) { return r.DaySignEnglish; }},
    {"Aztec Day Sign: ", [](const Reading &r) { return r.DaySign; }},
    {"Aztec Day Sign Description: ", [](const Reading &r) { return r.DaySignDescription; }},
    {"Aztec Day Sign God: ", [](const Reading &r) { return r.DaySignGod; }},
    {"Aztec Day Sign God Description: ", [](const Reading &r) { return r.DaySignGodDescription; }},
    {"Aztec Day Number:: ", [](const Reading &r) { return r.DayNoName; }},
    // The one label on a line of its own.
    {"Aztec Day Number Description:",
     [](const Reading &r) { return Break + r.DayNoGodDescription1; }},
    {"Aztec Day Number God:: ", [](const Reading &r) { return r.DayNoGod; }},
    {"Aztec Day Number God Decription: ", [](const Reading &r) { return r.DayNoGodDescription2; }},
};

// A section's value as the report box holds it: each CR LF one paragraph break.
QString shownValue(const ReportSection &section, const Reading &r) {
    return section.value(r).replace(QStringLiteral("\r\n"), Break);
}

QString expectedReport(const Reading &r) {
    QStringList sections;
    for (const ReportSection &section : ReportSections)
        sections << QString::fromLatin1(section.label) + section.value(r);
    return sections.join(Break + Break);
}

class ReportWindowTest : public WindowTest {
  protected:
    // The names of the `count` controls that Tab visits, starting at `first`.
    static QStringList keyboardOrder(QWidget *first, int count) {
        QStringList order{first->objectName()};
        QWidget *widget = first;
        while (order.size() < count) {
            widget = widget->nextInFocusChain();
            if (widget->focusPolicy() & Qt::TabFocus && !order.last().isEmpty() &&
                !first->isAncestorOf(widget))
                order << widget->objectName();
        }
        return order;
    }

    ReportWindow *openReport(const Reading &reading = March1950) {
        auto *window = new ReportWindow(reading);
        window->show();
        return window;
    }

    static QTextEdit *box(const QWidget *window) { return window->findChild<QTextEdit *>("RTB"); }
};

TEST_F(ReportWindowTest, HoldsTheWholeReadingAndNothingAfterIt) {
    const QString text = box(openReport())->toPlainText();
    EXPECT_EQ(text, expectedReport(March1950));
}

TEST_F(ReportWindowTest, TwoParagraphTextsKeepTheirBreaks) {
    // 10 March 1950: the god Tonacatecuhtli, whose text has two paragraphs.
    const Reading reading = calculated(1950, "March", 10, QStringLiteral("Ann"));
    ASSERT_TRUE(reading.DaySignGodDescription.contains(QStringLiteral("\r\n")));
    EXPECT_EQ(box(openReport(reading))->toPlainText(),
              expectedReport(reading).replace(QStringLiteral("\r\n"), Break));
}

// The style of each piece of the report: labels bold dark magenta, values regular black, and
// the whole day-number section a label.
TEST_F(ReportWindowTest, LabelsAreBoldMagentaAndValuesRegularBlack) {
    const QTextDocument *document = box(openReport())->document();
    const auto expectStyle = [document](int from, int to, bool label, const char *section) {
        // Every character of the piece, not just its first, has the style.
        for (int at = from + 1; at <= to; ++at) {
            QTextCursor probe(const_cast<QTextDocument *>(document));
            probe.setPosition(at);
            const QTextCharFormat format = probe.charFormat();
            if (document->characterAt(at - 1) == QChar::ParagraphSeparator)
                continue; // a break carries no character style of its own
            EXPECT_EQ(format.fontWeight() == QFont::Bold, label) << section << " at " << at;
            EXPECT_EQ(format.foreground().color(), label ? QColor(128, 0, 128) : QColor(0, 0, 0))
                << section << " at " << at;
        }
    };
    int at = 0;
    for (const ReportSection &section : ReportSections) {
        const QTextCursor found = document->find(QString::fromUtf8(section.label), at);
        ASSERT_FALSE(found.isNull()) << section.label;
        ASSERT_EQ(found.selectionStart(), at) << section.label; // nothing between sections
        expectStyle(found.selectionStart(), found.selectionEnd(), true, section.label);
        const int valueEnd = found.selectionEnd() + int(shownValue(section, March1950).size());
        expectStyle(found.selectionEnd(), valueEnd, section.valueStyledAsLabel, section.label);
        at = valueEnd + 2; // the empty line between sections
    }
    EXPECT_EQ(document->defaultFont().family(), QStringLiteral("Verdana"));
    EXPECT_DOUBLE_EQ(document->defaultFont().pointSizeF(), 9.75);
}

TEST_F(ReportWindowTest, SectionTwelveStartsOnItsOwnLineAndOthersOnTheirLabels) {
    const QTextDocument *document = box(openReport())->document();
    const QTextBlock label =
        document->find(QStringLiteral("Aztec Day Number Description:")).block();
    EXPECT_EQ(label.text(), QStringLiteral("Aztec Day Number Description:"));
    EXPECT_EQ(label.next().text(), March1950.DayNoGodDescription1);
    EXPECT_EQ(document->find(QStringLiteral("Keywords: ")).block().text(),
              QStringLiteral("Keywords: ") + March1950.DaySignKeywords);
}

TEST_F(ReportWindowTest, OpensWithTheCaretAtTheEndAndTheFocusInTheReport) {
    ReportWindow *window = openReport();
    QApplication::setActiveWindow(window);
    EXPECT_EQ(box(window)->textCursor().position(), box(window)->document()->characterCount() - 1);
    EXPECT_FALSE(box(window)->textCursor().hasSelection());
    EXPECT_EQ(QApplication::focusWidget(), box(window));
}

// A window of fixed size where no control is cut off or covers another, but for what the form
// always had: the forum line reaches a pixel into the home-page line, and the two branding offers
// share one place.
TEST_F(ReportWindowTest, AFixedWindowWithItsControlsInKeyboardOrder) {
    ReportWindow *window = openReport();
    EXPECT_EQ(window->objectName(), QStringLiteral("frmSave"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tonalmatic v1.65"));
    EXPECT_EQ(window->size(), QSize(515, 522));
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(clippedControls(window), std::vector<std::string>());
    EXPECT_EQ(overlappingControls(window),
              std::vector<std::string>({"Label1 Label14", "lblCobrand lblFullBrand"}));
    EXPECT_EQ(window->findChild<QPushButton *>("cmdSave")->text(), QStringLiteral("&Save"));
    EXPECT_EQ(window->findChild<QPushButton *>("cmdPrint")->text(), QStringLiteral("&Print"));
    EXPECT_EQ(keyboardOrder(box(window), 3), QStringList({"RTB", "cmdPrint", "cmdSave"}));

    // The co-branding offer covers the full-branding one.
    EXPECT_EQ(brandInFront(window), QStringLiteral("lblCobrand"));
}

TEST_F(ReportWindowTest, AScreenReaderNamesEveryControl) {
    ReportWindow *window = openReport();
    EXPECT_EQ(unnamedControls(window), QStringList());
    EXPECT_EQ(accessibleName(box(window)), QStringLiteral("Report"));
    EXPECT_EQ(accessibleDescription(window),
              QStringLiteral("The report of your reading, to print or save"));
    EXPECT_EQ(accessibleName(window->findChild<QWidget *>("cmdPrint")), QStringLiteral("Print"));
}

TEST_F(ReportWindowTest, TouchingTheReportRemovesOnlyWhatWeCopied) {
    ReportWindow *window = openReport();
    QWidget *viewport = box(window)->viewport();
    desktop.clipboard = {QStringLiteral("a word of the report"), true};
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 12), viewport->mapToGlobal(QPointF(12, 12)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_TRUE(desktop.clipboard.text.isEmpty());

    desktop.clipboard = {QStringLiteral("a letter from another program"), false};
    QApplication::sendEvent(viewport, &move);
    EXPECT_EQ(desktop.clipboard.text, QStringLiteral("a letter from another program"));
}

// Reports opened one after another, each still open, show each its own reading and nothing of
// the one before; the same reading again gives the same document, styles included.
TEST_F(ReportWindowTest, EachOpeningShowsItsOwnReadingOnly) {
    const Reading other = calculated(2012, "December", 21, QStringLiteral("Zoë"));
    ASSERT_NE(other.DaySign, March1950.DaySign);
    const ReportWindow *first = openReport(March1950);
    const ReportWindow *second = openReport(other);
    const ReportWindow *third = openReport(March1950);
    EXPECT_EQ(box(first)->toPlainText(), expectedReport(March1950));
    EXPECT_EQ(box(second)->toPlainText(), expectedReport(other));
    EXPECT_EQ(box(third)->toPlainText(), expectedReport(March1950));
    EXPECT_EQ(box(third)->toHtml(), box(first)->toHtml());
}

TEST_F(ReportWindowTest, TheResultWindowOpensItModallyAndGetsControlBackWhenItCloses) {
    auto *result = new ResultWindow(March1950);
    result->show();
    QString shown;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto *report = qobject_cast<ReportWindow *>(QApplication::activeModalWidget());
        ASSERT_NE(report, nullptr);
        modal = report->isModal();
        shown = box(report)->toPlainText();
        report->close();
    });
    QTest::mouseClick(result->findChild<QPushButton *>("cmdSave"), Qt::LeftButton);
    EXPECT_TRUE(modal);
    EXPECT_EQ(shown, expectedReport(March1950));
    EXPECT_EQ(visibleWindows(), QStringList{"frmAztecAstrology"});
}

// Printing ------------------------------------------------------------------------------------

TEST_F(ReportWindowTest, PrintsTheWholeReportEvenWithPartOfItSelected) {
    ReportWindow *window = openReport();
    QTextCursor selection = box(window)->textCursor();
    selection.setPosition(10);
    selection.setPosition(40, QTextCursor::KeepAnchor);
    box(window)->setTextCursor(selection);

    QTest::mouseClick(window->findChild<QPushButton *>("cmdPrint"), Qt::LeftButton);
    QTest::mouseClick(window->findChild<QPushButton *>("cmdPrint"), Qt::LeftButton);
    EXPECT_EQ(desktop.printedDocuments,
              QStringList({expectedReport(March1950), expectedReport(March1950)}));
    EXPECT_FALSE(box(window)->textCursor().hasSelection());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ReportWindowTest, EveryPrintFailureIsToldByItsCause) {
    const QString refusal = QStringLiteral(R"(Destination "office" is not accepting jobs.)");
    const struct {
        PrintResult result;
        QString message;
        MessageIcon icon;
    } cases[] = {
        {{PrintOutcome::NoPrinter, {}},
         QStringLiteral("The report could not be printed: no printer is set up on this computer."),
         MessageIcon::Exclamation},
        {{PrintOutcome::Failed, {}},
         QStringLiteral("The report could not be printed: the printer failed."),
         MessageIcon::Critical},
        {{PrintOutcome::Failed, refusal},
         QStringLiteral("The report could not be printed: ") + refusal,
         MessageIcon::Critical},
        // A print system that is not running is not a missing printer.
        {{PrintOutcome::Unreachable,
          QStringLiteral("Connecting to /run/cups/cups.sock failed: Connection refused.")},
         QStringLiteral("The report could not be printed: the print system could not be reached. "
                        "Connecting to /run/cups/cups.sock failed: Connection refused."),
         MessageIcon::Critical},
        // Nor is a folder that takes no files a failing printer.
        {{PrintOutcome::NoTemporaryFile, QStringLiteral("/tmp/gone: No such file or directory.")},
         QStringLiteral("The report could not be printed: its temporary file could not be made. "
                        "/tmp/gone: No such file or directory."),
         MessageIcon::Critical},
    };
    ReportWindow *window = openReport();
    for (const auto &[result, message, icon] : cases) {
        desktop.messages.clear();
        desktop.printResult = result;
        window->PrintReport();
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_EQ(desktop.messages[0].text, message);
        EXPECT_EQ(desktop.messages[0].icon, icon);
    }
    // The person who stopped it knows why it did not print.
    desktop.messages.clear();
    desktop.printResult = {PrintOutcome::Cancelled, {}};
    window->PrintReport();
    EXPECT_TRUE(desktop.messages.isEmpty());
}

QString pdfText(const QString &pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(ReportWindowTest, ThePrintedPagesHoldEverySectionInOrder) {
    QTemporaryDir folder;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
    desktop.printer = &pdf;

    ReportWindow *window = openReport();
    QTextCursor selection = box(window)->textCursor();
    selection.setPosition(0);
    selection.setPosition(20, QTextCursor::KeepAnchor);
    box(window)->setTextCursor(selection);
    window->PrintReport();
    desktop.printer = nullptr;

    // The font may set "fi", "ffi" and the like as ligatures; compatibility decomposition
    // spells them out.
    const QString text =
        pdfText(pdf.outputFileName()).normalized(QString::NormalizationForm_KC).simplified();
    // Each label, and each value short enough to stay on its label's line, in order.
    qsizetype at = 0;
    for (const ReportSection &section : ReportSections) {
        QString piece = QString::fromLatin1(section.label).simplified();
        const QString value = section.value(March1950);
        if (value.size() < 40 && !value.contains(QLatin1Char('\n')))
            piece += QLatin1Char(' ') + value;
        const qsizetype found = text.indexOf(piece, at);
        ASSERT_GE(found, 0) << piece.toStdString() << " not after position " << at;
        at = found + 1;
    }
    // The report ends with the last words of its last value.
    EXPECT_TRUE(text.endsWith(March1950.DayNoGodDescription2.simplified().right(20)))
        << text.right(200).toStdString();
}

// Saving and opening --------------------------------------------------------------------------

class ReadingFileWindowTest : public ReportWindowTest {
  protected:
    QTemporaryDir folder;
    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    MainWindow *openMainWindow() {
        auto *window = new MainWindow;
        window->show();
        return window;
    }

    static QStringList inputs(const MainWindow *window) {
        return {window->findChild<QLineEdit *>("txtName")->text(),
                window->findChild<QComboBox *>("cboDate")->currentText(),
                window->findChild<QComboBox *>("cboMonth")->currentText(),
                window->findChild<QComboBox *>("cboYear")->currentText()};
    }

    static QString shownDaySign() {
        return topLevel<ResultWindow>("frmAztecAstrology")
            ->findChild<QLabel *>("lblAztecResult(4)")
            ->text();
    }
};

TEST_F(ReadingFileWindowTest, SaveAsksForANameAndWritesTheFourInputs) {
    ReportWindow *window = openReport(calculated(1975, "March", 7, QStringLiteral("Ann")));
    desktop.nextFileNames.push_back(path("ann.azt"));
    QTest::mouseClick(window->findChild<QPushButton *>("cmdSave"), Qt::LeftButton);

    EXPECT_EQ(contents(path("ann.azt")), QByteArray("Boo\r\n8\r\nNbsdi\r\n2:86\r\n"));
    ASSERT_EQ(desktop.fileRequests.size(), 1);
    const FileDialogRequest &request = desktop.fileRequests[0];
    EXPECT_EQ(request.title, QStringLiteral("Tonalmatic"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("azt"));
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(visibleWindows(), QStringList{"frmSave"});
}

TEST_F(ReadingFileWindowTest, CancellingTheSaveWritesNothingAndSaysNothing) {
    ReportWindow *window = openReport();
    window->save();
    EXPECT_EQ(desktop.fileRequests.size(), 1);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ReadingFileWindowTest, AFailedSaveNamesTheFileAndWhy) {
    const QString target = path("no-such-folder/ann.azt");
    ReportWindow *window = openReport();
    desktop.nextFileNames.push_back(target);
    window->save();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].text.contains(target));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Critical);
}

// Each kind of loss is named with what the file will hold in its place; a tab is unseen, so it is
// named by its code.
TEST_F(ReadingFileWindowTest, CharactersTheFileCannotKeepAreNamedBeforeSaving) {
    const Reading reading = calculated(1975, "March", 7, QStringLiteral("Chloÿ 李\t😀"));
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        desktop.messages.clear();
        desktop.nextAnswers.push_back(answer);
        desktop.nextFileNames.push_back(path("chloe.azt"));
        openReport(reading)->save();
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_EQ(desktop.messages[0].text.toStdString(),
                  "A reading file cannot keep every character of the name.\n"
                  "Not in the Windows-1252 character set, saved as \"?\": 李 😀\n"
                  "Not held by a reading file, left out: ÿ\n"
                  "Control characters, left out: U+0009\n"
                  "The name will be saved as \"Chlo ??\". Save it anyway?");
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(QFile::exists(path("chloe.azt")), answer == MessageAnswer::Yes);
    }
    EXPECT_EQ(decodeReadingFile(contents(path("chloe.azt")))->PersonName,
              QStringLiteral("Chlo ??"));
}

TEST_F(ReadingFileWindowTest, ASavedReadingOpensAsTheSameReading) {
    const Reading saved = calculated(2012, "December", 21, QStringLiteral("Zoë Núñez"));
    desktop.nextFileNames.push_back(path("zoe.azt"));
    openReport(saved)->save();

    MainWindow *main = openMainWindow();
    desktop.nextFileNames.push_back(path("zoe.azt"));
    QTest::mouseClick(main->findChild<QPushButton *>("cmdOpen"), Qt::LeftButton);

    const FileDialogRequest &request = desktop.fileRequests.last();
    EXPECT_EQ(request.title, QStringLiteral("Select the source file"));
    EXPECT_TRUE(request.mustExist);
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(visibleWindows(), QStringList({"frmAztecAstrology", "frmSave"}));
    EXPECT_EQ(topLevel<ResultWindow>("frmAztecAstrology")->reading().inputs, saved.inputs);
    EXPECT_EQ(shownDaySign(), saved.DaySign);
}

TEST_F(ReadingFileWindowTest, CancellingTheOpenChangesNothing) {
    MainWindow *main = openMainWindow();
    main->setInputs({QStringLiteral("Bo"), 1990, QStringLiteral("May"), 5});
    main->openSavedReading();
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(inputs(main), QStringList({"Bo", "5", "May", "1990"}));
    EXPECT_EQ(visibleWindows(), QStringList{"frmMain"});
}

struct OpenCase {
    const char *what;
    const char *fileName;
    QByteArray bytes;
    const char *message;  // nullptr: the reading opens
    const char *daySign;  // shown when it opens
    QStringList inputs{}; // left in the main window when the calculation refuses the reading
    MessageIcon icon = MessageIcon::Critical;
};

void PrintTo(const OpenCase &c, std::ostream *out) {
    *out << c.what;
}

const QByteArray AnnFile = "Boo\r\n8\r\nNbsdi\r\n2:86\r\n";
const char *const CheckTheFile = "Please Check The File.";

class OpeningFiles : public ReadingFileWindowTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(OpeningFiles, RefusedFilesChangeNothing) {
    const OpenCase &c = GetParam();
    put(path(c.fileName), c.bytes);
    MainWindow *main = openMainWindow();
    main->setInputs({QStringLiteral("Bo"), 1990, QStringLiteral("May"), 5});
    desktop.nextFileNames.push_back(path(c.fileName));
    main->openSavedReading();

    if (c.message) {
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_EQ(desktop.messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(desktop.messages[0].icon, c.icon);
        EXPECT_EQ(visibleWindows(), QStringList{"frmMain"});
        // A refused file leaves the inputs; a read one fills them, for its reading to be checked.
        EXPECT_EQ(inputs(main), QString::fromLatin1(c.message) == QLatin1String(CheckTheFile)
                                    ? QStringList({"Bo", "5", "May", "1990"})
                                    : c.inputs);
    } else {
        EXPECT_TRUE(desktop.messages.isEmpty());
        EXPECT_EQ(visibleWindows(), QStringList{"frmAztecAstrology"});
        EXPECT_EQ(shownDaySign(), QString::fromLatin1(c.daySign));
    }
}

// Ann's reading followed by lines that are never read, `size` bytes in all.
QByteArray annPaddedTo(qint64 size) {
    return AnnFile + QByteArray(size - AnnFile.size(), 'x');
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpeningFiles,
    testing::Values(OpenCase{"saved", "ann.azt", AnnFile, nullptr, "Malinalli"},
                    OpenCase{"lone CR", "ann.azt", "Boo\r8\rNbsdi\r2:86\r", nullptr, "Malinalli"},
                    OpenCase{"five lines", "ann.azt", AnnFile + "Fyusb\r\n", nullptr, "Malinalli"},
                    OpenCase{"no dot", "reportazt", AnnFile, nullptr, "Malinalli"},
                    OpenCase{"two lines", "ann.azt", "Boo\r\n8\r\n", CheckTheFile, nullptr},
                    OpenCase{"upper case", "ann.AZT", AnnFile, CheckTheFile, nullptr},
                    OpenCase{"text file", "ann.txt", AnnFile, CheckTheFile, nullptr},
                    OpenCase{"binary", "ann.azt",
                             QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"), CheckTheFile,
                             nullptr},
                    OpenCase{"as large as a reading file may be", "ann.azt",
                             annPaddedTo(ReadingFileSizeLimit), nullptr, "Malinalli"},
                    OpenCase{"one byte larger", "ann.azt", annPaddedTo(ReadingFileSizeLimit + 1),
                             CheckTheFile, nullptr},
                    OpenCase{"unknown month", "ann.azt", "Boo\r\n8\r\nNbsdj\r\n2:86\r\n",
                             CheckTheFile, nullptr},
                    OpenCase{"empty name",
                             "ann.azt",
                             "\r\n8\r\nNbsdi\r\n2:86\r\n",
                             "Please Enter Your Name",
                             nullptr,
                             {"", "7", "March", "1975"}},
                    OpenCase{"31 April",
                             "ann.azt",
                             "Boo\r\n42\r\nBqsjm\r\n2:86\r\n",
                             "Please Enter Correct Date Or Month !",
                             nullptr,
                             {"Ann", "31", "April", "1975"},
                             MessageIcon::Information},
                    OpenCase{"29 February 1975",
                             "ann.azt",
                             "Boo\r\n3:\r\nGfcsvbsz\r\n2:86\r\n",
                             "Please Enter Correct Date Or Month!",
                             nullptr,
                             {"Ann", "29", "February", "1975"},
                             MessageIcon::Information}),
    NamedAfterWhat());

// Stands where a writer would, when the path is a FIFO: a program that opens it for reading waits
// in `open` for a writer, so this opens the writing end, which lets that `open` return, and
// remembers that it had to.
class FifoWatch {
  public:
    explicit FifoWatch(const QString &fifo)
        : m_fifo(QFile::encodeName(fifo)), m_watcher([this] { watch(); }) {}
    ~FifoWatch() {
        m_stop = true;
        m_watcher.join();
    }
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    bool wasOpened() const { return m_opened; }

  private:
    void watch() {
        using namespace std::chrono_literals;
        struct stat status {};
        if (::stat(m_fifo.constData(), &status) != 0 || !S_ISFIFO(status.st_mode))
            return;
        while (!m_stop) {
            // Without waiting, the writing end opens only while some reader holds the FIFO.
            if (const int writer = ::open(m_fifo.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                writer >= 0) {
                m_opened = true;
                ::close(writer);
                return;
            }
            std::this_thread::sleep_for(5ms);
        }
    }

    QByteArray m_fifo;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_opened = false;
    std::thread m_watcher;
};

struct SpecialFileCase {
    const char *what;
    bool (*make)(const QString &path);
};

void PrintTo(const SpecialFileCase &c, std::ostream *out) {
    *out << c.what;
}

class OpeningSpecialFiles : public ReadingFileWindowTest,
                            public testing::WithParamInterface<SpecialFileCase> {};

// A FIFO would hold the window until some other program wrote to it, a device might never end:
// only a regular file is opened at all.
TEST_P(OpeningSpecialFiles, AreRefusedWithoutWaiting) {
    const QString special = path("special.azt");
    ASSERT_TRUE(GetParam().make(special)) << GetParam().what;
    MainWindow *main = openMainWindow();
    main->setInputs({QStringLiteral("Bo"), 1990, QStringLiteral("May"), 5});
    desktop.nextFileNames.push_back(special);
    {
        const FifoWatch watch(special);
        main->openSavedReading();
        EXPECT_FALSE(watch.wasOpened()) << "the program opened the FIFO and waited for a writer";
    }
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, QString::fromLatin1(CheckTheFile));
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(inputs(main), QStringList({"Bo", "5", "May", "1990"}));
    EXPECT_EQ(visibleWindows(), QStringList{"frmMain"});
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpeningSpecialFiles,
    testing::Values(SpecialFileCase{"FIFO",
                                    [](const QString &path) {
                                        return ::mkfifo(QFile::encodeName(path).constData(),
                                                        0600) == 0;
                                    }},
                    SpecialFileCase{"folder",
                                    [](const QString &path) { return QDir().mkdir(path); }},
                    SpecialFileCase{"endless device",
                                    [](const QString &path) {
                                        return QFile::link(QStringLiteral("/dev/zero"), path);
                                    }}),
    NamedAfterWhat());

TEST_F(ReadingFileWindowTest, ALinkToAReadingFileOpensIt) {
    put(path("ann.azt"), AnnFile);
    ASSERT_TRUE(QFile::link(path("ann.azt"), path("link.azt")));
    MainWindow *main = openMainWindow();
    desktop.nextFileNames.push_back(path("link.azt"));
    main->openSavedReading();
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(shownDaySign(), QStringLiteral("Malinalli"));
}

TEST_F(ReadingFileWindowTest, AFileThatCannotBeReadIsRefused) {
    MainWindow *main = openMainWindow();
    desktop.nextFileNames.push_back(path("missing.azt"));
    main->openSavedReading();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, QString::fromLatin1(CheckTheFile));
    EXPECT_EQ(visibleWindows(), QStringList{"frmMain"});
}

} // namespace
