#pragma once

#include "shell/platform.h"

#include <QDate>
#include <QDir>
#include <QList>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <deque>

class QPrinter;

namespace tonalmatic {

// Records what the program asks of the desktop and answers from a script; installs itself for
// its lifetime.
class FakePlatform final : public Platform {
  public:
    struct Message {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
    };

    // What a program on the desktop holds on the clipboard or the selection.
    struct Held {
        QString text;
        bool putThereByUs = false;
    };

    FakePlatform() { setPlatform(this); }
    ~FakePlatform() override { setPlatform(nullptr); }

    QList<Message> messages;
    std::deque<MessageAnswer> nextAnswers;
    QList<FileDialogRequest> fileRequests;
    std::deque<QString> nextFileNames;
    QList<QUrl> openedAddresses;
    bool browserAvailable = true;
    QStringList printedDocuments;
    QPrinter *printer = nullptr;
    PrintResult printResult;                // what each print request ends with
    PrintDestinationList printDestinations; // what every listing answers
    int destinationListings = 0;
    QList<PdfJob> printedPdfs; // each PDF job the print system took
    Held clipboard;
    Held selection;

    MessageAnswer showMessage(QWidget *, const QString &text, MessageIcon icon,
                              MessageButtons buttons) override {
        messages.append({text, icon, buttons});
        return take(nextAnswers,
                    buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No);
    }

    QString chooseFileToOpen(QWidget *, const FileDialogRequest &request) override {
        fileRequests.append(request);
        return take(nextFileNames, QString());
    }

    QString chooseFileToSave(QWidget *, const FileDialogRequest &request) override {
        fileRequests.append(request);
        return take(nextFileNames, QString());
    }

    bool openInBrowser(const QUrl &address) override {
        openedAddresses.append(address);
        return browserAvailable;
    }

    // Records the document's text; prints it on `printer` too, when a test gives one.
    PrintResult printDocument(QWidget *parent, const QTextDocument &document) override;

    PrintDestinationList listPrintDestinations(QWidget *) override {
        ++destinationListings;
        return printDestinations;
    }
    // Records the job when `printResult` lets it through.
    PrintResult printPdf(QWidget *, const PdfJob &job) override {
        if (printResult.outcome == PrintOutcome::Printed)
            printedPdfs.append(job);
        return printResult;
    }

    bool holdsOurText(ClipboardPlace place) override { return held(place).putThereByUs; }
    // As on X: the place is left empty, held by no program.
    void emptyClipboard(ClipboardPlace place) override { held(place) = {}; }

  private:
    Held &held(ClipboardPlace place) {
        return place == ClipboardPlace::Clipboard ? clipboard : selection;
    }

    template <typename T> static T take(std::deque<T> &queue, T fallback) {
        if (queue.empty())
            return fallback;
        T next = queue.front();
        queue.pop_front();
        return next;
    }

  public:
    bool anotherCopyRunning = false;
    QList<int> exitStatuses; // each request to end the process
    QDate todayDate{2026, 6, 15};
    int seeds = 0;
    std::deque<double> nextDraws; // 0 once used up
    QStringList windowsKeptAbove;
    // The settings stores live in a folder of their own that goes with the fake.
    QTemporaryDir settingsFolder;

    bool claimOnlyCopy() override { return !anotherCopyRunning; }
    void endProcess(int status) override { exitStatuses.append(status); }
    QDate today() override { return todayDate; }
    void seedRandomGenerator() override { ++seeds; }
    double randomFraction() override { return take(nextDraws, 0.0); }
    void keepAboveOtherWindows(QWidget *window) override;

    QString settingsFile(const QString &applicationKey) const {
        return settingsFolder.filePath(applicationKey + QStringLiteral(".ini"));
    }
    // Makes the store of `applicationKey` refuse every write, as a read-only or immutable file
    // would for a person who is not root: a folder stands where its file would be.
    bool refuseSettingsWrites(const QString &applicationKey) const {
        return QDir().mkpath(settingsFile(applicationKey));
    }
    std::unique_ptr<QSettings> openSettings(const QString &applicationKey) override {
        return std::make_unique<QSettings>(settingsFile(applicationKey), QSettings::IniFormat);
    }
};

} // namespace tonalmatic
