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

} // namespace tonalmatic
