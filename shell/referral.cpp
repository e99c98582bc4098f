#include "referral.h"

#include "platform.h"
#include "weblinks.h"

#include <array>

namespace tonalmatic {

namespace {

const QString EmailsNotDistinct = QStringLiteral("Please Enter Distinct Email Addresses");
const QString EmailNotProper = QStringLiteral("Please Enter Proper Email Address");

struct RequiredValue {
    QString Referral::*value;
    const QString &placeholder;
    QString message;
};

const std::array<RequiredValue, 5> &requiredValues() {
    static const std::array<RequiredValue, 5> table = {{
        {&Referral::name, placeholders::Name, QStringLiteral("Please Enter Your Name")},
        {&Referral::email, placeholders::Email, QStringLiteral("Please Enter Your Email")},
        {&Referral::message, placeholders::Message, QStringLiteral("Please Enter Your Message")},
        {&Referral::friendName, placeholders::FriendName,
         QStringLiteral("Please Enter Your Friend's Name")},
        {&Referral::friendEmail, placeholders::FriendEmail,
         QStringLiteral("Please Enter Your Friend's Email")},
    }};
    return table;
}

// Only the presence of an "@" and a dot is asked for, anywhere in the text.
bool looksLikeEmail(const QString &text) {
    return text.contains(QLatin1Char('@')) && text.contains(QLatin1Char('.'));
}

QString programPage() {
    QUrl page = addressOf(LinkAction::HomePage);
    page.setPath(QStringLiteral("/tonalmatic/"));
    return page.toString();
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
        return EmailsNotDistinct;
    if (!looksLikeEmail(referral.email) || !looksLikeEmail(referral.friendEmail))
        return EmailNotProper;
    for (const RequiredValue &required : requiredValues()) {
        const QString &value = referral.*required.value;
        if (value.isEmpty() || value == required.placeholder)
            return required.message;
    }
    return {};
}

QUrl referralAddress(const Referral &referral) {
    const std::pair<const char *, QString> query[] = {
        {"taf1", referral.name},       {"taf2", referral.email},       {"taf3", referral.message},
        {"taf4", referral.friendName}, {"taf5", referral.friendEmail}, {"taf6", programPage()},
    };
    QByteArray encoded;
    for (const auto &[key, value] : query) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += key;
        encoded += '=';
        encoded += QUrl::toPercentEncoding(value);
    }
    QUrl address = addressOf(LinkAction::HomePage);
    address.setPath(QStringLiteral("/qxhw-refer-a-friend.php"));
    address.setQuery(QString::fromLatin1(encoded), QUrl::StrictMode);
    return address;
}

void SubmitReferral(QWidget *parent, const Referral &referral) {
    if (const QString problem = referralProblem(referral); !problem.isEmpty()) {
        platform().showMessage(parent, problem, MessageIcon::Critical, MessageButtons::Ok);
        return;
    }
    OpenWebAddress(referralAddress(referral));
}

} // namespace tonalmatic
