#include "report/report.h"

#include "engine/calendar.h"

#include <QCoreApplication>
#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

const QString LineBreak = QStringLiteral("\r\n");
const QString SectionEnd = LineBreak + LineBreak;

struct Section {
    const char *label;
    QString (*value)(const Reading &);
};

template <QString Reading::*field> QString resultOf(const Reading &reading) {
    return reading.*field;
}

QString personName(const Reading &reading) {
    return reading.inputs.PersonName;
}

QString dateOfBirth(const Reading &reading) {
    const BirthInputs &birth = reading.inputs;
    //: A date of birth: %1 the month, %2 the day, %3 the year
    return Words::tr("%1 %2, %3")
        .arg(shownMonthName(birth.BirthMonth))
        .arg(birth.BirthDay)
        .arg(birth.BirthYear);
}

// As the result window shows it.
QString dayNumber(const Reading &reading) {
    return QString::number(reading.DayNo);
}

// Every label is written exactly as the report has always printed it, slips included.
// clang-format off
const Section sections[] = {
    {QT_TRANSLATE_NOOP("Report", "Name: "), personName},
    {QT_TRANSLATE_NOOP("Report", "Date of Birth: "), dateOfBirth},
    {QT_TRANSLATE_NOOP("Report", "Aztec Number: "), dayNumber},
    {QT_TRANSLATE_NOOP("Report", "Aztec Number Description: "), resultOf<&Reading::DayNoDescription>},
    {QT_TRANSLATE_NOOP("Report", "Keywords: "), resultOf<&Reading::DaySignKeywords>},
    {QT_TRANSLATE_NOOP("Report", "Englisg Name: "), resultOf<&Reading::DaySignEnglish>},
    {QT_TRANSLATE_NOOP("Report", "Aztec Day Sign: "), resultOf<&Reading::DaySign>},
    {QT_TRANSLATE_NOOP("Report", "Aztec Day Sign Description: "), resultOf<&Reading::DaySignDescription>},
    {QT_TRANSLATE_NOOP("Report", "Aztec Day Sign God: "), resultOf<&Reading::DaySignGod>},
    {QT_TRANSLATE_NOOP("Report", "Aztec Day Sign God Description: "), resultOf<&Reading::DaySignGodDescription>},
    {QT_TRANSLATE_NOOP("Report", "Aztec Day Number:: "), resultOf<&Reading::DayNoName>},
    {QT_TRANSLATE_NOOP("Report", "Aztec Day Number Description:\r\n"), resultOf<&Reading::DayNoGodDescription1>},
    {QT_TRANSLATE_NOOP("Report", "Aztec Day Number God:: "), resultOf<&Reading::DayNoGod>},
    {QT_TRANSLATE_NOOP("Report", "Aztec Day Number God Decription: "), resultOf<&Reading::DayNoGodDescription2>},
};
// clang-format on

// The day number stands out: its whole section, value included, is written as a label.
constexpr int NumberSection = 2;

QTextCharFormat formatOf(ReportStyle style) {
    QTextCharFormat format;
    format.setFontWeight(style == ReportStyle::Label ? QFont::Bold : QFont::Normal);
    format.setForeground(style == ReportStyle::Label ? ReportLabelColour : ReportValueColour);
    return format;
}

} // namespace

std::vector<ReportRun> reportRuns(const Reading &reading) {
    std::vector<ReportRun> runs;
    const int last = int(std::size(sections)) - 1;
    for (int i = 0; i <= last; ++i) {
        const QString label = Words::tr(sections[i].label);
        const QString value = sections[i].value(reading) + (i == last ? QString() : SectionEnd);
        if (i == NumberSection) {
            runs.push_back({label + value, ReportStyle::Label});
        } else {
            runs.push_back({label, ReportStyle::Label});
            runs.push_back({value, ReportStyle::Value});
        }
    }
    return runs;
}

void BuildReport(QTextCursor &caret, const Reading &reading) {
    for (const ReportRun &run : reportRuns(reading)) {
        caret.setCharFormat(formatOf(run.style));
        caret.insertText(run.text);
    }
}

QFont reportFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9.75);
    return font;
}

} // namespace tonalmatic
