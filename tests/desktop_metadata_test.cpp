// What the desktop and the software centres read of the program, beyond what their validators
// check: each text a person reads there is given in Spanish too.
#include <QFile>
#include <QHash>
#include <QList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The keys of the [Desktop Entry] group with their values.
QHash<QString, QString> desktopEntry() {
    QFile file(QStringLiteral(DESKTOP_ENTRY));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << DESKTOP_ENTRY;
    QHash<QString, QString> keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (const qsizetype equals = line.indexOf(QLatin1Char('=')); inEntry && equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

TEST(DesktopEntry, GivesEachTextInSpanish) {
    const QHash<QString, QString> keys = desktopEntry();
    ASSERT_TRUE(keys.contains(QStringLiteral("Name")));
    // Every key a person reads, wherever the entry has it.
    for (const char *key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QString english = keys.value(QLatin1String(key));
        const QString spanish = keys.value(QLatin1String(key) + QStringLiteral("[es]"));
        if (english.isEmpty()) {
            EXPECT_TRUE(spanish.isEmpty()) << key << "[es] without " << key;
            continue;
        }
        EXPECT_FALSE(spanish.isEmpty()) << key << "[es] missing";
    }
    EXPECT_EQ(keys.value(QStringLiteral("Name[es]")), QStringLiteral("Tonalmatic"));
    EXPECT_EQ(keys.value(QStringLiteral("Comment[es]")),
              QStringLiteral("Su lectura de astrología azteca a partir de su fecha de nacimiento"));
    EXPECT_TRUE(keys.value(QStringLiteral("Keywords[es]")).contains(QStringLiteral("astrología;")));
}

// A text element of the metainfo: where it stands, its language (empty: the English original)
// and its words.
struct Text {
    QString path;
    QString language;
    QString words;
};

QList<Text> metainfoTexts() {
    QFile file(QStringLiteral(METAINFO));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << METAINFO;
    QXmlStreamReader xml(&file);
    QStringList path;
    QList<Text> texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            if (xml.name() == QLatin1String("name") || xml.name() == QLatin1String("summary") ||
                xml.name() == QLatin1String("p") || xml.name() == QLatin1String("caption")) {
                const QString language =
                    xml.attributes().value(QStringLiteral("xml:lang")).toString();
                const QString where = path.join(QLatin1Char('/'));
                texts.append({where, language, xml.readElementText().simplified()});
                path.removeLast();
            }
        } else if (xml.isEndElement()) {
            path.removeLast();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

QStringList wordsAt(const QList<Text> &texts, const QString &path, const QString &language) {
    QStringList words;
    for (const Text &text : texts)
        if (text.path == path && text.language == language)
            words << text.words;
    return words;
}

TEST(Metainfo, GivesEachTextInSpanish) {
    const QList<Text> texts = metainfoTexts();
    const QString spanish = QStringLiteral("es");
    for (const char *where : {"component/name", "component/summary", "component/description/p",
                              "component/screenshots/screenshot/caption"}) {
        const QString path = QLatin1String(where);
        const QStringList english = wordsAt(texts, path, {});
        const QStringList translated = wordsAt(texts, path, spanish);
        ASSERT_FALSE(english.isEmpty()) << where;
        // One Spanish text for each English one, the paragraphs of the description alike.
        EXPECT_EQ(translated.size(), english.size()) << where;
    }
    EXPECT_EQ(wordsAt(texts, QStringLiteral("component/summary"), spanish),
              QStringList{QStringLiteral(
                  "Su lectura de astrología azteca a partir de su fecha de nacimiento")});
    const QStringList paragraphs =
        wordsAt(texts, QStringLiteral("component/description/p"), spanish);
    ASSERT_FALSE(paragraphs.isEmpty());
    EXPECT_TRUE(paragraphs[0].startsWith(QStringLiteral("Tonalmatic ofrece una lectura")))
        << paragraphs[0].toStdString();
    // No language but Spanish beside the English.
    for (const Text &text : texts)
        EXPECT_TRUE(text.language.isEmpty() || text.language == spanish)
            << text.path.toStdString() << " in " << text.language.toStdString();
}

} // namespace
