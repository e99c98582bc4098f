#include "engine/reading.h"
#include "shell/weblinks.h"
#include "tests/support/accessibility.h"
#include "tests/support/branding.h"
#include "tests/support/case_names.h"
#include "tests/support/layout.h"
#include "tests/support/readings.h"
#include "tests/support/window_test.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <map>

using namespace tonalmatic;

namespace {

class MainWindowTest : public WindowTest {
  protected:
    MainWindow *openMainWindow() {
        auto *window = new MainWindow;
        window->show();
        return window;
    }

    static void enter(MainWindow *window, const QString &name, const QString &month,
                      const QString &day, const QString &year) {
        window->findChild<QLineEdit *>("txtName")->setText(name);
        window->findChild<QComboBox *>("cboMonth")->setCurrentText(month);
        window->findChild<QComboBox *>("cboDate")->setCurrentText(day);
        window->findChild<QComboBox *>("cboYear")->setCurrentText(year);
    }
};

TEST_F(MainWindowTest, OpensEmptyOnFirstOfJanuary1900) {
    MainWindow *window = openMainWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tonalmatic v1.65"));
    EXPECT_TRUE(window->findChild<QLineEdit *>("txtName")->text().isEmpty());

    const auto *month = window->findChild<QComboBox *>("cboMonth");
    const auto *day = window->findChild<QComboBox *>("cboDate");
    const auto *year = window->findChild<QComboBox *>("cboYear");
    EXPECT_EQ(month->currentText(), QStringLiteral("January"));
    EXPECT_EQ(day->currentText(), QStringLiteral("1"));
    EXPECT_EQ(year->currentText(), QStringLiteral("1900"));
    EXPECT_EQ(month->count(), 12);
    EXPECT_EQ(month->itemText(11), QStringLiteral("December"));
    EXPECT_EQ(day->count(), 31);
    EXPECT_EQ(day->itemText(30), QStringLiteral("31"));
    EXPECT_EQ(year->count(), 117);
    EXPECT_EQ(year->itemText(116), QStringLiteral("2016"));
    for (const QComboBox *list : {month, day, year})
        EXPECT_FALSE(list->isEditable());
}

// The form's places show as a window of fixed size where no control is cut off or covers
// another, but for what the form always had: the branding band starts just left of the window's
// edge, the welcome text's box reaches a pixel into the prompt's, and the two branding offers share
// one place, one in front of the other.
TEST_F(MainWindowTest, AFixedWindowWhereNoControlIsCutOffOrCovered) {
    MainWindow *window = openMainWindow();
    EXPECT_EQ(window->centralWidget()->size(), QSize(566, 290));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(clippedControls(window), std::vector<std::string>{"fraFullBrand"});
    EXPECT_EQ(overlappingControls(window),
              std::vector<std::string>({"Label2(0) Label2(1)", "lblCobrand lblFullBrand"}));
}

// What choosing a menu entry does, as the person who chose it sees it.
enum class Choice { Reads, GoesBack, Leaves, ShowsAbout, OpensPage };

struct MenuEntry {
    const char *window;
    const char *menu; // nullptr: the entry stands on the menu bar itself
    const char *caption;
    Choice choice;
    LinkAction page = LinkAction::HomePage; // for OpensPage
};

void PrintTo(const MenuEntry &entry, std::ostream *out) {
    *out << entry.window << ' ' << (entry.menu ? entry.menu : "") << ' ' << entry.caption;
}

// Every entry is found by the captions a person reads on the way to it, so an entry under the
// wrong menu, a caption on the wrong entry or an entry wired to the wrong action each fail.
// clang-format off
const MenuEntry menuEntries[] = {
    {"main", "&File", "Get My &Aztec Astrology Sign", Choice::Reads},
    {"main", "&File", "E&xit", Choice::Leaves},
    {"main", "&Help", "&Online Help", Choice::OpensPage, LinkAction::OnlineHelp},
    {"main", "&Help", "&Visit Us Online", Choice::OpensPage, LinkAction::HomePage},
    {"main", "&Help", "Check for Software &Update", Choice::OpensPage, LinkAction::DownloadPage},
    {"main", "&Help", "&About Software", Choice::ShowsAbout},
    {"main", nullptr, "&Donate", Choice::OpensPage, LinkAction::DonatePage},
    {"result", "&File", "&Back", Choice::GoesBack},
    {"result", "&File", "E&xit", Choice::Leaves},
    {"result", "&Help", "&Online Help", Choice::OpensPage, LinkAction::OnlineHelp},
    {"result", "&Help", "&Visit Us Online", Choice::OpensPage, LinkAction::HomePage},
    {"result", "&Help", "Check for Software &Update", Choice::OpensPage, LinkAction::DownloadPage},
    {"result", "&Help", "&About Software", Choice::ShowsAbout},
    {"result", nullptr, "&Donate", Choice::OpensPage, LinkAction::DonatePage},
};
// clang-format on

class MenuEntryTest : public MainWindowTest, public testing::WithParamInterface<MenuEntry> {
  protected:
    QMainWindow *openWindow() {
        QMainWindow *window = nullptr;
        if (qstrcmp(GetParam().window, "main") == 0) {
            auto *main = new MainWindow;
            enter(main, QStringLiteral("Ana"), QStringLiteral("December"), QStringLiteral("21"),
                  QStringLiteral("2012"));
            window = main;
        } else {
            window = new ResultWindow(calculated(2012, "December", 21, QStringLiteral("Ana")));
        }
        window->show();
        return window;
    }

    static QAction *captioned(const QList<QAction *> &entries, const QString &caption) {
        for (QAction *entry : entries)
            if (entry->text() == caption)
                return entry;
        return nullptr;
    }
};

TEST_P(MenuEntryTest, DoesWhatItsCaptionSays) {
    const MenuEntry &entry = GetParam();
    QPointer<QMainWindow> window = openWindow();
    QAction *action = nullptr;
    if (entry.menu) {
        const QAction *title =
            captioned(window->menuBar()->actions(), QString::fromLatin1(entry.menu));
        ASSERT_NE(title, nullptr) << "no menu " << entry.menu;
        ASSERT_NE(title->menu(), nullptr) << entry.menu;
        action = captioned(title->menu()->actions(), QString::fromLatin1(entry.caption));
    } else {
        action = captioned(window->menuBar()->actions(), QString::fromLatin1(entry.caption));
    }
    ASSERT_NE(action, nullptr) << "no entry " << entry.caption;
    EXPECT_TRUE(action->isEnabled());

    RecordingNavigator navigator;
    action->trigger();

    using Kind = RecordingNavigator::Request::Kind;
    QList<Kind> asked;
    for (const RecordingNavigator::Request &request : navigator.requests)
        asked << request.kind;
    const QList<QUrl> opened = desktop.openedAddresses;
    switch (entry.choice) {
    case Choice::Reads:
        ASSERT_EQ(asked, QList<Kind>{Kind::Result});
        EXPECT_EQ(navigator.requests[0].reading.DaySign, QStringLiteral("Tochtli"));
        break;
    case Choice::GoesBack:
        EXPECT_EQ(asked, QList<Kind>{Kind::Main});
        break;
    case Choice::Leaves:
        EXPECT_EQ(asked, QList<Kind>{Kind::Leave});
        settle();
        EXPECT_TRUE(window.isNull() || !window->isVisible());
        break;
    case Choice::ShowsAbout:
        ASSERT_EQ(asked, QList<Kind>{Kind::About});
        EXPECT_EQ(navigator.requests[0].from, window.data());
        break;
    case Choice::OpensPage:
        EXPECT_EQ(opened, QList<QUrl>{addressOf(entry.page)});
        EXPECT_TRUE(asked.isEmpty());
        break;
    }
    if (entry.choice != Choice::OpensPage) {
        EXPECT_TRUE(opened.isEmpty());
    }
    if (entry.choice != Choice::Leaves) {
        EXPECT_TRUE(!window.isNull() && window->isVisible()) << "the window stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuEntryTest, testing::ValuesIn(menuEntries), NamedAfterWhat());

// A letter that two entries of one menu share opens neither at a keystroke: Qt only moves
// between them. The same holds for the menu bar's titles.
TEST_F(MainWindowTest, NoTwoEntriesOfAMenuShareAnAccessKey) {
    const std::pair<const char *, QMainWindow *> windows[] = {
        {"main", openMainWindow()},
        {"result", new ResultWindow(calculated(2012, "December", 21))},
    };
    for (const auto &[name, window] : windows) {
        std::vector<QList<QAction *>> groups{window->menuBar()->actions()};
        for (const QAction *title : window->menuBar()->actions())
            if (title->menu())
                groups.push_back(title->menu()->actions());
        for (const QList<QAction *> &group : groups) {
            std::map<QKeySequence, QString> taken;
            for (const QAction *entry : group) {
                if (entry->isSeparator() || !entry->isVisible())
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(entry->text());
                EXPECT_FALSE(key.isEmpty()) << name << ": " << entry->text().toStdString();
                if (key.isEmpty())
                    continue;
                const auto [where, added] = taken.emplace(key, entry->text());
                EXPECT_TRUE(added) << name << ": " << entry->text().toStdString()
                                   << " shares its key with " << where->second.toStdString();
            }
        }
    }
}

TEST_F(MainWindowTest, TabOrderRunsFromNameToOpen) {
    MainWindow *window = openMainWindow();
    QWidget *widget = window->findChild<QWidget *>("txtName");
    QStringList order{widget->objectName()};
    for (int i = 0; i < 5; ++i) {
        widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus)
            widget = widget->nextInFocusChain();
        order << widget->objectName();
    }
    EXPECT_EQ(order, QStringList(
                         {"txtName", "cboMonth", "cboDate", "cboYear", "cmdCalculate", "cmdOpen"}));
}

TEST_F(MainWindowTest, FullBrandingOfferIsInFrontUntilTheCoBrandIsBroughtForward) {
    MainWindow *window = openMainWindow();
    EXPECT_EQ(brandInFront(window), QStringLiteral("lblFullBrand"));
    window->bringCoBrandToFront();
    EXPECT_EQ(brandInFront(window), QStringLiteral("lblCobrand"));
    window->bringFullBrandToFront();
    EXPECT_EQ(brandInFront(window), QStringLiteral("lblFullBrand"));
}

struct ValidationCase {
    const char *name;
    const char *month;
    const char *day;
    const char *year;
    const char *message; // nullptr: accepted
    MessageIcon icon;
};

const char *const NoName = "Please Enter Your Name";
const char *const BadFebruary = "Please Enter Correct Date Or Month!";
const char *const BadShortMonth = "Please Enter Correct Date Or Month !";
const auto Info = MessageIcon::Information;

const ValidationCase validationCases[] = {
    {"   ", "April", "31", "1950", NoName, MessageIcon::Critical}, // the date is not examined
    {"", "January", "1", "1900", NoName, MessageIcon::Critical},
    {"Ana", "February", "29", "1904", nullptr, Info},
    {"Ana", "February", "29", "1996", nullptr, Info},
    {"Ana", "February", "29", "2000", nullptr, Info},
    {"Ana", "February", "29", "1900", BadFebruary, Info}, // 1900 was no leap year
    {"Ana", "February", "29", "1901", BadFebruary, Info},
    {"Ana", "February", "30", "1904", BadFebruary, Info},
    {"Ana", "February", "31", "1905", BadFebruary, Info},
    {"Ana", "April", "31", "1950", BadShortMonth, Info},
    {"Ana", "June", "31", "1950", BadShortMonth, Info},
    {"Ana", "September", "31", "1950", BadShortMonth, Info},
    {"Ana", "November", "31", "1950", BadShortMonth, Info},
    {"Ana", "April", "30", "1950", nullptr, Info},
    {"Ana", "January", "31", "1950", nullptr, Info},
    {"Ana", "December", "31", "2016", nullptr, Info},
};

class ValidateInputTest : public MainWindowTest,
                          public testing::WithParamInterface<ValidationCase> {};

TEST_P(ValidateInputTest, TellsWhatIsWrong) {
    const ValidationCase &c = GetParam();
    MainWindow *window = openMainWindow();
    enter(window, QString::fromLatin1(c.name), QString::fromLatin1(c.month),
          QString::fromLatin1(c.day), QString::fromLatin1(c.year));
    window->findChild<QWidget *>("cboYear")->setFocus();

    EXPECT_EQ(window->ValidateInput(), c.message == nullptr);
    if (!c.message) {
        EXPECT_TRUE(desktop.messages.isEmpty());
        return;
    }
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, QString::fromLatin1(c.message));
    EXPECT_EQ(desktop.messages[0].icon, c.icon);
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::Ok);
    const char *focused = c.message == NoName ? "txtName" : "cboYear";
    EXPECT_EQ(window->focusWidget()->objectName(), QString::fromLatin1(focused));
}

void PrintTo(const ValidationCase &c, std::ostream *out) {
    *out << '"' << c.name << "\" born " << c.day << ' ' << c.month << ' ' << c.year;
}

INSTANTIATE_TEST_SUITE_P(Inputs, ValidateInputTest, testing::ValuesIn(validationCases),
                         NamedAfterWhat());

TEST_F(MainWindowTest, RefusedInputCalculatesNothingAndKeepsTheWindow) {
    MainWindow *window = openMainWindow();
    enter(window, QStringLiteral("Ana"), QStringLiteral("April"), QStringLiteral("31"),
          QStringLiteral("1977"));
    QTest::mouseClick(window->findChild<QPushButton *>("cmdCalculate"), Qt::LeftButton);
    EXPECT_EQ(visibleWindows(), QStringList{"frmMain"});
    EXPECT_EQ(topLevel<ResultWindow>("frmAztecAstrology"), nullptr); // not even made hidden
    EXPECT_EQ(window->findChild<QLineEdit *>("txtName")->text(), QStringLiteral("Ana"));
}

TEST_F(MainWindowTest, CalculateSwitchesToTheResultWindow) {
    MainWindow *window = openMainWindow();
    enter(window, QStringLiteral("  Ana  Lopez "), QStringLiteral("December"), QStringLiteral("21"),
          QStringLiteral("2012"));
    QTest::mouseClick(window->findChild<QPushButton *>("cmdCalculate"), Qt::LeftButton);

    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(visibleWindows(), QStringList{"frmAztecAstrology"});
    EXPECT_EQ(topLevel<MainWindow>("frmMain"), nullptr); // closed for good, not hidden
    const Reading &reading = topLevel<ResultWindow>("frmAztecAstrology")->reading();
    EXPECT_EQ(reading.inputs.PersonName, QStringLiteral("Ana  Lopez"));
    EXPECT_EQ(reading.inputs.BirthYear, 2012);
    EXPECT_EQ(reading.inputs.BirthMonth, QStringLiteral("December"));
    EXPECT_EQ(reading.inputs.BirthDay, 21);
    EXPECT_EQ(reading.DaySign, QStringLiteral("Tochtli"));
}

TEST_F(MainWindowTest, MenuEntryCalculatesLikeTheButton) {
    MainWindow *window = openMainWindow();
    window->findChild<QAction *>("mnuMayan")->trigger();
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text, QStringLiteral("Please Enter Your Name"));

    enter(window, QStringLiteral("Ana"), QStringLiteral("March"), QStringLiteral("1"),
          QStringLiteral("1950"));
    window->findChild<QAction *>("mnuMayan")->trigger();
    EXPECT_EQ(visibleWindows(), QStringList{"frmAztecAstrology"});
    EXPECT_EQ(topLevel<ResultWindow>("frmAztecAstrology")->reading().DaySign,
              QStringLiteral("Atl"));
}

TEST_F(MainWindowTest, StoredInputsSelectTheirItems) {
    MainWindow *window = openMainWindow();
    window->setInputs({QStringLiteral("Ana"), 1988, QStringLiteral("October"), 9});
    EXPECT_EQ(window->findChild<QComboBox *>("cboDate")->currentText(), QStringLiteral("9"));
    EXPECT_EQ(window->findChild<QComboBox *>("cboMonth")->currentText(), QStringLiteral("October"));
    EXPECT_EQ(window->findChild<QComboBox *>("cboYear")->currentText(), QStringLiteral("1988"));

    window->setInputs({QStringLiteral("Bo"), 2017, QStringLiteral("october"), 32});
    EXPECT_EQ(window->findChild<QLineEdit *>("txtName")->text(), QStringLiteral("Bo"));
    EXPECT_EQ(window->findChild<QComboBox *>("cboDate")->currentText(), QStringLiteral("9"));
    EXPECT_EQ(window->findChild<QComboBox *>("cboMonth")->currentText(), QStringLiteral("October"));
    EXPECT_EQ(window->findChild<QComboBox *>("cboYear")->currentText(), QStringLiteral("1988"));
}

TEST_F(MainWindowTest, ExitClosesTheWindow) {
    MainWindow *window = openMainWindow();
    window->findChild<QAction *>("mnuExit")->trigger();
    EXPECT_TRUE(visibleWindows().isEmpty());
}

TEST_F(MainWindowTest, AScreenReaderNamesEveryControlAndFollowsTheLinks) {
    MainWindow *window = openMainWindow();
    EXPECT_EQ(unnamedControls(window), QStringList());
    EXPECT_EQ(accessibleDescription(window),
              QStringLiteral("Your name and date of birth, for a reading"));
    EXPECT_EQ(accessibleName(window->findChild<QWidget *>("txtName")), QStringLiteral("Name"));
    // Some desktops read a list's value as its name; the description says what it holds.
    const std::pair<const char *, const char *> lists[] = {
        {"cboMonth", "Month of birth"},
        {"cboDate", "Day of birth"},
        {"cboYear", "Year of birth, from 1900 to 2016"},
    };
    for (const auto &[list, description] : lists)
        EXPECT_EQ(accessibleDescription(window->findChild<QWidget *>(list)),
                  QString::fromLatin1(description))
            << list;

    auto *forum = window->findChild<QLabel *>("Label14");
    QAccessibleInterface *link = accessible(forum);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), forum->text());
    ASSERT_NE(link->actionInterface(), nullptr);
    EXPECT_EQ(link->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(desktop.openedAddresses.size(), 1);
}

} // namespace
