// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QObject>

class QAbstractItemView;
class QAction;
class QKeyEvent;
class QKeySequence;

namespace kalvorin {

// The role under which a line keeps its result, as "Kopiér resultat" copies it.
inline constexpr int kResultRole = Qt::UserRole;

// Copying from a list of lines, by its context menu and its keys: the current line as it
// stands ("Kopiér", Ctrl+C), only the result kept with it ("Kopiér resultat",
// Ctrl+Shift+C), or every line ("Kopiér alle"). Each is offered only where there is
// something to copy.
class ListCopying : public QObject {
  public:
    explicit ListCopying(QAbstractItemView* list);

    // Copies by a copying key; false for any other key.
    bool CopyByKey(const QKeyEvent& key) const;

    void CopyLine() const;
    void CopyResult() const;
    void CopyAll() const;

  private:
    QAction* AddAction(const char* text, const QKeySequence& shortcut,
                       void (ListCopying::*copy)() const);
    void EnableActions();

    QAbstractItemView* list_;
    QAction* copyLine_;
    QAction* copyResult_;
    QAction* copyAll_;
};

}  // namespace kalvorin
