// The second yardstick: the main window's own form (its Designer file, our widgets replaced by
// the Qt widgets they extend), with the same menus, lists, font and colours, built by plain Qt
// with none of the program's code or its start-up care. Against the bare window it shows what
// the window itself costs; against it, Tonalmatic shows what our code adds.
#include "ui_plainform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace {

void addMenu(QMenuBar *bar, const QString &caption, const QStringList &entries) {
    QMenu *menu = bar->addMenu(caption);
    for (const QString &entry : entries)
        entry.isEmpty() ? menu->addSeparator() : menu->addAction(entry);
}

QStringList numbers(int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n)
        list.append(QString::number(n));
    return list;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    Ui::PlainForm form;
    form.setupUi(&window);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    window.setFont(font);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    const QString sentence = QStringLiteral("A sentence of about the length the window shows. ");
    form.Label14->setText(sentence.repeated(2));
    form.Label2_0_->setText(sentence.repeated(4));
    form.Label2_1_->setText(sentence);
    form.lblCobrand->setText(sentence.repeated(2));
    form.lblFullBrand->setText(sentence.repeated(2));

    QMenuBar *bar = window.menuBar();
    // In the desktop's colours, not the window's black, as the program shows its menus.
    QPalette desktop = QGuiApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask(0)); // every role its own, none inherited
    bar->setPalette(desktop);
    bar->setAutoFillBackground(true);
    addMenu(bar, QStringLiteral("&File"),
            {QStringLiteral("Get My &Aztec Astrology Sign"), {}, QStringLiteral("E&xit")});
    addMenu(bar, QStringLiteral("&Help"),
            {QStringLiteral("&Online Help"),
             QStringLiteral("&Visit Us Online"),
             {},
             QStringLiteral("Check for Software &Update"),
             {},
             QStringLiteral("&About Software")});
    bar->addAction(QStringLiteral("&Donate"));
    addMenu(bar, QStringLiteral("&Calendar"),
            {QStringLiteral("&Traditional Day Signs"), QStringLiteral("The Day in Its &Count"),
             QStringLiteral("C&orrelation"), QStringLiteral("&Year Calendar"),
             QStringLiteral("&Export to Calendar")});

    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months.append(QLocale().standaloneMonthName(month));
    form.cboMonth->addItems(months);
    form.cboDate->addItems(numbers(1, 31));
    form.cboYear->addItems(numbers(1900, 2016));
    form.txtName->setFocus();

    window.show();
    return app.exec();
}
