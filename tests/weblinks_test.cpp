// Every link of the program opens its one fixed address in the browser, and the window stays.
#include "shell/weblinks.h"
#include "tests/support/case_names.h"
#include "tests/support/readings.h"
#include "tests/support/window_test.h"
#include "ui/aboutwindow.h"
#include "ui/linklabel.h"
#include "ui/mainwindow.h"
#include "ui/referfriendwindow.h"
#include "ui/reportwindow.h"
#include "ui/resultwindow.h"

#include <QAbstractButton>
#include <QLabel>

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
const QString ProductFamily = QStringLiteral("https://tonalmatic.example.com/halvaneware");

TEST(LinkActions, OpenTheirFixedAddresses) {
    FakePlatform desktop;
    const std::pair<void (*)(), QString> actions[] = {
        {OpenHomePage, Home},
        {OpenOnlineHelp, Help},
        {OpenDonatePage, Donate},
        {OpenFullBrandingPage, FullBrand},
        {OpenCoBrandingPage, CoBrand},
        {OpenDownloadPage, Download},
        {OpenProductFamilyPage, ProductFamily},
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

// How a person follows a link: a menu entry, a click on a link label, a click on a link label
// that lies behind its partner until brought forward, or a button.
enum class Via { Menu, Label, LabelBehind, Button };

struct Link {
    const char *window;
    Via via;
    const char *name;
    QString address;
};

// Every link of every window, each with the one address it opens.
const Link windowLinks[] = {
    {"frmMain", Via::Label, "Label14", Home},
    {"frmMain", Via::Label, "lblFullBrand", FullBrand},
    {"frmMain", Via::LabelBehind, "lblCobrand", CoBrand},
    {"frmMain", Via::Menu, "mnuOnline", Help},
    {"frmMain", Via::Menu, "mnuVisit", Home},
    {"frmMain", Via::Menu, "mnuUpdate", Download},
    {"frmMain", Via::Menu, "mnuDonate", Donate},
    {"frmAztecAstrology", Via::Label, "Label14", Home},
    {"frmAztecAstrology", Via::Label, "lblFullBrand", FullBrand},
    {"frmAztecAstrology", Via::LabelBehind, "lblCobrand", CoBrand},
    {"frmAztecAstrology", Via::Menu, "mnuOnline", Help},
    {"frmAztecAstrology", Via::Menu, "mnuVisit", Home},
    {"frmAztecAstrology", Via::Menu, "mnuUpdate", Download},
    {"frmAztecAstrology", Via::Menu, "mnuDonate", Donate},
    {"frmSave", Via::Label, "Label14", Home},
    {"frmSave", Via::Label, "Label1", Home},
    {"frmSave", Via::Label, "lblCobrand", CoBrand}, // the co-brand covers the full brand here
    {"frmAbout", Via::Label, "lblHomePage", Home},
    {"frmAbout", Via::Label, "lblCobrand", FullBrand}, // under the full-branding offer
    {"frmNagScreen2", Via::Button, "Check1", Home},
    {"frmNagScreen2", Via::Label, "lblGoToHome", ProductFamily},
};

void PrintTo(const Link &link, std::ostream *out) {
    *out << link.window << ' ' << link.name;
}

QWidget *openWindow(const char *name) {
    QWidget *window = nullptr;
    if (qstrcmp(name, "frmMain") == 0)
        window = new MainWindow;
    else if (qstrcmp(name, "frmAztecAstrology") == 0)
        window = new ResultWindow(calculated(2012, "December", 21));
    else if (qstrcmp(name, "frmSave") == 0)
        window = new ReportWindow(calculated(2012, "December", 21));
    else if (qstrcmp(name, "frmNagScreen2") == 0)
        window = new ReferFriendWindow;
    else
        window = new AboutWindow;
    window->show();
    return window;
}

class WindowLinkTest : public WindowTest, public testing::WithParamInterface<Link> {};

TEST_P(WindowLinkTest, OpensItsAddressAndKeepsTheWindow) {
    const Link &link = GetParam();
    QWidget *window = openWindow(link.window);
    if (link.via == Via::Menu) {
        window->findChild<QAction *>(link.name)->trigger();
    } else if (link.via == Via::Button) {
        auto *button = window->findChild<QAbstractButton *>(link.name);
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_FALSE(button->isChecked()); // a check box that works as a button
    } else {
        auto *label = window->findChild<QLabel *>(link.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        if (link.via == Via::LabelBehind)
            label->raise();
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 4));
    }
    EXPECT_EQ(desktop.openedAddresses, QList<QUrl>{QUrl(link.address)});
    EXPECT_EQ(visibleWindows(), QStringList{QString::fromLatin1(link.window)});
    EXPECT_TRUE(desktop.exitStatuses.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowLinkTest, testing::ValuesIn(windowLinks), NamedAfterWhat());

} // namespace
