#include "engine/catalogues.h"
#include "tests/support/accessibility.h"
#include "tests/support/readings.h"
#include "tests/support/window_test.h"
#include "ui/mainwindow.h"
#include "ui/resultwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

using namespace tonalmatic;

namespace {

class ResultWindowTest : public WindowTest {
  protected:
    ResultWindow *openResultWindow(const Reading &reading) {
        auto *window = new ResultWindow(reading);
        window->show();
        return window;
    }

    static QString caption(const QWidget *window, const char *name) {
        return window->findChild<QLabel *>(name)->text();
    }

    static QString text(const QWidget *window, const char *name) {
        return window->findChild<QPlainTextEdit *>(name)->toPlainText();
    }

    static QString pictureKey(const QWidget *window, const char *name) {
        return window->findChild<QLabel *>(name)->property("pictureKey").toString();
    }

    // The reading the window hands over when Save asks for its report.
    static Reading reportedReading(ResultWindow *window) {
        RecordingNavigator recorder;
        QTest::mouseClick(window->findChild<QPushButton *>("cmdSave"), Qt::LeftButton);
        if (recorder.requests.size() != 1 ||
            recorder.requests[0].kind != RecordingNavigator::Request::Report) {
            ADD_FAILURE() << "Save did not ask for the report alone";
            return {};
        }
        return recorder.requests[0].reading;
    }

    static bool showsDaySignPage(const QWidget *window) {
        return window->findChild<QWidget *>("Frame1(0)")->isVisible() &&
               !window->findChild<QWidget *>("Frame1(1)")->isVisible();
    }
};

TEST_F(ResultWindowTest, ShowsTheWinterSolsticeReading) {
    const Reading reading = calculated(2012, "December", 21);
    ResultWindow *window = openResultWindow(reading);

    EXPECT_EQ(caption(window, "lblAztecResult(0)"), QStringLiteral("4"));
    EXPECT_EQ(caption(window, "lblAztecResult(2)"), QStringLiteral("Affectionate and creative"));
    EXPECT_EQ(caption(window, "lblAztecResult(3)"), QStringLiteral("Dog"));
    EXPECT_EQ(caption(window, "lblAztecResult(4)"), QStringLiteral("Tochtli"));
    EXPECT_EQ(caption(window, "lblAztecResult(5)"), QStringLiteral("Tezcatlipoca"));
    EXPECT_EQ(caption(window, "lblAztecResult(6)"), QStringLiteral("4 (Nahui)"));
    EXPECT_EQ(caption(window, "lblAztecResult(7)"), QStringLiteral("Tonatiuh"));
    EXPECT_EQ(window->findChild<QLabel *>("lblAztecResult(1)"), nullptr);

    EXPECT_EQ(text(window, "txtResult(0)"), reading.DayNoDescription);
    EXPECT_EQ(text(window, "txtResult(1)"), reading.DaySignDescription);
    EXPECT_EQ(text(window, "txtResult(2)"), reading.DaySignGodDescription);
    EXPECT_EQ(text(window, "txtResult(3)"), reading.DayNoGodDescription1);
    EXPECT_EQ(text(window, "txtResult(4)"), reading.DayNoGodDescription2);

    EXPECT_EQ(pictureKey(window, "picDayNo"), QStringLiteral("4 (Nahui)"));
    EXPECT_EQ(pictureKey(window, "picDayNoGod"), QStringLiteral("Tonatiuh"));
    EXPECT_EQ(pictureKey(window, "picDaySign"), QStringLiteral("Tochtli"));
    EXPECT_EQ(pictureKey(window, "picDaySignGod"), QStringLiteral("Tezcatlipoca"));
    EXPECT_TRUE(showsDaySignPage(window));
}

TEST_F(ResultWindowTest, PictureBoxesTakeThePictureSize) {
    ResultWindow *window = openResultWindow(calculated(1950, "March", 1));
    for (const char *name : {"picDayNo", "picDayNoGod", "picDaySign", "picDaySignGod"}) {
        const QLabel *box = window->findChild<QLabel *>(name);
        ASSERT_FALSE(box->pixmap().isNull()) << name;
        EXPECT_EQ(box->size(), box->pixmap().deviceIndependentSize().toSize()) << name;
    }
    EXPECT_EQ(window->findChild<QLabel *>("picDayNo")->pos(), QPoint(16, 88));
    EXPECT_EQ(window->findChild<QLabel *>("picDaySignGod")->pos(), QPoint(336, 88));
}

TEST_F(ResultWindowTest, DayNumberThirteenAndTheFlowerSign) {
    // 18 June 1950 is position 58 in the count: 13 with the day sign Xochital.
    ResultWindow *window = openResultWindow(calculated(1950, "June", 18));
    EXPECT_EQ(caption(window, "lblAztecResult(0)"), QStringLiteral("13"));
    EXPECT_EQ(caption(window, "lblAztecResult(6)"), QStringLiteral("13 (Mahtlactli-omei)"));
    EXPECT_EQ(pictureKey(window, "picDayNo"), QStringLiteral("13 (Mahtlactli-omei)"));
    EXPECT_EQ(caption(window, "lblAztecResult(4)"), QStringLiteral("Xochital"));
    EXPECT_EQ(pictureKey(window, "picDaySign"), QStringLiteral("Xochital"));
}

TEST_F(ResultWindowTest, AValueWithoutPictureKeepsThePictureShown) {
    Reading reading = calculated(2012, "December", 21);
    reading.DaySign = reading.DaySignPicture = QStringLiteral("tochtli");
    reading.DayNoGod.clear();
    ResultWindow *window = openResultWindow(reading);
    EXPECT_EQ(pictureKey(window, "picDaySign"), QStringLiteral("Xochital"));
    EXPECT_EQ(pictureKey(window, "picDayNoGod"), QStringLiteral("Xiuhtecuhtli"));
    EXPECT_EQ(pictureKey(window, "picDayNo"), QStringLiteral("4 (Nahui)"));
}

TEST_F(ResultWindowTest, TabsSwitchThePages) {
    ResultWindow *window = openResultWindow(calculated(2012, "December", 21));
    auto *tabs = window->findChild<QTabBar *>("TS");
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Aztec Astrology Day Sign (Tonali)"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Aztec Astrology Day Number"));

    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_FALSE(showsDaySignPage(window));
    EXPECT_TRUE(window->findChild<QWidget *>("Frame1(1)")->isVisible());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    EXPECT_TRUE(showsDaySignPage(window));
}

TEST_F(ResultWindowTest, DescriptionsAreReadOnlyAndScroll) {
    ResultWindow *window = openResultWindow(calculated(2012, "December", 21));
    for (int i = 0; i < 5; ++i) {
        const auto *box =
            window->findChild<QPlainTextEdit *>(QStringLiteral("txtResult(%1)").arg(i));
        EXPECT_TRUE(box->isReadOnly()) << i;
        EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn) << i;
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth) << i;
    }
}

TEST_F(ResultWindowTest, BackOpensAnEmptyMainWindow) {
    ResultWindow *window = openResultWindow(calculated(2012, "December", 21));
    QTest::mouseClick(window->findChild<QPushButton *>("cmdBack"), Qt::LeftButton);
    EXPECT_EQ(visibleWindows(), QStringList{"frmMain"});
    auto *main = topLevel<MainWindow>("frmMain");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->findChild<QLineEdit *>("txtName")->text().isEmpty());
    EXPECT_EQ(topLevel<ResultWindow>("frmAztecAstrology"), nullptr);

    // The menu entry does the same.
    main->findChild<QLineEdit *>("txtName")->setText(QStringLiteral("Ana"));
    main->calculate();
    topLevel<ResultWindow>("frmAztecAstrology")->findChild<QAction *>("mnuBack")->trigger();
    EXPECT_EQ(visibleWindows(), QStringList{"frmMain"});
}

TEST_F(ResultWindowTest, TheReportReceivesTheHiddenFirstGodText) {
    // Day number 3 is the one row whose two god texts differ.
    const Reading reading = calculated(1950, "March", 9); // position 217
    ASSERT_EQ(reading.DayNo, 3);
    ResultWindow *window = openResultWindow(reading);

    const Reading received = reportedReading(window);

    EXPECT_FALSE(
        window->findChild<QWidget *>("txtResult(3)")->isVisibleTo(window->centralWidget()) &&
        window->centralWidget()->rect().intersects(
            window->findChild<QWidget *>("txtResult(3)")->geometry()));
    EXPECT_EQ(received.DayNoGodDescription1, reading.DayNoGodDescription1);
    EXPECT_EQ(received.DayNoGodDescription2, reading.DayNoGodDescription2);
    EXPECT_NE(received.DayNoGodDescription1, received.DayNoGodDescription2);
    EXPECT_EQ(received.DayNo, 3);
    EXPECT_EQ(received.inputs, reading.inputs);
    EXPECT_EQ(received.inputs.PersonName, QStringLiteral("Ana"));
}

TEST_F(ResultWindowTest, TheTwoParagraphTextKeepsItsLineBreaksForTheReport) {
    const Reading reading = calculated(1950, "March", 10); // position 218: Xochital, Tonacatecuhtli
    ASSERT_EQ(reading.DaySignGod, QStringLiteral("Tonacatecuhtli"));
    ResultWindow *window = openResultWindow(reading);
    EXPECT_EQ(reportedReading(window).DaySignGodDescription, reading.DaySignGodDescription);
    EXPECT_EQ(window->findChild<QPlainTextEdit *>("txtResult(2)")->document()->blockCount(), 3);
}

class ClipboardTest : public ResultWindowTest {};

TEST_F(ClipboardTest, TouchingADescriptionRemovesOnlyWhatWeCopied) {
    ResultWindow *window = openResultWindow(calculated(2012, "December", 21));
    QWidget *viewport = window->findChild<QPlainTextEdit *>("txtResult(1)")->viewport();

    desktop.clipboard = {QStringLiteral("copied from a description"), true};
    desktop.selection = {QStringLiteral("selected in a description"), true};
    QTest::mouseMove(viewport, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 12), viewport->mapToGlobal(QPointF(12, 12)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    EXPECT_TRUE(desktop.clipboard.text.isEmpty());
    EXPECT_TRUE(desktop.selection.text.isEmpty());

    desktop.clipboard = {QStringLiteral("a letter from another program"), false};
    QApplication::sendEvent(viewport, &move);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_EQ(desktop.clipboard.text, QStringLiteral("a letter from another program"));
}

TEST_F(ClipboardTest, LoadingAReadingRemovesWhatWeCopied) {
    desktop.clipboard = {QStringLiteral("copied earlier"), true};
    desktop.selection = {QStringLiteral("another program's selection"), false};
    openResultWindow(calculated(2012, "December", 21));
    EXPECT_TRUE(desktop.clipboard.text.isEmpty());
    EXPECT_EQ(desktop.selection.text, QStringLiteral("another program's selection"));
}

} // namespace

namespace {

class ScreenReaderTest : public ResultWindowTest {};

TEST_F(ScreenReaderTest, PicturesAndDescriptionsAreNamedAfterTheReading) {
    ResultWindow *window = openResultWindow(calculated(2012, "December", 21));
    const std::pair<const char *, const char *> names[] = {
        {"picDaySign", "Picture of Tochtli"},
        {"picDaySignGod", "Picture of Tezcatlipoca"},
        {"picDayNo", "4 dots: the day number Nahui"},
        {"picDayNoGod", "Picture of Tonatiuh"},
        {"txtResult(0)", "About the day number 4 (Nahui)"},
        {"txtResult(1)", "About the day sign Tochtli"},
        {"txtResult(2)", "About the god Tezcatlipoca"},
        {"txtResult(4)", "About the god Tonatiuh"},
    };
    for (const auto &[control, name] : names) {
        auto *widget = window->findChild<QWidget *>(control);
        EXPECT_EQ(accessibleName(widget), QString::fromLatin1(name)) << control;
        EXPECT_EQ(accessible(widget)->role(), QByteArray(control).startsWith("pic")
                                                  ? QAccessible::Graphic
                                                  : QAccessible::EditableText)
            << control;
    }
    EXPECT_EQ(accessibleDescription(window->findChild<QWidget *>("picDayNo")),
              QStringLiteral("The day number"));
    EXPECT_EQ(unnamedControls(window), QStringList());
}

TEST_F(ScreenReaderTest, NamesFollowThePicturesChosen) {
    struct Case {
        int year;
        const char *month;
        int day;
        const char *dayNumber;
        const char *daySign;
    };
    // 18 June 1950 is position 58: 13 with Xochital.
    const Case cases[] = {
        {1950, "June", 18, "13 dots: the day number Mahtlactli-omei", "Picture of Xochital"},
        {1950, "March", 9, "3 dots: the day number Yei", nullptr}};
    for (const Case &c : cases) {
        ResultWindow *window = openResultWindow(calculated(c.year, c.month, c.day));
        EXPECT_EQ(accessibleName(window->findChild<QWidget *>("picDayNo")),
                  QString::fromLatin1(c.dayNumber));
        if (c.daySign) {
            EXPECT_EQ(accessibleName(window->findChild<QWidget *>("picDaySign")),
                      QString::fromLatin1(c.daySign));
        }
        delete window;
    }

    Reading one = calculated(2012, "December", 21);
    one.DayNoName = QStringLiteral("1 (Ce)");
    ResultWindow *window = openResultWindow(one);
    EXPECT_EQ(accessibleName(window->findChild<QWidget *>("picDayNo")),
              QStringLiteral("1 dot: the day number Ce"));
    // A value without a picture leaves the picture, and its name, as they were.
    one.DaySign = one.DaySignPicture = QStringLiteral("no such sign");
    window->choosePictures(one);
    EXPECT_EQ(accessibleName(window->findChild<QWidget *>("picDaySign")),
              QStringLiteral("Picture of Tochtli"));
}

TEST_F(ScreenReaderTest, EachValueIsDescribedByItsCaption) {
    ResultWindow *window = openResultWindow(calculated(2012, "December", 21));
    const std::pair<const char *, const char *> captions[] = {
        {"lblAztecResult(0)", "Aztec Number"},         {"lblAztecResult(2)", "Keywords"},
        {"lblAztecResult(3)", "English Name"},         {"lblAztecResult(4)", "Aztec Day Sign"},
        {"lblAztecResult(5)", "Aztec Day Sign God"},   {"lblAztecResult(6)", "Aztec Day Number"},
        {"lblAztecResult(7)", "Aztec Day Number God"},
    };
    for (const auto &[value, caption] : captions) {
        auto *label = window->findChild<QWidget *>(value);
        EXPECT_EQ(accessibleDescription(label), QString::fromLatin1(caption)) << value;
    }
    EXPECT_EQ(accessibleName(window->findChild<QWidget *>("lblAztecResult(4)")),
              QStringLiteral("Tochtli"));
}

TEST_F(ScreenReaderTest, WhatNoOneSeesIsNotReadOut) {
    ResultWindow *window = openResultWindow(calculated(2012, "December", 21));
    for (const char *unseen : {"lblCaptions(6)", "txtResult(3)"})
        EXPECT_TRUE(accessible(window->findChild<QWidget *>(unseen))->state().invisible) << unseen;
    // The report still receives the hidden box's text.
    EXPECT_EQ(reportedReading(window).DayNoGodDescription1,
              calculated(2012, "December", 21).DayNoGodDescription1);
}

} // namespace
