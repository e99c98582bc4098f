#include "ui/referfriendwindow.h"

#include "resources/imagelists.h"
#include "shell/lifecycle.h"
#include "shell/platform.h"
#include "shell/weblinks.h"
#include "ui/brandlinks.h"
#include "ui/linklabel.h"
#include "ui/look.h"
#include "ui/ui_referfriendwindow.h"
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

// The message box starts with a line of its own, so it is not its placeholder.
QString firstMessage() {
    return wording::placeholders::message() + QStringLiteral("\r\n");
}

// The window is white, with type of its own for most of what it shows.
const Look WindowLook = {.text = colours::Black, .background = colours::White};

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

ReferFriendWindow::ReferFriendWindow() : ui(std::make_unique<Ui::ReferFriendWindow>()) {
    // Made once; it is deleted on closing only at the end of the program.
    frameWindow(this, Qt::Window);
    ui->setupUi(this);
    ui->Label1->setText(WindowCaption);
    ui->Check1->setText(wording::visitSiteNow().arg(mainSiteHost()));
    ui->Check1->setAccessibleDescription(linkDescriptions::communitySite());
    ui->Label3->setText(wording::otherPrograms());
    // The message box lies below the part of its frame that shows: never seen, but in the tab
    // order, and what it holds is sent. Like a one-line box it never takes Tab (its form says
    // so): Tab and Shift+Tab move on, or a box out of sight would keep the keyboard for good.
    ui->txtMessage->setPlainText(firstMessage());
    for (const PlaceholderBox &entry : placeholderBoxes())
        if (auto *line = qobject_cast<QLineEdit *>(entry.box))
            line->setText(entry.placeholder);
    applyLooks();
    wireControls();
    ui->cmdClose->setFocus(); // first in the form's keyboard order
    load();
}

ReferFriendWindow::~ReferFriendWindow() = default;

// Once per making of the window: what it keeps while hidden and shown again.
void ReferFriendWindow::load() {
    platform().seedRandomGenerator();
    const int draw = std::clamp(static_cast<int>(platform().randomFraction() * 4), 0, 3);
    ui->Label2->setText(wording::supportAppeals()[draw]);
    platform().keepAboveOtherWindows(this);
}

void ReferFriendWindow::applyLooks() {
    const Look frameCaption = {.pixelSize = 13,
                               .bold = true,
                               .text = colours::White,
                               .background = colours::Navy,
                               .captionOnly = true}; // 9.75 pt bold caption
    applyLook(ui->lblGoToHome, looks::Link);
    applyLook(this, WindowLook);
    // clang-format off
    const WidgetLook looks[] = {
        {ui->Label1, {.pixelSize = 24}},                                        // 18 pt
        {ui->Label2, {.pixelSize = 13, .bold = true}},                          // 9.75 pt bold, on the window's white
        {ui->Check1, {.pixelSize = 19, .text = colours::DarkBlue}},             // 14.25 pt
        {ui->Frame2, frameCaption},
        {ui->Frame6, frameCaption},
        {ui->cmdSubmit, {.pixelSize = 11, .bold = true}},                       // 8.25 pt bold
        {ui->Label3, {.pixelSize = 12, .bold = false, .text = colours::White}}, // 9 pt, not its frame's bold
        {ui->lblGoToHome, {.pixelSize = 12, .bold = true, .underline = true, .text = colours::Yellow}}, // 9 pt bold underlined
    };
    // clang-format on
    tonalmatic::applyLooks(looks);
    ui->Picture1->setPixmap(programIcon().pixmap(ui->Picture1->size()));
    ui->Check1->setCursor(Qt::PointingHandCursor);
}

// The boxes of the form with what each shows while empty.
std::array<ReferFriendWindow::PlaceholderBox, 5> ReferFriendWindow::placeholderBoxes() const {
    return {{
        {ui->txtName, wording::placeholders::name()},
        {ui->txtEmail, wording::placeholders::email()},
        {ui->txtFriendName, wording::placeholders::friendName()},
        {ui->txtFriendEmail, wording::placeholders::friendEmail()},
        {ui->txtMessage, wording::placeholders::message()},
    }};
}

std::optional<QString> ReferFriendWindow::placeholderOf(const QObject *box) const {
    for (const PlaceholderBox &entry : placeholderBoxes())
        if (entry.box == box)
            return entry.placeholder;
    return std::nullopt;
}

void ReferFriendWindow::wireControls() {
    connect(ui->Check1, &QCheckBox::clicked, this, &ReferFriendWindow::visitSiteNow);
    connect(ui->lblGoToHome, &LinkLabel::clicked, this, OpenProductFamilyPage);
    connect(ui->cmdClose, &QPushButton::clicked, this, ExitProgram);
    connect(ui->cmdSubmit, &QPushButton::clicked, this, &ReferFriendWindow::submit);
    // Buttons answer Enter while they have the focus.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);
    for (const PlaceholderBox &entry : placeholderBoxes())
        entry.box->installEventFilter(this);
}

Referral ReferFriendWindow::referral() const {
    const auto value = [](const QObject *box) { return withoutEndSpaces(boxText(box)); };
    return {value(ui->txtName), value(ui->txtEmail), value(ui->txtMessage),
            value(ui->txtFriendName), value(ui->txtFriendEmail)};
}

void ReferFriendWindow::visitSiteNow(bool checked) {
    // A button in the shape of a check box: it never stays checked.
    if (!checked)
        return;
    ui->Check1->setChecked(false);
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
    const bool emailBox = watched == ui->txtEmail || watched == ui->txtFriendEmail;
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
