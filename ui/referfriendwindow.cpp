#include "ui/referfriendwindow.h"

#include "resources/imagelists.h"
#include "shell/lifecycle.h"
#include "shell/platform.h"
#include "shell/weblinks.h"
#include "ui/brandlinks.h"
#include "ui/form.h"
#include "ui/linklabel.h"
#include "ui/look.h"
#include "ui/wording.h"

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

// The message box starts with a line of its own, so it is not its placeholder.
QString firstMessage() {
    return wording::placeholders::message() + QStringLiteral("\r\n");
}

std::vector<ControlSpec> controls() {
    using K = ControlKind;
    // The message box lies below the part of its frame that shows: never seen, but in the tab
    // order, and what it holds is sent.
    // clang-format off
    return {
        {"Picture1", K::Picture, {}, {360, 120, 540, 540}},
        {"Label1", K::Label, WindowCaption, {1080, 240, 4020, 435}},
        {"Label2", K::Label, {}, {120, 840, 6975, 1095}},
        {"Check1", K::CheckBox, wording::visitSiteNow().arg(mainSiteHost()), {30, 2040, 7185, 555}},
        {"cmdClose", K::Button, ReferFriendWindow::tr("E&xit"), {6000, 2760, 1245, 375}},
        {"Frame2", K::GroupBox, ReferFriendWindow::tr("Refer A Friend"), {120, 3240, 7065, 1455}},
        {"txtName", K::TextBox, wording::placeholders::name(), {85, 360, 3375, 285}, "Frame2"},
        {"txtEmail", K::TextBox, wording::placeholders::email(), {3600, 360, 3375, 285}, "Frame2"},
        {"txtFriendName", K::TextBox, wording::placeholders::friendName(), {85, 720, 3375, 285}, "Frame2"},
        {"txtFriendEmail", K::TextBox, wording::placeholders::friendEmail(), {3600, 720, 3375, 285}, "Frame2"},
        {"cmdSubmit", K::Button, ReferFriendWindow::tr("Refer A Friend &Now"), {1920, 1080, 3375, 285}, "Frame2"},
        {"txtMessage", K::MultiLineTextBox, firstMessage(), {4800, 3600, 1815, 495}, "Frame2"},
        {"Frame6", K::GroupBox, ReferFriendWindow::tr("Download Halvaneware"), {7320, 120, 3735, 4575}},
        {"Label3", K::Label, wording::otherPrograms(), {120, 360, 3495, 3855}, "Frame6"},
        {"lblGoToHome", K::LinkLabel, ReferFriendWindow::tr("Click Here To Visit Halvaneware"), {75, 4250, 3585, 210}, "Frame6"},
    };
    // clang-format on
}

// The boxes show their placeholders as text, which is gone once typed over; the names stay.
std::vector<AccessibleSpec> accessibleTexts() {
    // clang-format off
    return {
        {"Picture1", ReferFriendWindow::tr("Tonalmatic icon")},
        {"Check1", {}, linkDescriptions::communitySite()},
        {"cmdClose", {}, ReferFriendWindow::tr("Ends Tonalmatic")},
        {"txtName", ReferFriendWindow::tr("Your name")},
        {"txtEmail", ReferFriendWindow::tr("Your email address")},
        {"txtFriendName", ReferFriendWindow::tr("Friend's name")},
        {"txtFriendEmail", ReferFriendWindow::tr("Friend's email address")},
        {"cmdSubmit", {}, ReferFriendWindow::tr("Opens the refer-a-friend page in the web browser, with these details")},
        {"txtMessage", ReferFriendWindow::tr("Your message")},
        {"lblGoToHome", {}, ReferFriendWindow::tr("Opens the page of the maker's other programs in the web browser")},
    };
    // clang-format on
}

// The window is white, with type of its own for most of what it shows.
const Look WindowLook = {.text = colours::Black, .background = colours::White};

// clang-format off
const ControlLook Looks[] = {
    {"Label1", {.pixelSize = 24}},                                                   // 18 pt
    {"Label2", {.pixelSize = 13, .bold = true}},                                     // 9.75 pt bold, on the window's white
    {"Check1", {.pixelSize = 19, .text = colours::DarkBlue}},                        // 14.25 pt
    {"Frame2", {.pixelSize = 13, .bold = true, .text = colours::White, .background = colours::Navy, .captionOnly = true}}, // 9.75 pt bold caption
    {"Frame6", {.pixelSize = 13, .bold = true, .text = colours::White, .background = colours::Navy, .captionOnly = true}},
    {"cmdSubmit", {.pixelSize = 11, .bold = true}},                                  // 8.25 pt bold
    {"Label3", {.pixelSize = 12, .bold = false, .text = colours::White}},            // 9 pt, not its frame's bold
    {"lblGoToHome", {.pixelSize = 12, .bold = true, .underline = true, .text = colours::Yellow}}, // 9 pt bold underlined
};
// clang-format on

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

} // namespace

ReferFriendWindow::ReferFriendWindow() {
    // Made once; it is deleted on closing only at the end of the program.
    makeWindow(this, {.name = "frmNagScreen2",
                      .type = Qt::Window,
                      .clientWidth = ClientWidth,
                      .clientHeight = ClientHeight,
                      .description = tr("Before you go: support Tonalmatic, refer a friend"),
                      .controls = controls(),
                      .spoken = accessibleTexts()});
    m_controls = {
        .icon = control<QLabel>(this, "Picture1"),
        .appeal = control<QLabel>(this, "Label2"),
        .visitSite = control<QCheckBox>(this, "Check1"),
        .exit = control<QPushButton>(this, "cmdClose"),
        .name = control<QLineEdit>(this, "txtName"),
        .email = control<QLineEdit>(this, "txtEmail"),
        .friendName = control<QLineEdit>(this, "txtFriendName"),
        .friendEmail = control<QLineEdit>(this, "txtFriendEmail"),
        .submit = control<QPushButton>(this, "cmdSubmit"),
        .message = control<QPlainTextEdit>(this, "txtMessage"),
        .otherPrograms = control<LinkLabel>(this, "lblGoToHome"),
    };
    applyLooks();
    wireControls();
    orderTabs();
    load();
}

// Once per making of the window: what it keeps while hidden and shown again.
void ReferFriendWindow::load() {
    platform().seedRandomGenerator();
    const int draw = std::clamp(static_cast<int>(platform().randomFraction() * 4), 0, 3);
    m_controls.appeal->setText(wording::supportAppeals()[draw]);
    platform().keepAboveOtherWindows(this);
}

void ReferFriendWindow::applyLooks() {
    applyLook(this, WindowLook);
    tonalmatic::applyLooks(this, Looks);
    m_controls.icon->setPixmap(programIcon().pixmap(pixelSize(540, 540)));
    m_controls.visitSite->setCursor(Qt::PointingHandCursor);
}

// The boxes of the form with what each shows while empty.
std::array<ReferFriendWindow::PlaceholderBox, 5> ReferFriendWindow::placeholderBoxes() const {
    return {{
        {m_controls.name, wording::placeholders::name()},
        {m_controls.email, wording::placeholders::email()},
        {m_controls.friendName, wording::placeholders::friendName()},
        {m_controls.friendEmail, wording::placeholders::friendEmail()},
        {m_controls.message, wording::placeholders::message()},
    }};
}

std::optional<QString> ReferFriendWindow::placeholderOf(const QObject *box) const {
    for (const PlaceholderBox &entry : placeholderBoxes())
        if (entry.box == box)
            return entry.placeholder;
    return std::nullopt;
}

void ReferFriendWindow::wireControls() {
    connect(m_controls.visitSite, &QCheckBox::clicked, this, &ReferFriendWindow::visitSiteNow);
    connect(m_controls.otherPrograms, &LinkLabel::clicked, this, OpenProductFamilyPage);
    connect(m_controls.exit, &QPushButton::clicked, this, ExitProgram);
    connect(m_controls.submit, &QPushButton::clicked, this, &ReferFriendWindow::submit);
    // Buttons answer Enter while they have the focus.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);
    for (const PlaceholderBox &entry : placeholderBoxes())
        entry.box->installEventFilter(this);
}

void ReferFriendWindow::orderTabs() {
    QWidget *const order[] = {m_controls.exit,       m_controls.visitSite, m_controls.name,
                              m_controls.submit,     m_controls.email,     m_controls.friendEmail,
                              m_controls.friendName, m_controls.message};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    order[0]->setFocus();
}

Referral ReferFriendWindow::referral() const {
    const auto value = [](const QObject *box) { return withoutEndSpaces(boxText(box)); };
    return {value(m_controls.name), value(m_controls.email), value(m_controls.message),
            value(m_controls.friendName), value(m_controls.friendEmail)};
}

void ReferFriendWindow::visitSiteNow(bool checked) {
    // A button in the shape of a check box: it never stays checked.
    if (!checked)
        return;
    m_controls.visitSite->setChecked(false);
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
    const bool emailBox = watched == m_controls.email || watched == m_controls.friendEmail;
    if (event->type() == QEvent::KeyPress && emailBox &&
        static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ")) {
        platform().showMessage(this, wording::emailHasSpace(), MessageIcon::Critical,
                               MessageButtons::Ok);
        static_cast<QWidget *>(watched)->setFocus();
        return true; // the space is not typed
    }
    const std::optional<QString> placeholder = placeholderOf(watched);
    if (placeholder && event->type() == QEvent::FocusIn &&
        movedWithinWindow(static_cast<QFocusEvent *>(event)) &&
        withoutEndSpaces(boxText(watched)) == *placeholder)
        setBoxText(watched, {});
    if (placeholder && event->type() == QEvent::FocusOut &&
        movedWithinWindow(static_cast<QFocusEvent *>(event)) &&
        withoutEndSpaces(boxText(watched)).isEmpty())
        setBoxText(watched, *placeholder);
    return QWidget::eventFilter(watched, event);
}

} // namespace tonalmatic
