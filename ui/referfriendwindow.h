#pragma once

#include "ui/referralform.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tonalmatic {

class LinkLabel;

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
    // The controls the window works with, found once it is made.
    struct Controls {
        QLabel *icon = nullptr;
        QLabel *appeal = nullptr;
        QCheckBox *visitSite = nullptr;
        QPushButton *exit = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *email = nullptr;
        QLineEdit *friendName = nullptr;
        QLineEdit *friendEmail = nullptr;
        QPushButton *submit = nullptr;
        QPlainTextEdit *message = nullptr;
        LinkLabel *otherPrograms = nullptr;
    };

    // A box of the form with what it shows while empty.
    struct PlaceholderBox {
        QWidget *box;
        QString placeholder;
    };

    std::array<PlaceholderBox, 5> placeholderBoxes() const;
    std::optional<QString> placeholderOf(const QObject *box) const;

    void load();
    void applyLooks();
    void wireControls();
    void orderTabs();
    void visitSiteNow(bool checked);
    void submit();

    Controls m_controls;
};

} // namespace tonalmatic
