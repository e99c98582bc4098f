#include "shell/cupsprinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <memory>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(PrintSystem)
};

// The name the print queue shows for the job.
QString jobTitle() {
    return Words::tr("Tonalmatic report");
}

struct DestinationDeleter {
    void operator()(cups_dest_t *destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

// The destination every CUPS program prints on when asked for none: the one the user's
// environment or lpoptions names, else the server's default.
Destination defaultDestination() {
    return Destination(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
}

// The printer's own page size and margins, so the document breaks into the pages it will
// come out on.
QPageLayout pageLayoutOf(const cups_dest_t &destination) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromLocal8Bit(destination.name));
    if (info.isNull())
        return QPrinter(QPrinter::HighResolution).pageLayout();
    return QPrinter(info, QPrinter::HighResolution).pageLayout();
}

// The document as a PDF in `file`, laid out by the same routine as every other printing.
bool renderAsPdf(const QTextDocument &document, const QPageLayout &layout, const QString &file) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(file);
    pdf.setDocName(jobTitle());
    pdf.setPageLayout(layout);
    return printWholeDocument(document, pdf) == PrintOutcome::Printed;
}

// What the print system said of its last refusal, as one sentence.
QString lastCupsError() {
    QString reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
    if (reason.isEmpty())
        reason = Words::tr("the print system gave no reason");
    if (!reason.endsWith(QLatin1Char('.')))
        reason += QLatin1Char('.');
    return reason;
}

// Hands the PDF to the print system as one job; the job's id is its receipt.
PrintResult submit(const cups_dest_t &destination, const QString &file, const QPageLayout &layout) {
    cups_option_t *options = nullptr;
    int optionCount = 0;
    for (int i = 0; i < destination.num_options; ++i)
        optionCount = cupsAddOption(destination.options[i].name, destination.options[i].value,
                                    optionCount, &options);
    optionCount = cupsAddOption("document-format", CUPS_FORMAT_PDF, optionCount, &options);
    const QByteArray media = layout.pageSize().key().toUtf8();
    if (!media.isEmpty())
        optionCount = cupsAddOption("media", media.constData(), optionCount, &options);

    const int job =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, destination.name, QFile::encodeName(file).constData(),
                       jobTitle().toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job > 0)
        return {PrintOutcome::Printed, {}};
    return {PrintOutcome::Failed, lastCupsError()};
}

} // namespace

PrintResult printOnDefaultDestination(const QTextDocument &document) {
    const Destination destination = defaultDestination();
    if (!destination)
        return {PrintOutcome::NoPrinter, {}};
    const QPageLayout layout = pageLayoutOf(*destination);

    QTemporaryFile pdf(QDir::temp().filePath(QStringLiteral("tonalmatic-report-XXXXXX.pdf")));
    if (!pdf.open())
        return {PrintOutcome::Failed, {}};
    pdf.close(); // the printer writes it by name; the object still removes it at the end
    if (!renderAsPdf(document, layout, pdf.fileName()))
        return {PrintOutcome::Failed, {}};
    return submit(*destination, pdf.fileName(), layout);
}

} // namespace tonalmatic
