#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace tonalmatic {

// The sentences of a text, trimmed and in lower case, to find one said twice.
inline QStringList sentencesOf(const QString &text) {
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    QStringList sentences = text.split(end, Qt::SkipEmptyParts);
    for (QString &sentence : sentences)
        sentence = sentence.trimmed().toLower();
    return sentences;
}

} // namespace tonalmatic
