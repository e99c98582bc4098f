#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ToolRun runTool(const QStringList &arguments) {
    QProcess tool;
    tool.start(QStringLiteral(READING_TOOL), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}

TEST(ReadingTool, PrintsOneReadingAsJson) {
    const ToolRun run =
        runTool({QStringLiteral("--name"), QStringLiteral("  Ana Lopez "), QStringLiteral("2012"),
                 QStringLiteral("December"), QStringLiteral("21")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonObject reading = QJsonDocument::fromJson(run.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(reading.value("PersonName").toString(), QStringLiteral("Ana Lopez"));
    EXPECT_EQ(reading.value("BirthYear").toInt(), 2012);
    EXPECT_EQ(reading.value("BirthMonth").toString(), QStringLiteral("December"));
    EXPECT_EQ(reading.value("BirthDay").toInt(), 21);
    EXPECT_EQ(reading.value("CountPosition").toInt(), 10);
    EXPECT_EQ(reading.value("DayNo").toInt(), 4);
    EXPECT_EQ(reading.value("DaySign").toString(), QStringLiteral("Tochtli"));
    EXPECT_EQ(reading.value("MayanDay").toString(), QStringLiteral("AJPU - (AHUA)"));
    EXPECT_EQ(reading.value("DaySignTable").toString(), QStringLiteral("classic"));
    for (const char *field : {"DayNoName", "DayNoDescription", "DayNoGod", "DayNoGodDescription1",
                              "DayNoGodDescription2", "DaySignKeywords", "DaySignEnglish",
                              "DaySignDescription", "DaySignGod", "DaySignGodDescription"})
        EXPECT_TRUE(reading.contains(QLatin1String(field))) << field;
}

TEST(ReadingTool, TraditionalReadsTheSameDayWithItsTraditionalSign) {
    const ToolRun run = runTool({QStringLiteral("2012"), QStringLiteral("December"),
                                 QStringLiteral("21"), QStringLiteral("--traditional")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject reading = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(reading.value("DaySignTable").toString(), QStringLiteral("traditional"));
    EXPECT_EQ(reading.value("DayNo").toInt(), 4);
    EXPECT_EQ(reading.value("MayanDay").toString(), QStringLiteral("AJPU - (AHUA)"));
    EXPECT_EQ(reading.value("DaySign").toString(), QStringLiteral("Xochitl"));
    EXPECT_EQ(reading.value("DaySignEnglish").toString(), QStringLiteral("Flower"));
    EXPECT_EQ(reading.value("DaySignGod").toString(), QStringLiteral("Xochiquetzal"));
    EXPECT_EQ(reading.value("DaySignKeywords").toString(), QStringLiteral("Witty and jolly"));
}

TEST(ReadingTool, RefusesDatesTheProgramDoesNotAccept) {
    const QList<QStringList> refused = {
        {"2001", "April", "31"},    {"1900", "February", "29"},
        {"1899", "December", "31"}, {"2017", "January", "1"},
        {"1950", "april", "3"},     {"1950", "Smarch", "3"},
        {"1950", "March", "0"},     {"1950", "March", "x"},
        {"1950", "March"},          {"--bogus"},
    };
    for (const QStringList &arguments : refused) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
}

TEST(ReadingTool, AllPrintsEveryAcceptedDateInOrder) {
    QTemporaryDir dir;
    QProcess tool;
    tool.setStandardOutputFile(dir.filePath(QStringLiteral("all.jsonl")));
    tool.start(QStringLiteral(READING_TOOL), {QStringLiteral("--all")});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0);

    QFile file(dir.filePath(QStringLiteral("all.jsonl")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int lines = 0;
    QJsonObject first;
    QJsonObject last;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        last = QJsonDocument::fromJson(line).object();
        if (lines++ == 0)
            first = last;
    }
    EXPECT_EQ(lines, 42734);
    EXPECT_EQ(first.value("BirthYear").toInt(), 1900);
    EXPECT_EQ(first.value("BirthMonth").toString(), QStringLiteral("January"));
    EXPECT_EQ(first.value("BirthDay").toInt(), 1);
    EXPECT_EQ(first.value("CountPosition").toInt(), 88);
    EXPECT_EQ(last.value("BirthYear").toInt(), 2016);
    EXPECT_EQ(last.value("BirthMonth").toString(), QStringLiteral("December"));
    EXPECT_EQ(last.value("BirthDay").toInt(), 31);
    EXPECT_EQ(last.value("CountPosition").toInt(), 181);
}

} // namespace
