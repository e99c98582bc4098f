#include "ui/reportwindow.h"

#include "report/report.h"
#include "shell/platform.h"
#include "shell/weblinks.h"
#include "ui/brandlinks.h"
#include "ui/clipboardguard.h"
#include "ui/form.h"
#include "ui/linklabel.h"
#include "ui/look.h"
#include "ui/readingfiledialogs.h"
#include "ui/wording.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <optional>
#include <utility>

namespace tonalmatic {

namespace {

constexpr int ClientWidth = 7725;
constexpr int ClientHeight = 7830;

// The print system's own account, where it gave one, tells the user what to mend.
QString printFailure(const QString &reason) {
    if (reason.isEmpty())
        return ReportWindow::tr("The report could not be printed: the printer failed.");
    //: %1 is the print system's own reason
    return ReportWindow::tr("The report could not be printed: %1").arg(reason);
}

// What the person is told when the report did not print, by its cause; nothing when they stopped
// it themselves.
std::optional<std::pair<QString, MessageIcon>> printProblem(const PrintResult &result) {
    switch (result.outcome) {
    case PrintOutcome::Printed:
    case PrintOutcome::Cancelled:
        return std::nullopt;
    case PrintOutcome::NoPrinter:
        return {{ReportWindow::tr(
                     "The report could not be printed: no printer is set up on this computer."),
                 MessageIcon::Exclamation}};
    case PrintOutcome::Unreachable:
        //: %1 says why, as a sentence of its own
        return {{ReportWindow::tr("The report could not be printed: the print system could not "
                                  "be reached. %1")
                     .arg(result.reason)
                     .trimmed(),
                 MessageIcon::Critical}};
    case PrintOutcome::NoTemporaryFile:
        //: %1 names the folder and why, as a sentence of its own
        return {{ReportWindow::tr("The report could not be printed: its temporary file could not "
                                  "be made. %1")
                     .arg(result.reason)
                     .trimmed(),
                 MessageIcon::Critical}};
    case PrintOutcome::Failed:
        return {{printFailure(result.reason), MessageIcon::Critical}};
    }
    return std::nullopt;
}

std::vector<ControlSpec> controls() {
    using K = ControlKind;
    // clang-format off
    return {
        {"Label14", K::LinkLabel, wording::forumBoast(), {1747, 0, 4230, 195}},
        {"Label1", K::LinkLabel, wording::visitNowInvitation().arg(mainSiteHost()), {1867, 180, 3990, 195}},
        {"RTB", K::RichText, {}, {30, 390, 7665, 6135}},
        {"cmdSave", K::Button, ReportWindow::tr("&Save"), {5400, 6570, 1125, 345}},
        {"cmdPrint", K::Button, ReportWindow::tr("&Print"), {6555, 6570, 1125, 345}},
        {"fraFullBrand", K::Frame, {}, {30, 6960, 7665, 855}},
        {"lblFullBrand", K::BrandLabel, wording::fullBrandOffer(), {120, 165, 7425, 615}, "fraFullBrand"},
        {"lblCobrand", K::BrandLabel, wording::coBrandOffer(), {120, 165, 7425, 615}, "fraFullBrand"},
    };
    // clang-format on
}

// The forum and branding links are described where they are wired.
std::vector<AccessibleSpec> accessibleTexts() {
    // clang-format off
    return {
        {"Label1", {}, linkDescriptions::communitySite()},
        {"RTB", ReportWindow::tr("Report"), ReportWindow::tr("The whole reading, as it prints")},
        {"cmdSave", {}, ReportWindow::tr("Keeps this reading in a file, to open again later")},
        {"cmdPrint", {}, ReportWindow::tr("Prints the report on the default printer")},
        {"fraFullBrand", ReportWindow::tr("Offers")},
    };
    // clang-format on
}

// The two links at the top are white, underlined and centred on the black window; the branding
// offers blue, bold, underlined and centred on the desktop's own background.
std::vector<ControlLook> looks() {
    const Look topLink = {.underline = true, .text = colours::White, .alignment = Qt::AlignCenter};
    const Look brandOffer = {.bold = true,
                             .underline = true,
                             .text = colours::Blue,
                             .background = QGuiApplication::palette().color(QPalette::Window),
                             .alignment = Qt::AlignCenter};
    return {
        {"Label14", topLink},
        {"Label1", topLink},
        {"lblFullBrand", brandOffer},
        {"lblCobrand", brandOffer},
    };
}

} // namespace

ReportWindow::ReportWindow(const Reading &reading) : m_reading(reading) {
    makeWindow(this,
               {.name = "frmSave",
                .type = Qt::Dialog,
                .clientWidth = ClientWidth,
                .clientHeight = ClientHeight,
                .modality = Qt::ApplicationModal,
                .description = ReportWindow::tr("The report of your reading, to print or save"),
                .controls = controls(),
                .spoken = accessibleTexts()});
    m_controls = {
        .report = control<QTextEdit>(this, "RTB"),
        .save = control<QPushButton>(this, "cmdSave"),
        .print = control<QPushButton>(this, "cmdPrint"),
        .visitSite = control<LinkLabel>(this, "Label1"),
    };
    applyLooks(this, looks());
    wireControls();
    showReport();
}

void ReportWindow::wireControls() {
    wireBrandLinks(this);
    connect(m_controls.print, &QPushButton::clicked, this, &ReportWindow::PrintReport);
    connect(m_controls.save, &QPushButton::clicked, this, &ReportWindow::save);
    connect(m_controls.visitSite, &LinkLabel::clicked, this, OpenHomePage);

    // A button press must not close the dialog.
    m_controls.print->setAutoDefault(false);
    m_controls.save->setAutoDefault(false);
    setTabOrder(m_controls.report, m_controls.print);
    setTabOrder(m_controls.print, m_controls.save);
    clearClipboardOnTouch(m_controls.report);
}

void ReportWindow::showReport() {
    m_controls.report->document()->setDefaultFont(reportFont());
    QTextCursor caret(m_controls.report->document());
    BuildReport(caret, m_reading);
    m_controls.report->setTextCursor(caret);
    m_controls.report->setFocus();
}

void ReportWindow::PrintReport() {
    QTextCursor caret = m_controls.report->textCursor();
    caret.clearSelection();
    m_controls.report->setTextCursor(caret);
    const QPointer<ReportWindow> stillOpen(this);
    const PrintResult result = platform().printDocument(this, *m_controls.report->document());
    if (!stillOpen)
        return;
    if (const auto problem = printProblem(result))
        platform().showMessage(this, problem->first, problem->second, MessageButtons::Ok);
}

void ReportWindow::save() {
    SaveReadingFile(this, m_reading.inputs);
}

} // namespace tonalmatic
