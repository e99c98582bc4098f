// The export to a calendar program: offered by the reading windows' Calendar menu and the calendar
// window for the day they show, the returns of that day or a year's feasts written whole as an
// iCalendar file by the correlation the person chose, a cancelled file dialog writing nothing, and
// a file that cannot be written said with the system's reason.
#include "engine/calendar.h"
#include "tests/support/case_names.h"
#include "tests/support/navigators.h"
#include "tests/support/readings.h"
#include "tests/support/window_test.h"
#include "ui/daycountwindow.h"
#include "ui/exportcalendarwindow.h"
#include "ui/mainwindow.h"
#include "ui/menus.h"
#include "ui/resultwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

using namespace tonalmatic;

namespace {

class ExportCalendarTest : public WindowTest {
  protected:
    void TearDown() override {
        countModelChoice().choose({});
        WindowTest::TearDown();
    }

    ExportCalendarWindow *openExport(std::optional<qint64> day) {
        auto *window = new ExportCalendarWindow(day);
        QObject::connect(window, &QDialog::finished, [this](int result) { ended = result; });
        opened = window;
        window->show();
        return window;
    }

    // How the window ended; it is gone once closed, so it cannot be asked itself.
    int ended = -1;
    QPointer<ExportCalendarWindow> opened;

    template <typename T> static T *find(const QWidget *window, const char *name) {
        auto *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Presses Export with `path` as the file chosen ("" for a cancelled dialog).
    static void exportTo(QWidget *window, FakePlatform &desktop, const QString &path) {
        desktop.nextFileNames.push_back(path);
        find<QAbstractButton>(window, "cmdExport")->click();
        settle();
    }

    static QByteArray readAll(const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The fixed days of the events' DTSTART, in the file's order.
    static std::vector<qint64> startDays(const QByteArray &file) {
        static const QRegularExpression start(
            QStringLiteral("DTSTART;VALUE=DATE:(\\d{4})(\\d\\d)(\\d\\d)\r\n"));
        std::vector<qint64> days;
        for (auto match = start.globalMatch(QString::fromUtf8(file)); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            days.push_back(fixedFromGregorian(
                {found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt()}));
        }
        return days;
    }

    QTemporaryDir folder;
};

const qint64 BirthDay = fixedFromHistorical({1987, 3, 9});

// ---- Where it is offered ----

struct OfferCase {
    const char *what;
    std::function<QWidget *()> make;
    std::function<void(QWidget *)> ask;
    std::optional<qint64> expected;
};

const OfferCase offers[] = {
    {"main window, a year only", [] { return new MainWindow; },
     [](QWidget *window) { control<QAction>(window, "mnuExportCalendar")->trigger(); },
     std::nullopt},
    {"result window, the date of birth",
     [] { return new ResultWindow(calculated(1987, "March", 9)); },
     [](QWidget *window) { control<QAction>(window, "mnuExportCalendar")->trigger(); }, BirthDay},
    {"calendar window, the day shown",
     [] {
         return new DayCountWindow({1521, 8, 13});
     },
     [](QWidget *window) {
         window->findChild<QAbstractButton *>(QStringLiteral("cmdExportCalendar"))->click();
     },
     fixedFromHistorical({1521, 8, 13})},
};

class OfferedFrom : public ExportCalendarTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(OfferedFrom, AsksTheNavigatorForTheWindowsDay) {
    QWidget *window = GetParam().make();
    window->show();
    RecordingNavigator recorder;
    GetParam().ask(window);
    ASSERT_EQ(recorder.requests.size(), 1);
    EXPECT_EQ(recorder.requests[0].kind, RecordingNavigator::Request::ExportCalendar);
    EXPECT_EQ(recorder.requests[0].from, window);
    EXPECT_EQ(recorder.requests[0].day, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ExportCalendar, OfferedFrom, testing::ValuesIn(offers), NamedAfterWhat());

// ---- What it writes ----

TEST_F(ExportCalendarTest, WithoutADayOffersThisYearAndWritesItsFeastsByTheChosenCorrelation) {
    countModelChoice().choose({&Correlations[1], LordsRule::Restart, DefaultMayaCorrelation});
    ExportCalendarWindow *window = openExport(std::nullopt);
    EXPECT_EQ(window->findChild<QRadioButton *>(QStringLiteral("optReturns")), nullptr);
    EXPECT_TRUE(find<QRadioButton>(window, "optYear")->isChecked());
    QSpinBox *year = find<QSpinBox>(window, "spnYear");
    EXPECT_EQ(year->value(), 2026); // the fake's today
    EXPECT_EQ(year->minimum(), 1);
    EXPECT_EQ(year->maximum(), 9999);

    year->setValue(1521);
    const QString path = folder.filePath(QStringLiteral("feasts.ics"));
    exportTo(window, desktop, path);
    ASSERT_EQ(desktop.fileRequests.size(), 1);
    EXPECT_EQ(desktop.fileRequests[0].filter, QStringLiteral("iCalendar (*.ics)"));
    EXPECT_EQ(desktop.fileRequests[0].defaultSuffix, QStringLiteral("ics"));
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(ended, QDialog::Accepted);
    EXPECT_TRUE(opened.isNull());

    const QByteArray file = readAll(path);
    EXPECT_TRUE(file.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(file.endsWith("END:VCALENDAR\r\n"));
    // 13 August 1521 (Julian), 1 Coatl, opens a trecena; its date is the Gregorian one.
    EXPECT_TRUE(file.contains("UID:caso-nicholson-trecena-15210823@tonalmatic\r\n"));
    EXPECT_TRUE(file.contains("Counted by the Caso-Nicholson"));
    EXPECT_FALSE(file.contains("UID:caso-trecena"));
    for (const qint64 day : startDays(file)) {
        EXPECT_GE(day, fixedFromJulian({1521, 1, 1}));
        EXPECT_LE(day, fixedFromJulian({1521, 12, 31}));
    }
}

TEST_F(ExportCalendarTest, TheReturnsOfTheDayComeEvery260DaysFromToday) {
    ExportCalendarWindow *window = openExport(BirthDay);
    EXPECT_TRUE(find<QRadioButton>(window, "optReturns")->isChecked());
    EXPECT_TRUE(find<QRadioButton>(window, "optReturns")->text().contains(QStringLiteral("20")));
    const QString path = folder.filePath(QStringLiteral("returns.ics"));
    exportTo(window, desktop, path);
    EXPECT_TRUE(desktop.messages.isEmpty());

    const std::vector<qint64> days = startDays(readAll(path));
    ASSERT_EQ(days.size(), 20u);
    const qint64 today = fixedFromGregorian({2026, 6, 15});
    EXPECT_GT(days.front(), today);
    EXPECT_LE(days.front(), today + CountLength);
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(dayInCount(days[i]).position, dayInCount(BirthDay).position) << i;
        if (i > 0) {
            EXPECT_EQ(days[i] - days[i - 1], CountLength) << i;
        }
    }
}

TEST_F(ExportCalendarTest, TypingAYearChoosesTheYearOverTheReturns) {
    ExportCalendarWindow *window = openExport(BirthDay);
    find<QSpinBox>(window, "spnYear")->setValue(2030);
    EXPECT_TRUE(find<QRadioButton>(window, "optYear")->isChecked());
    const QString path = folder.filePath(QStringLiteral("year.ics"));
    exportTo(window, desktop, path);
    const std::vector<qint64> days = startDays(readAll(path));
    ASSERT_FALSE(days.empty());
    EXPECT_GE(days.front(), fixedFromGregorian({2030, 1, 1}));
    EXPECT_LE(days.back(), fixedFromGregorian({2030, 12, 31}));
}

// ---- Nothing written ----

TEST_F(ExportCalendarTest, ACancelledFileDialogWritesNothingAndTheWindowStays) {
    ExportCalendarWindow *window = openExport(BirthDay);
    exportTo(window, desktop, QString());
    EXPECT_EQ(desktop.fileRequests.size(), 1);
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    find<QAbstractButton>(window, "cmdCancel")->click();
    settle();
    EXPECT_EQ(ended, QDialog::Rejected);
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(desktop.fileRequests.size(), 1);
}

TEST_F(ExportCalendarTest, AFileThatCannotBeWrittenIsSaidWithTheReasonAndNothingIsLeft) {
    const struct {
        const char *what;
        QString path;
    } unwritable[] = {
        {"in a folder that does not exist", folder.filePath(QStringLiteral("none/feasts.ics"))},
        {"a folder", folder.path()},
    };
    ExportCalendarWindow *window = openExport(std::nullopt);
    for (const auto &each : unwritable) {
        SCOPED_TRACE(each.what);
        desktop.messages.clear();
        exportTo(window, desktop, each.path);
        ASSERT_EQ(desktop.messages.size(), 1);
        const FakePlatform::Message &message = desktop.messages[0];
        EXPECT_EQ(message.icon, MessageIcon::Critical);
        const QStringList lines = message.text.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << message.text.toStdString();
        EXPECT_TRUE(lines[0].contains(QDir::toNativeSeparators(each.path)));
        EXPECT_FALSE(lines[1].trimmed().isEmpty()); // the system's reason
        EXPECT_TRUE(window->isVisible());
    }
    // Not even a temporary file is left behind.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
