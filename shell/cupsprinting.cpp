#include "shell/cupsprinting.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QPdfWriter>
#include <QPointer>
#include <QProgressDialog>
#include <QTextDocument>
#include <QThread>

#include <cups/cups.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(PrintSystem)
};

using Clock = std::chrono::steady_clock;

// How often a wait on the print system looks up to see whether it was cancelled.
constexpr std::chrono::milliseconds CancelCheck{200};
// A progress dialog for a print system that answers at once would only flicker.
constexpr std::chrono::milliseconds ProgressDelay{400};

// The name the print queue shows for the job.
QString jobTitle() {
    return Words::tr("Tonalmatic report");
}

// A sentence of its own: capital first, full stop last.
QString asSentence(QString text) {
    text = text.trimmed();
    if (text.isEmpty())
        return text;
    text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

// Where libcups would go: the server the user's environment or client.conf names.
QString serverName() {
    return QString::fromLocal8Bit(cupsServer());
}

// libcups loses the reason a local socket refused us (it says "Host is down" for a socket file
// that is missing and for one nobody listens on alike), so for a socket the system's own reason
// is asked for once more; empty for a server on the network, or when it lets us in now.
QString whyLocalSocketRefuses(const char *server) {
    sockaddr_un address{};
    if (server[0] != '/' || std::strlen(server) >= sizeof address.sun_path)
        return {};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, server);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    const bool refused = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0;
    const int error = errno;
    ::close(fd);
    return refused ? QString::fromStdString(std::generic_category().message(error)) : QString();
}

// A connection to the print system of our own rather than libcups's shared one: that one waits
// as long as the server keeps its socket open, about a minute for each request, and cannot be
// broken off. Here every wait ends at the deadline of the step it serves, or at once when the
// person cancels.
class Connection {
  public:
    Connection(const PrintWaits &waits, const std::atomic<bool> &cancelled)
        : m_waits(waits), m_cancelled(cancelled) {}
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection() {
        if (m_http)
            httpClose(m_http);
    }

    // Connects once; the reason it could not, or nothing.
    std::optional<PrintResult> open() {
        if (m_http)
            return std::nullopt;
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              int(m_waits.connect.count()), nullptr);
        if (!m_http) {
            QString why = whyLocalSocketRefuses(cupsServer());
            if (why.isEmpty())
                why = QString::fromUtf8(cupsLastErrorString());
            return PrintResult{PrintOutcome::Unreachable,
                               Words::tr("Connecting to %1 failed: %2.")
                                   .arg(serverName(), why.trimmed().remove(QLatin1Char('.')))};
        }
        httpSetTimeout(m_http, std::chrono::duration<double>(CancelCheck).count(), keepWaiting,
                       this);
        return std::nullopt;
    }

    http_t *http() const { return m_http; }

    // Starts the time the next step may take.
    void startStep() {
        m_deadline = Clock::now() + m_waits.answer;
        m_timedOut = false;
    }

    // Why the last step broke off, when it did so on our side; nothing when the print system
    // itself answered.
    std::optional<PrintResult> brokenOff() const {
        if (m_cancelled)
            return PrintResult{PrintOutcome::Cancelled, {}};
        if (!m_timedOut)
            return std::nullopt;
        const auto seconds = int(std::chrono::ceil<std::chrono::seconds>(m_waits.answer).count());
        //: %2 is a number of seconds, "s" their symbol
        return PrintResult{PrintOutcome::Unreachable,
                           Words::tr("%1 did not answer within %2 s.")
                               .arg(serverName(), QLocale().toString(seconds))};
    }

  private:
    // libcups asks after each slice of waiting whether to go on.
    static int keepWaiting(http_t *, void *self) {
        auto *connection = static_cast<Connection *>(self);
        if (connection->m_cancelled)
            return 0;
        if (Clock::now() >= connection->m_deadline) {
            connection->m_timedOut = true;
            return 0;
        }
        return 1;
    }

    const PrintWaits m_waits;
    const std::atomic<bool> &m_cancelled;
    http_t *m_http = nullptr;
    Clock::time_point m_deadline = Clock::now();
    bool m_timedOut = false;
};

// What the print system said of its last refusal, as one sentence; empty when it said nothing.
QString lastCupsError() {
    return asSentence(QString::fromUtf8(cupsLastErrorString()));
}

struct DestinationDeleter {
    void operator()(cups_dest_t *destination) const { cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationDeleter>;

struct DestinationInfoDeleter {
    void operator()(cups_dinfo_t *info) const { cupsFreeDestInfo(info); }
};

// The printer the report goes to, and the pages it comes out on.
struct Target {
    PrintResult result;
    Destination destination;
    QPageLayout layout;
    QByteArray media; // the print system's own name of the paper, empty when it gave none
};

// Paper for a printer that does not say: the one the person's region uses.
QPageLayout regionalLayout() {
    const bool letter = QLocale::system().measurementSystem() != QLocale::MetricSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
}

// The printer's default paper and margins, so the document breaks into the pages it will come
// out on.
void readPaper(Connection &connection, Target &target) {
    target.layout = regionalLayout();
    const std::unique_ptr<cups_dinfo_t, DestinationInfoDeleter> info(
        cupsCopyDestInfo(connection.http(), target.destination.get()));
    cups_size_t size{};
    if (!info ||
        !cupsGetDestMediaDefault(connection.http(), target.destination.get(), info.get(), 0, &size))
        return;
    constexpr qreal HundredthsPerMillimetre = 100;
    const QPageSize page(QSizeF(size.width, size.length) / HundredthsPerMillimetre,
                         QPageSize::Millimeter, {}, QPageSize::FuzzyMatch);
    const QMarginsF margins(size.left, size.top, size.right, size.bottom);
    target.layout = QPageLayout(page, QPageLayout::Portrait, margins / HundredthsPerMillimetre,
                                QPageLayout::Millimeter);
    target.media = QByteArray(size.media);
}

// The destination `name` ("printer" or "printer/instance") among those the server lists; not
// through cupsGetNamedDest, which goes on to browse the network for a name the server lacks,
// for as long as it likes.
Destination namedDestination(Connection &connection, const QString &name) {
    const QStringList parts = name.split(QLatin1Char('/'));
    const QByteArray printer = parts.value(0).toUtf8();
    const QByteArray instance = parts.value(1).toUtf8();
    cups_dest_t *destinations = nullptr;
    const int count = cupsGetDests2(connection.http(), &destinations);
    cups_dest_t *found =
        cupsGetDest(printer.constData(), instance.isEmpty() ? nullptr : instance.constData(), count,
                    destinations);
    cups_dest_t *copy = nullptr;
    if (found)
        cupsCopyDest(found, 0, &copy);
    cupsFreeDests(count, destinations);
    return Destination(copy);
}

// The destination `name` ("printer" or "printer/instance"), or for none the one every CUPS
// program prints on when asked for none: the one the user's environment or lpoptions names, else
// the server's default. Its paper is read only when `withPaper`.
Target findDestination(Connection &connection, const QString &name, bool withPaper) {
    Target target;
    if (const std::optional<PrintResult> failure = connection.open()) {
        target.result = *failure;
        return target;
    }
    connection.startStep();
    target.destination = name.isEmpty()
                             ? Destination(cupsGetNamedDest(connection.http(), nullptr, nullptr))
                             : namedDestination(connection, name);
    if (const std::optional<PrintResult> brokenOff = connection.brokenOff()) {
        target.result = *brokenOff;
        target.destination.reset();
        return target;
    }
    if (!target.destination) {
        // Only a server that answered "none" to a request for its default means that no
        // printer is set up; a printer asked for by name has gone since it was listed.
        const bool answered = cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
        if (!name.isEmpty() && answered)
            //: %1 is the printer's name
            target.result = {PrintOutcome::Failed,
                             Words::tr("The print system no longer offers %1.").arg(name)};
        else if (name.isEmpty() && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            target.result = {PrintOutcome::NoPrinter, {}};
        else
            target.result = {PrintOutcome::Unreachable, lastCupsError()};
        return target;
    }
    if (!withPaper)
        return target;
    connection.startStep();
    readPaper(connection, target);
    if (const std::optional<PrintResult> brokenOff = connection.brokenOff()) {
        target.result = *brokenOff;
        target.destination.reset();
    }
    return target;
}

// Every destination the print system offers this user, its default marked.
PrintDestinationList readDestinations(Connection &connection) {
    PrintDestinationList list;
    if (const std::optional<PrintResult> failure = connection.open()) {
        list.result = *failure;
        return list;
    }
    connection.startStep();
    cups_dest_t *destinations = nullptr;
    const int count = cupsGetDests2(connection.http(), &destinations);
    const ipp_status_t status = cupsLastError();
    if (const std::optional<PrintResult> brokenOff = connection.brokenOff()) {
        cupsFreeDests(count, destinations);
        list.result = *brokenOff;
        return list;
    }
    for (int i = 0; i < count; ++i) {
        const cups_dest_t &destination = destinations[i];
        QString name = QString::fromUtf8(destination.name);
        if (destination.instance)
            name += QLatin1Char('/') + QString::fromUtf8(destination.instance);
        const char *info =
            cupsGetOption("printer-info", destination.num_options, destination.options);
        list.destinations.append(
            {name, info ? QString::fromUtf8(info) : QString(), destination.is_default != 0});
    }
    cupsFreeDests(count, destinations);
    if (list.destinations.isEmpty())
        list.result = status > IPP_STATUS_OK_EVENTS_COMPLETE && status != IPP_STATUS_ERROR_NOT_FOUND
                          ? PrintResult{PrintOutcome::Unreachable, lastCupsError()}
                          : PrintResult{PrintOutcome::NoPrinter, {}};
    return list;
}

// Hands the PDF to the print system as one job; the job's id is its receipt.
PrintResult submit(Connection &connection, const Target &target, const QString &file,
                   const QString &title, const QByteArray &pageRanges = {}) {
    const cups_dest_t &destination = *target.destination;
    cups_option_t *options = nullptr;
    int optionCount = 0;
    for (int i = 0; i < destination.num_options; ++i)
        optionCount = cupsAddOption(destination.options[i].name, destination.options[i].value,
                                    optionCount, &options);
    optionCount = cupsAddOption("document-format", CUPS_FORMAT_PDF, optionCount, &options);
    if (!target.media.isEmpty())
        optionCount = cupsAddOption("media", target.media.constData(), optionCount, &options);
    if (!pageRanges.isEmpty())
        optionCount = cupsAddOption("page-ranges", pageRanges.constData(), optionCount, &options);

    connection.startStep();
    const int job =
        cupsPrintFile2(connection.http(), destination.name, QFile::encodeName(file).constData(),
                       title.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job > 0)
        return {PrintOutcome::Printed, {}};
    if (const std::optional<PrintResult> brokenOff = connection.brokenOff())
        return *brokenOff;
    return {PrintOutcome::Failed, lastCupsError()};
}

// Runs work on a thread of its own while this thread's event loop goes on, so that every window
// keeps drawing and answering. After a moment a progress dialog over `parent` says that printing
// is under way; its Cancel sets `cancelled`, which the work sees at its next bounded wait.
class BackgroundWork {
  public:
    BackgroundWork(QWidget *parent, const QString &doing)
        : m_progress(new QProgressDialog(doing, Words::tr("Cancel"), 0, 0, parent)) {
        m_progress->setObjectName(QStringLiteral("dlgPrinting"));
        m_progress->setWindowTitle(ApplicationTitle);
        // The whole program waits for the job, as it did when printing took no time at all.
        m_progress->setWindowModality(Qt::ApplicationModal);
        m_progress->setMinimumDuration(int(ProgressDelay.count()));
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        // By its button, or by Escape or closing it.
        QObject::connect(m_progress, &QProgressDialog::canceled, m_progress,
                         [this] { m_cancelled = true; });
        QObject::connect(m_progress, &QDialog::rejected, m_progress,
                         [this] { m_cancelled = true; });
        m_progress->setValue(0);
    }
    BackgroundWork(const BackgroundWork &) = delete;
    BackgroundWork &operator=(const BackgroundWork &) = delete;
    // The dialog goes with its parent should that window close meanwhile.
    ~BackgroundWork() { delete m_progress.data(); }

    const std::atomic<bool> &cancelled() const { return m_cancelled; }

    template <typename Work> auto run(Work work) -> decltype(work()) {
        std::optional<decltype(work())> result;
        QEventLoop loop;
        const std::unique_ptr<QThread> thread(QThread::create([&] { result.emplace(work()); }));
        // Queued, as the thread ends on its own: a finish before the loop starts still ends it.
        QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        thread->start();
        loop.exec();
        thread->wait();
        return std::move(*result);
    }

  private:
    QPointer<QProgressDialog> m_progress;
    std::atomic<bool> m_cancelled = false;
};

} // namespace

TemporaryPdf writeTemporaryPdf(const QTextDocument &document, const QPageLayout &layout) {
    // Qt gives no folder for a TMPDIR that does not exist; the file is then not made in the
    // working folder instead, but refused with the folder named.
    QString folder = QDir::tempPath();
    if (folder.isEmpty())
        folder = qEnvironmentVariable("TMPDIR");
    auto file = std::make_unique<QTemporaryFile>(
        QDir(folder).filePath(QStringLiteral("tonalmatic-report-XXXXXX.pdf")));
    const auto failure = [&] {
        //: %1 is a folder, %2 why no file could be made in it
        return TemporaryPdf{
            {PrintOutcome::NoTemporaryFile,
             Words::tr("%1: %2.").arg(QDir::toNativeSeparators(folder), file->errorString())},
            nullptr};
    };
    if (!file->open())
        return failure();
    {
        QPdfWriter pdf(file.get());
        pdf.setTitle(jobTitle());
        pdf.setPageLayout(layout);
        printWholeDocument(document, pdf);
    }
    if (!file->flush() || file->error() != QFileDevice::NoError || file->size() == 0)
        return failure();
    return {{PrintOutcome::Printed, {}}, std::move(file)};
}

PrintResult printOnDefaultDestination(QWidget *parent, const QTextDocument &document,
                                      const PrintWaits &waits) {
    // A copy of our own: the window that holds the document may close while the job is handed
    // over.
    const std::unique_ptr<QTextDocument> pages(document.clone());
    BackgroundWork background(parent, Words::tr("Handing the report to the printer\u2026"));
    Connection connection(waits, background.cancelled());
    const Target target = background.run([&] { return findDestination(connection, {}, true); });
    if (!target.destination)
        return target.result;
    // Drawn here: the document and its fonts belong to this thread, and this needs no answer.
    const TemporaryPdf pdf = writeTemporaryPdf(*pages, target.layout);
    if (!pdf.file)
        return pdf.result;
    if (background.cancelled())
        return {PrintOutcome::Cancelled, {}};
    return background.run(
        [&] { return submit(connection, target, pdf.file->fileName(), jobTitle()); });
}

PrintDestinationList listDestinations(QWidget *parent, const PrintWaits &waits) {
    BackgroundWork background(parent, Words::tr("Asking the print system for its printers\u2026"));
    Connection connection(waits, background.cancelled());
    return background.run([&] { return readDestinations(connection); });
}

PrintResult printPdfFile(QWidget *parent, const PdfJob &job, const PrintWaits &waits) {
    QByteArray pageRanges;
    if (job.firstPage > 0)
        pageRanges = QByteArray::number(job.firstPage) + '-' +
                     (job.lastPage > 0 ? QByteArray::number(job.lastPage) : QByteArray());
    BackgroundWork background(parent, Words::tr("Handing the pages to the printer\u2026"));
    Connection connection(waits, background.cancelled());
    return background.run([&] {
        // The PDF's own pages are the person's choice of paper; the printer fits them.
        const Target target = findDestination(connection, job.destination, false);
        if (!target.destination)
            return target.result;
        return submit(connection, target, job.pdfFile, job.title, pageRanges);
    });
}

} // namespace tonalmatic
