#include "referfriendwindow.h"

#include "form.h"
#include "imagelists.h"
#include "lifecycle.h"
#include "linklabel.h"
#include "look.h"
#include "platform.h"
#include "weblinks.h"
#include "wording.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace tonalmatic {

namespace {

constexpr int ClientWidth = 11115;
constexpr int ClientHeight = 4725;

const QColor White{255, 255, 255};
const QColor Navy{0, 0, 128};
const QColor DarkBlue{0, 0, 192};
const QColor Yellow{255, 255, 0};

// The message box starts with a line of its own, so it is not its placeholder.
const QString FirstMessage = wording::placeholders::Message + QStringLiteral("\r\n");

std::vector<ControlSpec> controls() {
    using K = ControlKind;
    // The message box lies below the part of its frame that shows: never seen, but in the tab
    // order, and what it holds is sent.
    // clang-format off
    return {
        {"Picture1", K::Picture, {}, {360, 120, 540, 540}},
        {"Label1", K::Label, WindowCaption, {1080, 240, 4020, 435}},
        {"Label2", K::Label, {}, {120, 840, 6975, 1095}},
        {"Check1", K::CheckBox, wording::VisitSiteNow.arg(mainSiteHost()), {30, 2040, 7185, 555}},
        {"cmdClose", K::Button, QStringLiteral("E&xit"), {6000, 2760, 1245, 375}},
        {"Frame2", K::GroupBox, QStringLiteral("Refer A Friend"), {120, 3240, 7065, 1455}},
        {"txtName", K::TextBox, wording::placeholders::Name, {85, 360, 3375, 285}, "Frame2"},
        {"txtEmail", K::TextBox, wording::placeholders::Email, {3600, 360, 3375, 285}, "Frame2"},
        {"txtFriendName", K::TextBox, wording::placeholders::FriendName, {85, 720, 3375, 285}, "Frame2"},
        {"txtFriendEmail", K::TextBox, wording::placeholders::FriendEmail, {3600, 720, 3375, 285}, "Frame2"},
        {"cmdSubmit", K::Button, QStringLiteral("Refer A Friend &Now"), {1920, 1080, 3375, 285}, "Frame2"},
        {"txtMessage", K::MultiLineTextBox, FirstMessage, {4800, 3600, 1815, 495}, "Frame2"},
        {"Frame6", K::GroupBox, QStringLiteral("Download Halvaneware"), {7320, 120, 3735, 4575}},
        {"Label3", K::Label, wording::OtherPrograms, {120, 360, 3495, 3855}, "Frame6"},
        {"lblGoToHome", K::LinkLabel, QStringLiteral("Click Here To Visit Halvaneware"), {75, 4250, 3585, 210}, "Frame6"},
    };
    // clang-format on
}

// The boxes show their placeholders as text, which is gone once typed over; the names stay.
std::vector<AccessibleSpec> accessibleTexts() {
    // clang-format off
    return {
        {"Picture1", QStringLiteral("Tonalmatic icon")},
        {"Check1", {}, QStringLiteral("Opens the community site in the web browser")},
        {"cmdClose", {}, QStringLiteral("Ends Tonalmatic")},
        {"txtName", QStringLiteral("Your name")},
        {"txtEmail", QStringLiteral("Your email address")},
        {"txtFriendName", QStringLiteral("Friend's name")},
        {"txtFriendEmail", QStringLiteral("Friend's email address")},
        {"cmdSubmit", {}, QStringLiteral("Opens the refer-a-friend page in the web browser, with these details")},
        {"txtMessage", QStringLiteral("Your message")},
        {"lblGoToHome", {}, QStringLiteral("Opens the page of the maker's other programs in the web browser")},
    };
    // clang-format on
}

// Type sizes in pixels at 96 dots per inch; colours left invalid keep what the window gives.
struct Look {
    const char *name;
    int pixelSize;
    bool bold = false;
    QColor text = {};
    QColor background = {};
    bool underline = false;
};

// clang-format off
const Look Looks[] = {
    {"Label1", 24},                                  // 18 pt
    {"Label2", 13, true},                            // 9.75 pt bold, on the window's white
    {"Check1", 19, false, DarkBlue},                 // 14.25 pt
    {"Frame2", 13, true, White, Navy},               // 9.75 pt bold caption
    {"Frame6", 13, true, White, Navy},
    {"cmdSubmit", 11, true},                         // 8.25 pt bold
    {"Label3", 12, false, White},                    // 9 pt
    {"lblGoToHome", 12, true, Yellow, {}, true},     // 9 pt bold underlined
};
// clang-format on

bool hasLookOfItsOwn(const QWidget *widget) {
    return std::any_of(std::begin(Looks), std::end(Looks), [widget](const Look &look) {
        return widget->objectName() == QLatin1String(look.name);
    });
}

// The boxes of the form with what each shows while empty.
struct PlaceholderBox {
    const char *name;
    const QString &placeholder;
};

const PlaceholderBox PlaceholderBoxes[] = {
    {"txtName", wording::placeholders::Name},
    {"txtEmail", wording::placeholders::Email},
    {"txtFriendName", wording::placeholders::FriendName},
    {"txtFriendEmail", wording::placeholders::FriendEmail},
    {"txtMessage", wording::placeholders::Message},
};

const char *const EmailBoxes[] = {"txtEmail", "txtFriendEmail"};

QString boxText(const QObject *box) {
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    // A text box hands on its line breaks as CR LF, as every text of the program ends its lines.
    QString text = static_cast<const QPlainTextEdit *>(box)->toPlainText();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void setBoxText(QObject *box, const QString &text) {
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else
        static_cast<QPlainTextEdit *>(box)->setPlainText(text);
}

// Focus that moves because another window (a message, another program) comes and goes is not
// the user entering or leaving a box.
bool movedWithinWindow(const QFocusEvent *event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

const PlaceholderBox *placeholderBoxFor(const QObject *watched) {
    const auto found = std::find_if(std::begin(PlaceholderBoxes), std::end(PlaceholderBoxes),
                                    [watched](const PlaceholderBox &box) {
                                        return watched->objectName() == QLatin1String(box.name);
                                    });
    return found == std::end(PlaceholderBoxes) ? nullptr : found;
}

bool isEmailBox(const QObject *watched) {
    return std::any_of(std::begin(EmailBoxes), std::end(EmailBoxes), [watched](const char *name) {
        return watched->objectName() == QLatin1String(name);
    });
}

} // namespace

ReferFriendWindow::ReferFriendWindow() {
    setObjectName(QStringLiteral("frmNagScreen2"));
    setAttribute(Qt::WA_DeleteOnClose); // only at the end of the program
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    prepareWindow(this);
    setFixedSize(pixelSize(ClientWidth, ClientHeight));
    buildForm(this, controls());
    setAccessibleDescription(QStringLiteral("Before you go: support Tonalmatic, refer a friend"));
    describeForScreenReaders(this, accessibleTexts());
    applyLooks();
    wireControls();
    orderTabs();
    load();
}

// Once per making of the window: what it keeps while hidden and shown again.
void ReferFriendWindow::load() {
    platform().seedRandomGenerator();
    const int draw = std::clamp(static_cast<int>(platform().randomFraction() * 4), 0, 3);
    control<QLabel>(this, "Label2")->setText(wording::SupportAppeals[draw]);
    platform().keepAboveOtherWindows(this);
}

void ReferFriendWindow::applyLooks() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, White);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    for (const Look &look : Looks) {
        auto *widget = control<QWidget>(this, look.name);
        QFont font = widget->font();
        font.setPixelSize(look.pixelSize);
        font.setBold(look.bold);
        font.setUnderline(look.underline);
        widget->setFont(font);
        QPalette colours = widget->palette();
        if (look.text.isValid())
            colours.setColor(QPalette::WindowText, look.text);
        if (look.background.isValid()) {
            colours.setColor(QPalette::Window, look.background);
            widget->setAutoFillBackground(true);
        }
        widget->setPalette(colours);
    }
    keepCaptionTypeOnFrames();
    control<QLabel>(this, "Picture1")->setPixmap(programIcon().pixmap(pixelSize(540, 540)));
    control<QWidget>(this, "Check1")->setCursor(Qt::PointingHandCursor);
}

// A frame's caption type is not meant for what it holds.
void ReferFriendWindow::keepCaptionTypeOnFrames() {
    QFont plain = font();
    plain.setBold(false);
    plain.setUnderline(false);
    for (const char *frame : {"Frame2", "Frame6"})
        for (QWidget *child : control<QWidget>(this, frame)
                                  ->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!hasLookOfItsOwn(child))
                child->setFont(plain);
}

void ReferFriendWindow::wireControls() {
    connect(control<QCheckBox>(this, "Check1"), &QCheckBox::clicked, this,
            &ReferFriendWindow::visitSiteNow);
    connect(control<LinkLabel>(this, "lblGoToHome"), &LinkLabel::clicked, this,
            OpenProductFamilyPage);
    connect(control<QPushButton>(this, "cmdClose"), &QPushButton::clicked, this, ExitProgram);
    connect(control<QPushButton>(this, "cmdSubmit"), &QPushButton::clicked, this,
            &ReferFriendWindow::submit);
    // Buttons answer Enter while they have the focus.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);
    for (const PlaceholderBox &box : PlaceholderBoxes)
        control<QWidget>(this, box.name)->installEventFilter(this);
}

void ReferFriendWindow::orderTabs() {
    const char *const order[] = {"cmdClose", "Check1",         "txtName",       "cmdSubmit",
                                 "txtEmail", "txtFriendEmail", "txtFriendName", "txtMessage"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(control<QWidget>(this, order[i - 1]),
                             control<QWidget>(this, order[i]));
    control<QWidget>(this, order[0])->setFocus();
}

Referral ReferFriendWindow::referral() const {
    const auto value = [this](const char *name) {
        return withoutEndSpaces(boxText(control<QWidget>(this, name)));
    };
    return {value("txtName"), value("txtEmail"), value("txtMessage"), value("txtFriendName"),
            value("txtFriendEmail")};
}

void ReferFriendWindow::visitSiteNow(bool checked) {
    // A button in the shape of a check box: it never stays checked.
    if (!checked)
        return;
    control<QCheckBox>(this, "Check1")->setChecked(false);
    OpenHomePage();
}

void ReferFriendWindow::submit() {
    SubmitReferral(this, referral());
}

void ReferFriendWindow::closeEvent(QCloseEvent *event) {
    ExitProgram();
    event->accept();
}

bool ReferFriendWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && isEmailBox(watched) &&
        static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ")) {
        platform().showMessage(this, wording::EmailHasSpace, MessageIcon::Critical,
                               MessageButtons::Ok);
        static_cast<QWidget *>(watched)->setFocus();
        return true; // the space is not typed
    }
    const PlaceholderBox *box = placeholderBoxFor(watched);
    if (box && event->type() == QEvent::FocusIn &&
        movedWithinWindow(static_cast<QFocusEvent *>(event)) &&
        withoutEndSpaces(boxText(watched)) == box->placeholder)
        setBoxText(watched, {});
    if (box && event->type() == QEvent::FocusOut &&
        movedWithinWindow(static_cast<QFocusEvent *>(event)) &&
        withoutEndSpaces(boxText(watched)).isEmpty())
        setBoxText(watched, box->placeholder);
    return QWidget::eventFilter(watched, event);
}

} // namespace tonalmatic
