#include "aboutwindow.h"
#include "case_names.h"
#include "linklabel.h"
#include "mainwindow.h"
#include "reading.h"
#include "resultwindow.h"
#include "weblinks.h"
#include "window_test.h"

using namespace tonalmatic;

namespace {

const QString Home = QStringLiteral("https://tonalmatic.example.com");
const QString Help =
    QStringLiteral("https://tonalmatic.example.com/tonalmatic/tonalmatic-help.html");
const QString Donate = QStringLiteral("https://help.example.net/donate.html");
const QString FullBrand = QStringLiteral("https://help.example.net/fully-branded.html");
const QString CoBrand = QStringLiteral("https://help.example.net/co-brand.html");
const QString Download =
    QStringLiteral("https://tonalmatic.example.com/tonalmatic/download-tonalmatic.html");

TEST(LinkActions, OpenTheirFixedAddresses) {
    FakePlatform desktop;
    const std::pair<void (*)(), QString> actions[] = {
        {OpenHomePage, Home},
        {OpenOnlineHelp, Help},
        {OpenDonatePage, Donate},
        {OpenFullBrandingPage, FullBrand},
        {OpenCoBrandingPage, CoBrand},
        {OpenDownloadPage, Download},
        {OpenProductFamilyPage, QStringLiteral("https://tonalmatic.example.com/halvaneware")},
    };
    for (const auto &[action, address] : actions) {
        desktop.openedAddresses.clear();
        action();
        action(); // each click is a new request
        EXPECT_EQ(desktop.openedAddresses, QList<QUrl>({QUrl(address), QUrl(address)}));
    }
}

TEST(LinkActions, NoBrowserChangesNothing) {
    FakePlatform desktop;
    desktop.browserAvailable = false;
    OpenHomePage();
    EXPECT_EQ(desktop.openedAddresses.size(), 1);
    EXPECT_TRUE(desktop.messages.isEmpty());
}

enum class Via { Menu, Label };

struct Link {
    const char *window;
    Via via;
    const char *name;
    QString address;
};

class WindowLinkTest : public WindowTest, public testing::WithParamInterface<Link> {};

QWidget *openWindow(const char *name) {
    QWidget *window = nullptr;
    if (qstrcmp(name, "frmMain") == 0) {
        window = new MainWindow;
    } else if (qstrcmp(name, "frmAztecAstrology") == 0) {
        Reading reading;
        reading.BirthYear = 2012;
        reading.BirthMonth = QStringLiteral("December");
        reading.BirthDay = 21;
        CalculateReading(reading);
        window = new ResultWindow(reading);
    } else {
        window = new AboutWindow;
    }
    window->show();
    return window;
}

TEST_P(WindowLinkTest, OpensItsAddress) {
    const Link &link = GetParam();
    QWidget *window = openWindow(link.window);
    if (link.via == Via::Menu) {
        window->findChild<QAction *>(link.name)->trigger();
    } else {
        auto *label = window->findChild<LinkLabel *>(link.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
    }
    EXPECT_EQ(desktop.openedAddresses, QList<QUrl>{QUrl(link.address)});
    EXPECT_EQ(visibleWindows(), QStringList{QString::fromLatin1(link.window)});
}

const Link windowLinks[] = {
    {"frmMain", Via::Label, "Label14", Home},
    {"frmMain", Via::Label, "lblFullBrand", FullBrand},
    {"frmMain", Via::Menu, "mnuOnline", Help},
    {"frmMain", Via::Menu, "mnuVisit", Home},
    {"frmMain", Via::Menu, "mnuUpdate", Download},
    {"frmMain", Via::Menu, "mnuDonate", Donate},
    {"frmAztecAstrology", Via::Label, "Label14", Home},
    {"frmAztecAstrology", Via::Label, "lblFullBrand", FullBrand},
    {"frmAztecAstrology", Via::Menu, "mnuOnline", Help},
    {"frmAztecAstrology", Via::Menu, "mnuVisit", Home},
    {"frmAztecAstrology", Via::Menu, "mnuUpdate", Download},
    {"frmAztecAstrology", Via::Menu, "mnuDonate", Donate},
    {"frmAbout", Via::Label, "lblHomePage", Home},
    {"frmAbout", Via::Label, "lblCobrand", FullBrand}, // under the full-branding offer
};

void PrintTo(const Link &link, std::ostream *out) {
    *out << link.window << ' ' << link.name;
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLinkTest, testing::ValuesIn(windowLinks), NamedAfterWhat());

TEST_F(WindowTest, CoBrandingLabelsOpenTheCoBrandPage) {
    for (const char *name : {"frmMain", "frmAztecAstrology"}) {
        QWidget *window = openWindow(name);
        // The co-branding label lies behind its partner; bring it forward to reach it.
        auto *label = window->findChild<LinkLabel *>("lblCobrand");
        label->raise();
        desktop.openedAddresses.clear();
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
        EXPECT_EQ(desktop.openedAddresses, QList<QUrl>{QUrl(CoBrand)}) << name;
        delete window;
    }
}

} // namespace
