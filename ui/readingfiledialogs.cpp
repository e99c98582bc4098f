#include "ui/readingfiledialogs.h"

#include "engine/scrambler.h"
#include "report/readingfile.h"
#include "shell/platform.h"

#include <QCoreApplication>
#include <QDir>

#include <array>

namespace tonalmatic {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(ReadingFiles)
};

struct LossLine {
    CharacterLoss loss;
    const char *text; // %1: the characters
};
// The warning before saving a name that will not come back whole has one line for each kind of
// loss that the name has.
constexpr std::array<LossLine, 3> LossLines{{
    {CharacterLoss::BecomesQuestionMark,
     QT_TRANSLATE_NOOP("ReadingFiles",
                       "Not in the Windows-1252 character set, saved as \"?\": %1")},
    {CharacterLoss::LeftOutPastLastCode,
     QT_TRANSLATE_NOOP("ReadingFiles", "Not held by a reading file, left out: %1")},
    {CharacterLoss::LeftOutAsControl,
     QT_TRANSLATE_NOOP("ReadingFiles", "Control characters, left out: %1")},
}};

FileDialogRequest saveRequest() {
    return {.title = Words::tr("Tonalmatic"),
            .filter = Words::tr("Tonalmatic (*.azt)"),
            .defaultSuffix = QStringLiteral("azt"),
            .mustExist = false,
            .confirmOverwrite = true,
            .refuseReadOnly = true};
}

FileDialogRequest openRequest() {
    return {.title = Words::tr("Select the source file"),
            .filter = Words::tr("Tonalmatic (*.azt)"),
            .defaultSuffix = QStringLiteral("azt"),
            .mustExist = true,
            .confirmOverwrite = false,
            .refuseReadOnly = true};
}

// How a character that will be lost is named to the person: itself, or its code when unseen.
QString shown(const QString &character) {
    if (character.size() == 1 && !character[0].isPrint())
        return QStringLiteral("U+%1")
            .arg(character[0].unicode(), 4, 16, QLatin1Char('0'))
            .toUpper();
    return character;
}

// The characters lost in one way, as the person is shown them.
QString listOfLost(const QList<LostCharacter> &lost, CharacterLoss loss) {
    QStringList names;
    for (const LostCharacter &character : lost)
        if (character.loss == loss)
            names << shown(character.character);
    return names.join(QLatin1Char(' '));
}

QString lostCharactersWarning(const QString &name, const QList<LostCharacter> &lost) {
    QStringList lines;
    for (const LossLine &line : LossLines)
        if (const QString characters = listOfLost(lost, line.loss); !characters.isEmpty())
            lines << Words::tr(line.text).arg(characters);
    const QString saved = UnscrambleText(ScrambleText(name));
    const QString savedAs = saved.isEmpty()
                                ? Words::tr("The name will be saved empty.")
                                : Words::tr("The name will be saved as \"%1\".").arg(saved);
    //: %1 one line for each kind of loss, %2 what the file will hold of the name
    return Words::tr(
               "A reading file cannot keep every character of the name.\n%1\n%2 Save it anyway?")
        .arg(lines.join(QLatin1Char('\n')), savedAs);
}

} // namespace

bool SaveReadingFile(QWidget *parent, const BirthInputs &inputs) {
    if (const QList<LostCharacter> lost = charactersLostInScrambling(inputs.PersonName);
        !lost.isEmpty()) {
        const MessageAnswer answer =
            platform().showMessage(parent, lostCharactersWarning(inputs.PersonName, lost),
                                   MessageIcon::Exclamation, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes)
            return false;
    }
    const QString path = platform().chooseFileToSave(parent, saveRequest());
    if (path.isEmpty())
        return false;
    if (const QString problem = writeWholeFile(path, encodeReadingFile(inputs));
        !problem.isEmpty()) {
        //: %1 the file, %2 why it could not be written
        platform().showMessage(parent,
                               Words::tr("The reading could not be saved as %1.\n%2")
                                   .arg(QDir::toNativeSeparators(path), problem),
                               MessageIcon::Critical, MessageButtons::Ok);
        return false;
    }
    return true;
}

std::optional<BirthInputs> OpenReadingFile(QWidget *parent) {
    const QString path = platform().chooseFileToOpen(parent, openRequest());
    if (path.isEmpty())
        return std::nullopt;
    std::optional<BirthInputs> inputs = readReadingFile(path);
    if (!inputs)
        platform().showMessage(parent, Words::tr("Please Check The File."), MessageIcon::Critical,
                               MessageButtons::Ok);
    return inputs;
}

} // namespace tonalmatic
