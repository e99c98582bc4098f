#include "engine/reading.h"
#include "tests/support/accessibility.h"
#include "tests/support/branding.h"
#include "tests/support/case_names.h"
#include "tests/support/layout.h"
#include "tests/support/window_test.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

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

TEST_F(MainWindowTest, MenusCarryTheirCaptions) {
    MainWindow *window = openMainWindow();
    const std::pair<const char *, const char *> captions[] = {
        {"mnuFile", "&File"},
        {"mnuMayan", "Get My &Aztec Astrology Sign"},
        {"mnuExit", "E&xit"},
        {"mnuHelp", "&Help"},
        {"mnuOnline", "&Online Help"},
        {"mnuVisit", "&Visit Us Online"},
        {"mnuUpdate", "Check for Software &Update"},
        {"mnuAbout", "&About Software"},
        {"mnuDonate", "&Donate"},
    };
    for (const auto &[name, caption] : captions) {
        const QAction *action = window->findChild<QAction *>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromLatin1(caption)) << name;
    }
    EXPECT_TRUE(window->findChild<QAction *>("mnuSep3")->isSeparator());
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
