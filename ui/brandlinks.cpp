#include "ui/brandlinks.h"

#include "shell/weblinks.h"
#include "ui/linklabel.h"

#include <QCoreApplication>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(BrandLinks)
};

void wire(LinkLabel *link, void (*open)(), const QString &description) {
    QObject::connect(link, &LinkLabel::clicked, link, open);
    link->setAccessibleDescription(description);
}

} // namespace

namespace linkDescriptions {

QString forum() {
    return Words::tr("Opens the forum in the web browser");
}

QString communitySite() {
    return Words::tr("Opens the community site in the web browser");
}

QString coBranding() {
    return Words::tr("Opens the co-branding page in the web browser");
}

QString fullBranding() {
    return Words::tr("Opens the full-branding page in the web browser");
}

} // namespace linkDescriptions

void wireBrandLinks(const BrandLinks &links) {
    wire(links.forum, OpenHomePage, linkDescriptions::forum());
    wire(links.coBrand, OpenCoBrandingPage, linkDescriptions::coBranding());
    wire(links.fullBrand, OpenFullBrandingPage, linkDescriptions::fullBranding());
}

} // namespace tonalmatic
