// The per-user store and the update reminder that keeps its day there, on a store in a
// temporary folder and a fixed clock.
#include "shell/countmodelchoice.h"
#include "shell/daysignchoice.h"
#include "shell/settings.h"
#include "shell/updatereminder.h"
#include "shell/weblinks.h"
#include "tests/support/case_names.h"
#include "tests/support/scoped_language.h"
#include "tests/support/window_test.h"
#include "ui/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <optional>

using namespace tonalmatic;

namespace {

const QDate Today{2026, 6, 15};

QString day(int daysFromToday) {
    return Today.addDays(daysFromToday).toString(Qt::ISODate);
}

class SettingsTest : public testing::Test {
  protected:
    SettingsTest() { desktop.todayDate = Today; }

    QByteArray storedBytes(const QString &applicationKey = QStringLiteral("tonalmatic")) const {
        QFile file(desktop.settingsFile(applicationKey));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FakePlatform desktop;
    SettingsStore store{QStringLiteral("tonalmatic")};
};

TEST_F(SettingsTest, AMissingKeyReadsAsEmpty) {
    EXPECT_TRUE(store.ReadSetting(QStringLiteral("Duration")).isEmpty());
    EXPECT_TRUE(store.WriteSetting(QStringLiteral("Other"), QStringLiteral("x")));
    EXPECT_TRUE(store.ReadSetting(QStringLiteral("Duration")).isEmpty());
}

TEST_F(SettingsTest, KeepsKeyAndValueScrambled) {
    ASSERT_TRUE(store.WriteSetting(QStringLiteral("Duration"), QStringLiteral("2026-06-15")));
    EXPECT_EQ(store.ReadSetting(QStringLiteral("Duration")), QStringLiteral("2026-06-15"));

    const QByteArray stored = storedBytes();
    EXPECT_TRUE(stored.contains("[Settings]")) << stored.constData();
    EXPECT_TRUE(stored.contains("Evsbujpo")) << stored.constData(); // each letter moved up one
    EXPECT_FALSE(stored.contains("Duration")) << stored.constData();
    EXPECT_FALSE(stored.contains("2026-06-15")) << stored.constData();
}

TEST_F(SettingsTest, AWriteReplacesTheEarlierValue) {
    store.WriteSetting(QStringLiteral("Duration"), QStringLiteral("2026-01-01"));
    store.WriteSetting(QStringLiteral("Duration"), QStringLiteral("2026-02-02"));
    EXPECT_EQ(SettingsStore(QStringLiteral("tonalmatic")).ReadSetting(QStringLiteral("Duration")),
              QStringLiteral("2026-02-02"));
}

TEST_F(SettingsTest, ARenamedExecutableStartsEmpty) {
    store.WriteSetting(QStringLiteral("Duration"), QStringLiteral("2026-06-15"));
    SettingsStore renamed(QStringLiteral("tonalmatic-copy"));
    EXPECT_TRUE(renamed.ReadSetting(QStringLiteral("Duration")).isEmpty());
}

struct ReminderCase {
    const char *what;
    std::optional<QString> stored; // nothing stored at all
    MessageAnswer answer;
    bool asked;
    QString storedAfter;
    bool downloadOpened;
};

// Test names and failure reports show the case by what it is about.
void PrintTo(const ReminderCase &c, std::ostream *out) {
    *out << c.what;
}

class UpdateReminderTest : public SettingsTest, public testing::WithParamInterface<ReminderCase> {};

TEST_P(UpdateReminderTest, AsksAtMostOnceInFifteenDays) {
    const ReminderCase &c = GetParam();
    if (c.stored)
        store.WriteSetting(ReminderDayKey, *c.stored);
    desktop.nextAnswers = {c.answer};

    CheckUpdateReminder(store);

    if (c.asked) {
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_EQ(desktop.messages[0].text,
                  QStringLiteral("There maybe an update to this software available\n"
                                 "Do you want to check for an update?"));
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
    } else {
        EXPECT_TRUE(desktop.messages.isEmpty());
    }
    EXPECT_EQ(store.ReadSetting(ReminderDayKey), c.storedAfter);
    const QList<QUrl> download{addressOf(LinkAction::DownloadPage)};
    EXPECT_EQ(desktop.openedAddresses, c.downloadOpened ? download : QList<QUrl>());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(StoredDays, UpdateReminderTest, testing::Values(
    ReminderCase{"first run", std::nullopt, MessageAnswer::Yes, false, day(0), false},
    ReminderCase{"today", day(0), MessageAnswer::Yes, false, day(0), false},
    ReminderCase{"14 days ago", day(-14), MessageAnswer::Yes, false, day(-14), false},
    ReminderCase{"14 days ahead", day(14), MessageAnswer::Yes, false, day(14), false},
    ReminderCase{"15 days ago, yes", day(-15), MessageAnswer::Yes, true, day(0), true},
    ReminderCase{"15 days ago, no", day(-15), MessageAnswer::No, true, day(0), false},
    ReminderCase{"15 days ahead, no", day(15), MessageAnswer::No, true, day(0), false},
    ReminderCase{"a year ago, yes", day(-365), MessageAnswer::Yes, true, day(0), true},
    ReminderCase{"another date format", QStringLiteral("15/05/2026"), MessageAnswer::Yes, false, day(0), false},
    ReminderCase{"unreadable", QStringLiteral("soon"), MessageAnswer::Yes, false, day(0), false}),
    NamedAfterWhat());
// clang-format on

TEST_F(SettingsTest, NoQuestionOnLaterStartsOfTheSameFortnight) {
    for (int start = 0; start < 3; ++start) {
        SettingsStore atStart(QStringLiteral("tonalmatic"));
        CheckUpdateReminder(atStart);
        desktop.todayDate = desktop.todayDate.addDays(7);
    }
    // Days 0, 7 and 14 after the first run: never asked, the first run's day kept.
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(store.ReadSetting(ReminderDayKey), day(0));
}

TEST_F(SettingsTest, TheReminderAsksInTheLanguageSpokenAndStoresTheSameDay) {
    store.WriteSetting(ReminderDayKey, day(-15));
    desktop.nextAnswers = {MessageAnswer::Yes};
    const ScopedLanguage spanish(Language::Spanish);

    CheckUpdateReminder(store);

    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_EQ(desktop.messages[0].text,
              QStringLiteral("Puede haber una actualización disponible de este programa\n"
                             "¿Desea buscar una actualización?"));
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
    // The day is data: kept as yyyy-MM-dd whatever the language.
    EXPECT_EQ(store.ReadSetting(ReminderDayKey), day(0));
    EXPECT_EQ(desktop.openedAddresses, QList<QUrl>{addressOf(LinkAction::DownloadPage)});
}

class UpdateMenuTest : public WindowTest {};

TEST_F(UpdateMenuTest, CheckForUpdateLeavesTheReminderDayAlone) {
    SettingsStore running; // the running executable's own store, in the fake's folder
    running.WriteSetting(ReminderDayKey, QStringLiteral("2026-01-02"));
    auto *window = new MainWindow;
    window->show();
    window->findChild<QAction *>("mnuUpdate")->trigger();
    EXPECT_EQ(desktop.openedAddresses, QList<QUrl>{addressOf(LinkAction::DownloadPage)});
    EXPECT_EQ(running.ReadSetting(ReminderDayKey), QStringLiteral("2026-01-02"));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

// The day-sign choice as the store keeps it: what each stored value reads as.
struct StoredChoiceCase {
    const char *what;
    std::optional<QString> stored; // nothing stored at all
    DaySignTable readAs;
};

const StoredChoiceCase storedChoices[] = {
    {"absent", std::nullopt, DaySignTable::Classic},
    {"on", QStringLiteral("Traditional"), DaySignTable::Traditional},
    {"off", QStringLiteral("Classic"), DaySignTable::Classic},
    {"unreadable", QStringLiteral("Tradit\x01ional?"), DaySignTable::Classic},
    {"other case", QStringLiteral("traditional"), DaySignTable::Classic},
    {"empty", QString(), DaySignTable::Classic},
};

class StoredChoice : public SettingsTest, public testing::WithParamInterface<StoredChoiceCase> {};

TEST_P(StoredChoice, ReadsAsItsTable) {
    if (GetParam().stored)
        store.WriteSetting(DaySignTableKey, *GetParam().stored);
    DaySignChoice choice;
    choice.load(store);
    EXPECT_EQ(choice.table(), GetParam().readAs);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, StoredChoice, testing::ValuesIn(storedChoices),
                         NamedAfterWhat());

TEST_F(SettingsTest, AStoreThatIsNoSettingsFileReadsAsTheClassicTable) {
    QFile file(desktop.settingsFile(QStringLiteral("tonalmatic")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x00\xff[[[ not a settings file\n=Traditional\n");
    file.close();
    DaySignChoice choice;
    choice.load(store);
    EXPECT_EQ(choice.table(), DaySignTable::Classic);
}

TEST_F(SettingsTest, AChoiceIsKeptScrambledAndTakenAgainAtTheNextStart) {
    DaySignChoice choice;
    QSignalSpy told(&choice, &DaySignChoice::changed);
    EXPECT_EQ(choice.choose(DaySignTable::Traditional, store), DaySignChoice::Keeping::Kept);
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(choice.choose(DaySignTable::Traditional, store), DaySignChoice::Keeping::Kept);
    EXPECT_EQ(told.size(), 1); // no change, nothing to redraw

    const QByteArray stored = storedBytes();
    EXPECT_FALSE(stored.contains("Traditional")) << stored.constData();
    EXPECT_FALSE(stored.contains("DaySigns")) << stored.constData();
    EXPECT_EQ(store.ReadSetting(ReminderDayKey), QString()); // the reminder's day untouched

    DaySignChoice nextStart;
    nextStart.load(SettingsStore(QStringLiteral("tonalmatic")));
    EXPECT_EQ(nextStart.table(), DaySignTable::Traditional);
}

TEST_F(SettingsTest, AChoiceTheStoreRefusesHoldsForThisRun) {
    ASSERT_TRUE(desktop.refuseSettingsWrites(QStringLiteral("tonalmatic")));
    DaySignChoice choice;
    EXPECT_EQ(choice.choose(DaySignTable::Traditional, store), DaySignChoice::Keeping::Refused);
    EXPECT_EQ(choice.table(), DaySignTable::Traditional);
    // Told once a run: later refusals are the same news.
    EXPECT_EQ(choice.choose(DaySignTable::Classic, store), DaySignChoice::Keeping::RefusedAgain);
    EXPECT_EQ(choice.table(), DaySignTable::Classic);
    // The file and the system's reason say why.
    EXPECT_EQ(store.location(), desktop.settingsFile(QStringLiteral("tonalmatic")));
    EXPECT_EQ(store.whyUnwritable(), QStringLiteral("Is a directory"));
    // The next start begins anew.
    choice.load(store);
    EXPECT_EQ(choice.choose(DaySignTable::Traditional, store), DaySignChoice::Keeping::Refused);
}

// The models the calendar counts by: what was chosen comes back at the next start; a stored value
// that names no model (garbled, another case, a Maya correlation not offered) reads as the
// default without harm to the others.
TEST_F(SettingsTest, TheModelsChosenAreKeptAndAnythingElseReadsAsTheDefault) {
    CountModelChoice choice;
    QSignalSpy told(&choice, &CountModelChoice::changed);
    const CountModel nicholson{&Correlations[1], LordsRule::Continuous, 584286};
    EXPECT_EQ(choice.choose(nicholson, store), DaySignChoice::Keeping::Kept);
    EXPECT_EQ(told.size(), 1);
    CountModelChoice nextStart;
    nextStart.load(SettingsStore(QStringLiteral("tonalmatic")));
    EXPECT_TRUE(nextStart.model() == nicholson);

    const struct {
        const char *correlation;
        const char *lords;
        const char *maya;
        CountModel readAs;
    } stored[] = {
        {"caso-nicholson",
         "continuous",
         "584285",
         {&Correlations[1], LordsRule::Continuous, 584285}},
        {"Caso-Nicholson",
         "continuous",
         "584285",
         {&Correlations[0], LordsRule::Continuous, 584285}},
        {"caso-nicholson", "unbroken", "584284", {&Correlations[1], LordsRule::Restart, 584283}},
        {"\x01\xff", "", "-1", {}},
    };
    for (const auto &values : stored) {
        store.WriteSetting(CorrelationKey, QString::fromLatin1(values.correlation));
        store.WriteSetting(LordsRuleKey, QString::fromLatin1(values.lords));
        store.WriteSetting(MayaCorrelationKey, QString::fromLatin1(values.maya));
        CountModelChoice read;
        read.load(store);
        EXPECT_TRUE(read.model() == values.readAs) << values.correlation << " " << values.lords;
    }
}

TEST_F(SettingsTest, AModelTheStoreRefusesHoldsForThisRun) {
    ASSERT_TRUE(desktop.refuseSettingsWrites(QStringLiteral("tonalmatic")));
    CountModelChoice choice;
    const CountModel continuous{&Correlations[0], LordsRule::Continuous, 584283};
    EXPECT_EQ(choice.choose(continuous, store), DaySignChoice::Keeping::Refused);
    EXPECT_TRUE(choice.model() == continuous);
    EXPECT_EQ(choice.choose({}, store), DaySignChoice::Keeping::RefusedAgain);
}

TEST_F(SettingsTest, AWritableStoreHasNothingToExplain) {
    EXPECT_TRUE(store.WriteSetting(DaySignTableKey, QStringLiteral("Classic")));
    EXPECT_EQ(store.whyUnwritable(), QString());
}

} // namespace
