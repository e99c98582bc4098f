#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <memory>

namespace tonalmatic {

// A private X server for tests that need a real display; it picks a free display itself.
class XvfbServer {
  public:
    XvfbServer() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        auto candidate = std::make_unique<QProcess>();
        candidate->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                // Stays up between clients: a test's programs come and go.
                                QStringLiteral("-noreset"), QStringLiteral("-screen"),
                                QStringLiteral("0"), QStringLiteral("1024x768x24")});
        QByteArray number;
        // Xvfb names the display on standard output once it is ready.
        while (!number.endsWith('\n') && candidate->waitForReadyRead(5000))
            number += candidate->readAllStandardOutput();
        if (number.trimmed().isEmpty()) {
            candidate->kill();
            candidate->waitForFinished();
            return;
        }
        m_process = std::move(candidate);
        m_display = QStringLiteral(":%1").arg(QString::fromLatin1(number.trimmed()));
    }

    ~XvfbServer() {
        if (m_process) {
            m_process->terminate();
            m_process->waitForFinished();
        }
    }

    XvfbServer(const XvfbServer &) = delete;
    XvfbServer &operator=(const XvfbServer &) = delete;

    bool running() const { return m_process != nullptr; }
    // e.g. ":3"; empty when no server could be started.
    QString display() const { return m_display; }

  private:
    std::unique_ptr<QProcess> m_process;
    QString m_display;
};

} // namespace tonalmatic
