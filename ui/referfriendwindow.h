#pragma once

#include "referralform.h"

#include <QWidget>

namespace tonalmatic {

// The leave-taking window: an appeal for support, links to the maker's sites and a form to
// recommend the program to a friend. It is made once and kept, hidden or shown, until the
// program ends; closing it ends the program.
class ReferFriendWindow : public QWidget {
    Q_OBJECT
  public:
    ReferFriendWindow();

    // The five values as the form sends them, each without the spaces at its ends; line breaks
    // in the message are CR LF.
    Referral referral() const;

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void load();
    void applyLooks();
    void keepCaptionTypeOnFrames();
    void wireControls();
    void orderTabs();
    void visitSiteNow(bool checked);
    void submit();
};

} // namespace tonalmatic
