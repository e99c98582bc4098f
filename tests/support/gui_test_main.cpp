// Test entry point for suites that open windows: one application object for the whole run.
#include "ui/look.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[]) {
    // Windows draw offscreen unless a test run asks for a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    tonalmatic::applyApplicationLook(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
