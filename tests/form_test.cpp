// Controls are found by the names their window's table gives them; a name that finds nothing
// must stop the program where it happens, in the build people run, not leave a null pointer.
#include "ui/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tonalmatic;

namespace {

// A widget of a window's own, made by the function its row names.
class Dial : public QWidget {
  public:
    using QWidget::QWidget;
};

QWidget *makeDial(QWidget *parent) {
    return new Dial(parent);
}

const ControlSpec Controls[] = {
    {"txtName", ControlKind::TextBox, {}, {0, 0, 1200, 285}},
    {"cmdOk", ControlKind::Button, QStringLiteral("OK"), {0, 400, 1200, 375}},
    {"dlgHour", ControlKind::Custom, {}, {1500, 0, 900, 600}, nullptr, makeDial},
};

class FormLookupTest : public testing::Test {
  protected:
    void SetUp() override {
        // The program's windows have threads of their own behind them: the dying copy starts
        // afresh rather than forking this one.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        window.setObjectName(QStringLiteral("frmTest"));
        buildForm(&window, Controls);
    }

    QWidget window;
};

TEST_F(FormLookupTest, FindsEachControlAsWhatItIs) {
    EXPECT_EQ(control<QLineEdit>(&window, "txtName")->objectName(), QStringLiteral("txtName"));
    EXPECT_EQ(control<QPushButton>(&window, "cmdOk")->text(), QStringLiteral("OK"));
    EXPECT_EQ(control<QWidget>(&window, "cmdOk"), control<QPushButton>(&window, "cmdOk"));
}

TEST_F(FormLookupTest, MakesAControlOfItsOwnKindNamedAndPlaced) {
    const QWidget *dial = control<QWidget>(&window, "dlgHour");
    EXPECT_NE(dynamic_cast<const Dial *>(dial), nullptr);
    EXPECT_EQ(dial->parentWidget(), &window);
    EXPECT_EQ(dial->geometry(), QRect(100, 0, 60, 40));
}

TEST_F(FormLookupTest, AControlOfItsOwnKindWithNothingToMakeItStopsTheProgram) {
    const ControlSpec unmade[] = {{"dlgHour", ControlKind::Custom, {}, {0, 0, 900, 600}}};
    QWidget other;
    EXPECT_DEATH(buildForm(&other, unmade), "dlgHour");
}

TEST_F(FormLookupTest, AMisspeltNameStopsTheProgramNamingWindowAndControl) {
    EXPECT_DEATH(control<QLineEdit>(&window, "txtNmae"), "frmTest.*txtNmae");
}

TEST_F(FormLookupTest, AControlOfAnotherKindStopsTheProgramToo) {
    EXPECT_DEATH(control<QLabel>(&window, "cmdOk"), "frmTest.*cmdOk.*QPushButton.*QLabel");
}

} // namespace
