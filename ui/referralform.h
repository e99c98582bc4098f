#pragma once

#include "shell/weblinks.h"

#include <QString>

class QWidget;

namespace tonalmatic {

// `text` without the space characters at its ends; tabs and line breaks stay.
QString withoutEndSpaces(const QString &text);

// The message for the first check `referral` fails, in the order the form checks them: the
// e-mail addresses first, then each value that is missing or still its placeholder. Empty when
// it can be sent.
QString referralProblem(const Referral &referral);

// Tells the user the first thing wrong with `referral`, or opens the refer-a-friend page with it.
void SubmitReferral(QWidget *parent, const Referral &referral);

} // namespace tonalmatic
