#include "shell/weblinks.h"
#include "tests/support/accessibility.h"
#include "tests/support/fit.h"
#include "tests/support/layout.h"
#include "tests/support/scoped_language.h"
#include "tests/support/window_test.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>

using namespace tonalmatic;

namespace {

class AboutWindowTest : public WindowTest {
  protected:
    // Opens the About window from the main window's menu and runs `whileOpen` inside its modal
    // loop; returns whether the window was gone once the menu entry returned.
    bool throughTheMenu(const std::function<void(AboutWindow *)> &whileOpen) {
        auto *main = new MainWindow;
        main->show();
        bool sawIt = false;
        QTimer::singleShot(0, [&] {
            auto *about = qobject_cast<AboutWindow *>(QApplication::activeModalWidget());
            sawIt = about != nullptr;
            if (about)
                whileOpen(about);
            // Never leave a modal loop running, whatever the test did.
            if (auto *still = QApplication::activeModalWidget())
                still->close();
        });
        main->findChild<QAction *>("mnuAbout")->trigger();
        EXPECT_TRUE(sawIt);
        settle();
        return topLevel<AboutWindow>("frmAbout") == nullptr;
    }
};

TEST_F(AboutWindowTest, EnterAndEscapeCloseIt) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bool closedByKey = false;
        EXPECT_TRUE(throughTheMenu([&](AboutWindow *about) {
            QTest::keyClick(about, key);
            closedByKey = !about->isVisible();
        })) << key;
        EXPECT_TRUE(closedByKey) << key;
        TearDown();
    }
}

TEST_F(AboutWindowTest, OkIsTheDefaultButtonAndHasTheFocus) {
    throughTheMenu([](AboutWindow *about) {
        auto *ok = about->findChild<QPushButton *>("cmdOK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(about->focusWidget(), ok);
        EXPECT_TRUE(about->isModal());
        EXPECT_EQ(about->windowTitle(), QStringLiteral("Tonalmatic v1.65"));
        EXPECT_EQ(about->findChild<QLabel *>("Label2")->text(), QStringLiteral("Tonalmatic v1.65"));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(about->isVisible());
    });
}

TEST_F(AboutWindowTest, BlocksTheWindowBehindIt) {
    throughTheMenu([](AboutWindow *about) {
        EXPECT_EQ(QApplication::activeModalWidget(), about);
        EXPECT_TRUE(about->isVisible());
    });
}

TEST_F(AboutWindowTest, WordsOpenAsWritten) {
    AboutWindow about;
    const QString description = about.findChild<QLabel *>("Label1")->text();
    EXPECT_TRUE(
        description.startsWith(QLatin1String("Tonalmatic is a unique astrological resource.")));
    EXPECT_EQ(about.findChild<QLabel *>("Label3")->text().size(), 132);
    EXPECT_EQ(about.findChild<QLabel *>("lblCobrand")->text(),
              QStringLiteral("Click here for more details"));
}

TEST_F(AboutWindowTest, AScreenReaderNamesEveryControl) {
    AboutWindow about;
    about.show();
    EXPECT_EQ(unnamedControls(&about), QStringList());
    EXPECT_EQ(accessibleName(about.findChild<QWidget *>("picIcon")),
              QStringLiteral("Tonalmatic icon"));
    EXPECT_EQ(accessible(about.findChild<QWidget *>("lblCobrand"))->role(), QAccessible::Link);
}

TEST_F(AboutWindowTest, SpeaksSpanishAndItAllFits) {
    ScopedLanguage spanish(Language::Spanish);
    AboutWindow about;
    about.show();
    const auto text = [&](const char *name) { return about.findChild<QLabel *>(name)->text(); };
    EXPECT_EQ(about.findChild<QPushButton *>("cmdOK")->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(about.findChild<QGroupBox *>("Frame1")->title(), QStringLiteral("Imágenes"));
    EXPECT_TRUE(text("Label1").startsWith(QStringLiteral("Tonalmatic es un recurso astrológico")));
    EXPECT_EQ(text("lblHomePage"), QStringLiteral("Haga clic para visitar %1").arg(mainSiteHost()));
    EXPECT_EQ(text("Label5"), QStringLiteral("Imágenes originales de %1").arg(mainSiteHost()));
    EXPECT_TRUE(text("Label3").startsWith(QStringLiteral("Negocio desde casa.")));
    EXPECT_EQ(text("lblCobrand"), QStringLiteral("Vea más detalles aquí"));
    EXPECT_EQ(text("Label2"), QStringLiteral("Tonalmatic v1.65")) << "the program's name stays";
    EXPECT_EQ(accessibleName(about.findChild<QWidget *>("picIcon")),
              QStringLiteral("Ícono de Tonalmatic"));
    EXPECT_EQ(accessibleDescription(about.findChild<QWidget *>("cmdOK")),
              QStringLiteral("Cierra esta ventana"));
    EXPECT_EQ(accessibleDescription(&about), QStringLiteral("Acerca de Tonalmatic"));
    EXPECT_EQ(unfitTexts(&about).join(u'\n').toStdString(), "");
}

} // namespace
