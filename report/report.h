#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

class QTextCursor;

namespace tonalmatic {

// What a report is made of: the reading's four inputs, the values the result window shows, and
// its five description texts as loaded, including the first day-number god text that the window
// never shows.
struct ReportValues {
    QString PersonName;
    qint16 BirthYear = 0;
    QString BirthMonth;
    qint16 BirthDay = 0;
    std::array<QString, 8> aztecResult; // captions of lblAztecResult(0) and (2) to (7); [1] empty
    std::array<QString, 5> txtResult;
};

enum class ReportStyle { Label, Value };

// A piece of the report written in one style. Line breaks are CR LF.
struct ReportRun {
    QString text;
    ReportStyle style;
};

inline const QColor ReportLabelColour{128, 0, 128};
inline const QColor ReportValueColour{0, 0, 0};

// The fourteen sections of the report, each a label run and a value run, in reading order.
std::vector<ReportRun> reportRuns(const ReportValues &values);

// Writes the report at `caret`, which is left at its end. Only bold and colour change from run
// to run; the font is the document's.
void BuildReport(QTextCursor &caret, const ReportValues &values);

// The report's font: Verdana, 9.75 points.
QFont reportFont();

} // namespace tonalmatic
