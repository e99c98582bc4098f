// tonalmatic-reading: readings for scripts, as JSON.
//   tonalmatic-reading [--traditional] [--name NAME] YEAR MONTH DAY   one JSON object
//   tonalmatic-reading [--traditional] [--name NAME] --today          the same for today
//   tonalmatic-reading [--traditional] --all      JSON Lines, every date from 1900 to 2016 in order
//   tonalmatic-reading [--traditional] [--name NAME] --dates -   JSON Lines, a date a line of stdin
//   tonalmatic-reading --ics YEAR     the year's feasts and trecenas as an iCalendar file
// --correlation, --lords and --maya-correlation choose the models the counts follow.
// --lang LANG gives the texts in that language (en, es); the keys stay, and without it the texts
// are English whatever the desktop speaks, so that scripts read the same output everywhere.

#include "engine/calendar.h"
#include "engine/correlation.h"
#include "engine/countcatalogues.h"
#include "engine/daycount.h"
#include "engine/mayacount.h"
#include "engine/reading.h"
#include "shell/clock.h"
#include "shell/commandline.h"
#include "shell/language.h"
#include "ui/calendarfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

using namespace tonalmatic;

namespace {

constexpr int UsageError = 2;
// The output was lost: a full disk, a closed or broken standard output.
constexpr int OutputError = 1;

// The tool's help and refusals, in the language asked for.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ReadingTool)
};

// How the days are counted: the day-sign table, and the Maya correlation.
struct Counting {
    DaySignTable table = DaySignTable::Classic;
    const Correlation *correlation = &Correlations[CasoIndex];
    LordsRule lords = LordsRule::Restart;
    int mayaCorrelation = DefaultMayaCorrelation;
};

// The date as YYYY-MM-DD (a five-digit year after 9999), in one formatting call: QString::arg
// three times over took a tenth of a batch's time.
QString isoDate(const HistoricalDate &date) {
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return QString::fromLatin1(text);
}

// A value of a reading's JSON line, already written: a string or a whole number.
class JsonValue {
  public:
    // The names and texts of the catalogues come round reading after reading: each is quoted
    // once and kept. A run holds only so many of them (and one name, however long).
    JsonValue(const QString &text) : m_json(known(text)) {}
    JsonValue(const char *text) : JsonValue(QString::fromUtf8(text)) {}
    JsonValue(int number) : m_json(QByteArray::number(number)) {}
    // A value that differs from day to day, which keeping would only pile up.
    static JsonValue fresh(const QString &text) { return JsonValue(quoted(text), Quoted{}); }
    // A value already written as JSON, such as an array.
    static JsonValue written(QByteArray json) { return JsonValue(std::move(json), Quoted{}); }
    const QByteArray &json() const { return m_json; }

  private:
    struct Quoted {};
    JsonValue(QByteArray json, Quoted) : m_json(std::move(json)) {}

    static QByteArray known(const QString &text) {
        // Most are the catalogues' own strings, shared reading after reading: found first by
        // where their characters lie, a long text is not hashed and compared whole each time.
        // The entry holds its text, so those characters can neither change nor be freed while
        // they are looked for there.
        struct Kept {
            QString text;
            QByteArray json;
        };
        static QHash<const QChar *, Kept> byPlace;
        static QHash<QString, QByteArray> quotedTexts;
        if (const auto kept = byPlace.constFind(text.constData());
            kept != byPlace.constEnd() && kept->text.size() == text.size())
            return kept->json;
        auto found = quotedTexts.constFind(text);
        if (found == quotedTexts.constEnd()) {
            found = quotedTexts.insert(text, quoted(text));
            byPlace.insert(text.constData(), {text, *found});
        }
        return *found;
    }

    // As Qt's JSON writer quotes a string: UTF-8, with '"', '\\' and the control characters
    // escaped, the latter as \b, \f, \n, \r, \t or \u00xx.
    static QByteArray quoted(const QString &text) {
        const QByteArray utf8 = text.toUtf8();
        // At worst every byte becomes six (\u00xx); written through a pointer, since
        // QByteArray's append of one character is a call of its own.
        QByteArray json(utf8.size() * 6 + 2, Qt::Uninitialized);
        char *out = json.data();
        *out++ = '"';
        for (const char byte : utf8) {
            const auto code = static_cast<unsigned char>(byte);
            if (code >= 0x20 && byte != '"' && byte != '\\') {
                *out++ = byte;
                continue;
            }
            *out++ = '\\';
            switch (byte) {
            case '"':
            case '\\':
                *out++ = byte;
                break;
            case '\b':
                *out++ = 'b';
                break;
            case '\f':
                *out++ = 'f';
                break;
            case '\n':
                *out++ = 'n';
                break;
            case '\r':
                *out++ = 'r';
                break;
            case '\t':
                *out++ = 't';
                break;
            default:
                *out++ = 'u';
                *out++ = '0';
                *out++ = '0';
                *out++ = "0123456789abcdef"[code >> 4];
                *out++ = "0123456789abcdef"[code & 0xF];
            }
        }
        *out++ = '"';
        json.truncate(out - json.constData());
        return json;
    }

    QByteArray m_json;
};

using JsonMembers = std::initializer_list<std::pair<const char *, JsonValue>>;

// A flat JSON object on one line, byte for byte as QJsonDocument writes it compact: the keys in
// order, no spaces. QJsonObject first builds a tree of every value, which took three quarters of
// the time of a reading; the tool's tests hold these lines to QJsonDocument's. `order` lists the
// members by their keys.
QByteArray jsonLine(JsonMembers members, const std::vector<std::size_t> &order) {
    qsizetype length = 3; // {}\n
    for (const auto &[key, value] : members)
        length += qsizetype(std::strlen(key)) + 4 + value.json().size();
    QByteArray line(length, Qt::Uninitialized);
    char *out = line.data();
    *out++ = '{';
    for (const std::size_t index : order) {
        const auto &[key, value] = *(members.begin() + index);
        if (out - line.constData() > 1)
            *out++ = ',';
        *out++ = '"';
        out = std::copy(key, key + std::strlen(key), out);
        *out++ = '"';
        *out++ = ':';
        out = std::copy(value.json().begin(), value.json().end(), out);
    }
    *out++ = '}';
    *out++ = '\n';
    line.truncate(out - line.constData());
    return line;
}

std::vector<std::size_t> keyOrder(JsonMembers members) {
    std::vector<std::size_t> order(members.size());
    for (std::size_t index = 0; index < order.size(); ++index)
        order[index] = index;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::strcmp((members.begin() + a)->first, (members.begin() + b)->first) < 0;
    });
    return order;
}

// [{"God":"...","Source":"..."}, ...]: the trecena's other rulers, written once per trecena.
QByteArray alternativesJson(const TrecenaRow &trecena) {
    static QHash<const TrecenaRow *, QByteArray> written;
    auto found = written.constFind(&trecena);
    if (found == written.constEnd()) {
        QJsonArray readings;
        for (const PatronReading &other : trecena.godAlternatives)
            readings.append(QJsonObject{{QStringLiteral("God"), other.god},
                                        {QStringLiteral("Source"), other.source}});
        found = written.insert(&trecena, QJsonDocument(readings).toJson(QJsonDocument::Compact));
    }
    return *found;
}

QByteArray readingLine(const Reading &reading, int countPosition, const DayInCount &day,
                       const MayaDay &maya, const Counting &counting) {
    const qint64 nextReturn = nextDayAt(day.fixed, day.position, *counting.correlation);
    const JsonMembers members = {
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
        {"TonalpohualliDay", dayName(day.number, day.sign)},
        {"TonalpohualliPosition", day.position},
        {"Trecena", dayName(1, trecenaFirstSign(day.trecena))},
        {"TrecenaNumber", day.trecena + 1},
        {"TrecenaGod", TrecenaCatalogue()[day.trecena].god},
        {"TrecenaGodAlternatives",
         JsonValue::written(alternativesJson(TrecenaCatalogue()[day.trecena]))},
        {"LordOfTheNight", lordOfNightName(day.lordOfNight)},
        {"LordOfTheNightNumber", day.lordOfNight + 1},
        {"Veintena", veintenaName(day.veintena)},
        {"VeintenaDay", day.dayOfVeintena},
        {"YearName", dayName(day.yearNumber, day.yearSign)},
        {"NextReturn", JsonValue::fresh(isoDate(historicalFromFixed(nextReturn)))},
        {"DaysUntilNextReturn", static_cast<int>(nextReturn - day.fixed)},
        {"Correlation", counting.correlation->key},
        {"LordsOfTheNightRule", keyOf(counting.lords)},
        {"MayaCorrelation", counting.mayaCorrelation},
        {"LongCount", JsonValue::fresh(longCountText(maya))},
        {"Tzolkin", tzolkinText(maya)},
        {"Haab", haabText(maya)},
        {"CalendarRound", calendarRoundText(maya)},
        {"MayaLordOfTheNight", mayaLordText(maya)},
    };
    // Every reading has the same keys: their order is worked out once.
    static const std::vector<std::size_t> order = keyOrder(members);
    return jsonLine(members, order);
}

void complain(const QString &message) {
    std::fprintf(stderr, "tonalmatic-reading: %s\n", qPrintable(message));
}

int fail(const QString &message) {
    complain(message);
    return UsageError;
}

// Why the output was lost, as the system says it; 0 while every byte went out.
int outputLost = 0;

// Writes to standard output, remembering the first failure: a script must not take output that
// never arrived for a reading.
void writeOut(const QByteArray &bytes) {
    if (outputLost)
        return;
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()))
        outputLost = errno ? errno : EIO;
}

// The status to end with once the output is out: OutputError, said on standard error, when any of
// it was lost, down to the last buffered line.
int finishOutput(int status) {
    errno = 0;
    if (!outputLost && (std::fflush(stdout) != 0 || std::ferror(stdout)))
        outputLost = errno ? errno : EIO;
    if (!outputLost)
        return status;
    complain(Words::tr("the output could not be written: %1")
                 .arg(QString::fromLocal8Bit(std::strerror(outputLost))));
    return OutputError;
}

// Started with standard output closed, the next file the program opens would take its place and
// receive the readings; /dev/null holds the place instead, and the output counts as lost.
void holdClosedStandardOutput() {
    if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF)
        return;
    const int placeholder = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (placeholder != STDOUT_FILENO && placeholder >= 0)
        ::close(placeholder);
    outputLost = EBADF;
}

// Prints the reading of an accepted date. The years of the classic table keep its own count; any
// other year is placed by the day count and read from the same catalogues.
void printReading(const QString &name, const HistoricalDate &date, const Counting &counting) {
    Reading reading;
    reading.inputs = {name.trimmed(), static_cast<qint16>(date.year), monthNames()[date.month - 1],
                      static_cast<qint16>(date.day)};
    const qint64 fixed = fixedFromHistorical(date);
    const DayInCount day = dayInCount(fixed, *counting.correlation, counting.lords);
    std::optional<int> position = CalculateReading(reading, counting.table, *counting.correlation);
    if (!position) {
        position = classicCountPosition(day.position);
        fillReadingAt(reading, *position, counting.table);
    }
    writeOut(
        readingLine(reading, *position, day, mayaDayOf(fixed, counting.mayaCorrelation), counting));
}

void printAll(const Counting &counting) {
    // Once the output is lost, the rest of the dates would go nowhere.
    for (int year = FirstYear; year <= LastYear && !outputLost; ++year) {
        for (int month = 0; month < 12; ++month) {
            for (int day = 1; day <= daysInMonth(year, month); ++day)
                printReading({}, {year, month + 1, day}, counting);
        }
    }
}

// 1..12 from a month's number or its English name, exactly as the month lists write it.
std::optional<int> monthOf(const QString &text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (isNumber)
        return number >= 1 && number <= 12 ? std::optional<int>(number) : std::nullopt;
    const std::optional<int> index = monthIndex(text);
    return index ? std::optional<int>(*index + 1) : std::nullopt;
}

// A date as the arguments give it, YEAR MONTH DAY, or why it is none.
struct DateRead {
    HistoricalDate date;
    QString refusal; // empty when the date is accepted
};

DateRead readDate(const QStringList &date) {
    bool yearOk = false;
    bool dayOk = false;
    const int year = date[0].toInt(&yearOk);
    const std::optional<int> month = monthOf(date[1]);
    const int day = date[2].toInt(&dayOk);
    if (!yearOk)
        return {{}, Words::tr("\"%1\" is not a year").arg(date[0])};
    if (!month)
        return {{},
                Words::tr("\"%1\" is not a month (1 to 12, or January ... December)").arg(date[1])};
    if (!dayOk)
        return {{}, Words::tr("\"%1\" is not a day of the month").arg(date[2])};
    const HistoricalDate asked{year, *month, day};
    if (const DateRefusal refusal = checkHistoricalDate(asked); refusal != DateRefusal::None)
        return {{}, describe(refusal, asked)};
    return {asked, {}};
}

int printOne(const QString &name, const QStringList &date, const Counting &counting) {
    const DateRead read = readDate(date);
    if (!read.refusal.isEmpty())
        return fail(read.refusal);
    printReading(name, read.date, counting);
    return 0;
}

// One line of a batch, "YEAR MONTH DAY" or "YYYY-MM-DD", as the three parts of a date.
QStringList partsOfLine(const QString &line) {
    static const QRegularExpression iso(QStringLiteral("^(\\d{1,4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const QRegularExpressionMatch match = iso.match(line); match.hasMatch())
        return {match.captured(1), match.captured(2), match.captured(3)};
    return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A reading for each date of standard input, one a line; a line that names no date gets a line
// saying why, and the rest go on. UsageError if any line was refused.
int printBatch(const QString &name, const Counting &counting) {
    QTextStream in(stdin);
    in.setEncoding(QStringConverter::Utf8);
    bool anyRefused = false;
    QString line;
    for (qint64 number = 1; !outputLost && in.readLineInto(&line); ++number) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString input = line.trimmed();
        if (input.isEmpty())
            continue;
        const QStringList parts = partsOfLine(input);
        DateRead read;
        if (parts.size() == 3)
            read = readDate(parts);
        else
            read.refusal = Words::tr("expected YEAR MONTH DAY or YYYY-MM-DD");
        if (read.refusal.isEmpty()) {
            printReading(name, read.date, counting);
            continue;
        }
        anyRefused = true;
        const QJsonObject refusal{{"Line", number}, {"Input", line}, {"Error", read.refusal}};
        writeOut(QJsonDocument(refusal).toJson(QJsonDocument::Compact) + '\n');
    }
    return anyRefused ? UsageError : 0;
}

// The iCalendar file of the year `text` (1..9999): its feasts, nemontemi and trecenas.
int printYearCalendar(const QString &text, const Correlation &correlation) {
    const YearGiven given = yearGiven(text);
    if (!given.refusal.isEmpty())
        return fail(given.refusal);
    const int year = given.year;
    QString problem;
    const QByteArray file =
        calendarFile(yearEvents(year, correlation), yearCalendarName(year, correlation), &problem);
    if (!problem.isEmpty()) {
        complain(problem);
        return OutputError;
    }
    writeOut(file);
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    holdClosedStandardOutput();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tonalmatic-reading"));
    if (const std::optional<Language> language = languageAsked(app.arguments()))
        useLanguage(*language);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Words::tr(
            "Prints Aztec day-count readings as JSON. Years run from %1 to %2; a date up to "
            "4 October 1582 is Julian, from 15 October 1582 Gregorian (the days between never "
            "were). MONTH is a number 1-12 or the English month name (January ... December). "
            "--all prints every date from %3 to %4.")
            .arg(FirstHistoricalYear)
            .arg(LastHistoricalYear)
            .arg(FirstYear)
            .arg(LastYear));
    parser.addHelpOption();
    const QCommandLineOption nameOption(QStringLiteral("name"), Words::tr("The person's name."),
                                        //: the placeholder of the name in the help
                                        Words::tr("NAME"));
    const QCommandLineOption allOption(
        QStringLiteral("all"), Words::tr("One reading per line for every date from %1 to %2.")
                                   .arg(FirstYear)
                                   .arg(LastYear));
    const QCommandLineOption todayOption(QStringLiteral("today"),
                                         Words::tr("The reading of today's date."));
    const QCommandLineOption datesOption(
        QStringLiteral("dates"),
        Words::tr("One reading per line for each date read from standard input (FILE is -), one "
                  "date a line, as YEAR MONTH DAY or YYYY-MM-DD; a line that is no date gets a "
                  "line with its number, its text and the reason."),
        //: the placeholder of the file in the help, as FILE in the option's text says it
        Words::tr("FILE"));
    const QCommandLineOption icsOption(
        QStringLiteral("ics"),
        Words::tr("An iCalendar file of the year YEAR (%1-%2): the first day of each veintena "
                  "with its feast, the nemontemi and the first day of each trecena with its "
                  "patron, as all-day events. Dates before 15 October 1582 are written in the "
                  "Gregorian calendar, as the format asks, with the Julian date in the "
                  "description.")
            .arg(FirstHistoricalYear)
            .arg(LastHistoricalYear),
        //: the placeholder of the year in the help, as YEAR in the other texts says it
        Words::tr("YEAR"));
    const QCommandLineOption correlationOption = tonalmatic::correlationOption();
    const QCommandLineOption lordsOption(
        QStringLiteral("lords"),
        Words::tr("How the nine Lords of the Night run: restart (again from Xiuhtecuhtli with "
                  "each 260-day count, the default) or continuous (unbroken, in step with the "
                  "Maya series G1 to G9)."),
        //: the placeholder of the rule in the help
        Words::tr("RULE"));
    const QCommandLineOption mayaCorrelationOption(
        QStringLiteral("maya-correlation"),
        Words::tr("The Julian day of the Maya era day that ties the Long Count to the dates: "
                  "584283 (Goodman-Martinez-Thompson, the default), 584285 (Lounsbury) or "
                  "584286 (Martin and Skidmore). It moves only the Maya counts."),
        //: the placeholder of the Julian day number in the help
        Words::tr("JDN"));
    const QCommandLineOption traditionalOption(
        QStringLiteral("traditional"),
        Words::tr("Read the day signs with their traditional Aztec signs, meanings and "
                  "patrons, in place of the program's classic table."));
    const QCommandLineOption languageOption = tonalmatic::languageOption(
        Words::tr("The language of the reading's texts: en (English, the default) or es "
                  "(Spanish); a regional form such as es_MX speaks its language. The JSON "
                  "keys, the month of birth and the day-sign table stay as they are."));
    parser.addOption(nameOption);
    parser.addOption(allOption);
    parser.addOption(todayOption);
    parser.addOption(datesOption);
    parser.addOption(icsOption);
    parser.addOption(correlationOption);
    parser.addOption(lordsOption);
    parser.addOption(mayaCorrelationOption);
    parser.addOption(traditionalOption);
    parser.addOption(languageOption);
    // The placeholders of the date, as the texts above and the refusals name them.
    //: the placeholder of the year in the help, as YEAR in the other texts says it
    parser.addPositionalArgument(Words::tr("YEAR"), Words::tr("Year of birth, 1-9999."));
    //: the placeholder of the month in the help, as MONTH in the other texts says it
    parser.addPositionalArgument(Words::tr("MONTH"),
                                 Words::tr("Month of birth, 1-12 or January ... December."));
    //: the placeholder of the day in the help, as DAY in the other texts says it
    parser.addPositionalArgument(Words::tr("DAY"), Words::tr("Day of the month."));
    if (!parser.parse(app.arguments()))
        return fail(parser.errorText());
    // Not Qt's showHelp, which cannot tell whether the help reached anyone.
    if (parser.isSet(QStringLiteral("help"))) {
        writeOut(parser.helpText().toLocal8Bit());
        return finishOutput(0);
    }

    if (const QString refusal = languageRefusal(parser, languageOption); !refusal.isEmpty())
        return fail(refusal);

    const QStringList date = parser.positionalArguments();
    Counting counting;
    counting.table =
        parser.isSet(traditionalOption) ? DaySignTable::Traditional : DaySignTable::Classic;
    const CorrelationGiven correlation = correlationGiven(parser, correlationOption);
    if (!correlation.correlation)
        return fail(correlation.refusal);
    counting.correlation = correlation.correlation;
    if (parser.isSet(lordsOption)) {
        const std::optional<LordsRule> rule = lordsRuleNamed(parser.value(lordsOption));
        if (!rule)
            return fail(Words::tr("unknown rule of the Lords of the Night \"%1\" (restart or "
                                  "continuous)")
                            .arg(parser.value(lordsOption)));
        counting.lords = *rule;
    }
    if (parser.isSet(mayaCorrelationOption)) {
        bool isNumber = false;
        const int asked = parser.value(mayaCorrelationOption).toInt(&isNumber);
        if (!isNumber || !mayaCorrelation(asked))
            return fail(Words::tr("unknown Maya correlation \"%1\" (584283, 584285 or 584286)")
                            .arg(parser.value(mayaCorrelationOption)));
        counting.mayaCorrelation = asked;
    }
    if (parser.isSet(icsOption)) {
        if (!date.isEmpty() || parser.isSet(nameOption) || parser.isSet(todayOption) ||
            parser.isSet(datesOption) || parser.isSet(allOption) || parser.isSet(traditionalOption))
            return fail(Words::tr("--ics takes no date, no name, no --today, no --dates, no --all "
                                  "and no --traditional"));
        return finishOutput(printYearCalendar(parser.value(icsOption), *counting.correlation));
    }
    if (parser.isSet(allOption)) {
        if (!date.isEmpty() || parser.isSet(nameOption) || parser.isSet(todayOption) ||
            parser.isSet(datesOption))
            return fail(Words::tr("--all takes no date, no name, no --today and no --dates"));
        printAll(counting);
        return finishOutput(0);
    }
    if (parser.isSet(datesOption)) {
        if (parser.value(datesOption) != QLatin1String("-"))
            return fail(Words::tr("--dates reads standard input only: give it -"));
        if (!date.isEmpty() || parser.isSet(todayOption))
            return fail(Words::tr("--dates takes no date and no --today"));
        return finishOutput(printBatch(parser.value(nameOption), counting));
    }
    if (parser.isSet(todayOption)) {
        if (!date.isEmpty())
            return fail(Words::tr("--today takes no date"));
        const QDate today = localToday();
        printReading(parser.value(nameOption), {today.year(), today.month(), today.day()},
                     counting);
        return finishOutput(0);
    }
    if (date.size() != 3)
        return fail(Words::tr("expected YEAR MONTH DAY, for example: 2012 December 21"));
    return finishOutput(printOne(parser.value(nameOption), date, counting));
}
