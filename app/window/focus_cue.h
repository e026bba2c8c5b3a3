// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QObject>

class QWidget;

namespace kalvorin {

// Shows where the keyboard is once it has been used: from the first key pressed in the
// window or in one of its dialogs, the control with the keyboard draws its focus frame,
// and goes on drawing it as the focus moves and comes back from a dialog. Where the system
// is set to show it always, from the start.
class FocusCue : public QObject {
  public:
    explicit FocusCue(QWidget* window);
    ~FocusCue() override;
    FocusCue(const FocusCue&) = delete;
    FocusCue& operator=(const FocusCue&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
};

}  // namespace kalvorin
