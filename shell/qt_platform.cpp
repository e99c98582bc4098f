#include "platform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QTextDocument>

namespace tonalmatic {

namespace {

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

void configure(QFileDialog &dialog, const FileDialogRequest &request) {
    dialog.setWindowTitle(request.title);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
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
        QFileDialog dialog(parent);
        configure(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    QString chooseFileToSave(QWidget *parent, const FileDialogRequest &request) override {
        QFileDialog dialog(parent);
        configure(dialog, request);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }

    bool openWebAddress(const QUrl &address) override { return QDesktopServices::openUrl(address); }

    bool printDocument(const QTextDocument &document) override {
        QPrinter printer; // the default printer
        if (!printer.isValid())
            return false;
        document.print(&printer);
        return true;
    }

    void clearOwnClipboard() override {
        QClipboard *clipboard = QApplication::clipboard();
        if (clipboard->ownsClipboard())
            clipboard->clear(QClipboard::Clipboard);
        if (clipboard->supportsSelection() && clipboard->ownsSelection())
            clipboard->clear(QClipboard::Selection);
    }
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
