// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "uniform_line_delegate.h"

#include <algorithm>

namespace kalvorin {

void UniformLineDelegate::Fit(const QStyleOptionViewItem& option, const QModelIndex& line) {
    widest_ = std::max(widest_, QStyledItemDelegate::sizeHint(option, line).width());
}

QSize UniformLineDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::max(size.width(), widest_));
    return size;
}

}  // namespace kalvorin
