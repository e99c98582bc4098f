// Printing against print systems that misbehave: one that lets us in and never answers, one that
// is not running, and a temporary folder that takes no files. The windows must keep drawing
// throughout, every wait must end, and each failure must say its own cause.
#include "shell/cupsprinting.h"
#include "shell/printingmodule.h"
#include "tests/support/files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace tonalmatic {
namespace {

using namespace std::chrono_literals;

// A window that asks to be drawn again every few milliseconds and counts the times it was.
class TickingWindow : public QWidget {
  public:
    TickingWindow() {
        resize(200, 100);
        connect(&m_ticks, &QTimer::timeout, this, [this] { update(); });
        m_ticks.start(20);
        show();
    }
    int paints() const { return m_paints; }

  protected:
    void paintEvent(QPaintEvent *) override { ++m_paints; }

  private:
    QTimer m_ticks;
    int m_paints = 0;
};

// A print server's socket in a folder of its own. Listening, it lets clients in and never reads
// or answers a word; not listening, it refuses them as a stopped scheduler's socket does.
class PrintServerSocket {
  public:
    enum Kind { Silent, NotRunning };

    explicit PrintServerSocket(Kind kind) : m_path(m_folder.filePath(QStringLiteral("cups.sock"))) {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_path);
        std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
        bound = m_fd >= 0 &&
                ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                (kind == NotRunning || ::listen(m_fd, 16) == 0);
    }
    ~PrintServerSocket() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    PrintServerSocket(const PrintServerSocket &) = delete;
    PrintServerSocket &operator=(const PrintServerSocket &) = delete;

    const QString &path() const { return m_path; }
    bool bound = false;

  private:
    QTemporaryDir m_folder;
    QString m_path;
    int m_fd = -1;
};

// Points libcups, and nothing else, at `server` for the life of the object.
class ScopedPrintServer {
  public:
    explicit ScopedPrintServer(const QString &server)
        : m_kept(qgetenv("CUPS_SERVER")), m_had(qEnvironmentVariableIsSet("CUPS_SERVER")) {
        qputenv("CUPS_SERVER", QFile::encodeName(server));
        // No default printer of the user's own to look up first.
        qputenv("PRINTER", "");
        qputenv("LPDEST", "");
    }
    ~ScopedPrintServer() {
        if (m_had)
            qputenv("CUPS_SERVER", m_kept);
        else
            qunsetenv("CUPS_SERVER");
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }
    ScopedPrintServer(const ScopedPrintServer &) = delete;
    ScopedPrintServer &operator=(const ScopedPrintServer &) = delete;

  private:
    QByteArray m_kept;
    bool m_had;
};

QTextDocument &report() {
    static QTextDocument document(QStringLiteral("Your reading: 4 Xochitl."));
    return document;
}

// Well inside ctest's timeout, far beyond the waits the cases set.
constexpr qint64 Deadline = 15000;

// Each talk with the print system the program has: the report, the list of printers, a PDF.
struct Request {
    const char *what;
    std::function<PrintResult(QWidget *, const PrintWaits &)> ask;
};
const Request requests[] = {
    {"report",
     [](QWidget *w, const PrintWaits &waits) {
         return printOnDefaultDestination(w, report(), waits);
     }},
    {"printers",
     [](QWidget *w, const PrintWaits &waits) { return listDestinations(w, waits).result; }},
    {"PDF",
     [](QWidget *w, const PrintWaits &waits) {
         return printPdfFile(w,
                             {QStringLiteral("/nonexistent.pdf"), QStringLiteral("pages"),
                              QStringLiteral("office"), 2, 3},
                             waits);
     }},
};

TEST(Printing, APrintSystemThatNeverAnswersIsLeftInTimeWhileTheWindowsKeepDrawing) {
    for (const Request &request : requests) {
        SCOPED_TRACE(request.what);
        PrintServerSocket server(PrintServerSocket::Silent);
        ASSERT_TRUE(server.bound);
        ScopedPrintServer using_(server.path());
        TickingWindow window;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const int paintsBefore = window.paints();

        QElapsedTimer took;
        took.start();
        const PrintResult result = request.ask(&window, {5s, 2s});

        EXPECT_LT(took.elapsed(), Deadline);
        EXPECT_EQ(result.outcome, PrintOutcome::Unreachable);
        EXPECT_EQ(result.reason, server.path() + QStringLiteral(" did not answer within 2 s."));
        // A frozen program draws nothing: over 2 s a window redrawn every 20 ms draws dozens of
        // times.
        EXPECT_GE(window.paints() - paintsBefore, 20);
    }
}

TEST(Printing, ThePersonCanCancelWhileThePrintSystemKeepsThemWaiting) {
    PrintServerSocket server(PrintServerSocket::Silent);
    ASSERT_TRUE(server.bound);
    ScopedPrintServer using_(server.path());
    TickingWindow window;
    bool progressShown = false;
    QTimer::singleShot(1500ms, &window, [&] {
        auto *progress = window.findChild<QProgressDialog *>(QStringLiteral("dlgPrinting"));
        ASSERT_NE(progress, nullptr);
        progressShown = progress->isVisible();
        auto *cancel = progress->findChild<QPushButton *>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });

    QElapsedTimer took;
    took.start();
    const PrintResult result = printOnDefaultDestination(&window, report(), {60s, 60s});

    EXPECT_LT(took.elapsed(), Deadline);
    EXPECT_EQ(result.outcome, PrintOutcome::Cancelled);
    EXPECT_TRUE(progressShown);
    // The dialog goes when the work does.
    EXPECT_EQ(window.findChild<QProgressDialog *>(), nullptr);
}

TEST(Printing, APrintSystemThatIsNotRunningIsNotAMissingPrinter) {
    const struct {
        const char *what;
        PrintServerSocket::Kind kind;
        bool socketThere;
        const char *why;
    } cases[] = {
        {"stopped", PrintServerSocket::NotRunning, true, "Connection refused"},
        {"never started", PrintServerSocket::NotRunning, false, "No such file or directory"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PrintServerSocket server(c.kind);
        ASSERT_TRUE(server.bound);
        if (!c.socketThere)
            QFile::remove(server.path());
        ScopedPrintServer using_(server.path());
        TickingWindow window;

        for (const Request &request : requests) {
            SCOPED_TRACE(request.what);
            const PrintResult result = request.ask(&window, {});

            EXPECT_EQ(result.outcome, PrintOutcome::Unreachable);
            EXPECT_EQ(result.reason, QStringLiteral("Connecting to %1 failed: %2.")
                                         .arg(server.path(), QString::fromLatin1(c.why)));
        }
    }
}

TEST(Printing, ATemporaryFolderThatTakesNoFilesIsNamedWithItsReason) {
    QTemporaryDir home;
    const QString missing = home.filePath(QStringLiteral("gone"));
    const QString plainFile = home.filePath(QStringLiteral("a-file"));
    put(plainFile, "not a folder");
    const struct {
        QString folder;
        const char *why;
    } cases[] = {
        {missing, "No such file or directory"},
        {plainFile, "Not a directory"},
    };
    const QByteArray kept = qgetenv("TMPDIR");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        qputenv("TMPDIR", QFile::encodeName(c.folder));
        const TemporaryPdf pdf = writeTemporaryPdf(
            report(), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));

        EXPECT_EQ(pdf.file, nullptr);
        EXPECT_EQ(pdf.result.outcome, PrintOutcome::NoTemporaryFile);
        EXPECT_TRUE(pdf.result.reason.startsWith(c.folder + QStringLiteral(": ")));
        EXPECT_TRUE(pdf.result.reason.contains(QLatin1String(c.why)))
            << pdf.result.reason.toStdString();
    }
    qputenv("TMPDIR", kept);
    // Nothing was left behind where the program happened to be started.
    EXPECT_TRUE(QDir().entryList({QStringLiteral("tonalmatic-report-*")}).isEmpty());
}

TEST(Printing, TheTemporaryPdfHoldsTheWholeDocument) {
    const TemporaryPdf pdf = writeTemporaryPdf(
        report(), QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));
    ASSERT_NE(pdf.file, nullptr);
    EXPECT_EQ(pdf.result.outcome, PrintOutcome::Printed);
    QFile written(pdf.file->fileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5).startsWith("%PDF-"));
}

} // namespace
} // namespace tonalmatic

namespace tonalmatic {
namespace {

// The test program has no printing module beside it nor where the package puts one: printing
// then fails as a print system out of reach, and says why, rather than ending the program.
TEST(Printing, AMissingPrintingModuleIsNamedAsTheReason) {
    QTextDocument document(QStringLiteral("A reading"));
    const PrintResult result = printThroughModule(nullptr, document);
    EXPECT_EQ(result.outcome, PrintOutcome::Unreachable);
    EXPECT_TRUE(result.reason.contains(QStringLiteral("libtonalmatic_printing.so")))
        << result.reason.toStdString();
}

} // namespace
} // namespace tonalmatic
