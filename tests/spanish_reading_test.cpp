// The reading path in Spanish: the main, result and report windows, the report and the reading
// files, with English coming back whole once Spanish is no longer spoken.

#include "engine/calendar.h"
#include "report/readingfile.h"
#include "report/report.h"
#include "tests/support/accessibility.h"
#include "tests/support/files.h"
#include "tests/support/layout.h"
#include "tests/support/readings.h"
#include "tests/support/scoped_language.h"
#include "tests/support/window_test.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"
#include "ui/referfriendwindow.h"
#include "ui/reportwindow.h"
#include "ui/resultwindow.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>
#include <map>
#include <set>

using namespace tonalmatic;

// Failures show the texts themselves.
static void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Ann, born on 7 March 1975, and the bytes the English program has always written for her.
const QByteArray AnnsFile("Boo\r\n8\r\nNbsdi\r\n2:86\r\n");

QWidget *makeMainWindow() {
    return new MainWindow;
}

QWidget *makeResultWindow() {
    return new ResultWindow(calculated(1950, "March", 9));
}

QWidget *makeReportWindow() {
    return new ReportWindow(calculated(1950, "March", 9));
}

struct ReadingWindowCase {
    const char *name;
    QWidget *(*make)();
};

QWidget *makeAboutWindow() {
    return new AboutWindow;
}

QWidget *makeReferFriendWindow() {
    return new ReferFriendWindow;
}

const ReadingWindowCase ReadingWindows[] = {
    {"Main", makeMainWindow},
    {"Result", makeResultWindow},
    {"Report", makeReportWindow},
};

// The reading path's windows and the others that show its long wording.
const ReadingWindowCase WordingWindows[] = {
    {"Main", makeMainWindow},   {"Result", makeResultWindow},     {"Report", makeReportWindow},
    {"About", makeAboutWindow}, {"Refer", makeReferFriendWindow},
};

QString withoutAccessKey(QString caption) {
    return caption.remove(QLatin1Char('&'));
}

// How many pixels each caption needs beyond its control at the control's own font, for the
// captions a person cannot read whole: a line wider than its control, wrapped text taller than
// it, a tab strip or a menu bar whose entries run past its end.
using Overflows = std::map<QString, int>;

int overflowOf(const QWidget *widget) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(widget);
        label && !label->text().isEmpty()) {
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, label->text());
        return std::max(needed.width() - room.width(), needed.height() - room.height());
    }
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        return metrics.horizontalAdvance(withoutAccessKey(button->text())) + margin -
               button->width();
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return metrics.horizontalAdvance(box->title()) - box->width();
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
        return tabs->tabRect(tabs->count() - 1).right() + 1 - tabs->width();
    return 0;
}

Overflows overflows(const QWidget *window) {
    Overflows found;
    for (const QWidget *widget : namedControls(window))
        if (const int beyond = overflowOf(widget); beyond > 0)
            found[widget->objectName()] = beyond;
    if (const auto *main = qobject_cast<const QMainWindow *>(window)) {
        const QMenuBar *bar = main->menuBar();
        for (QAction *title : bar->actions())
            if (const QRect place = bar->actionGeometry(title); !bar->rect().contains(place))
                found[title->objectName()] = std::max(1, place.right() + 1 - bar->width());
    }
    return found;
}

// How a window's texts lie: captions cut off, controls cut off by what holds them, controls that
// cover one another.
struct Fit {
    Overflows cut;
    std::vector<std::string> clipped;
    std::vector<std::string> overlapping;
};

Fit fitOf(QWidget *(*make)()) {
    QWidget *window = make();
    window->show();
    Fit fit{overflows(window), clippedControls(window), overlappingControls(window)};
    delete window;
    settle();
    return fit;
}

// The access keys that answer at once in a window, each as the caption that carries it: the menu
// bar's titles with the window's buttons and labels, then each menu's entries.
std::vector<QStringList> accessKeyGroups(const QWidget *window) {
    std::vector<QStringList> groups(1);
    for (const QWidget *widget : namedControls(window)) {
        if (const auto *button = qobject_cast<const QPushButton *>(widget))
            groups[0] << button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            groups[0] << label->text();
    }
    if (const auto *main = qobject_cast<const QMainWindow *>(window)) {
        for (QAction *title : main->menuBar()->actions()) {
            groups[0] << title->text();
            if (const QMenu *menu = title->menu()) {
                QStringList entries;
                for (const QAction *entry : menu->actions())
                    entries << entry->text();
                groups.push_back(entries);
            }
        }
    }
    return groups;
}

class SpanishReadingTest : public WindowTest {
  protected:
    QTemporaryDir folder;
    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    template <typename T> static T *open(T *window) {
        window->show();
        return window;
    }

    static QString textOf(const QWidget *window, const char *name) {
        const QWidget *widget = window->findChild<QWidget *>(name);
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            return label->text();
        if (const auto *button = qobject_cast<const QPushButton *>(widget))
            return button->text();
        if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            return box->title();
        if (const auto *action = window->findChild<QAction *>(name))
            return action->text();
        ADD_FAILURE() << "no captioned control " << name;
        return {};
    }

    static void expectTexts(const QWidget *window,
                            std::initializer_list<std::pair<const char *, const char *>> texts) {
        for (const auto &[name, text] : texts)
            EXPECT_EQ(textOf(window, name), QString::fromUtf8(text)) << name;
    }

    static QStringList listed(const QComboBox *list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    // Saves Ann's reading from the report window into `name` and returns the file's bytes.
    QByteArray savedFromReport(const char *name) {
        ReportWindow *report =
            open(new ReportWindow(calculated(1975, "March", 7, QStringLiteral("Ann"))));
        desktop.nextFileNames.push_back(path(name));
        QTest::mouseClick(report->findChild<QPushButton *>("cmdSave"), Qt::LeftButton);
        report->close();
        return contents(path(name));
    }

    // Opens `name` from a new main window; the result window it leads to.
    ResultWindow *openedFromMainWindow(const char *name) {
        MainWindow *main = open(new MainWindow);
        desktop.nextFileNames.push_back(path(name));
        QTest::mouseClick(main->findChild<QPushButton *>("cmdOpen"), Qt::LeftButton);
        return topLevel<ResultWindow>("frmAztecAstrology");
    }
};

TEST_F(SpanishReadingTest, TheMainWindowSpeaksSpanishAndKeepsTheMonthInEnglish) {
    const ScopedLanguage spanish(Language::Spanish);
    MainWindow *window = open(new MainWindow);
    expectTexts(window, {
                            {"cmdOpen", "Abrir una lectura &guardada"},
                            {"Frame1", "Datos personales"},
                            {"Label1(0)", "Nombre"},
                            {"cmdCalculate", "&Obtener mi signo azteca"},
                            {"mnuFile", "&Archivo"},
                            {"mnuExit", "&Salir"},
                            {"mnuHelp", "A&yuda"},
                            {"mnuAbout", "Acerca del &programa"},
                            {"mnuDonate", "&Donar"},
                            {"mnuCalendar", "&Calendario"},
                            {"mnuTraditional", "Signos del día &tradicionales"},
                            {"mnuDayCount", "El día en su &cuenta…"},
                        });
    EXPECT_TRUE(textOf(window, "Label2(0)")
                    .startsWith(QStringLiteral("Le damos la bienvenida a Tonalmatic")));
    auto *months = window->findChild<QComboBox *>("cboMonth");
    EXPECT_EQ(listed(months), shownMonthNames());
    EXPECT_EQ(months->itemText(8), QStringLiteral("septiembre"));
    EXPECT_EQ(months->accessibleName(), QStringLiteral("Mes de nacimiento"));
    // The caption beside the name box is short to fit; a screen reader says the whole word.
    EXPECT_EQ(window->findChild<QLineEdit *>("txtName")->accessibleName(),
              QStringLiteral("Nombre"));
    EXPECT_EQ(accessibleDescription(window->findChild<QPushButton *>("cmdOpen")),
              QStringLiteral("Abre una lectura guardada antes y la muestra de nuevo"));
    EXPECT_EQ(accessibleDescription(window),
              QStringLiteral("Su nombre y su fecha de nacimiento, para una lectura"));

    // Its messages
    window->calculate();
    window->findChild<QLineEdit *>("txtName")->setText(QStringLiteral("Ana"));
    window->setInputs({QStringLiteral("Ana"), 1990, QStringLiteral("February"), 30});
    window->calculate();
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Escriba su nombre"));
    EXPECT_EQ(desktop.messages[1].text, QStringLiteral("Elija una fecha válida."));
}

TEST_F(SpanishReadingTest, AMonthChosenFromTheSpanishListIsReadInEnglish) {
    const ScopedLanguage spanish(Language::Spanish);
    MainWindow *window = open(new MainWindow);
    window->findChild<QLineEdit *>("txtName")->setText(QStringLiteral("Ana"));
    window->findChild<QComboBox *>("cboMonth")->setCurrentText(QStringLiteral("julio"));
    window->findChild<QComboBox *>("cboDate")->setCurrentText(QStringLiteral("4"));
    window->findChild<QComboBox *>("cboYear")->setCurrentText(QStringLiteral("1976"));
    window->calculate();
    const ResultWindow *result = topLevel<ResultWindow>("frmAztecAstrology");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->reading().inputs,
              (BirthInputs{QStringLiteral("Ana"), 1976, QStringLiteral("July"), 4}));
}

TEST_F(SpanishReadingTest, BothPagesOfTheResultWindowSpeakSpanish) {
    const ScopedLanguage spanish(Language::Spanish);
    // 9 March 1950: day number 3 (Yei), three dots.
    const Reading reading = calculated(1950, "March", 9);
    ResultWindow *window = open(new ResultWindow(reading));
    const auto *tabs = window->findChild<QTabBar *>("TS");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Signo del día en la astrología azteca (Tonali)"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Número del día en la astrología azteca"));
    expectTexts(window, {
                            {"Frame1(0)", "Signo del día en la astrología azteca (Tonali)"},
                            {"lblCaptions(2)", "Palabras clave"},
                            {"lblCaptions(3)", "Nombre en español"},
                            {"lblCaptions(4)", "Signo azteca del día"},
                            {"lblCaptions(5)", "Dios del signo del día"},
                            {"Frame1(1)", "Número del día en la astrología azteca"},
                            {"lblCaptions(0)", "Número azteca"},
                            {"lblCaptions(1)", "Número azteca del día"},
                            {"lblCaptions(7)", "Dios del número del día"},
                            {"cmdSave", "&Guardar"},
                            {"cmdBack", "&Regresar"},
                            {"mnuFile", "&Archivo"},
                            {"mnuBack", "&Regresar"},
                            {"mnuExit", "&Salir"},
                        });
    // The reading itself comes from the Spanish catalogues.
    EXPECT_EQ(textOf(window, "lblAztecResult(2)"), reading.DaySignKeywords);
    EXPECT_EQ(
        window->findChild<QPlainTextEdit *>("txtResult(1)")->toPlainText(),
        QString(reading.DaySignDescription).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // What a screen reader says, on either page.
    auto *dots = window->findChild<QLabel *>("picDayNo");
    EXPECT_EQ(accessibleName(dots),
              QStringLiteral("3 puntos: el número del día %1")
                  .arg(reading.DayNoName.section(QLatin1Char('('), 1).chopped(1)));
    EXPECT_EQ(accessibleDescription(dots), QStringLiteral("El número del día"));
    auto *sign = window->findChild<QLabel *>("picDaySign");
    EXPECT_EQ(accessibleName(sign), QStringLiteral("Imagen de %1").arg(reading.DaySign));
    EXPECT_EQ(accessibleDescription(sign), QStringLiteral("El signo del día"));
    EXPECT_EQ(accessibleName(window->findChild<QPlainTextEdit *>("txtResult(3)")),
              QStringLiteral("Más acerca del dios %1").arg(reading.DayNoGod));
    EXPECT_EQ(accessibleDescription(window->findChild<QLabel *>("lblAztecResult(5)")),
              QStringLiteral("Dios del signo del día"));
    EXPECT_EQ(window->findChild<QTabBar *>("TS")->accessibleName(),
              QStringLiteral("Páginas de la lectura"));
    EXPECT_EQ(accessibleDescription(window->findChild<QPushButton *>("cmdBack")),
              QStringLiteral("Regresa al nombre y la fecha de nacimiento, para otra lectura"));
    EXPECT_EQ(unnamedControls(window), QStringList());
}

TEST_F(SpanishReadingTest, TheReportWindowAndItsMessagesSpeakSpanish) {
    const ScopedLanguage spanish(Language::Spanish);
    ReportWindow *window = open(new ReportWindow(calculated(1950, "March", 9)));
    expectTexts(window, {{"cmdSave", "&Guardar"}, {"cmdPrint", "&Imprimir"}});
    auto *report = window->findChild<QTextEdit *>("RTB");
    EXPECT_EQ(accessibleName(report), QStringLiteral("Informe"));
    EXPECT_EQ(accessibleDescription(window->findChild<QWidget *>("Label1")),
              QStringLiteral("Abre el sitio de la comunidad en el navegador web"));
    EXPECT_EQ(accessibleDescription(window->findChild<QWidget *>("lblCobrand")),
              QStringLiteral("Abre la página de marca compartida en el navegador web"));

    desktop.printResult = {PrintOutcome::NoPrinter, {}};
    window->PrintReport();
    desktop.printResult = {PrintOutcome::Failed, QStringLiteral("la cola está detenida")};
    window->PrintReport();
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("No se pudo imprimir el informe: no hay ninguna impresora "
                             "configurada en este equipo."));
    EXPECT_EQ(desktop.messages[1].text,
              QStringLiteral("No se pudo imprimir el informe: la cola está detenida"));
}

// The labels in Spanish, the month by its Spanish name in a Spanish date, the values from the
// Spanish catalogues; in English, the report as it has always read.
TEST_F(SpanishReadingTest, TheReportSpeaksTheLanguageItIsMadeIn) {
    const auto reportOf = [](const Reading &reading) {
        QStringList runs;
        for (const ReportRun &run : reportRuns(reading))
            runs << run.text;
        return runs;
    };
    QStringList spanish;
    Reading spanishReading;
    {
        const ScopedLanguage speaking(Language::Spanish);
        spanishReading = calculated(1950, "March", 9, QStringLiteral("Ana"));
        spanish = reportOf(spanishReading);
    }
    ASSERT_EQ(spanish.size(), 27);
    EXPECT_EQ(spanish[0], QStringLiteral("Nombre: "));
    EXPECT_EQ(spanish[2], QStringLiteral("Fecha de nacimiento: "));
    EXPECT_EQ(spanish[3], QStringLiteral("9 de marzo de 1950\r\n\r\n"));
    EXPECT_EQ(spanish[4], QStringLiteral("Número azteca: %1\r\n\r\n").arg(spanishReading.DayNo));
    EXPECT_EQ(spanish[9], QStringLiteral("Nombre en español: "));
    EXPECT_EQ(spanish[11], QStringLiteral("Signo azteca del día: "));
    EXPECT_EQ(spanish[12], spanishReading.DaySign + QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(spanish[21], QStringLiteral("Descripción del número azteca del día:\r\n"));
    EXPECT_EQ(spanish[26], spanishReading.DayNoGodDescription2);

    const QStringList english = reportOf(calculated(1950, "March", 9, QStringLiteral("Ana")));
    EXPECT_EQ(english[2], QStringLiteral("Date of Birth: "));
    EXPECT_EQ(english[3], QStringLiteral("March 9, 1950\r\n\r\n"));
    EXPECT_EQ(english[9], QStringLiteral("Englisg Name: "));
}

TEST_F(SpanishReadingTest, TheReportWindowShowsTheSpanishReport) {
    const ScopedLanguage spanish(Language::Spanish);
    ReportWindow *window = open(new ReportWindow(calculated(2012, "December", 21)));
    const QString shown = window->findChild<QTextEdit *>("RTB")->toPlainText();
    EXPECT_TRUE(shown.startsWith(
        QStringLiteral("Nombre: Ana\n\nFecha de nacimiento: 21 de diciembre de 2012\n\n")))
        << shown.left(120).toStdString();
}

TEST_F(SpanishReadingTest, FileDialogsAndFileMessagesSpeakSpanish) {
    const ScopedLanguage spanish(Language::Spanish);
    savedFromReport("ann.azt");
    desktop.nextFileNames.push_back(path("missing-folder/ann.azt"));
    open(new ReportWindow(calculated(1975, "March", 7, QStringLiteral("Ann"))))->save();
    put(path("broken.azt"), QByteArray("Ann\r\n"));
    openedFromMainWindow("broken.azt");

    ASSERT_EQ(desktop.fileRequests.size(), 3);
    EXPECT_EQ(desktop.fileRequests[0].title, QStringLiteral("Tonalmatic"));
    EXPECT_EQ(desktop.fileRequests[0].filter, QStringLiteral("Lecturas de Tonalmatic (*.azt)"));
    EXPECT_EQ(desktop.fileRequests[2].title, QStringLiteral("Abrir una lectura guardada"));
    EXPECT_EQ(desktop.fileRequests[2].filter, QStringLiteral("Lecturas de Tonalmatic (*.azt)"));
    ASSERT_EQ(desktop.messages.size(), 2);
    EXPECT_TRUE(desktop.messages[0].text.startsWith(
        QStringLiteral("No se pudo guardar la lectura como %1.\n")
            .arg(path("missing-folder/ann.azt"))))
        << desktop.messages[0].text.toStdString();
    EXPECT_EQ(desktop.messages[1].text, QStringLiteral("Revise el archivo."));

    desktop.messages.clear();
    desktop.nextAnswers.push_back(MessageAnswer::No);
    open(new ReportWindow(calculated(1975, "March", 7, QStringLiteral("Chloÿ 李\t"))))->save();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text.toStdString(),
              "Un archivo de lectura no puede conservar todos los caracteres del nombre.\n"
              "Caracteres fuera del juego Windows-1252, que se guardarán como “?”: 李\n"
              "Caracteres que un archivo de lectura no admite, que se omitirán: ÿ\n"
              "Caracteres de control, que se omitirán: U+0009\n"
              "El nombre se guardará como “Chlo ?”. ¿Desea guardar la lectura de todos modos?");
}

// A reading file is the same bytes whichever language the program speaks, and opens in either.
TEST_F(SpanishReadingTest, AReadingSavedInOneLanguageOpensInTheOther) {
    const BirthInputs ann{QStringLiteral("Ann"), 1975, QStringLiteral("March"), 7};
    {
        const ScopedLanguage spanish(Language::Spanish);
        EXPECT_EQ(savedFromReport("spanish.azt"), AnnsFile);
    }
    EXPECT_EQ(savedFromReport("english.azt"), AnnsFile);

    const ResultWindow *inEnglish = openedFromMainWindow("spanish.azt");
    ASSERT_NE(inEnglish, nullptr);
    EXPECT_EQ(inEnglish->reading().inputs, ann);
    EXPECT_EQ(inEnglish->reading().DaySign, calculated(1975, "March", 7).DaySign);
    forEachWindow([](QWidget *window) { delete window; });

    const ScopedLanguage spanish(Language::Spanish);
    const ResultWindow *inSpanish = openedFromMainWindow("english.azt");
    ASSERT_NE(inSpanish, nullptr);
    EXPECT_EQ(inSpanish->reading().inputs, ann);
    EXPECT_EQ(inSpanish->reading().DaySign, calculated(1975, "March", 7).DaySign);
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// A saved reading selects its month by position, whatever the list shows.
TEST_F(SpanishReadingTest, StoredInputsSelectTheSpanishMonth) {
    const ScopedLanguage spanish(Language::Spanish);
    MainWindow *window = open(new MainWindow);
    window->setInputs({QStringLiteral("Bo"), 1990, QStringLiteral("May"), 5});
    EXPECT_EQ(window->findChild<QComboBox *>("cboMonth")->currentText(), QStringLiteral("mayo"));
    window->setInputs({QStringLiteral("Bo"), 1990, QStringLiteral("mayo"), 6});
    EXPECT_EQ(window->findChild<QComboBox *>("cboMonth")->currentIndex(), 4)
        << "a name the reading files never hold selects nothing";
}

class SpanishWindows : public WindowTest, public testing::WithParamInterface<ReadingWindowCase> {};
class SpanishWording : public SpanishWindows {};

// Spanish is longer: every caption still fits its control, and no control is cut off or covers
// another where the English does not.
TEST_P(SpanishWording, EveryCaptionFitsItsControl) {
    const Fit english = fitOf(GetParam().make);
    const ScopedLanguage spanish(Language::Spanish);
    const Fit inSpanish = fitOf(GetParam().make);
    for (const auto &[name, beyond] : inSpanish.cut) {
        const auto inEnglish = english.cut.find(name);
        EXPECT_LE(beyond, inEnglish == english.cut.end() ? 0 : inEnglish->second)
            << name.toStdString() << " needs more room in Spanish";
    }
    EXPECT_EQ(inSpanish.clipped, english.clipped);
    EXPECT_EQ(inSpanish.overlapping, english.overlapping);
}

// Each caption keeps the one access key its English has, and no two captions that answer at the
// same time share one.
TEST_P(SpanishWindows, AccessKeysAreKeptAndUnique) {
    std::vector<QStringList> english;
    {
        QWidget *window = GetParam().make();
        english = accessKeyGroups(window);
        delete window;
    }
    const ScopedLanguage spanish(Language::Spanish);
    QWidget *window = GetParam().make();
    const std::vector<QStringList> groups = accessKeyGroups(window);
    ASSERT_EQ(groups.size(), english.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        ASSERT_EQ(groups[g].size(), english[g].size());
        std::map<QKeySequence, QString> taken;
        for (qsizetype i = 0; i < groups[g].size(); ++i) {
            const QString &caption = groups[g][i];
            EXPECT_EQ(caption.count(QLatin1Char('&')), english[g][i].count(QLatin1Char('&')))
                << caption.toStdString() << " for " << english[g][i].toStdString();
            const QKeySequence key = QKeySequence::mnemonic(caption);
            if (key.isEmpty())
                continue;
            const auto [where, added] = taken.emplace(key, caption);
            EXPECT_TRUE(added) << caption.toStdString() << " shares its key with "
                               << where->second.toStdString();
        }
    }
    delete window;
}

std::string windowName(const testing::TestParamInfo<ReadingWindowCase> &info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(ReadingPath, SpanishWindows, testing::ValuesIn(ReadingWindows),
                         windowName);
INSTANTIATE_TEST_SUITE_P(ReadingPath, SpanishWording, testing::ValuesIn(WordingWindows),
                         windowName);

} // namespace
