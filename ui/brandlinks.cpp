#include "ui/brandlinks.h"

#include "shell/weblinks.h"
#include "ui/form.h"
#include "ui/linklabel.h"

namespace tonalmatic {

namespace {

void wire(LinkLabel *link, void (*open)(), const QString &description) {
    QObject::connect(link, &LinkLabel::clicked, link, open);
    link->setAccessibleDescription(description);
}

} // namespace

BrandLinks wireBrandLinks(QWidget *window) {
    const BrandLinks links = {
        control<LinkLabel>(window, "Label14"),
        control<LinkLabel>(window, "lblCobrand"),
        control<LinkLabel>(window, "lblFullBrand"),
    };
    wire(links.forum, OpenHomePage, linkDescriptions::Forum);
    wire(links.coBrand, OpenCoBrandingPage, linkDescriptions::CoBranding);
    wire(links.fullBrand, OpenFullBrandingPage, linkDescriptions::FullBranding);
    return links;
}

} // namespace tonalmatic
