#include "ui/aboutwindow.h"

#include "resources/imagelists.h"
#include "shell/weblinks.h"
#include "ui/brandlinks.h"
#include "ui/linklabel.h"
#include "ui/look.h"
#include "ui/ui_aboutwindow.h"
#include "ui/wording.h"

#include <QLabel>
#include <QPushButton>

namespace tonalmatic {

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::AboutWindow>()) {
    frameWindow(this, Qt::Dialog);
    ui->setupUi(this);
    // Words known only when built (the version, the maker's site) and words other windows share.
    ui->Label2->setText(WindowCaption);
    ui->Label1->setText(wording::aboutDescription());
    ui->lblHomePage->setText(wording::visitInvitation().arg(mainSiteHost()));
    ui->lblHomePage->setAccessibleDescription(linkDescriptions::communitySite());
    ui->Label5->setText(wording::pictureCredit().arg(mainSiteHost()));
    ui->Label3->setText(wording::aboutFullBrandOffer());
    ui->lblCobrand->setText(wording::moreDetails());
    ui->lblCobrand->setAccessibleDescription(linkDescriptions::fullBranding());
    const WidgetLook looks[] = {
        {ui->lblHomePage, looks::Link},
        {ui->lblCobrand, looks::Link},
        {ui->Line1, looks::Outline},
        {ui->Label2, {.pixelSize = 19, .bold = true}}, // 14.25 points
    };
    applyLooks(looks);

    const int iconSide = ui->picIcon->width();
    ui->picIcon->setPixmap(programIcon().pixmap(iconSide, iconSide));

    // OK is first in the keyboard order, and both Enter and Escape close the window.
    ui->cmdOK->setDefault(true);
    ui->cmdOK->setFocus();
    connect(ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->lblHomePage, &LinkLabel::clicked, this, OpenHomePage);
    // The About window offers the full branding under its co-brand label.
    connect(ui->lblCobrand, &LinkLabel::clicked, this, OpenFullBrandingPage);
}

AboutWindow::~AboutWindow() = default;

} // namespace tonalmatic
