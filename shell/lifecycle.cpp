#include "lifecycle.h"

#include <QPointer>
#include <QWidget>

namespace tonalmatic {

namespace {

std::function<QWidget *()> &leavingWindowFactory() {
    static std::function<QWidget *()> factory;
    return factory;
}

QPointer<QWidget> &leavingWindow() {
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void setLeavingWindowFactory(std::function<QWidget *()> factory) {
    leavingWindowFactory() = std::move(factory);
}

void runClosingSequence() {
    if (!leavingWindow() && leavingWindowFactory())
        leavingWindow() = leavingWindowFactory()();
    if (leavingWindow())
        leavingWindow()->show();
}

void hideLeavingWindow() {
    if (leavingWindow())
        leavingWindow()->hide();
}

} // namespace tonalmatic
