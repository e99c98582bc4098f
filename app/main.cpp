#include "look.h"
#include "mainwindow.h"
#include "reportwindow.h"
#include "resultwindow.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    tonalmatic::applyApplicationLook(app);
    tonalmatic::ResultWindow::setReportOpener(
        [](tonalmatic::ResultWindow *, const tonalmatic::ReportValues &values) {
            tonalmatic::showReportWindow(values);
        });
    (new tonalmatic::MainWindow)->show();
    return app.exec();
}
