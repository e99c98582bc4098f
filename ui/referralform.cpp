#include "ui/referralform.h"

#include "shell/platform.h"
#include "ui/wording.h"

#include <array>

namespace tonalmatic {

namespace {

// The placeholder and the message are read when asked for, in the language spoken then.
struct RequiredValue {
    QString Referral::*value;
    QString (*placeholder)();
    QString (*message)();
};

const std::array<RequiredValue, 5> &requiredValues() {
    using namespace wording;
    static const std::array<RequiredValue, 5> table = {{
        {&Referral::name, placeholders::name, yourNameMissing},
        {&Referral::email, placeholders::email, yourEmailMissing},
        {&Referral::message, placeholders::message, yourMessageMissing},
        {&Referral::friendName, placeholders::friendName, friendNameMissing},
        {&Referral::friendEmail, placeholders::friendEmail, friendEmailMissing},
    }};
    return table;
}

// Only the presence of an "@" and a dot is asked for, anywhere in the text.
bool looksLikeEmail(const QString &text) {
    return text.contains(QLatin1Char('@')) && text.contains(QLatin1Char('.'));
}

} // namespace

QString withoutEndSpaces(const QString &text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

QString referralProblem(const Referral &referral) {
    if (referral.email == referral.friendEmail)
        return wording::emailsNotDistinct();
    if (!looksLikeEmail(referral.email) || !looksLikeEmail(referral.friendEmail))
        return wording::emailNotProper();
    for (const RequiredValue &required : requiredValues()) {
        const QString &value = referral.*required.value;
        if (value.isEmpty() || value == required.placeholder())
            return required.message();
    }
    return {};
}

void SubmitReferral(QWidget *parent, const Referral &referral) {
    if (const QString problem = referralProblem(referral); !problem.isEmpty()) {
        platform().showMessage(parent, problem, MessageIcon::Critical, MessageButtons::Ok);
        return;
    }
    OpenWebAddress(referralAddress(referral));
}

} // namespace tonalmatic
