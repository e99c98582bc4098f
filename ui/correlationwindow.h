#pragma once

#include "shell/countmodelchoice.h"

#include <QDialog>

#include <vector>

class QButtonGroup;

namespace tonalmatic {

// The models the calendar counts by, each with its account and sources, for the person to
// choose: the correlation of the Aztec counts, how the Lords of the Night run, and the Maya
// correlation. OK keeps the choice across starts; Cancel and Escape leave it as it was.
class CorrelationWindow : public QDialog {
    Q_OBJECT
  public:
    explicit CorrelationWindow(QWidget *parent = nullptr);

    // The models the window's choices name.
    CountModel chosen() const;

  private:
    void keepChoice();

    QButtonGroup *m_correlations = nullptr;
    QButtonGroup *m_lords = nullptr;
    QButtonGroup *m_maya = nullptr;
};

} // namespace tonalmatic
