#include "ui/reportwindow.h"

#include "report/report.h"
#include "shell/platform.h"
#include "shell/weblinks.h"
#include "ui/brandlinks.h"
#include "ui/clipboardguard.h"
#include "ui/linklabel.h"
#include "ui/look.h"
#include "ui/printwording.h"
#include "ui/readingfiledialogs.h"
#include "ui/ui_reportwindow.h"
#include "ui/wording.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

namespace tonalmatic {

ReportWindow::ReportWindow(const Reading &reading)
    : m_reading(reading), ui(std::make_unique<Ui::ReportWindow>()) {
    frameWindow(this, Qt::Dialog);
    ui->setupUi(this);
    ui->Label14->setText(wording::forumBoast());
    ui->Label1->setText(wording::visitNowInvitation().arg(mainSiteHost()));
    ui->Label1->setAccessibleDescription(linkDescriptions::communitySite());
    ui->lblFullBrand->setText(wording::fullBrandOffer());
    ui->lblCobrand->setText(wording::coBrandOffer());
    applyLooks();
    wireControls();
    showReport();
}

ReportWindow::~ReportWindow() = default;

// The two links at the top are white, underlined and centred on the black window; the branding
// offers blue, bold, underlined and centred on the desktop's own background.
void ReportWindow::applyLooks() {
    const Look topLink = {.underline = true, .text = colours::White, .alignment = Qt::AlignCenter};
    const Look brandOffer = {.bold = true,
                             .underline = true,
                             .text = colours::Blue,
                             .background = QGuiApplication::palette().color(QPalette::Window),
                             .alignment = Qt::AlignCenter};
    const WidgetLook looks[] = {
        {ui->Label14, looks::Link},       {ui->Label1, looks::Link},
        {ui->lblFullBrand, looks::Brand}, {ui->lblCobrand, looks::Brand},
        {ui->Label14, topLink},           {ui->Label1, topLink},
        {ui->lblFullBrand, brandOffer},   {ui->lblCobrand, brandOffer},
    };
    tonalmatic::applyLooks(looks);
    // Window-coloured like any document, whatever the window around it.
    ui->RTB->setPalette(QGuiApplication::palette());
}

void ReportWindow::wireControls() {
    wireBrandLinks({ui->Label14, ui->lblCobrand, ui->lblFullBrand});
    connect(ui->cmdPrint, &QPushButton::clicked, this, &ReportWindow::PrintReport);
    connect(ui->cmdSave, &QPushButton::clicked, this, &ReportWindow::save);
    connect(ui->Label1, &LinkLabel::clicked, this, OpenHomePage);

    // A button press must not close the dialog.
    ui->cmdPrint->setAutoDefault(false);
    ui->cmdSave->setAutoDefault(false);
    clearClipboardOnTouch(ui->RTB);
}

void ReportWindow::showReport() {
    ui->RTB->document()->setDefaultFont(reportFont());
    QTextCursor caret(ui->RTB->document());
    BuildReport(caret, m_reading);
    ui->RTB->setTextCursor(caret);
    ui->RTB->setFocus();
}

void ReportWindow::PrintReport() {
    QTextCursor caret = ui->RTB->textCursor();
    caret.clearSelection();
    ui->RTB->setTextCursor(caret);
    const QPointer<ReportWindow> stillOpen(this);
    const PrintResult result = platform().printDocument(this, *ui->RTB->document());
    if (!stillOpen)
        return;
    if (const auto problem = printProblem(result, tr("The report could not be printed")))
        platform().showMessage(this, problem->text, problem->icon, MessageButtons::Ok);
}

void ReportWindow::save() {
    SaveReadingFile(this, m_reading.inputs);
}

} // namespace tonalmatic
