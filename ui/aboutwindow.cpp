#include "ui/aboutwindow.h"

#include "resources/imagelists.h"
#include "shell/weblinks.h"
#include "ui/brandlinks.h"
#include "ui/form.h"
#include "ui/linklabel.h"
#include "ui/look.h"
#include "ui/wording.h"

#include <QLabel>
#include <QPushButton>

namespace tonalmatic {

namespace {

constexpr int ClientWidth = 7125;
constexpr int ClientHeight = 4740;

std::vector<ControlSpec> controls() {
    using K = ControlKind;
    // clang-format off
    return {
        {"cmdOK", K::Button, AboutWindow::tr("OK"), {5745, 4320, 1260, 345}},
        {"picIcon", K::Picture, {}, {150, 45, 480, 480}},
        {"Label2", K::Label, WindowCaption, {840, 45, 4125, 345}},
        {"Label1", K::Label, wording::aboutDescription(), {840, 390, 6165, 1575}},
        {"lblHomePage", K::LinkLabel, wording::visitInvitation().arg(mainSiteHost()), {2955, 1965, 4050, 195}},
        {"Frame1", K::GroupBox, AboutWindow::tr("Pictures"), {120, 2400, 6885, 735}},
        {"Label5", K::Label, wording::pictureCredit().arg(mainSiteHost()), {810, 360, 5190, 210}, "Frame1"},
        {"Label3", K::Label, wording::aboutFullBrandOffer(), {120, 3285, 6885, 435}},
        {"lblCobrand", K::LinkLabel, wording::moreDetails(), {4710, 3720, 2295, 195}},
        {"Line1", K::Line, {}, {0, 4200, ClientWidth, 15}},
    };
    // clang-format on
}

std::vector<AccessibleSpec> accessibleTexts() {
    // clang-format off
    return {
        {"picIcon", AboutWindow::tr("Tonalmatic icon")},
        {"lblHomePage", {}, linkDescriptions::communitySite()},
        {"lblCobrand", {}, linkDescriptions::fullBranding()},
        {"cmdOK", {}, AboutWindow::tr("Closes this window")},
    };
    // clang-format on
}

const ControlLook Looks[] = {
    {"Label2", {.pixelSize = 19, .bold = true}}, // 14.25 points
};

// The controls the window works with after it is made.
struct AboutControls {
    QPushButton *ok;
    QLabel *icon;
    LinkLabel *homePage;
    LinkLabel *fullBrandOffer;
};

AboutControls findControls(const QWidget *window) {
    return {
        control<QPushButton>(window, "cmdOK"),
        control<QLabel>(window, "picIcon"),
        control<LinkLabel>(window, "lblHomePage"),
        control<LinkLabel>(window, "lblCobrand"),
    };
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent) {
    makeWindow(this, {.name = "frmAbout",
                      .type = Qt::Dialog,
                      .clientWidth = ClientWidth,
                      .clientHeight = ClientHeight,
                      .modality = Qt::ApplicationModal,
                      .description = tr("About Tonalmatic"),
                      .controls = controls(),
                      .spoken = accessibleTexts()});
    const AboutControls controls = findControls(this);
    applyLooks(this, Looks);

    const int iconSide = pixels(480);
    controls.icon->setPixmap(programIcon().pixmap(iconSide, iconSide));

    // OK is first in the keyboard order, and both Enter and Escape close the window.
    controls.ok->setDefault(true);
    controls.ok->setFocus();
    connect(controls.ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(controls.homePage, &LinkLabel::clicked, this, OpenHomePage);
    // The About window offers the full branding under its co-brand label.
    connect(controls.fullBrandOffer, &LinkLabel::clicked, this, OpenFullBrandingPage);
}

void showAboutWindow(QWidget *owner) {
    auto *about = new AboutWindow(owner);
    about->exec();
}

} // namespace tonalmatic
