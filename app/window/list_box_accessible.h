// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QPointer>

#include <map>

namespace kalvorin {

class ListBox;

// What a screen reader sees of a list box: the list and one item for each of its lines.
// The lines' objects are made when asked for and kept by row, so that a line appended to
// a long list costs the same as one appended to a short one. One object has the focus:
// the current line while the list has the keyboard, else the list.
class ListBoxAccessible : public QObject, public QAccessibleWidget {
  public:
    explicit ListBoxAccessible(ListBox* list);
    ~ListBoxAccessible() override;
    ListBoxAccessible(const ListBoxAccessible&) = delete;
    ListBoxAccessible& operator=(const ListBoxAccessible&) = delete;

    // Installed as the accessibility factory for every ListBox.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

  private:
    // Lets go of the lines' objects from this row on, whose rows are no longer theirs.
    void ForgetFrom(int row);

    mutable std::map<int, QAccessible::Id> lines_;
};

}  // namespace kalvorin
