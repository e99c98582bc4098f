// The windows laid out in Designer forms keep the object names the program has always given
// their controls. uic makes a member name of a name such as "txtResult(1)" ("txtResult_1_") and
// names the object so too, unless the form gives the object its name in a property of its own;
// a form saved without that property renames the control for everyone who looks it up.
#include "tests/support/case_names.h"
#include "tests/support/readings.h"
#include "tests/support/window_test.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"
#include "ui/referfriendwindow.h"
#include "ui/reportwindow.h"
#include "ui/resultwindow.h"

#include <QRegularExpression>

using namespace tonalmatic;

namespace {

struct FormCase {
    const char *what;
    QWidget *(*make)();
    QStringList numbered; // the controls named as one of a numbered set
};

Reading someReading() {
    return calculated(1950, "March", 1, QStringLiteral("Ada"));
}

const FormCase formCases[] = {
    {"Main",
     [] { return static_cast<QWidget *>(new MainWindow); },
     {"Label2(0)", "Label2(1)", "Label1(0)", "Label1(1)"}},
    {"Result",
     [] { return static_cast<QWidget *>(new ResultWindow(someReading())); },
     {"Frame1(0)",         "Frame1(1)",         "Shape1(0)",         "Shape1(1)",
      "Shape1(2)",         "Shape1(3)",         "lblCaptions(0)",    "lblCaptions(1)",
      "lblCaptions(2)",    "lblCaptions(3)",    "lblCaptions(4)",    "lblCaptions(5)",
      "lblCaptions(6)",    "lblCaptions(7)",    "lblAztecResult(0)", "lblAztecResult(2)",
      "lblAztecResult(3)", "lblAztecResult(4)", "lblAztecResult(5)", "lblAztecResult(6)",
      "lblAztecResult(7)", "txtResult(0)",      "txtResult(1)",      "txtResult(2)",
      "txtResult(3)",      "txtResult(4)"}},
    {"Report", [] { return static_cast<QWidget *>(new ReportWindow(someReading())); }, {}},
    {"Refer", [] { return static_cast<QWidget *>(new ReferFriendWindow); }, {}},
    {"About", [] { return static_cast<QWidget *>(new AboutWindow); }, {}},
};

class DesignerFormTest : public WindowTest, public testing::WithParamInterface<FormCase> {};

TEST_P(DesignerFormTest, ControlsKeepTheirNumberedNames) {
    const QWidget *window = GetParam().make();
    for (const QString &name : GetParam().numbered)
        EXPECT_NE(window->findChild<QWidget *>(name), nullptr) << name.toStdString();
    static const QRegularExpression madeUp(QStringLiteral("_\\d+_$"));
    for (const QWidget *control : window->findChildren<QWidget *>())
        EXPECT_FALSE(madeUp.match(control->objectName()).hasMatch())
            << control->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, DesignerFormTest, testing::ValuesIn(formCases), NamedAfterWhat());

} // namespace
