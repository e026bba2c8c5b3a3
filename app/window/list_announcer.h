// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <deque>

class QAbstractItemView;
class QTimer;

namespace kalvorin {

// What a list box tells a screen reader of its own accord: a line appended and the list
// emptied, each said once without moving the focus, and the current line as the object
// with the focus, which the screen reader then reads with its place among the lines.
class ListAnnouncer : public QObject {
  public:
    explicit ListAnnouncer(QAbstractItemView* list);
    ~ListAnnouncer() override;
    ListAnnouncer(const ListAnnouncer&) = delete;
    ListAnnouncer& operator=(const ListAnnouncer&) = delete;

    // A line appended at this row: told as a new object of the list, and spoken.
    void LineAppended(int row, const QString& line);
    // The list has taken the keyboard: its current line is told after the toolkit has told
    // of the list's own focus, which follows the focus-in event.
    void FocusedIn();
    // The list's current line has changed, other than by the list's taking the keyboard.
    void CurrentLineChanged();
    // The list's window is active again: what waits is said after the focus has come back.
    void WindowActivated();

  private:
    // Has a screen reader say this once, without moving the focus: at once while the
    // window is active, else when it is active again, after the focus has come back, so
    // that what the screen reader says of the focus does not cut it off.
    void Announce(const QString& text);
    void AnnounceNow();
    void FocusCurrentLine();

    QAbstractItemView* list_;
    QTimer* focusLater_;     // tells of the current line after the list's own focus
    QTimer* announceLater_;  // says what waits after the focus has come back
    QString toAnnounce_;     // waiting for the window to be active
    // Where the toolkit has no announcement event: the notices shown last, each kept a
    // while for the screen reader to read, which it does after the event.
    std::deque<QAccessible::Id> notices_;
};

}  // namespace kalvorin
