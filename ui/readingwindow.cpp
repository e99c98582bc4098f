#include "readingwindow.h"

#include "aboutwindow.h"
#include "linklabel.h"
#include "look.h"
#include "navigator.h"
#include "weblinks.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace tonalmatic {

ReadingWindow::ReadingWindow(const char *name, TwipRect client, Qt::WindowFlags extraButtons,
                             std::span<const ControlSpec> controls) {
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | extraButtons);
    prepareWindow(this);

    auto *area = new QWidget(this);
    area->setFixedSize(client.toPixels().size());
    setCentralWidget(area);
    buildForm(area, controls);

    connect(control<LinkLabel>(this, "Label14"), &LinkLabel::clicked, this, OpenHomePage);
    connect(control<LinkLabel>(this, "lblCobrand"), &LinkLabel::clicked, this, OpenCoBrandingPage);
    connect(control<LinkLabel>(this, "lblFullBrand"), &LinkLabel::clicked, this,
            OpenFullBrandingPage);
}

void ReadingWindow::addMenus(std::vector<MenuSpec> fileMenu, const char *firstHelpSeparator,
                             const char *secondHelpSeparator) {
    // clang-format off
    const MenuSpec shared[] = {
        {"mnuHelp", QStringLiteral("&Help")},
        {"mnuOnline", QStringLiteral("&Online Help"), "mnuHelp", OpenOnlineHelp},
        {"mnuVisit", QStringLiteral("&Visit Us Online"), "mnuHelp", OpenHomePage},
        {firstHelpSeparator, {}, "mnuHelp"},
        {"mnuUpdate", QStringLiteral("Check for Software &Update"), "mnuHelp", OpenDownloadPage},
        {secondHelpSeparator, {}, "mnuHelp"},
        {"mnuAbout", QStringLiteral("&About Software"), "mnuHelp", [this] { showAboutWindow(this); }},
        {"mnuDonate", QStringLiteral("&Donate"), nullptr, OpenDonatePage},
    };
    // clang-format on
    std::vector<MenuSpec> entries = std::move(fileMenu);
    entries.insert(entries.end(), std::begin(shared), std::end(shared));
    buildMenus(menuBar(), entries);
    setFixedSize(sizeHint());
}

void ReadingWindow::closeEvent(QCloseEvent *event) {
    navigator().leave();
    event->accept();
}

} // namespace tonalmatic
