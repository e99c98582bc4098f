#pragma once

#include "shell/countmodelchoice.h"
#include "shell/daysignchoice.h"
#include "shell/lifecycle.h"
#include "tests/support/fake_platform.h"
#include "tests/support/navigators.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace tonalmatic {

// Runs the deferred deletions that closing a window leaves behind.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Object names of the top-level windows on screen.
inline QStringList visibleWindows() {
    settle();
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !widget->inherits("QMenu"))
            names << widget->objectName();
    names.sort();
    return names;
}

// The one top-level window with this object name.
template <typename T> T *topLevel(const char *name) {
    settle();
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name))
            if (auto *window = qobject_cast<T *>(widget))
                return window;
    return nullptr;
}

// Every test starts with no window, a fake desktop, the day-sign choice and the models of the
// count as its empty store gives them and the program's window switches, and leaves no window
// behind.
class WindowTest : public testing::Test {
  protected:
    void SetUp() override {
        daySignChoice().load();
        countModelChoice().load();
    }

    void TearDown() override {
        forEachWindow([](QWidget *window) { delete window; });
        settle();
    }

    FakePlatform desktop;
    WindowSwitches switches;
};

} // namespace tonalmatic
