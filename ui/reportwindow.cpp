#include "reportwindow.h"

#include "clipboardguard.h"
#include "form.h"
#include "linklabel.h"
#include "look.h"
#include "platform.h"
#include "readingfile.h"
#include "weblinks.h"
#include "wording.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTextEdit>

namespace tonalmatic {

namespace {

constexpr int ClientWidth = 7725;
constexpr int ClientHeight = 7830;

const QString NoPrinter =
    QStringLiteral("The report could not be printed: no printer is set up on this computer.");
const QString PrintFailed = QStringLiteral("The report could not be printed: the printer failed.");

// The print system's own account, where it gave one, tells the user what to mend.
QString printFailure(const QString &reason) {
    return reason.isEmpty() ? PrintFailed
                            : QStringLiteral("The report could not be printed: ") + reason;
}

std::vector<ControlSpec> controls() {
    using K = ControlKind;
    // clang-format off
    return {
        {"Label14", K::LinkLabel, wording::ForumBoast, {1747, 0, 4230, 195}},
        {"Label1", K::LinkLabel, wording::VisitNowInvitation.arg(mainSiteHost()), {1867, 180, 3990, 195}},
        {"RTB", K::RichText, {}, {30, 390, 7665, 6135}},
        {"cmdSave", K::Button, QStringLiteral("&Save"), {5400, 6570, 1125, 345}},
        {"cmdPrint", K::Button, QStringLiteral("&Print"), {6555, 6570, 1125, 345}},
        {"fraFullBrand", K::Frame, {}, {30, 6960, 7665, 855}},
        {"lblFullBrand", K::BrandLabel, wording::FullBrandOffer, {120, 165, 7425, 615}, "fraFullBrand"},
        {"lblCobrand", K::BrandLabel, wording::CoBrandOffer, {120, 165, 7425, 615}, "fraFullBrand"},
    };
    // clang-format on
}

std::vector<AccessibleSpec> accessibleTexts() {
    // clang-format off
    return {
        {"Label14", {}, QStringLiteral("Opens the forum in the web browser")},
        {"Label1", {}, QStringLiteral("Opens the community site in the web browser")},
        {"RTB", QStringLiteral("Report"), QStringLiteral("The whole reading, as it prints")},
        {"cmdSave", {}, QStringLiteral("Keeps this reading in a file, to open again later")},
        {"cmdPrint", {}, QStringLiteral("Prints the report on the default printer")},
        {"fraFullBrand", QStringLiteral("Offers")},
        {"lblFullBrand", {}, QStringLiteral("Opens the full-branding page in the web browser")},
        {"lblCobrand", {}, QStringLiteral("Opens the co-branding page in the web browser")},
    };
    // clang-format on
}

// The two links at the top: white, underlined, centred, on the black window.
void styleTopLink(QLabel *label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
}

// The branding offers: blue, bold and underlined on the desktop's own background.
void styleBrandLabel(QLabel *label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
}

SavedReading savedReadingOf(const ReportValues &values) {
    return {values.PersonName, QString::number(values.BirthDay), values.BirthMonth,
            QString::number(values.BirthYear)};
}

} // namespace

ReportWindow::ReportWindow(const ReportValues &values) : m_values(values) {
    setObjectName(QStringLiteral("frmSave"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    prepareWindow(this);
    setFixedSize(pixelSize(ClientWidth, ClientHeight));
    buildForm(this, controls());
    m_report = control<QTextEdit>(this, "RTB");

    styleTopLink(control<QLabel>(this, "Label14"));
    styleTopLink(control<QLabel>(this, "Label1"));
    styleBrandLabel(control<QLabel>(this, "lblFullBrand"));
    styleBrandLabel(control<QLabel>(this, "lblCobrand"));

    setAccessibleDescription(QStringLiteral("The report of your reading, to print or save"));
    describeForScreenReaders(this, accessibleTexts());
    wireControls();
    showReport();
}

void ReportWindow::wireControls() {
    auto *print = control<QPushButton>(this, "cmdPrint");
    auto *save = control<QPushButton>(this, "cmdSave");
    connect(print, &QPushButton::clicked, this, &ReportWindow::PrintReport);
    connect(save, &QPushButton::clicked, this, &ReportWindow::save);
    connect(control<LinkLabel>(this, "Label14"), &LinkLabel::clicked, this, OpenHomePage);
    connect(control<LinkLabel>(this, "Label1"), &LinkLabel::clicked, this, OpenHomePage);
    connect(control<LinkLabel>(this, "lblCobrand"), &LinkLabel::clicked, this, OpenCoBrandingPage);
    connect(control<LinkLabel>(this, "lblFullBrand"), &LinkLabel::clicked, this,
            OpenFullBrandingPage);

    // A button press must not close the dialog.
    print->setAutoDefault(false);
    save->setAutoDefault(false);
    setTabOrder(m_report, print);
    setTabOrder(print, save);
    clearClipboardOnTouch(m_report);
}

void ReportWindow::showReport() {
    m_report->document()->setDefaultFont(reportFont());
    QTextCursor caret(m_report->document());
    BuildReport(caret, m_values);
    m_report->setTextCursor(caret);
    m_report->setFocus();
}

void ReportWindow::PrintReport() {
    QTextCursor caret = m_report->textCursor();
    caret.clearSelection();
    m_report->setTextCursor(caret);
    const PrintResult result = platform().printDocument(*m_report->document());
    switch (result.outcome) {
    case PrintOutcome::Printed:
        break;
    case PrintOutcome::NoPrinter:
        platform().showMessage(this, NoPrinter, MessageIcon::Exclamation, MessageButtons::Ok);
        break;
    case PrintOutcome::Failed:
        platform().showMessage(this, printFailure(result.reason), MessageIcon::Critical,
                               MessageButtons::Ok);
        break;
    }
}

void ReportWindow::save() {
    SaveReadingFile(this, savedReadingOf(m_values));
}

void showReportWindow(const ReportValues &values) {
    auto *report = new ReportWindow(values);
    report->exec();
}

} // namespace tonalmatic
