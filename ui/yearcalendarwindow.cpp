#include "ui/yearcalendarwindow.h"

#include "engine/daycount.h"
#include "shell/countmodelchoice.h"
#include "shell/platform.h"
#include "ui/look.h"
#include "ui/printwording.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryFile>

#include <functional>

namespace tonalmatic {

// One page of the calendar, drawn by the calendar itself as it prints, as wide as its place.
class YearCalendarPreview : public QWidget {
  public:
    explicit YearCalendarPreview(QWidget *parent) : QWidget(parent) {
        setObjectName(QStringLiteral("picPreview"));
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void showPage(const YearCalendar *calendar, int page) {
        m_calendar = calendar;
        m_page = page;
        m_drawn = {};
        update();
    }

    enum class Zoom { WholePage, PageWidth, ActualSize };

    // The page at `zoom`, in `room`: the whole of it, as wide as the room, or as large as on
    // paper.
    void fit(QSize room, Zoom zoom) {
        if (!m_calendar)
            return;
        const QSizeF page = m_calendar->pageSize();
        qreal width = room.width();
        if (zoom == Zoom::WholePage)
            width = std::min<qreal>(width, room.height() * page.width() / page.height());
        else if (zoom == Zoom::ActualSize)
            width = page.width() * logicalDpiX() / 72.0;
        const int shown = std::max(qRound(width), 1);
        setFixedSize(shown, qRound(shown * page.height() / page.width()));
    }

    // The page as it was last drawn on screen.
    const QImage &drawn() const { return m_drawn; }

  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        if (!m_calendar) {
            painter.fillRect(rect(), Qt::white);
            return;
        }
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        if (m_drawn.size() != pixels) {
            m_drawn = QImage(pixels, QImage::Format_RGB32);
            // The page's points onto the widget's pixels: the calendar draws at the resolution
            // the image says it has.
            const qreal dotsPerInch = 72.0 * pixels.width() / m_calendar->pageSize().width();
            m_drawn.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
            m_drawn.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
            m_drawn.fill(Qt::white);
            QPainter page(&m_drawn);
            m_calendar->drawPage(page, m_page);
            m_drawn.setDevicePixelRatio(ratio);
        }
        painter.drawImage(QPoint(), m_drawn);
    }

  private:
    const YearCalendar *m_calendar = nullptr;
    int m_page = 0;
    QImage m_drawn;
};

namespace {

constexpr int PreviewWidth = 720;
constexpr int TitleBarRoom = 40;

QLabel *label(QWidget *parent, const char *name, const QString &caption) {
    auto *made = new QLabel(caption, parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption) {
    auto *made = new QPushButton(caption, parent);
    made->setObjectName(QLatin1String(name));
    made->setAutoDefault(false);
    made->setMinimumWidth(captionWidth(made));
    return made;
}

void describe(QWidget *control, const QString &name, const QString &description = {}) {
    control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

// The scroll area fits the page to its room whenever the room changes.
class PreviewRoom : public QObject {
  public:
    PreviewRoom(QScrollArea *scroll, std::function<void()> fit)
        : QObject(scroll), m_fit(std::move(fit)) {
        scroll->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Resize)
            m_fit();
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> m_fit;
};

} // namespace

YearCalendarWindow::YearCalendarWindow(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmYearCalendar"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    prepareWindow(this);
    setWindowTitle(tr("Year Calendar"));
    setAccessibleDescription(tr("A year with the Aztec counts in every day, to print or save"));
    makeControls();
    describeControls();
    layOutControls();
    wireControls();
    remakeCalendar();
    m_controls.year->setFocus();
    m_controls.year->selectAll();
}

YearCalendarWindow::~YearCalendarWindow() = default;

// Made in the order Tab walks them.
void YearCalendarWindow::makeControls() {
    Controls &c = m_controls;
    c.yearLabel = label(this, "lblYear", tr("&Year"));
    c.year = new QSpinBox(this);
    c.year->setObjectName(QStringLiteral("spnYear"));
    c.year->setRange(FirstHistoricalYear, LastHistoricalYear);
    c.year->setValue(platform().today().year());
    // Wide enough for four digits beside its arrows, whatever the style.
    c.year->setMinimumWidth(c.year->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 40);
    c.paperLabel = label(this, "lblPaper", tr("P&aper"));
    c.paper = new QComboBox(this);
    c.paper->setObjectName(QStringLiteral("cboPaper"));
    // The locale's paper first, and chosen.
    const Paper local = localePaper();
    const Paper other = local == Paper::A4 ? Paper::Letter : Paper::A4;
    for (const Paper paper : {local, other})
        c.paper->addItem(paper == Paper::A4 ? tr("A4") : tr("Letter"), int(paper));
    c.zoomLabel = label(this, "lblZoom", tr("Zoo&m"));
    c.zoom = new QComboBox(this);
    c.zoom->setObjectName(QStringLiteral("cboZoom"));
    c.zoom->addItem(tr("Whole page"), int(YearCalendarPreview::Zoom::WholePage));
    c.zoom->addItem(tr("Page width"), int(YearCalendarPreview::Zoom::PageWidth));
    c.zoom->addItem(tr("Actual size"), int(YearCalendarPreview::Zoom::ActualSize));
    c.scroll = new QScrollArea(this);
    c.scroll->setObjectName(QStringLiteral("scrPreview"));
    c.preview = new YearCalendarPreview(c.scroll);
    c.scroll->setWidget(c.preview);
    c.scroll->setAlignment(Qt::AlignCenter);
    new PreviewRoom(c.scroll, [this] { fitPreview(); });
    c.previous = button(this, "cmdPreviousPage", tr("Pre&vious Page"));
    c.page = label(this, "lblPage", {});
    c.next = button(this, "cmdNextPage", tr("&Next Page"));

    c.printing = new QGroupBox(tr("Print"), this);
    c.printing->setObjectName(QStringLiteral("fraPrint"));
    c.printerLabel = label(c.printing, "lblPrinter", tr("Prin&ter"));
    c.printer = new QComboBox(c.printing);
    c.printer->setObjectName(QStringLiteral("cboPrinter"));
    c.allPages = new QRadioButton(tr("A&ll pages"), c.printing);
    c.allPages->setObjectName(QStringLiteral("optAllPages"));
    c.somePages = new QRadioButton(tr("Pa&ges"), c.printing);
    c.somePages->setObjectName(QStringLiteral("optSomePages"));
    auto *range = new QButtonGroup(c.printing);
    range->addButton(c.allPages);
    range->addButton(c.somePages);
    c.allPages->setChecked(true);
    c.fromLabel = label(c.printing, "lblFromPage", tr("&From"));
    c.from = new QSpinBox(c.printing);
    c.from->setObjectName(QStringLiteral("spnFromPage"));
    c.toLabel = label(c.printing, "lblToPage", tr("T&o"));
    c.to = new QSpinBox(c.printing);
    c.to->setObjectName(QStringLiteral("spnToPage"));
    for (QSpinBox *box : {c.year, c.from, c.to})
        showSpinArrows(box);
    for (QSpinBox *end : {c.from, c.to})
        end->setRange(1, YearCalendarPageCount);
    c.to->setValue(YearCalendarPageCount);
    c.send = button(c.printing, "cmdSendToPrinter", tr("Sen&d to Printer"));
    c.cancelPrint = button(c.printing, "cmdCancelPrint", tr("Canc&el"));
    c.printing->hide();

    c.status = label(this, "lblStatus", {});
    c.status->setWordWrap(true);
    // Shown only with news: an empty line would be a control a screen reader cannot name.
    c.status->hide();
    c.save = button(this, "cmdSavePdf", tr("&Save as PDF\u2026"));
    c.print = button(this, "cmdPrint", tr("&Print\u2026"));
    c.close = button(this, "cmdClose", tr("&Close"));
}

void YearCalendarWindow::describeControls() {
    const Controls &c = m_controls;
    c.yearLabel->setBuddy(c.year);
    c.paperLabel->setBuddy(c.paper);
    c.zoomLabel->setBuddy(c.zoom);
    describe(c.zoom, tr("Zoom"), tr("How large the preview shows the page"));
    c.printerLabel->setBuddy(c.printer);
    c.fromLabel->setBuddy(c.from);
    c.toLabel->setBuddy(c.to);
    describe(c.year, tr("Year"), tr("The year of the calendar, 1 to 9999"));
    describe(c.paper, tr("Paper"), tr("The paper the calendar is laid out for"));
    describe(c.scroll, tr("Preview"), tr("The page as it prints"));
    describe(c.preview, tr("Page preview"));
    describe(c.previous, tr("Previous page"));
    describe(c.page, tr("Page shown"));
    describe(c.next, tr("Next page"));
    describe(c.printing, tr("Print"));
    describe(c.printer, tr("Printer"), tr("Where the calendar is printed"));
    describe(c.allPages, tr("All pages"));
    describe(c.somePages, tr("Some pages"), tr("Only the pages from and to the numbers below"));
    describe(c.from, tr("First page to print"));
    describe(c.to, tr("Last page to print"));
    describe(c.send, tr("Send to printer"), tr("Prints the chosen pages on the chosen printer"));
    describe(c.cancelPrint, tr("Cancel printing"));
    // Named by what it says, so that a screen reader reads the news, not the word "Status".
    c.status->setAccessibleDescription(tr("Status"));
    describe(c.save, tr("Save as PDF"), tr("Writes the whole calendar to a PDF file"));
    describe(c.print, tr("Print"), tr("Chooses a printer and the pages to print"));
    describe(c.close, tr("Close"));
}

void YearCalendarWindow::layOutControls() {
    const Controls &c = m_controls;
    auto *choices = new QHBoxLayout;
    choices->addWidget(c.yearLabel);
    choices->addWidget(c.year);
    choices->addSpacing(16);
    choices->addWidget(c.paperLabel);
    choices->addWidget(c.paper);
    choices->addSpacing(16);
    choices->addWidget(c.zoomLabel);
    choices->addWidget(c.zoom);
    choices->addStretch(1);

    auto *paging = new QHBoxLayout;
    paging->addWidget(c.previous);
    paging->addStretch(1);
    paging->addWidget(c.page);
    paging->addStretch(1);
    paging->addWidget(c.next);

    auto *printing = new QGridLayout(c.printing);
    printing->addWidget(c.printerLabel, 0, 0);
    printing->addWidget(c.printer, 0, 1, 1, 5);
    printing->addWidget(c.allPages, 1, 0, 1, 2);
    printing->addWidget(c.somePages, 2, 0);
    printing->addWidget(c.fromLabel, 2, 1, Qt::AlignRight);
    printing->addWidget(c.from, 2, 2);
    printing->addWidget(c.toLabel, 2, 3, Qt::AlignRight);
    printing->addWidget(c.to, 2, 4);
    printing->setColumnStretch(5, 1);
    auto *printButtons = new QHBoxLayout;
    printButtons->addStretch(1);
    printButtons->addWidget(c.send);
    printButtons->addWidget(c.cancelPrint);
    printing->addLayout(printButtons, 3, 0, 1, 6);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(c.save);
    buttons->addWidget(c.print);
    buttons->addStretch(1);
    buttons->addWidget(c.close);

    auto *window = new QVBoxLayout(this);
    window->addLayout(choices);
    window->addWidget(c.scroll, 1);
    window->addLayout(paging);
    window->addWidget(c.printing);
    window->addWidget(c.status);
    window->addLayout(buttons);
    c.scroll->setMinimumSize(PreviewWidth / 2, PreviewWidth / 3);
    // Within the screen, where a title bar and a panel take their share: at a scale of 2 the
    // opening size would not fit a screen of 1600 by 1200.
    QSize opening(PreviewWidth + 40, PreviewWidth * 3 / 4 + 140);
    if (const QScreen *shownOn = screen())
        opening = opening.boundedTo(shownOn->availableGeometry().size() - QSize(0, TitleBarRoom));
    resize(opening.expandedTo(minimumSizeHint()));
}

void YearCalendarWindow::wireControls() {
    const Controls &c = m_controls;
    connect(c.year, &QSpinBox::valueChanged, this, &YearCalendarWindow::remakeCalendar);
    connect(c.paper, &QComboBox::currentIndexChanged, this, &YearCalendarWindow::remakeCalendar);
    connect(c.zoom, &QComboBox::currentIndexChanged, this, &YearCalendarWindow::fitPreview);
    connect(&countModelChoice(), &CountModelChoice::changed, this,
            &YearCalendarWindow::remakeCalendar);
    connect(c.previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(c.next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(c.save, &QPushButton::clicked, this, &YearCalendarWindow::saveAsPdf);
    connect(c.print, &QPushButton::clicked, this, &YearCalendarWindow::choosePrinter);
    connect(c.send, &QPushButton::clicked, this, &YearCalendarWindow::print);
    connect(c.cancelPrint, &QPushButton::clicked, c.printing, &QWidget::hide);
    connect(c.close, &QPushButton::clicked, this, &QWidget::close);
    // The page numbers count only when some pages are chosen; choosing a number chooses them.
    for (QSpinBox *end : {c.from, c.to})
        connect(end, &QSpinBox::valueChanged, c.somePages,
                [button = c.somePages] { button->setChecked(true); });
}

void YearCalendarWindow::remakeCalendar() {
    const CountModel &model = countModelChoice().model();
    m_calendar = std::make_unique<YearCalendar>(
        YearCalendarOptions{m_controls.year->value(), model.correlation, model.lords,
                            Paper(m_controls.paper->currentData().toInt())});
    // The preview is handed the new calendar before it is fitted: the old one is gone.
    showPage(m_page);
    fitPreview();
    tell({});
}

void YearCalendarWindow::tell(const QString &news) {
    m_controls.status->setText(news);
    m_controls.status->setVisible(!news.isEmpty());
}

void YearCalendarWindow::fitPreview() {
    const Controls &c = m_controls;
    c.preview->fit(c.scroll->viewport()->size(),
                   YearCalendarPreview::Zoom(c.zoom->currentData().toInt()));
}

void YearCalendarWindow::showPage(int index) {
    m_page = std::clamp(index, 0, YearCalendarPageCount - 1);
    m_controls.preview->showPage(m_calendar.get(), m_page);
    //: the page shown, %1, of %2 pages
    m_controls.page->setText(tr("Page %1 of %2").arg(m_page + 1).arg(YearCalendarPageCount));
    m_controls.previous->setEnabled(m_page > 0);
    m_controls.next->setEnabled(m_page < YearCalendarPageCount - 1);
    m_controls.scroll->verticalScrollBar()->setValue(0);
}

void YearCalendarWindow::saveAsPdf() {
    //: the file type in the save dialog
    const QString path = platform().chooseFileToSave(this, {.title = tr("Save the Year Calendar"),
                                                            .filter = tr("PDF (*.pdf)"),
                                                            .defaultSuffix = QStringLiteral("pdf"),
                                                            .confirmOverwrite = true,
                                                            .refuseReadOnly = true});
    if (path.isEmpty())
        return;
    if (const QString problem = saveYearCalendar(*m_calendar, path); !problem.isEmpty()) {
        //: %1 the file, %2 why it could not be written
        platform().showMessage(this,
                               tr("The year calendar could not be saved as %1.\n%2")
                                   .arg(QDir::toNativeSeparators(path), problem),
                               MessageIcon::Critical, MessageButtons::Ok);
        return;
    }
    //: %1 the file
    tell(tr("Saved as %1.").arg(QDir::toNativeSeparators(path)));
}

void YearCalendarWindow::choosePrinter() {
    const QPointer<YearCalendarWindow> stillOpen(this);
    const PrintDestinationList listed = platform().listPrintDestinations(this);
    if (!stillOpen)
        return;
    PrintResult result = listed.result;
    if (result.outcome == PrintOutcome::Printed && listed.destinations.isEmpty())
        result = {PrintOutcome::NoPrinter, {}};
    if (result.outcome != PrintOutcome::Printed) {
        tellPrintProblem(result);
        return;
    }
    QComboBox *printer = m_controls.printer;
    // A destination chosen before stays chosen while the print system still offers it.
    const QString chosen = printer->currentData().toString();
    printer->clear();
    for (const PrintDestination &destination : listed.destinations) {
        const QString shown =
            destination.description.isEmpty() || destination.description == destination.name
                ? destination.name
                //: a printer: %1 as a person knows it, %2 as the system does
                : tr("%1 (%2)").arg(destination.description, destination.name);
        printer->addItem(shown, destination.name);
        if (destination.isDefault)
            printer->setCurrentIndex(printer->count() - 1);
    }
    if (const int before = printer->findData(chosen); !chosen.isEmpty() && before >= 0)
        printer->setCurrentIndex(before);
    m_controls.printing->show();
    printer->setFocus();
}

void YearCalendarWindow::print() {
    const Controls &c = m_controls;
    PdfJob job;
    job.destination = c.printer->currentData().toString();
    job.title = tr("Year calendar %1").arg(m_calendar->options().year);
    if (c.somePages->isChecked()) {
        job.firstPage = std::min(c.from->value(), c.to->value());
        job.lastPage = std::max(c.from->value(), c.to->value());
    }
    // The print system reads the pages from a file of their own, gone once it has them.
    QTemporaryFile pages(QDir::temp().filePath(QStringLiteral("tonalmatic-XXXXXX.pdf")));
    const QByteArray pdf = yearCalendarPdf(*m_calendar);
    if (!pages.open() || pages.write(pdf) != pdf.size() || !pages.flush()) {
        //: %1 the temporary file's folder, %2 why
        tellPrintProblem(
            {PrintOutcome::NoTemporaryFile,
             tr("%1: %2.").arg(QDir::toNativeSeparators(QDir::tempPath()), pages.errorString())});
        return;
    }
    job.pdfFile = pages.fileName();
    const QPointer<YearCalendarWindow> stillOpen(this);
    const PrintResult result = platform().printPdf(this, job);
    if (!stillOpen)
        return;
    if (result.outcome == PrintOutcome::Printed) {
        c.printing->hide();
        //: %1 the printer
        tell(tr("The calendar went to %1.").arg(c.printer->currentText()));
        return;
    }
    tellPrintProblem(result);
}

void YearCalendarWindow::tellPrintProblem(const PrintResult &result) {
    if (const auto problem = printProblem(result, tr("The year calendar could not be printed")))
        platform().showMessage(this, problem->text, problem->icon, MessageButtons::Ok);
}

} // namespace tonalmatic
