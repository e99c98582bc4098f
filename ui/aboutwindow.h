#pragma once

#include <QDialog>

#include <memory>

namespace tonalmatic {

namespace Ui {
class AboutWindow;
}

// Names the program and its version, with links to the maker's site and the branding offer.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget *parent = nullptr);
    ~AboutWindow() override;

  private:
    std::unique_ptr<Ui::AboutWindow> ui;
};

} // namespace tonalmatic
