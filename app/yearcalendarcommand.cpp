#include "app/yearcalendarcommand.h"

#include "engine/daycount.h"
#include "report/yearcalendar.h"
#include "shell/commandline.h"
#include "shell/language.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace tonalmatic {

namespace {

constexpr int UsageError = 2;
constexpr int WriteError = 1;
const char *const YearCalendarOption = "--year-calendar";

struct Words {
    Q_DECLARE_TR_FUNCTIONS(YearCalendarCommand)
};

int complain(const QString &message, int status) {
    std::fprintf(stderr, "tonalmatic: %s\n", qPrintable(message));
    return status;
}

} // namespace

bool asksForYearCalendar(int argc, char *argv[]) {
    const std::size_t length = std::strlen(YearCalendarOption);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (std::strncmp(argv[i], YearCalendarOption, length) == 0 &&
            (argv[i][length] == '\0' || argv[i][length] == '='))
            return true;
    }
    return false;
}

int writeYearCalendarCommand(int argc, char *argv[]) {
    // Nothing is shown, so no display is needed: the calendar is drawn off screen unless the
    // caller chose a platform of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tonalmatic"));
    useLanguage(languageAsked(app.arguments()).value_or(desktopLanguage()));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Words::tr("Writes the calendar of a year, %1 to %2, with the Aztec counts in every day, "
                  "as a PDF, on the paper of the locale (LC_PAPER), without opening a window.")
            .arg(FirstHistoricalYear)
            .arg(LastHistoricalYear));
    parser.addHelpOption();
    const QCommandLineOption yearOption(
        QStringLiteral("year-calendar"),
        Words::tr("The year of the calendar, %1 to %2; dates up to 4 October 1582 are Julian.")
            .arg(FirstHistoricalYear)
            .arg(LastHistoricalYear),
        //: the placeholder of the year in the help
        Words::tr("YEAR"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"),
                                       Words::tr("The PDF file to write, whole or not at all."),
                                       //: the placeholder of the file in the help
                                       Words::tr("FILE"));
    const QCommandLineOption correlationOption = tonalmatic::correlationOption();
    const QCommandLineOption languageOption = tonalmatic::languageOption(
        Words::tr("The language of the calendar: en (English) or es (Spanish); the desktop's "
                  "language when not given."));
    parser.addOptions({yearOption, pdfOption, correlationOption, languageOption});
    if (!parser.parse(app.arguments()))
        return complain(parser.errorText(), UsageError);
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return std::fflush(stdout) == 0 ? 0 : WriteError;
    }
    if (const QString refusal = languageRefusal(parser, languageOption); !refusal.isEmpty())
        return complain(refusal, UsageError);
    if (!parser.positionalArguments().isEmpty())
        //: %1 the first argument that is not an option
        return complain(
            Words::tr("unexpected argument \"%1\"").arg(parser.positionalArguments().constFirst()),
            UsageError);
    const CorrelationGiven correlation = correlationGiven(parser, correlationOption);
    if (!correlation.correlation)
        return complain(correlation.refusal, UsageError);
    const YearGiven year = yearGiven(parser.value(yearOption));
    if (!year.refusal.isEmpty())
        return complain(year.refusal, UsageError);
    if (!parser.isSet(pdfOption) || parser.value(pdfOption).isEmpty())
        return complain(Words::tr("--pdf FILE names the file to write"), UsageError);

    const QString path = parser.value(pdfOption);
    const YearCalendar calendar(
        {year.year, correlation.correlation, LordsRule::Restart, localePaper()});
    if (const QString problem = saveYearCalendar(calendar, path); !problem.isEmpty())
        //: %1 the file, %2 why it could not be written
        return complain(Words::tr("the calendar could not be written to %1: %2")
                            .arg(QDir::toNativeSeparators(path), problem),
                        WriteError);
    return 0;
}

} // namespace tonalmatic
