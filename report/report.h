#pragma once

#include "engine/reading.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class QTextCursor;

namespace tonalmatic {

enum class ReportStyle { Label, Value };

// A piece of the report written in one style. Line breaks are CR LF.
struct ReportRun {
    QString text;
    ReportStyle style;
};

inline const QColor ReportLabelColour{128, 0, 128};
inline const QColor ReportValueColour{0, 0, 0};

// The fourteen sections of the report of `reading`, each a label run and a value run, in reading
// order: its four inputs, then its results with the values as the result window shows them and
// all five description texts, the first day-number god text included, which that window never
// shows.
std::vector<ReportRun> reportRuns(const Reading &reading);

// Writes the report at `caret`, which is left at its end. Only bold and colour change from run
// to run; the font is the document's.
void BuildReport(QTextCursor &caret, const Reading &reading);

// The report's font: Verdana, 9.75 points.
QFont reportFont();

} // namespace tonalmatic
