// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

// The dialog that is up over the window, if one is: the window's dialogs are modal to the
// user and to the window system, not to the toolkit, which knows of no modal widget.
inline QDialog* OpenDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog != nullptr && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

// Answers the modal dialogs that a button press opens, in order, as a user would, and
// records what each one showed. A dialog nobody expected is recorded and rejected, so a
// failing test cannot hang.
class ModalScript {
  public:
    struct Shown {
        QString title;
        QString text;       // the prompt of an input dialog, the message of a message box
        QString fieldName;  // what a screen reader calls the input dialog's text field
    };

    ModalScript() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    // Types the text into the next input dialog and presses Enter.
    void Type(const QString& text) {
        steps_.emplace_back([text](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>();
            if (!edit) return false;
            // Key by key, as typed; QTest::keyClicks knows only ASCII, and a separator
            // such as U+066B is not.
            for (const QChar c : text) {
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
            QTest::keyClick(edit, Qt::Key_Return);
            return true;
        });
    }

    // Pastes the text into the next input dialog with Ctrl+V and presses Enter.
    void Paste(const QString& text) {
        steps_.emplace_back([text](QWidget* modal) {
            auto* edit = modal->findChild<QLineEdit*>();
            if (!edit) return false;
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Return);
            return true;
        });
    }

    // Presses Escape in the next input dialog.
    void Escape() {
        steps_.emplace_back([](QWidget* modal) {
            if (!qobject_cast<QInputDialog*>(modal)) return false;
            QTest::keyClick(modal, Qt::Key_Escape);
            return true;
        });
    }

    // Clicks the button with this caption in the next input dialog.
    void Click(const QString& caption) {
        steps_.emplace_back([caption](QWidget* modal) {
            if (!qobject_cast<QInputDialog*>(modal)) return false;
            for (auto* button : modal->findChildren<QPushButton*>()) {
                if (button->text() == caption) {
                    button->click();
                    return true;
                }
            }
            return false;
        });
    }

    // Closes the next input dialog as its close box does.
    void CloseBox() {
        steps_.emplace_back([](QWidget* modal) {
            if (!qobject_cast<QInputDialog*>(modal)) return false;
            modal->close();
            return true;
        });
    }

    // Does something else while the next input dialog is open, and leaves it open.
    void While(std::function<void()> action) {
        steps_.emplace_back([action = std::move(action)](QWidget* modal) {
            if (!qobject_cast<QInputDialog*>(modal)) return false;
            action();
            modal->setProperty("answered", false);
            return true;
        });
    }

    // Presses OK in the next message box.
    void Acknowledge() {
        steps_.emplace_back([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || !box->button(QMessageBox::Ok)) return false;
            box->button(QMessageBox::Ok)->click();
            return true;
        });
    }

    bool Done() const { return steps_.empty() && failures.isEmpty(); }

    QList<Shown> shown;
    QStringList failures;

  private:
    void Poll() {
        QWidget* modal = OpenDialog();
        if (!modal || modal->property("answered").toBool()) return;
        modal->setProperty("answered", true);
        // The window shows its input dialog again at every press: answered until it closes.
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog && !dialog->property("watched").toBool()) {
            dialog->setProperty("watched", true);
            QObject::connect(dialog, &QDialog::finished, dialog,
                             [dialog] { dialog->setProperty("answered", false); });
        }

        Shown seen{modal->windowTitle(), {}, {}};
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.text = box->text();
        } else if (auto* label = modal->findChild<QLabel*>()) {
            seen.text = label->text();
        }
        if (auto* edit = modal->findChild<QLineEdit*>()) {
            if (QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit)) {
                seen.fieldName = field->text(QAccessible::Name);
            }
        }
        shown.append(seen);

        if (steps_.empty() || !steps_.front()(modal)) {
            failures << QStringLiteral("unexpected %1 \"%2\"")
                            .arg(QString::fromLatin1(modal->metaObject()->className()), seen.title);
            if (dialog) dialog->reject();
        }
        if (!steps_.empty()) steps_.pop_front();
    }

    QTimer timer_;
    std::deque<std::function<bool(QWidget*)>> steps_;
};

// Closes a dialog that is still open after a long while and records it: for tests in which
// nothing answers the dialogs but what was typed, so that a lost key fails them and does not
// hang them.
class Watchdog {
  public:
    Watchdog() {
        timer_.setInterval(3000);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QDialog* dialog = OpenDialog()) {
                closed << dialog->windowTitle();
                dialog->reject();
            }
        });
        timer_.start();
    }

    QStringList closed;

  private:
    QTimer timer_;
};
