#include "shell/weblinks.h"

#include "shell/platform.h"

#include <algorithm>
#include <array>

namespace tonalmatic {

namespace {

enum class Site { Main, Help };

struct LinkRow {
    LinkAction action;
    Site site;
    const char *path;
};

// Only these constant addresses are ever opened; nothing the user typed goes into them.
constexpr std::array<LinkRow, 7> LinkTable = {{
    {LinkAction::HomePage, Site::Main, ""},
    {LinkAction::OnlineHelp, Site::Main, "/tonalmatic/tonalmatic-help.html"},
    {LinkAction::DonatePage, Site::Help, "/donate.html"},
    {LinkAction::FullBrandingPage, Site::Help, "/fully-branded.html"},
    {LinkAction::CoBrandingPage, Site::Help, "/co-brand.html"},
    {LinkAction::DownloadPage, Site::Main, "/tonalmatic/download-tonalmatic.html"},
    {LinkAction::ProductFamilyPage, Site::Main, "/halvaneware"},
}};

void open(LinkAction action) {
    OpenWebAddress(addressOf(action));
}

QString programPage() {
    QUrl page = addressOf(LinkAction::HomePage);
    page.setPath(QStringLiteral("/tonalmatic/"));
    return page.toString();
}

} // namespace

QString mainSiteHost() {
    return QStringLiteral(TONALMATIC_MAIN_SITE_HOST);
}

QString helpSiteHost() {
    return QStringLiteral(TONALMATIC_HELP_SITE_HOST);
}

QUrl addressOf(LinkAction action) {
    const auto row = std::find_if(LinkTable.begin(), LinkTable.end(),
                                  [action](const LinkRow &r) { return r.action == action; });
    // Pages carry people's names on some links: always over an encrypted connection.
    QUrl address;
    address.setScheme(QStringLiteral("https"));
    address.setHost(row->site == Site::Main ? mainSiteHost() : helpSiteHost());
    address.setPath(QString::fromLatin1(row->path));
    return address;
}

void OpenWebAddress(const QUrl &address) {
    platform().openInBrowser(address);
}

void OpenHomePage() {
    open(LinkAction::HomePage);
}
void OpenOnlineHelp() {
    open(LinkAction::OnlineHelp);
}
void OpenDonatePage() {
    open(LinkAction::DonatePage);
}
void OpenFullBrandingPage() {
    open(LinkAction::FullBrandingPage);
}
void OpenCoBrandingPage() {
    open(LinkAction::CoBrandingPage);
}
void OpenDownloadPage() {
    open(LinkAction::DownloadPage);
}
void OpenProductFamilyPage() {
    open(LinkAction::ProductFamilyPage);
}

QUrl referralAddress(const Referral &referral) {
    const std::pair<const char *, QString> query[] = {
        {"taf1", referral.name},       {"taf2", referral.email},       {"taf3", referral.message},
        {"taf4", referral.friendName}, {"taf5", referral.friendEmail}, {"taf6", programPage()},
    };
    QByteArray encoded;
    for (const auto &[key, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += key;
        encoded += '=';
        encoded += QUrl::toPercentEncoding(value);
    }
    QUrl address = addressOf(LinkAction::HomePage);
    address.setPath(QStringLiteral("/qxhw-refer-a-friend.php"));
    address.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return address;
}

} // namespace tonalmatic
