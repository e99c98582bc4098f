#include "aboutwindow.h"

#include "form.h"
#include "imagelists.h"
#include "linklabel.h"
#include "look.h"
#include "weblinks.h"
#include "wording.h"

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
        {"cmdOK", K::Button, QStringLiteral("OK"), {5745, 4320, 1260, 345}},
        {"picIcon", K::Picture, {}, {150, 45, 480, 480}},
        {"Label2", K::Label, WindowCaption, {840, 45, 4125, 345}},
        {"Label1", K::Label, wording::AboutDescription, {840, 390, 6165, 1575}},
        {"lblHomePage", K::LinkLabel, wording::VisitInvitation.arg(mainSiteHost()), {2955, 1965, 4050, 195}},
        {"Frame1", K::GroupBox, QStringLiteral("Pictures"), {120, 2400, 6885, 735}},
        {"Label5", K::Label, wording::PictureCredit.arg(mainSiteHost()), {810, 360, 5190, 210}, "Frame1"},
        {"Label3", K::Label, wording::AboutFullBrandOffer, {120, 3285, 6885, 435}},
        {"lblCobrand", K::LinkLabel, wording::MoreDetails, {4710, 3720, 2295, 195}},
        {"Line1", K::Line, {}, {0, 4200, ClientWidth, 15}},
    };
    // clang-format on
}

std::vector<AccessibleSpec> accessibleTexts() {
    // clang-format off
    return {
        {"picIcon", QStringLiteral("Tonalmatic icon")},
        {"lblHomePage", {}, QStringLiteral("Opens the community site in the web browser")},
        {"lblCobrand", {}, QStringLiteral("Opens the full-branding page in the web browser")},
        {"cmdOK", {}, QStringLiteral("Closes this window")},
    };
    // clang-format on
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    prepareWindow(this);
    setFixedSize(pixelSize(ClientWidth, ClientHeight));
    buildForm(this, controls());
    setAccessibleDescription(QStringLiteral("About Tonalmatic"));
    describeForScreenReaders(this, accessibleTexts());

    auto *title = control<QLabel>(this, "Label2");
    QFont large = title->font();
    large.setPixelSize(19); // 14.25 points at 96 dots per inch
    large.setBold(true);
    title->setFont(large);

    const int iconSide = pixels(480);
    control<QLabel>(this, "picIcon")->setPixmap(programIcon().pixmap(iconSide, iconSide));

    // OK is first in the keyboard order, and both Enter and Escape close the window.
    auto *ok = control<QPushButton>(this, "cmdOK");
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(control<LinkLabel>(this, "lblHomePage"), &LinkLabel::clicked, this, OpenHomePage);
    connect(control<LinkLabel>(this, "lblCobrand"), &LinkLabel::clicked, this,
            OpenFullBrandingPage);
}

void showAboutWindow(QWidget *owner) {
    auto *about = new AboutWindow(owner);
    about->exec();
}

} // namespace tonalmatic
