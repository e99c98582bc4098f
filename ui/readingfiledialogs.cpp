#include "ui/readingfiledialogs.h"

#include "engine/scrambler.h"
#include "report/readingfile.h"
#include "shell/platform.h"

#include <QDir>

#include <array>

namespace tonalmatic {

namespace {

const QString CheckTheFile = QStringLiteral("Please Check The File.");
const QString SaveFailed = QStringLiteral("The reading could not be saved as %1.\n%2");

// The warning before saving a name that will not come back whole: one line for each kind of loss
// that the name has, then what the file will hold.
const QString CharactersLost = QStringLiteral(
    "A reading file cannot keep every character of the name.\n%1\n%2 Save it anyway?");
const QString NameSavedAs = QStringLiteral("The name will be saved as \"%1\".");
const QString NameSavedEmpty = QStringLiteral("The name will be saved empty.");

struct LossLine {
    CharacterLoss loss;
    const char *text; // %1: the characters
};
constexpr std::array<LossLine, 3> LossLines{{
    {CharacterLoss::BecomesQuestionMark,
     "Not in the Windows-1252 character set, saved as \"?\": %1"},
    {CharacterLoss::LeftOutPastLastCode, "Not held by a reading file, left out: %1"},
    {CharacterLoss::LeftOutAsControl, "Control characters, left out: %1"},
}};

const FileDialogRequest SaveRequest{.title = QStringLiteral("Tonalmatic"),
                                    .filter = QStringLiteral("Tonalmatic (*.azt)"),
                                    .defaultSuffix = QStringLiteral("azt"),
                                    .mustExist = false,
                                    .confirmOverwrite = true,
                                    .refuseReadOnly = true};

const FileDialogRequest OpenRequest{.title = QStringLiteral("Select the source file"),
                                    .filter = QStringLiteral("Tonalmatic (*.azt)"),
                                    .defaultSuffix = QStringLiteral("azt"),
                                    .mustExist = true,
                                    .confirmOverwrite = false,
                                    .refuseReadOnly = true};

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
            lines << QString::fromUtf8(line.text).arg(characters);
    const QString saved = UnscrambleText(ScrambleText(name));
    return CharactersLost.arg(lines.join(QLatin1Char('\n')),
                              saved.isEmpty() ? NameSavedEmpty : NameSavedAs.arg(saved));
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
    const QString path = platform().chooseFileToSave(parent, SaveRequest);
    if (path.isEmpty())
        return false;
    if (const QString problem = writeWholeFile(path, encodeReadingFile(inputs));
        !problem.isEmpty()) {
        platform().showMessage(parent, SaveFailed.arg(QDir::toNativeSeparators(path), problem),
                               MessageIcon::Critical, MessageButtons::Ok);
        return false;
    }
    return true;
}

std::optional<BirthInputs> OpenReadingFile(QWidget *parent) {
    const QString path = platform().chooseFileToOpen(parent, OpenRequest);
    if (path.isEmpty())
        return std::nullopt;
    std::optional<BirthInputs> inputs = readReadingFile(path);
    if (!inputs)
        platform().showMessage(parent, CheckTheFile, MessageIcon::Critical, MessageButtons::Ok);
    return inputs;
}

} // namespace tonalmatic
