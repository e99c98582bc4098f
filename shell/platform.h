#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>

class QPagedPaintDevice;
class QSettings;
class QTextDocument;
class QWidget;

namespace tonalmatic {

enum class MessageIcon { Information, Critical, Question, Exclamation };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };
// Why a report did not print, each cause told apart so that the person knows what to mend.
enum class PrintOutcome {
    Printed,
    NoPrinter,       // the print system answered: no destination is set up
    Unreachable,     // the print system could not be reached, or did not answer in time
    Failed,          // the print system refused or lost the job
    NoTemporaryFile, // the pages to hand over could not be written
    Cancelled,       // the person stopped it while it was under way
};
// The clipboard that Copy fills, and the selection that selecting fills where the desktop has one.
enum class ClipboardPlace { Clipboard, Selection };

// How a print request ended. Where the cause has an account of its own (the print system's reason
// for a refusal, why it could not be reached, why the temporary file could not be made),
// `reason` holds it as one sentence; empty when there was none.
struct PrintResult {
    PrintOutcome outcome = PrintOutcome::Printed;
    QString reason;
};

// A destination of the print system: a printer, or a class of printers.
struct PrintDestination {
    QString name;        // as the print system knows it: "Office"
    QString description; // as a person knows it, where the print system has one
    bool isDefault = false;
};

// The destinations, or why they could not be listed (`result`); the list may be empty.
struct PrintDestinationList {
    PrintResult result;
    QList<PrintDestination> destinations;
};

// A PDF already drawn, to print as one job on `destination`, from page `firstPage` to
// `lastPage` (counted from 1; 0 and 0 print every page).
struct PdfJob {
    QString pdfFile;
    QString title; // the job's name in the print system's queue
    QString destination;
    int firstPage = 0;
    int lastPage = 0;
};

struct FileDialogRequest {
    QString title;
    QString filter;        // e.g. "Tonalmatic Reading (*.azt)"
    QString defaultSuffix; // without the dot
    bool mustExist = false;
    bool confirmOverwrite = false;
    bool refuseReadOnly = false; // a file or folder the program may not write is not accepted
};

// Everything that leaves the program or blocks for the user goes through here, so that tests
// can stand a fake in its place and no test opens a real dialog, browser or printer.
class Platform {
  public:
    virtual ~Platform() = default;

    // A modal message box captioned with the application title.
    virtual MessageAnswer showMessage(QWidget *parent, const QString &text, MessageIcon icon,
                                      MessageButtons buttons) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString chooseFileToOpen(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) = 0;
    // Hands the address to the desktop; false when nothing would open it.
    virtual bool openInBrowser(const QUrl &address) = 0;
    // Prints the whole document on the default printer as one job, without asking anything;
    // Printed only once the print system has taken the job. The windows keep drawing and
    // answering meanwhile, every wait on the print system is bounded, and the person can cancel
    // it from a progress dialog over `parent`.
    virtual PrintResult printDocument(QWidget *parent, const QTextDocument &document) = 0;
    // The print system's destinations, asked off the GUI thread and bounded as printDocument is.
    virtual PrintDestinationList listPrintDestinations(QWidget *parent) = 0;
    // Prints the pages of `job` as printDocument prints: the print system's answer is known, the
    // windows keep drawing and the person can cancel.
    virtual PrintResult printPdf(QWidget *parent, const PdfJob &job) = 0;
    // Whether `place` holds what this program put there; false where the desktop has no such
    // place.
    virtual bool holdsOurText(ClipboardPlace place) = 0;
    // Empties `place`, whoever's text it holds.
    virtual void emptyClipboard(ClipboardPlace place) = 0;

    // Claims the one running copy of this executable for this user; false while another copy
    // holds the claim. It is let go when the process ends, however it ends.
    virtual bool claimOnlyCopy() = 0;
    // Ends the program with `status` once control is back in the event loop, or as soon as the
    // loop starts.
    virtual void endProcess(int status) = 0;
    // The local calendar date of the system clock.
    virtual QDate today() = 0;
    virtual void seedRandomGenerator() = 0; // from the clock
    virtual double randomFraction() = 0;    // uniform in [0, 1)
    // Keeps `window`, not yet shown, above the windows of every program, and lets it come up
    // without taking the focus.
    virtual void keepAboveOtherWindows(QWidget *window) = 0;
    // This user's persistent store for `applicationKey`.
    virtual std::unique_ptr<QSettings> openSettings(const QString &applicationKey) = 0;
};

// The platform in use; the real one unless a test installed another.
Platform &platform();
// Installs `replacement` (not owned), or the real platform again for nullptr.
void setPlatform(Platform *replacement);

// Paints the whole document on `pages`, laid out as its page layout asks. Whether the pages were
// written is for the device to tell (a printer's state, a file's error).
void printWholeDocument(const QTextDocument &document, QPagedPaintDevice &pages);

// The application title, the caption of every message box.
inline const QString ApplicationTitle = QStringLiteral("Tonalmatic");

} // namespace tonalmatic
