// The refer-a-friend window: its form, its checks and the address it opens.
#include "shell/weblinks.h"
#include "tests/support/accessibility.h"
#include "tests/support/case_names.h"
#include "tests/support/fit.h"
#include "tests/support/layout.h"
#include "tests/support/scoped_language.h"
#include "tests/support/window_test.h"
#include "ui/referfriendwindow.h"
#include "ui/referralform.h"
#include "ui/wording.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <map>
#include <string>
#include <vector>

using namespace tonalmatic;

namespace {

TEST(ReferFriendWording, TextsHaveTheirLengthsAndOpenings) {
    struct Expected {
        QString text;
        qsizetype length;
        const char *opening;
    };
    const Expected texts[] = {
        {wording::supportAppeals()[0], 227, "Programs like this one can only be"},
        {wording::supportAppeals()[1], 211, "Please visit our community site regularly"},
        {wording::supportAppeals()[2], 160, "Our community site is a free online discussion forum"},
        {wording::supportAppeals()[3], 196, "Our community site needs your help"},
        {wording::otherPrograms(), 615, "If you have enjoyed this software you will"},
    };
    for (const Expected &e : texts) {
        EXPECT_EQ(e.text.size(), e.length) << e.opening;
        EXPECT_TRUE(e.text.startsWith(QLatin1String(e.opening))) << e.opening;
    }
}

class ReferFriendWindowTest : public WindowTest {
  protected:
    ReferFriendWindow *open(double draw = 0.0) {
        desktop.nextDraws = {draw};
        auto *window = new ReferFriendWindow;
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    template <typename T = QLineEdit> static T *box(QWidget *window, const char *name) {
        return window->findChild<T *>(name);
    }

    static void type(QWidget *window, const char *name, const QString &text) {
        box(window, name)->setText(text);
    }

    // Messages the window showed, in order.
    QStringList messages() const {
        QStringList texts;
        for (const FakePlatform::Message &message : desktop.messages)
            texts << message.text;
        return texts;
    }
};

// A window of fixed size where no control is cut off or covers another, but the message box
// that lies wholly below what its frame shows: no one sees it, and Tab still passes through it.
TEST_F(ReferFriendWindowTest, AFixedWindowWhereOnlyTheMessageBoxIsUnseen) {
    ReferFriendWindow *window = open();
    EXPECT_EQ(window->size(), QSize(741, 315));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tonalmatic v1.65"));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(clippedControls(window), std::vector<std::string>{"txtMessage"});
    EXPECT_EQ(overlappingControls(window), std::vector<std::string>());
    EXPECT_GT(box<QPlainTextEdit>(window, "txtMessage")->y(),
              window->findChild<QWidget *>("Frame2")->height());
}

// The window as a person meets it: each frame heads the controls it holds, each button and link
// is found by the caption it shows and does what that caption says, and a button's access key
// does what a click does.
TEST_F(ReferFriendWindowTest, EachCaptionDoesWhatItSays) {
    ReferFriendWindow *window = open();
    const auto frame = [window](const char *title) -> QGroupBox * {
        for (QGroupBox *box : window->findChildren<QGroupBox *>())
            if (box->title() == QLatin1String(title))
                return box;
        ADD_FAILURE() << "no frame " << title;
        return nullptr;
    };
    const auto button = [window](const QString &caption) -> QAbstractButton * {
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->text() == caption)
                return button;
        ADD_FAILURE() << "no button " << caption.toStdString();
        return nullptr;
    };

    QGroupBox *referral = frame("Refer A Friend");
    ASSERT_NE(referral, nullptr);
    for (const char *name : {"txtName", "txtEmail", "txtFriendName", "txtFriendEmail", "cmdSubmit"})
        EXPECT_TRUE(referral->isAncestorOf(window->findChild<QWidget *>(name))) << name;
    QGroupBox *download = frame("Download Halvaneware");
    ASSERT_NE(download, nullptr);
    auto *invitation = window->findChild<QLabel *>("Label3");
    EXPECT_TRUE(download->isAncestorOf(invitation));
    EXPECT_EQ(invitation->text(), wording::otherPrograms()); // whole, as written

    // The link to the maker's other programs, under a hand.
    QLabel *link = nullptr;
    for (QLabel *label : download->findChildren<QLabel *>())
        if (label->text() == QLatin1String("Click Here To Visit Halvaneware"))
            link = label;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(desktop.openedAddresses, QList<QUrl>{addressOf(LinkAction::ProductFamilyPage)});

    // The check box that names the community site takes one there, as a button would.
    QCheckBox *visit = nullptr;
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        if (box->text().contains(mainSiteHost()))
            visit = box;
    ASSERT_NE(visit, nullptr);
    EXPECT_EQ(visit->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(visit->isChecked());
    QTest::mouseClick(visit, Qt::LeftButton);
    EXPECT_FALSE(visit->isChecked());
    EXPECT_EQ(desktop.openedAddresses.size(), 2);
    EXPECT_EQ(desktop.openedAddresses.value(1), addressOf(LinkAction::HomePage));

    // "Refer A Friend Now" checks the untouched form, by click and by Alt+N alike.
    QAbstractButton *submit = button(QStringLiteral("Refer A Friend &Now"));
    ASSERT_NE(submit, nullptr);
    submit->click();
    QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
    // An access key presses the button as a person sees it pressed: the click comes a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return desktop.messages.size() == 2; }))
        << "Alt+N pressed nothing";
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    EXPECT_EQ(messages(), QStringList({proper, proper}));

    // "Exit", by Alt+X, ends the program.
    ASSERT_NE(button(QStringLiteral("E&xit")), nullptr);
    EXPECT_TRUE(desktop.exitStatuses.isEmpty());
    QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !desktop.exitStatuses.isEmpty(); }))
        << "Alt+X pressed nothing";
    EXPECT_EQ(desktop.exitStatuses.value(0), 0);
}

TEST_F(ReferFriendWindowTest, StaysOnTopAndStartsWithTheFocusOnExit) {
    ReferFriendWindow *window = open();
    EXPECT_EQ(desktop.windowsKeptAbove, QStringList{QStringLiteral("frmNagScreen2")});
    QWidget *widget = QApplication::focusWidget();
    ASSERT_NE(widget, nullptr);
    QStringList order{widget->objectName()};
    for (int i = 0; i < 8; ++i) {
        widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty())
            widget = widget->nextInFocusChain();
        order << widget->objectName();
    }
    EXPECT_EQ(order, QStringList({"cmdClose", "Check1", "txtName", "cmdSubmit", "txtEmail",
                                  "txtFriendEmail", "txtFriendName", "txtMessage", "cmdClose"}));
    EXPECT_EQ(box<QPlainTextEdit>(window, "txtMessage")->toPlainText(),
              QStringLiteral("Your Message\n"));
}

// What every box of the form holds, by name, as the keyboard leaves it.
std::map<std::string, std::string> boxTexts(const QWidget *window) {
    std::map<std::string, std::string> texts;
    for (const QLineEdit *line : window->findChildren<QLineEdit *>())
        texts[line->objectName().toStdString()] = line->text().toStdString();
    for (const QPlainTextEdit *box : window->findChildren<QPlainTextEdit *>())
        texts[box->objectName().toStdString()] = box->toPlainText().toStdString();
    return texts;
}

// Real key presses on whatever has the focus, round the whole order and past its end, both
// ways: the unseen message box must hand Tab on, not type it.
TEST_F(ReferFriendWindowTest, TabAndShiftTabWalkTheOrderAndWrapWithoutTypingATab) {
    ReferFriendWindow *window = open();
    const std::vector<std::string> order{"cmdClose",      "Check1",    "txtName",
                                         "cmdSubmit",     "txtEmail",  "txtFriendEmail",
                                         "txtFriendName", "txtMessage"};
    const std::map<std::string, std::string> untouched = boxTexts(window);
    ASSERT_EQ(untouched.at("txtMessage"), "Your Message\n");
    const auto focusName = []() -> std::string {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : "(nothing)";
    };
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers) {
        QWidget *focus = QApplication::focusWidget();
        if (focus)
            QTest::keyClick(focus, Qt::Key(key), modifiers);
    };
    ASSERT_EQ(focusName(), order[0]);

    const int count = int(order.size());
    const auto expected = [&](int step) { return order[std::size_t((step + count) % count)]; };
    const int steps = count + 2; // once round and on past the start
    for (int step = 1; step <= steps; ++step) {
        press(Qt::Key_Tab, Qt::NoModifier);
        EXPECT_EQ(focusName(), expected(step)) << "Tab " << step;
    }
    for (int step = steps - 1; step >= -2; --step) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusName(), expected(step)) << "Shift+Tab back to step " << step;
    }
    // Entering and leaving put every placeholder back; nothing was typed anywhere.
    press(Qt::Key_Tab, Qt::NoModifier);
    press(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(focusName(), "cmdClose");
    EXPECT_EQ(boxTexts(window), untouched);
    EXPECT_EQ(window->referral().message.toStdString(), "Your Message\r\n");
}

TEST_F(ReferFriendWindowTest, EachMakingDrawsOneOfTheFourAppeals) {
    const double draws[] = {0.0, 0.26, 0.5, 0.99};
    for (int k = 0; k < 4; ++k) {
        ReferFriendWindow *window = open(draws[k]);
        EXPECT_EQ(window->findChild<QLabel *>("Label2")->text(), wording::supportAppeals()[k]);
        delete window;
    }
    EXPECT_EQ(desktop.seeds, 4); // seeded from the clock each time
}

struct SubmitCase {
    const char *what;
    QString name, email, friendName, friendEmail;
    QString message; // what the window then says; empty when the page opens
};

// Test names and failure reports show the case by what it is about.
void PrintTo(const SubmitCase &c, std::ostream *out) {
    *out << c.what;
}

class ReferralChecksTest : public ReferFriendWindowTest,
                           public testing::WithParamInterface<SubmitCase> {};

TEST_P(ReferralChecksTest, StopAtTheFirstFailure) {
    const SubmitCase &c = GetParam();
    ReferFriendWindow *window = open();
    type(window, "txtName", c.name);
    type(window, "txtEmail", c.email);
    type(window, "txtFriendName", c.friendName);
    type(window, "txtFriendEmail", c.friendEmail);

    window->findChild<QPushButton *>("cmdSubmit")->click();

    if (c.message.isEmpty()) {
        EXPECT_TRUE(desktop.messages.isEmpty());
        EXPECT_EQ(desktop.openedAddresses.size(), 1);
    } else {
        EXPECT_EQ(messages(), QStringList{c.message});
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Critical);
        EXPECT_TRUE(desktop.openedAddresses.isEmpty());
    }
    EXPECT_EQ(box(window, "txtName")->text(), c.name); // every box keeps its text
    EXPECT_EQ(box(window, "txtFriendEmail")->text(), c.friendEmail);
    EXPECT_TRUE(window->isVisible());
}

const QString Ann = QStringLiteral("Ann");
const QString Bob = QStringLiteral("Bob");
const QString AnnMail = QStringLiteral("ann@example.org");
const QString BobMail = QStringLiteral("bob@example.org");
const QString Proper = QStringLiteral("Please Enter Proper Email Address");

// clang-format off
INSTANTIATE_TEST_SUITE_P(Inputs, ReferralChecksTest, testing::Values(
    SubmitCase{"untouched", "Your Name", "Your Email Address", "Friend's Name", "Friend's Email Address", Proper},
    SubmitCase{"same addresses", "", "a@b", "", "a@b", "Please Enter Distinct Email Addresses"},
    SubmitCase{"same after trimming", Ann, " ann@example.org", Bob, "ann@example.org  ", "Please Enter Distinct Email Addresses"},
    SubmitCase{"differ in case only", Ann, AnnMail, Bob, "Ann@example.org", ""},
    SubmitCase{"no at sign", Ann, "ann.example.org", Bob, BobMail, Proper},
    SubmitCase{"friend without a dot", Ann, AnnMail, Bob, "bob@example", Proper},
    SubmitCase{"name left as placeholder", "Your Name", AnnMail, Bob, BobMail, "Please Enter Your Name"},
    SubmitCase{"name of spaces", "   ", AnnMail, Bob, BobMail, "Please Enter Your Name"},
    SubmitCase{"friend's name left", Ann, AnnMail, "Friend's Name", BobMail, "Please Enter Your Friend's Name"},
    SubmitCase{"friend's name empty", Ann, AnnMail, "", BobMail, "Please Enter Your Friend's Name"},
    SubmitCase{"placeholder in other case", "your name", AnnMail, Bob, BobMail, ""},
    SubmitCase{"all valid", Ann, AnnMail, Bob, BobMail, ""}),
    NamedAfterWhat());
// clang-format on

TEST(ReferralValues, MissingOnesAreNamedInOrder) {
    const Referral valid{Ann, AnnMail, QStringLiteral("Hi"), Bob, BobMail};
    struct Case {
        QString Referral::*value;
        QString emptyMessage;
    };
    const Case cases[] = {
        {&Referral::name, QStringLiteral("Please Enter Your Name")},
        {&Referral::email, Proper}, // an empty address fails the address checks first
        {&Referral::message, QStringLiteral("Please Enter Your Message")},
        {&Referral::friendName, QStringLiteral("Please Enter Your Friend's Name")},
        {&Referral::friendEmail, Proper},
    };
    EXPECT_TRUE(referralProblem(valid).isEmpty());
    for (const Case &c : cases) {
        Referral missing = valid;
        missing.*c.value = QString();
        EXPECT_EQ(referralProblem(missing), c.emptyMessage);
    }
    Referral placeholders = valid;
    placeholders.message = QStringLiteral("Your Message");
    EXPECT_EQ(referralProblem(placeholders), QStringLiteral("Please Enter Your Message"));
    // The address checks cannot let a placeholder through, but the value checks still know them.
    placeholders = valid;
    placeholders.email = QStringLiteral("Your Email Address");
    EXPECT_EQ(referralProblem(placeholders), Proper);
}

TEST_F(ReferFriendWindowTest, AValidReferralOpensTheExactEncodedAddress) {
    ReferFriendWindow *window = open();
    type(window, "txtName", QStringLiteral("  Tom & Jerry=1+2#x "));
    type(window, "txtEmail", QStringLiteral("tom@example.org"));
    type(window, "txtFriendName", QStringLiteral("Zoë Ñúñez"));
    type(window, "txtFriendEmail", QStringLiteral("zoe+news@example.org"));

    window->findChild<QPushButton *>("cmdSubmit")->click();

    ASSERT_EQ(desktop.openedAddresses.size(), 1);
    EXPECT_EQ(desktop.openedAddresses[0].toEncoded(),
              QByteArray("https://tonalmatic.example.com/qxhw-refer-a-friend.php"
                         "?taf1=Tom%20%26%20Jerry%3D1%2B2%23x"
                         "&taf2=tom%40example.org"
                         "&taf3=Your%20Message%0D%0A" // the unseen box as it starts
                         "&taf4=Zo%C3%AB%20%C3%91%C3%BA%C3%B1ez"
                         "&taf5=zoe%2Bnews%40example.org"
                         "&taf6=https%3A%2F%2Ftonalmatic.example.com%2Ftonalmatic%2F"));

    // The window stays as it was, and the same referral can go again.
    window->findChild<QPushButton *>("cmdSubmit")->click();
    EXPECT_EQ(desktop.openedAddresses.size(), 2);
    EXPECT_EQ(box(window, "txtName")->text(), QStringLiteral("  Tom & Jerry=1+2#x "));
}

TEST_F(ReferFriendWindowTest, PlaceholdersClearOnEntryAndReturnWhenLeftEmpty) {
    ReferFriendWindow *window = open();
    QLineEdit *name = box(window, "txtName");
    name->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(name->text().isEmpty());
    name->setText(QStringLiteral("   "));
    box(window, "txtEmail")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(name->text(), QStringLiteral("Your Name"));
    EXPECT_TRUE(box(window, "txtEmail")->text().isEmpty());

    name->setText(QStringLiteral(" Your Name  ")); // spaces at the ends do not count
    name->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(name->text().isEmpty());
    name->setText(QStringLiteral("Rosa"));
    box(window, "txtFriendName")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(name->text(), QStringLiteral("Rosa"));

    name->setText(QStringLiteral("your name")); // case counts
    name->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(name->text(), QStringLiteral("your name"));

    // The message box starts with a line break, so it is not its placeholder.
    auto *message = box<QPlainTextEdit>(window, "txtMessage");
    message->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Your Message\n"));
    message->setPlainText(QString());
    name->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(message->toPlainText(), QStringLiteral("Your Message"));
    message->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(message->toPlainText().isEmpty());
}

TEST_F(ReferFriendWindowTest, ATypedSpaceInAnEmailBoxIsRefused) {
    ReferFriendWindow *window = open();
    for (const char *name : {"txtEmail", "txtFriendEmail"}) {
        desktop.messages.clear();
        QLineEdit *email = box(window, name);
        email->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(email, QStringLiteral("a b"));
        EXPECT_EQ(email->text(), QStringLiteral("ab")) << name;
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Email Address Cannot Contain Space")});
        EXPECT_EQ(desktop.messages.value(0).icon, MessageIcon::Critical);
        EXPECT_EQ(QApplication::focusWidget(), email);
    }
    // Spaces in other boxes are fine, and a pasted one is not checked.
    desktop.messages.clear();
    QLineEdit *name = box(window, "txtName");
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, QStringLiteral("Ann Lee"));
    EXPECT_EQ(name->text(), QStringLiteral("Ann Lee"));
    box(window, "txtEmail")->insert(QStringLiteral(" x"));
    EXPECT_EQ(box(window, "txtEmail")->text(), QStringLiteral("ab x"));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(ReferFriendWindowTest, AScreenReaderNamesEveryBoxWhateverItHolds) {
    ReferFriendWindow *window = open();
    EXPECT_EQ(unnamedControls(window), QStringList());
    EXPECT_EQ(accessibleName(window->findChild<QWidget *>("cmdClose")), QStringLiteral("Exit"));
    EXPECT_EQ(accessibleName(window->findChild<QWidget *>("Picture1")),
              QStringLiteral("Tonalmatic icon"));
    type(window, "txtFriendEmail", QStringLiteral("ana@example.org"));
    EXPECT_EQ(accessibleName(box(window, "txtFriendEmail")),
              QStringLiteral("Friend's email address"));
    EXPECT_EQ(accessible(window->findChild<QWidget *>("lblGoToHome"))->role(), QAccessible::Link);
}

// ---- In Spanish ----

class ReferFriendInSpanish : public ReferFriendWindowTest {
  protected:
    ScopedLanguage spanish{Language::Spanish};
};

TEST_F(ReferFriendInSpanish, CaptionsPlaceholdersAndNamesAreSpanish) {
    ReferFriendWindow *window = open();
    EXPECT_EQ(window->findChild<QGroupBox *>("Frame2")->title(),
              QStringLiteral("Recomiende a un amigo"));
    EXPECT_EQ(window->findChild<QGroupBox *>("Frame6")->title(),
              QStringLiteral("Descargue Halvaneware"));
    EXPECT_EQ(window->findChild<QPushButton *>("cmdClose")->text(), QStringLiteral("&Salir"));
    EXPECT_EQ(window->findChild<QPushButton *>("cmdSubmit")->text(),
              QStringLiteral("Recomendar a un amigo &ahora"));
    EXPECT_EQ(window->findChild<QLabel *>("lblGoToHome")->text(),
              QStringLiteral("Visite Halvaneware aquí"));
    EXPECT_EQ(window->findChild<QCheckBox *>("Check1")->text(),
              QStringLiteral("Visite %1 ahora").arg(mainSiteHost()));
    EXPECT_TRUE(window->findChild<QLabel *>("Label3")->text().startsWith(
        QStringLiteral("Si le gustó este programa")));
    const std::pair<const char *, const char *> boxes[] = {
        {"txtName", "Su nombre"},
        {"txtEmail", "Su correo electrónico"},
        {"txtFriendName", "Nombre de su amigo"},
        {"txtFriendEmail", "Correo electrónico de su amigo"}};
    for (const auto &[name, placeholder] : boxes)
        EXPECT_EQ(box(window, name)->text(), QString::fromUtf8(placeholder)) << name;
    EXPECT_EQ(box<QPlainTextEdit>(window, "txtMessage")->toPlainText(),
              QStringLiteral("Su mensaje\n"));

    EXPECT_EQ(accessibleName(window->findChild<QWidget *>("cmdClose")), QStringLiteral("Salir"));
    EXPECT_EQ(accessibleDescription(window->findChild<QWidget *>("cmdClose")),
              QStringLiteral("Cierra Tonalmatic"));
    type(window, "txtFriendEmail", QStringLiteral("ana@example.org"));
    EXPECT_EQ(accessibleName(box(window, "txtFriendEmail")),
              QStringLiteral("Correo electrónico de su amigo"));
    EXPECT_EQ(accessibleName(window->findChild<QWidget *>("Picture1")),
              QStringLiteral("Ícono de Tonalmatic"));
}

TEST_F(ReferFriendInSpanish, EveryAppealAndCaptionFits) {
    for (const double draw : {0.0, 0.26, 0.5, 0.99}) {
        ReferFriendWindow *window = open(draw);
        EXPECT_EQ(window->size(), QSize(741, 315));
        EXPECT_EQ(unfitTexts(window).join(u'\n').toStdString(), "") << draw;
        EXPECT_FALSE(window->findChild<QLabel *>("Label2")->text().startsWith(
            QLatin1String("Programs like")))
            << "an appeal in Spanish";
        delete window;
    }
}

// The checks speak Spanish through the platform's message box, and know the Spanish
// placeholders for what they are.
TEST_F(ReferFriendInSpanish, TheFormSaysWhatIsMissingInSpanish) {
    ReferFriendWindow *window = open();
    auto *submit = window->findChild<QPushButton *>("cmdSubmit");
    submit->click();
    type(window, "txtEmail", AnnMail);
    type(window, "txtFriendEmail", BobMail);
    submit->click();
    type(window, "txtName", Ann);
    submit->click();
    EXPECT_EQ(messages(), QStringList({QStringLiteral("Escriba un correo electrónico válido"),
                                       QStringLiteral("Escriba su nombre"),
                                       QStringLiteral("Escriba el nombre de su amigo")}));
    EXPECT_TRUE(desktop.openedAddresses.isEmpty());

    desktop.messages.clear();
    QLineEdit *email = box(window, "txtEmail");
    email->setFocus(Qt::TabFocusReason);
    QTest::keyClick(email, Qt::Key_Space);
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("El correo electrónico no puede contener espacios")});
}

} // namespace
