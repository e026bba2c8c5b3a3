// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QDialog;
class QWidget;

// For as long as a dialog opened over the window is up: the window takes no input of its
// own, and every key typed at it goes to the dialog, in the order typed. Keys typed in the
// moment between a button press and the dialog having the keyboard go to the window, and
// the toolkit's own modality would drop them. Keys that reach the window after the dialog
// has closed, in the same burst, are handed back to the window once the dialog is gone,
// so that they start the next press only after this one has ended.
class TypeAhead : public QObject {
  public:
    TypeAhead(QWidget* window, QDialog* dialog);
    ~TypeAhead() override;
    TypeAhead(const TypeAhead&) = delete;
    TypeAhead& operator=(const TypeAhead&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool InWindow(QObject* object) const;
    void Forward(const QKeyEvent& key);

    QWidget* window_;
    QDialog* dialog_;
    // Keys whose press went to the dialog: only their repeats and releases follow it, not
    // those of the key that pressed the button.
    std::vector<int> pressed_;
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> key;
    };
    std::vector<Held> held_;
};
