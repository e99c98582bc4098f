#include "shell/platform.h"

#include "shell/clock.h"
#include "shell/onlycopylock.h"
#include "shell/printingmodule.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QThread>
#include <QTreeView>

#include <memory>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(FileChoice)
};

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// A file, or the folder a new file would go into, that this program may not write.
bool isReadOnlyChoice(const QString &path) {
    const QFileInfo file(path);
    return file.exists() ? !file.isWritable() : !QFileInfo(file.absolutePath()).isWritable();
}

void configure(QFileDialog &dialog, const FileDialogRequest &request) {
    dialog.setWindowTitle(request.title);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    // Qt's own dialog sizes its columns of size, type and date to English samples ("mp3Folder"),
    // which cut a longer header or type in another language ("Modificado", "documento de texto
    // sencillo"); each takes the width of what it holds instead, and the name what is left.
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *columns = details->header();
        columns->setStretchLastSection(false);
        columns->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < columns->count(); ++column)
            columns->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

// One lock per user (the runtime folder is the user's own) and per executable (its name and a
// digest of its full path), so that another install or a renamed copy runs on its own.
QString onlyCopyLockPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    const QFileInfo executable(QCoreApplication::applicationFilePath());
    const QByteArray digest = QCryptographicHash::hash(executable.absoluteFilePath().toUtf8(),
                                                       QCryptographicHash::Sha256);
    return QDir(folder).filePath(
        QStringLiteral("%1-%2.lock")
            .arg(executable.completeBaseName(), QString::fromLatin1(digest.toHex().left(16))));
}

class QtPlatform final : public Platform {
  public:
    MessageAnswer showMessage(QWidget *parent, const QString &text, MessageIcon icon,
                              MessageButtons buttons) override {
        const auto qtButtons = buttons == MessageButtons::YesNo
                                   ? QMessageBox::Yes | QMessageBox::No
                                   : QMessageBox::StandardButtons(QMessageBox::Ok);
        QMessageBox box(toQt(icon), ApplicationTitle, text, qtButtons, parent);
        switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            return MessageAnswer::Ok;
        }
    }

    QString chooseFileToOpen(QWidget *parent, const FileDialogRequest &request) override {
        return chooseFile(parent, request, QFileDialog::AcceptOpen);
    }

    QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) override {
        return chooseFile(parent, request, QFileDialog::AcceptSave);
    }

    bool openInBrowser(const QUrl &address) override { return QDesktopServices::openUrl(address); }

    // Not through Qt's own print engine: it drops the print system's answer, so a refused job
    // would look printed, and it waits on the print system on the GUI thread.
    PrintResult printDocument(QWidget *parent, const QTextDocument &document) override {
        return printThroughModule(parent, document);
    }

    PrintDestinationList listPrintDestinations(QWidget *parent) override {
        return listDestinationsThroughModule(parent);
    }

    PrintResult printPdf(QWidget *parent, const PdfJob &job) override {
        return printPdfThroughModule(parent, job);
    }

    bool holdsOurText(ClipboardPlace place) override {
        const QClipboard *clipboard = QApplication::clipboard();
        return place == ClipboardPlace::Clipboard
                   ? clipboard->ownsClipboard()
                   : clipboard->supportsSelection() && clipboard->ownsSelection();
    }

    void emptyClipboard(ClipboardPlace place) override {
        QApplication::clipboard()->clear(
            place == ClipboardPlace::Clipboard ? QClipboard::Clipboard : QClipboard::Selection);
    }

    bool claimOnlyCopy() override {
        if (!m_onlyCopy)
            m_onlyCopy = std::make_unique<OnlyCopyLock>(onlyCopyLockPath());
        return m_onlyCopy->claim();
    }

    void endProcess(int status) override {
        if (QThread::currentThread()->loopLevel() > 0) {
            QCoreApplication::exit(status);
            return;
        }
        // Start-up ends the program before the loop runs: the loop leaves again at once.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [status] { QCoreApplication::exit(status); },
            Qt::QueuedConnection);
    }

    QDate today() override { return localToday(); }

    void seedRandomGenerator() override {
        m_random.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    }

    double randomFraction() override { return m_random.generateDouble(); }

    void keepAboveOtherWindows(QWidget *window) override {
        window->setWindowFlag(Qt::WindowStaysOnTopHint);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
    }

    std::unique_ptr<QSettings> openSettings(const QString &applicationKey) override {
        auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                                    ApplicationTitle, applicationKey);
        // Only this executable's own values: a renamed copy starts empty.
        settings->setFallbacksEnabled(false);
        return settings;
    }

  private:
    // Asks again, each time a new dialog with an empty name, until the choice is one the request
    // accepts or the user cancels.
    QString chooseFile(QWidget *parent, const FileDialogRequest &request,
                       QFileDialog::AcceptMode mode) {
        for (;;) {
            QFileDialog dialog(parent);
            configure(dialog, request);
            dialog.setAcceptMode(mode);
            dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
            if (dialog.exec() != QDialog::Accepted)
                return {};
            QString chosen = dialog.selectedFiles().value(0);
            if (!request.refuseReadOnly || !isReadOnlyChoice(chosen))
                return chosen;
            showMessage(parent,
                        Words::tr("%1 is read-only. Please choose another file.")
                            .arg(QDir::toNativeSeparators(chosen)),
                        MessageIcon::Exclamation, MessageButtons::Ok);
        }
    }

    std::unique_ptr<OnlyCopyLock> m_onlyCopy;
    QRandomGenerator m_random;
};

QtPlatform realPlatform;
Platform *current = &realPlatform;

} // namespace

Platform &platform() {
    return *current;
}

void setPlatform(Platform *replacement) {
    current = replacement ? replacement : &realPlatform;
}

} // namespace tonalmatic
