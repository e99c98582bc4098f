// tonalmatic-reading: readings for scripts, as JSON.
//   tonalmatic-reading [--traditional] [--name NAME] YEAR MONTH DAY   one JSON object
//   tonalmatic-reading [--traditional] --all      JSON Lines, every supported date in order

#include "engine/calendar.h"
#include "engine/reading.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace tonalmatic;

namespace {

constexpr int UsageError = 2;

QJsonObject toJson(const Reading &reading, int countPosition) {
    return QJsonObject{
        {"PersonName", reading.inputs.PersonName},
        {"BirthYear", reading.inputs.BirthYear},
        {"BirthMonth", reading.inputs.BirthMonth},
        {"BirthDay", reading.inputs.BirthDay},
        {"DayNo", reading.DayNo},
        {"DayNoName", reading.DayNoName},
        {"DayNoDescription", reading.DayNoDescription},
        {"DayNoGod", reading.DayNoGod},
        {"DayNoGodDescription1", reading.DayNoGodDescription1},
        {"DayNoGodDescription2", reading.DayNoGodDescription2},
        {"MayanDay", reading.MayanDay},
        {"DaySignKeywords", reading.DaySignKeywords},
        {"DaySignEnglish", reading.DaySignEnglish},
        {"DaySign", reading.DaySign},
        {"DaySignDescription", reading.DaySignDescription},
        {"DaySignGod", reading.DaySignGod},
        {"DaySignGodDescription", reading.DaySignGodDescription},
        {"CountPosition", countPosition},
        {"DaySignTable", reading.daySigns == DaySignTable::Traditional ? "traditional" : "classic"},
    };
}

void printLine(const Reading &reading, int countPosition) {
    const QByteArray line =
        QJsonDocument(toJson(reading, countPosition)).toJson(QJsonDocument::Compact);
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
}

int fail(const QString &message) {
    std::fprintf(stderr, "tonalmatic-reading: %s\n", qPrintable(message));
    return UsageError;
}

int printAll(DaySignTable table) {
    Reading reading;
    for (int year = FirstYear; year <= LastYear; ++year) {
        for (int month = 0; month < 12; ++month) {
            for (int day = 1; day <= daysInMonth(year, month); ++day) {
                reading.inputs = {
                    {}, static_cast<qint16>(year), monthNames()[month], static_cast<qint16>(day)};
                printLine(reading, *CalculateReading(reading, table));
            }
        }
    }
    return 0;
}

int printOne(const QString &name, const QStringList &date, DaySignTable table) {
    bool yearOk = false;
    bool dayOk = false;
    const int year = date[0].toInt(&yearOk);
    const QString &month = date[1];
    const int day = date[2].toInt(&dayOk);
    if (!yearOk)
        return fail(QStringLiteral("\"%1\" is not a year").arg(date[0]));
    if (!dayOk)
        return fail(QStringLiteral("\"%1\" is not a day of the month").arg(date[2]));
    if (const DateProblem problem = checkDate(year, month, day); problem != DateProblem::None)
        return fail(describe(problem, year, month, day));

    Reading reading;
    reading.inputs = {name.trimmed(), static_cast<qint16>(year), month, static_cast<qint16>(day)};
    printLine(reading, *CalculateReading(reading, table));
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tonalmatic-reading"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints Aztec day-count readings as JSON. MONTH is the English month name "
                       "(January ... December); years run from %1 to %2.")
            .arg(FirstYear)
            .arg(LastYear));
    parser.addHelpOption();
    const QCommandLineOption nameOption(
        QStringLiteral("name"), QStringLiteral("The person's name."), QStringLiteral("NAME"));
    const QCommandLineOption allOption(QStringLiteral("all"),
                                       QStringLiteral("One reading per line for every date."));
    const QCommandLineOption traditionalOption(
        QStringLiteral("traditional"),
        QStringLiteral("Read the day signs with their traditional Aztec signs, meanings and "
                       "patrons, in place of the program's classic table."));
    parser.addOption(nameOption);
    parser.addOption(allOption);
    parser.addOption(traditionalOption);
    parser.addPositionalArgument(QStringLiteral("YEAR"), QStringLiteral("Year of birth."));
    parser.addPositionalArgument(QStringLiteral("MONTH"), QStringLiteral("Month of birth."));
    parser.addPositionalArgument(QStringLiteral("DAY"), QStringLiteral("Day of the month."));
    if (!parser.parse(app.arguments()))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);

    const QStringList date = parser.positionalArguments();
    const DaySignTable table =
        parser.isSet(traditionalOption) ? DaySignTable::Traditional : DaySignTable::Classic;
    if (parser.isSet(allOption)) {
        if (!date.isEmpty() || parser.isSet(nameOption))
            return fail(QStringLiteral("--all takes no date and no name"));
        return printAll(table);
    }
    if (date.size() != 3)
        return fail(QStringLiteral("expected YEAR MONTH DAY, for example: 2012 December 21"));
    return printOne(parser.value(nameOption), date, table);
}
