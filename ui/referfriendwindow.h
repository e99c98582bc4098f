#pragma once

#include "ui/referralform.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace tonalmatic {

namespace Ui {
class ReferFriendWindow;
}

// The leave-taking window: an appeal for support, links to the maker's sites and a form to
// recommend the program to a friend. It is made once and kept, hidden or shown, until the
// program ends; closing it ends the program.
class ReferFriendWindow : public QWidget {
    Q_OBJECT
  public:
    ReferFriendWindow();
    ~ReferFriendWindow() override;

    // The five values as the form sends them, each without the spaces at its ends; line breaks
    // in the message are CR LF.
    Referral referral() const;

  protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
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
    void visitSiteNow(bool checked);
    void submit();

    std::unique_ptr<Ui::ReferFriendWindow> ui;
};

} // namespace tonalmatic
