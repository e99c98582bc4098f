#include "shell/lifecycle.h"

#include "shell/platform.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tonalmatic {

namespace {

QPointer<QWidget> &leavingWindow() {
    static QPointer<QWidget> window;
    return window;
}

bool closingEveryWindow = false;

// The focus comes once the closing window is gone, and only if no window switch hid the
// leaving window again meanwhile: the new window keeps the focus then.
void takeFocusWhenSettled(QWidget *window) {
    QMetaObject::invokeMethod(
        window,
        [window] {
            if (window->isVisible())
                window->activateWindow();
        },
        Qt::QueuedConnection);
}

} // namespace

void forEachWindow(const std::function<void(QWidget *)> &act) {
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (!widget->parentWidget()) // dialogs and popups go with their owners
            windows << widget;
    for (const QPointer<QWidget> &window : windows)
        if (window) // acting on one may already have taken another
            act(window);
}

void runClosingSequence(const std::function<QWidget *()> &makeLeavingWindow) {
    if (closingEveryWindow)
        return; // the program is ending: nothing comes up again
    if (!leavingWindow())
        leavingWindow() = makeLeavingWindow();
    if (QWidget *window = leavingWindow()) {
        window->show();
        takeFocusWhenSettled(window);
    }
}

void hideLeavingWindow() {
    if (leavingWindow())
        leavingWindow()->hide();
}

void ExitProgram() {
    if (!closingEveryWindow) {
        closingEveryWindow = true;
        forEachWindow([](QWidget *window) { window->close(); });
        closingEveryWindow = false;
    }
    platform().endProcess(0);
}

} // namespace tonalmatic
