// The real desktop's file dialogs, as the program configures them, answered by a script that
// plays the person at every modal window that opens.
#include "report/readingfile.h"
#include "shell/platform.h"
#include "tests/support/files.h"
#include "tests/support/scoped_language.h"
#include "ui/readingfiledialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tonalmatic;

namespace {

const BirthInputs Ann{QStringLiteral("Ann"), 1975, QStringLiteral("March"), 7};

// Sets or clears the immutable flag, which stops even root from writing.
bool setImmutable(const QByteArray &path, bool immutable) {
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    return done;
}

// Makes a file or folder read-only for this process while it lives. Permissions do not stop
// root, so as root it is made immutable instead, which stops root too: the dialogs run in this
// process, which cannot well become another user, and the program's own check then sees the file
// read-only just as a person's would be.
class ReadOnly {
  public:
    explicit ReadOnly(const QString &path) : m_path(QFile::encodeName(path)) {
        struct stat status {};
        if (::stat(m_path.constData(), &status) != 0)
            return;
        m_mode = status.st_mode & 07777;
        m_made = m_asRoot ? setImmutable(m_path, true)
                          : ::chmod(m_path.constData(), m_mode & ~mode_t(0222)) == 0;
    }
    ~ReadOnly() {
        if (m_made &&
            !(m_asRoot ? setImmutable(m_path, false) : ::chmod(m_path.constData(), m_mode) == 0))
            ADD_FAILURE() << "could not make " << m_path.constData() << " writable again";
    }
    ReadOnly(const ReadOnly &) = delete;
    ReadOnly &operator=(const ReadOnly &) = delete;

    // Why it could not be made read-only; empty once it is.
    std::string problem() const {
        if (m_made && !QFileInfo(QFile::decodeName(m_path)).isWritable())
            return {};
        return m_path.toStdString() +
               (m_asRoot ? " could not be made immutable: root needs CAP_LINUX_IMMUTABLE and a "
                           "file system that keeps the flag"
                         : " could not be made read-only");
    }

  private:
    QByteArray m_path;
    bool m_asRoot = ::geteuid() == 0;
    mode_t m_mode = 0;
    bool m_made = false;
};

// A modal window the person meets, and what they do there.
struct Step {
    enum class Window { FileDialog, Message };
    Window window;
    QString shows;      // the dialog's title, or the message's text
    QString typed = {}; // a file dialog's name; none: Cancel
    QMessageBox::StandardButton pressed = QMessageBox::Ok; // a message's button
};

Step fileDialog(const QString &title, const QString &typed) {
    return {Step::Window::FileDialog, title, typed};
}
Step message(const QString &text, QMessageBox::StandardButton pressed = QMessageBox::Ok) {
    return {Step::Window::Message, text, {}, pressed};
}

// Answers each modal window that opens, in turn, as the steps say. A window that is not the one
// expected, or that stays after its answer, is noted and closed, so that the code under test
// goes on and the test ends rather than waiting for a person.
class PersonAtModalWindows {
  public:
    explicit PersonAtModalWindows(std::deque<Step> steps) : m_steps(std::move(steps)) {
        QObject::connect(&m_looking, &QTimer::timeout, [this] { look(); });
        m_looking.start(10);
    }

    // Every step taken, and nothing unexpected met.
    QStringList problems() const {
        QStringList all = m_problems;
        for (const Step &left : m_steps)
            all << QStringLiteral("never met: ") + left.shows;
        return all;
    }

  private:
    static constexpr const char *Answered = "answeredByTheScript";

    void look() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->property(Answered).toBool())
            return;
        modal->setProperty(Answered, true);
        if (m_steps.empty()) {
            noteAndLeave(modal, QStringLiteral("nothing more"));
            return;
        }
        const Step step = m_steps.front();
        m_steps.pop_front();
        if (!answer(modal, step))
            noteAndLeave(modal, step.shows);
    }

    bool answer(QWidget *modal, const Step &step) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal);
            dialog && step.window == Step::Window::FileDialog &&
            dialog->windowTitle() == step.shows) {
            if (step.typed.isEmpty()) {
                later(dialog, [dialog] { dialog->reject(); });
                return true;
            }
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            // Typed and taken at once, as the Open or Save button takes it: selectFile() writes
            // no name into a box that already has the focus, and the dialog may take the focus
            // at any moment. QFileDialog hides its own accept().
            later(dialog, [name, typed = step.typed, dialog = static_cast<QDialog *>(dialog)] {
                name->setText(typed);
                dialog->accept();
            });
            return true;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal);
            box && step.window == Step::Window::Message && box->text().contains(step.shows)) {
            if (QAbstractButton *button = box->button(step.pressed)) {
                later(box, [button] { button->click(); });
                return true;
            }
        }
        return false;
    }

    // Runs `act` from the window's own event loop, where it may open a window of its own that the
    // script answers in turn; the window is then expected to have closed.
    template <typename Act> void later(QWidget *window, Act act) {
        QTimer::singleShot(0, window, [this, window = QPointer<QWidget>(window), act] {
            act();
            if (window && window->isVisible())
                noteAndLeave(window, QStringLiteral("it to close"));
        });
    }

    void noteAndLeave(QWidget *modal, const QString &expected) {
        const auto *box = qobject_cast<QMessageBox *>(modal);
        m_problems << QStringLiteral("expected %1, met \"%2\"")
                          .arg(expected, box ? box->text() : modal->windowTitle());
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            QTimer::singleShot(0, dialog, &QDialog::reject);
        else
            modal->close();
    }

    std::deque<Step> m_steps;
    QStringList m_problems;
    QTimer m_looking;
};

const QByteArray AnnFile = "Boo\r\n8\r\nNbsdi\r\n2:86\r\n";

class RealFileDialogs : public testing::Test {
  protected:
    void SetUp() override {
        setPlatform(nullptr);
        // Qt's own dialog, whatever desktop the test runs on.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    }
    void TearDown() override { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }

    QString path(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }
    static QString refusal(const QString &chosen) {
        return chosen + QStringLiteral(" is read-only. Please choose another file.");
    }

    QTemporaryDir folder;
};

TEST_F(RealFileDialogs, OpeningRefusesAReadOnlyFileAndAsksAgain) {
    put(path("ann.azt"), AnnFile);
    put(path("locked.azt"), AnnFile);
    const ReadOnly locked(path("locked.azt"));
    ASSERT_EQ(locked.problem(), "");

    const QString title = QStringLiteral("Select the source file");
    PersonAtModalWindows person({fileDialog(title, path("locked.azt")),
                                 message(refusal(path("locked.azt"))),
                                 fileDialog(title, path("ann.azt"))});
    EXPECT_EQ(OpenReadingFile(nullptr), Ann);
    EXPECT_EQ(person.problems().join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(RealFileDialogs, SavingRefusesAReadOnlyFileOrFolderAndAsksAgain) {
    const QByteArray old = AnnFile + "old";
    put(path("locked.azt"), old);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("shut")));
    const ReadOnly locked(path("locked.azt"));
    const ReadOnly shut(path("shut"));
    ASSERT_EQ(locked.problem(), "");
    ASSERT_EQ(shut.problem(), "");

    const QString title = QStringLiteral("Tonalmatic");
    PersonAtModalWindows person({
        fileDialog(title, path("locked.azt")),
        message(QStringLiteral("already exists"), QMessageBox::Yes), // Qt asks before replacing
        message(refusal(path("locked.azt"))),
        fileDialog(title, path("shut/ann")),
        message(refusal(path("shut/ann.azt"))), // the name typed, with the suffix added
        fileDialog(title, path("ann")),
    });
    EXPECT_TRUE(SaveReadingFile(nullptr, Ann));
    EXPECT_EQ(person.problems().join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(contents(path("ann.azt")), AnnFile);
    EXPECT_EQ(contents(path("locked.azt")), old);
    EXPECT_TRUE(QDir(path("shut")).isEmpty());
}

TEST_F(RealFileDialogs, RefusesAReadOnlyFileInTheLanguageSpoken) {
    put(path("ann.azt"), AnnFile);
    put(path("locked.azt"), AnnFile);
    const ReadOnly locked(path("locked.azt"));
    ASSERT_EQ(locked.problem(), "");
    const ScopedLanguage spanish(Language::Spanish);

    const QString title = QStringLiteral("Abrir lectura");
    PersonAtModalWindows person(
        {fileDialog(title, path("locked.azt")),
         message(path("locked.azt") + QStringLiteral(" es de solo lectura. Elija otro archivo.")),
         fileDialog(title, path("ann.azt"))});
    FileDialogRequest request;
    request.title = title;
    request.filter = QStringLiteral("*.azt");
    request.mustExist = true;
    request.refuseReadOnly = true;
    EXPECT_EQ(platform().chooseFileToOpen(nullptr, request), path("ann.azt"));
    EXPECT_EQ(person.problems().join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(RealFileDialogs, CancellingChoosesNothingAndSaysNothing) {
    PersonAtModalWindows person({fileDialog(QStringLiteral("Select the source file"), {})});
    EXPECT_EQ(OpenReadingFile(nullptr), std::nullopt);
    EXPECT_EQ(person.problems().join(QLatin1Char('\n')).toStdString(), "");
}

} // namespace
