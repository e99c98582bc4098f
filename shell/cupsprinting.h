#pragma once

#include "shell/platform.h"

#include <QPageLayout>
#include <QTemporaryFile>

#include <chrono>
#include <memory>

class QTextDocument;
class QWidget;

namespace tonalmatic {

// How long printing waits on the print system before it gives up on it: to be let in, and for
// each answer.
struct PrintWaits {
    std::chrono::milliseconds connect{5000};
    std::chrono::milliseconds answer{20000};
};

// Prints the whole document as one job on the print system's default destination, laid out on
// that printer's pages. Whether the print system took the job is known here, not guessed: a job
// it refuses or loses comes back as Failed with its reason. Every talk with the print system runs
// off the GUI thread within `waits`, while the windows keep drawing and a progress dialog over
// `parent` offers to cancel.
PrintResult printOnDefaultDestination(QWidget *parent, const QTextDocument &document,
                                      const PrintWaits &waits = {});

// The print system's destinations, asked for off the GUI thread within `waits` (a progress
// dialog over `parent` offers to cancel). NoPrinter when the print system has none.
PrintDestinationList listDestinations(QWidget *parent, const PrintWaits &waits = {});

// Prints the PDF of `job` as one job on its destination (the default one when it names none),
// on the PDF's own pages, only the pages it asks for; as printOnDefaultDestination, the print
// system's answer is known and every wait is bounded and can be cancelled.
PrintResult printPdfFile(QWidget *parent, const PdfJob &job, const PrintWaits &waits = {});

// Writes the document as a PDF of `layout`'s pages into a new temporary file that lives as long as
// the returned object; NoTemporaryFile with the reason when it could not be made.
struct TemporaryPdf {
    PrintResult result;
    std::unique_ptr<QTemporaryFile> file;
};
TemporaryPdf writeTemporaryPdf(const QTextDocument &document, const QPageLayout &layout);

} // namespace tonalmatic
