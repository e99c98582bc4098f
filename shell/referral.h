#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace tonalmatic {

// What each box of the refer-a-friend form shows while nothing has been entered.
namespace placeholders {
inline const QString Name = QStringLiteral("Your Name");
inline const QString Email = QStringLiteral("Your Email Address");
inline const QString FriendName = QStringLiteral("Friend's Name");
inline const QString FriendEmail = QStringLiteral("Friend's Email Address");
inline const QString Message = QStringLiteral("Your Message");
} // namespace placeholders

inline const QString EmailHasSpace = QStringLiteral("Email Address Cannot Contain Space");

// The texts to send, as taken from the form's boxes.
struct Referral {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// `text` without the space characters at its ends; tabs and line breaks stay.
QString withoutEndSpaces(const QString &text);

// The message for the first check `referral` fails, in the order the form checks them: the
// e-mail addresses first, then each value that is missing or still its placeholder. Empty when
// it can be sent.
QString referralProblem(const Referral &referral);

// The refer-a-friend page with the values as the query "taf1" to "taf5" and the program's page
// as "taf6". Each value is percent-encoded as a query component, so nothing typed can change
// the query.
QUrl referralAddress(const Referral &referral);

// Tells the user the first thing wrong with `referral`, or opens the refer-a-friend page with it.
void SubmitReferral(QWidget *parent, const Referral &referral);

} // namespace tonalmatic
