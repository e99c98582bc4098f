#include "ui/correlationwindow.h"

#include "engine/mayacount.h"
#include "shell/platform.h"
#include "shell/settings.h"
#include "ui/look.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

namespace tonalmatic {

namespace {

// Wide enough for an account to read as a paragraph, in either language.
constexpr int AccountWidth = 560;
constexpr int ScrollBarRoom = 24;
constexpr int ButtonsRoom = 40; // the margins round the choices and the buttons
constexpr int TitleBarRoom = 40;

QString sourcesOf(const Correlation &correlation) {
    QStringList cited;
    for (const CorrelationSource &source : correlation.sources)
        cited << citation(source);
    return CorrelationWindow::tr("Sources: %1.").arg(cited.join(QStringLiteral("; ")));
}

QLabel *paragraph(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setMinimumWidth(AccountWidth);
    // Indented under its choice, so that it reads as that choice's account.
    label->setContentsMargins(24, 0, 0, 6);
    return label;
}

// A choice in `group`, with its id, its object name and the account beneath it.
QRadioButton *addChoice(QVBoxLayout *column, QButtonGroup *group, int id, const char *name,
                        const QString &caption, const QString &account) {
    auto *choice = new QRadioButton(caption);
    choice->setObjectName(QLatin1String(name));
    group->addButton(choice, id);
    column->addWidget(choice);
    if (!account.isEmpty()) {
        QLabel *below = paragraph(account, choice->parentWidget());
        choice->setAccessibleDescription(account);
        column->addWidget(below);
    }
    return choice;
}

QGroupBox *groupOf(const QString &title, const char *name, QVBoxLayout *column) {
    auto *group = new QGroupBox(title);
    group->setObjectName(QLatin1String(name));
    group->setLayout(column);
    return group;
}

} // namespace

CorrelationWindow::CorrelationWindow(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlgCorrelation"));
    frameWindow(this, Qt::Dialog);
    setWindowTitle(tr("Correlation"));
    const CountModel current = countModelChoice().model();

    auto *intro = new QLabel(tr("No way of tying the Aztec and Maya counts to our dates is "
                                "settled: each below is one reading of the sources. The calendar "
                                "window counts by the ones chosen here."),
                             this);
    intro->setWordWrap(true);

    auto *correlations = new QVBoxLayout;
    m_correlations = new QButtonGroup(this);
    for (std::size_t model = 0; model < Correlations.size(); ++model) {
        const Correlation &correlation = Correlations[model];
        const QString account = QCoreApplication::translate("Correlations", correlation.account) +
                                QLatin1Char(' ') + sourcesOf(correlation);
        const QByteArray name = "optCorrelation_" + QByteArray(correlation.key);
        addChoice(correlations, m_correlations, int(model), name.constData(),
                  QString::fromUtf8(correlation.name), account)
            ->setChecked(current.correlation == &correlation);
    }

    auto *lords = new QVBoxLayout;
    m_lords = new QButtonGroup(this);
    addChoice(lords, m_lords, int(LordsRule::Restart), "optLordsRestart",
              tr("Starting again with each count"),
              tr("Xiuhtecuhtli rules the night of every 1 Cipactli, as the tonalamatls pair the "
                 "nine with the 260 days (Caso)."))
        ->setChecked(current.lords == LordsRule::Restart);
    addChoice(lords, m_lords, int(LordsRule::Continuous), "optLordsContinuous",
              tr("Running on unbroken"),
              tr("The nine follow one another from day to day without a break (Kubler, 1984), in "
                 "step with the Maya Lords G1 to G9 as Thompson paired them in 1929: Tlaloc, the "
                 "ninth, rules the night of 21 December 2012."))
        ->setChecked(current.lords == LordsRule::Continuous);

    auto *maya = new QVBoxLayout;
    m_maya = new QButtonGroup(this);
    for (const MayaCorrelation &correlation : MayaCorrelations) {
        const QByteArray name = "optMaya_" + QByteArray::number(correlation.eraJulianDay);
        addChoice(
            maya, m_maya, correlation.eraJulianDay, name.constData(),
            tr("%1 (%2)").arg(QString::fromUtf8(correlation.name)).arg(correlation.eraJulianDay),
            tr("Source: %1.").arg(QString::fromUtf8(correlation.source)))
            ->setChecked(current.mayaCorrelation == correlation.eraJulianDay);
    }

    auto *choices = new QWidget;
    auto *column = new QVBoxLayout(choices);
    column->addWidget(intro);
    column->addWidget(groupOf(tr("The Aztec counts"), "fraCorrelation", correlations));
    column->addWidget(groupOf(tr("The Lords of the Night"), "fraLords", lords));
    column->addWidget(groupOf(tr("The Maya count"), "fraMaya", maya));
    column->addStretch(1);
    // The accounts are long: on a small screen the choices scroll and the buttons stay.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrChoices"));
    scroll->setWidget(choices);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CorrelationWindow::keepChoice);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *window = new QVBoxLayout(this);
    window->addWidget(scroll, 1);
    window->addWidget(buttons);
    // As tall as the choices ask, within the screen, where a title bar and a panel take their
    // share.
    scroll->setMinimumWidth(choices->sizeHint().width() + ScrollBarRoom);
    int height = choices->sizeHint().height() + buttons->sizeHint().height() + ButtonsRoom;
    if (const QScreen *shownOn = screen())
        height = std::min(height, shownOn->availableGeometry().height() - TitleBarRoom);
    resize(sizeHint().width(), height);
}

CountModel CorrelationWindow::chosen() const {
    CountModel model;
    model.correlation = &Correlations[std::size_t(m_correlations->checkedId())];
    model.lords = LordsRule(m_lords->checkedId());
    model.mayaCorrelation = m_maya->checkedId();
    return model;
}

void CorrelationWindow::keepChoice() {
    if (countModelChoice().choose(chosen()) == DaySignChoice::Keeping::Refused) {
        const SettingsStore store;
        //: %1 is the settings file
        platform().showMessage(this,
                               tr("Your choice holds until Tonalmatic closes, but it could not be "
                                  "kept for the next start: the settings file %1 could not be "
                                  "written.")
                                   .arg(store.location()),
                               MessageIcon::Exclamation, MessageButtons::Ok);
    }
    accept();
}

} // namespace tonalmatic
