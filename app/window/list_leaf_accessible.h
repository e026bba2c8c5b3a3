// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace kalvorin {

// What a list's accessible objects that are no widgets of their own share, its lines and
// its notices: the list's window, the list as parent, and no children.
template <typename List>
class ListLeafAccessible : public QAccessibleInterface {
  public:
    explicit ListLeafAccessible(List* list) : list_(list) {}

    // None: an object here would stand for the list itself in the toolkit's cache.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(list_.data());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}

  protected:
    QPointer<List> list_;
};

}  // namespace kalvorin
