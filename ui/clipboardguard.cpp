#include "ui/clipboardguard.h"

#include "shell/platform.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tonalmatic {

namespace {

class ClipboardGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            clearWhatWeCopied();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

template <typename Box> void guard(Box *box) {
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(new ClipboardGuard(box));
    QObject::connect(box, &Box::textChanged, box, [] { clearWhatWeCopied(); });
}

} // namespace

void clearWhatWeCopied() {
    for (const ClipboardPlace place : {ClipboardPlace::Clipboard, ClipboardPlace::Selection})
        if (platform().holdsOurText(place))
            platform().emptyClipboard(place);
}

void clearClipboardOnTouch(QPlainTextEdit *box) {
    guard(box);
}

void clearClipboardOnTouch(QTextEdit *box) {
    guard(box);
}

} // namespace tonalmatic
