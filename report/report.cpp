#include "report.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>

namespace tonalmatic {

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString SectionEnd = LineBreak + LineBreak;

struct Section {
    const char *label;
    QString (*value)(const ReportValues &);
};

QString dateOfBirth(const ReportValues &v) {
    return QStringLiteral("%1 %2, %3").arg(v.BirthMonth).arg(v.BirthDay).arg(v.BirthYear);
}

// Every label is written exactly as the report has always printed it, slips included.
// clang-format off
const Section sections[] = {
    {"Name: ", [](const ReportValues &v) { return v.PersonName; }},
    {"Date of Birth: ", dateOfBirth},
    {"Aztec Number: ", [](const ReportValues &v) { return v.aztecResult[0]; }},
    {"Aztec Number Description: ", [](const ReportValues &v) { return v.txtResult[0]; }},
    {"Keywords: ", [](const ReportValues &v) { return v.aztecResult[2]; }},
    {"Englisg Name: ", [](const ReportValues &v) { return v.aztecResult[3]; }},
    {"Aztec Day Sign: ", [](const ReportValues &v) { return v.aztecResult[4]; }},
    {"Aztec Day Sign Description: ", [](const ReportValues &v) { return v.txtResult[1]; }},
    {"Aztec Day Sign God: ", [](const ReportValues &v) { return v.aztecResult[5]; }},
    {"Aztec Day Sign God Description: ", [](const ReportValues &v) { return v.txtResult[2]; }},
    {"Aztec Day Number:: ", [](const ReportValues &v) { return v.aztecResult[6]; }},
    {"Aztec Day Number Description:\r\n", [](const ReportValues &v) { return v.txtResult[3]; }},
    {"Aztec Day Number God:: ", [](const ReportValues &v) { return v.aztecResult[7]; }},
    {"Aztec Day Number God Decription: ", [](const ReportValues &v) { return v.txtResult[4]; }},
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

std::vector<ReportRun> reportRuns(const ReportValues &values) {
    std::vector<ReportRun> runs;
    const int last = int(std::size(sections)) - 1;
    for (int i = 0; i <= last; ++i) {
        const QString label = QString::fromLatin1(sections[i].label);
        const QString value = sections[i].value(values) + (i == last ? QString() : SectionEnd);
        if (i == NumberSection) {
            runs.push_back({label + value, ReportStyle::Label});
        } else {
            runs.push_back({label, ReportStyle::Label});
            runs.push_back({value, ReportStyle::Value});
        }
    }
    return runs;
}

void BuildReport(QTextCursor &caret, const ReportValues &values) {
    for (const ReportRun &run : reportRuns(values)) {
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
