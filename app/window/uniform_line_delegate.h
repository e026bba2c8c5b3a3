// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QStyledItemDelegate>

namespace kalvorin {

// Gives every line of a list the same box, as wide as the widest line fitted so far, so
// that the list can lay out a new line without measuring all the others again.
class UniformLineDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Widens the boxes to this line, if it is wider.
    void Fit(const QStyleOptionViewItem& option, const QModelIndex& line);
    void Reset() { widest_ = 0; }
    int Widest() const { return widest_; }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    int widest_ = 0;
};

}  // namespace kalvorin
