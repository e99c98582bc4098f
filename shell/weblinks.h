#pragma once

#include <QString>
#include <QUrl>

namespace tonalmatic {

enum class LinkAction {
    HomePage,
    OnlineHelp,
    DonatePage,
    FullBrandingPage,
    CoBrandingPage,
    DownloadPage,
    ProductFamilyPage,
};

// The maker's two sites; their hosts are fixed when the program is built.
QString mainSiteHost();
QString helpSiteHost();

// The fixed address behind a link action.
QUrl addressOf(LinkAction action);

// Hands an address to the desktop's browser. A refusal changes nothing in the program.
void OpenWebAddress(const QUrl &address);

void OpenHomePage();
void OpenOnlineHelp();
void OpenDonatePage();
void OpenFullBrandingPage();
void OpenCoBrandingPage();
void OpenDownloadPage();
void OpenProductFamilyPage();

// What a person sends with the refer-a-friend form.
struct Referral {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The refer-a-friend page with the values as the query "taf1" to "taf5" and the program's page
// as "taf6". Each value is percent-encoded as a query component, so nothing typed can change
// the query.
QUrl referralAddress(const Referral &referral);

} // namespace tonalmatic
