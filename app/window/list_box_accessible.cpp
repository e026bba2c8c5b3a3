// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "list_box_accessible.h"

#include <QHash>
#include <QWindow>

#include "list_box.h"
#include "list_leaf_accessible.h"

namespace kalvorin {

namespace {

// One line of a list box, by its row.
class LineAccessible : public ListLeafAccessible<ListBox> {
  public:
    LineAccessible(ListBox* list, int row) : ListLeafAccessible(list), row_(row) {}

    bool isValid() const override { return list_ && row_ < list_->count(); }
    QString text(QAccessible::Text type) const override {
        if (type != QAccessible::Name || !isValid()) return {};
        return list_->item(row_)->text();
    }
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect line = list_->visualItemRect(list_->item(row_));
        return {list_->viewport()->mapToGlobal(line.topLeft()), line.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.focusable = true;
        state.selected = list_->item(row_)->isSelected();
        // The current line is focused only while its list is: after Tab leaves the list,
        // the control Tab reached is the one focused object.
        state.focused = list_->hasFocus() && list_->currentRow() == row_;
        const QRect line = list_->visualItemRect(list_->item(row_));
        state.offscreen = !list_->viewport()->rect().intersects(line);
        state.invisible = !list_->isVisible();
        return state;
    }

    int Row() const { return row_; }

  private:
    int row_;
};

}  // namespace

ListBoxAccessible::ListBoxAccessible(ListBox* list) : QAccessibleWidget(list, QAccessible::List) {
    QAbstractItemModel* lines = list->model();
    // Lines are only ever appended or all cleared; any other change moves rows, and the
    // lines' objects from that row on are let go.
    connect(lines, &QAbstractItemModel::rowsInserted, this,
            [this, lines](const QModelIndex& /*parent*/, int first, int last) {
                if (last + 1 < lines->rowCount()) ForgetFrom(first);
            });
    connect(lines, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex& /*parent*/, int first, int /*last*/) { ForgetFrom(first); });
    connect(lines, &QAbstractItemModel::rowsMoved, this, [this] { ForgetFrom(0); });
    connect(lines, &QAbstractItemModel::modelReset, this, [this] { ForgetFrom(0); });
    connect(lines, &QAbstractItemModel::layoutChanged, this, [this] { ForgetFrom(0); });
}

ListBoxAccessible::~ListBoxAccessible() { ForgetFrom(0); }

QAccessibleInterface* ListBoxAccessible::Create(const QString& className, QObject* object) {
    if (className != QLatin1String("kalvorin::ListBox") || !object->isWidgetType()) return nullptr;
    return new ListBoxAccessible(static_cast<ListBox*>(object));
}

void ListBoxAccessible::ForgetFrom(int row) {
    const auto first = lines_.lower_bound(row);
    for (auto line = first; line != lines_.end(); ++line) {
        QAccessible::deleteAccessibleInterface(line->second);
    }
    lines_.erase(first, lines_.end());
}

int ListBoxAccessible::childCount() const { return static_cast<const ListBox*>(widget())->count(); }

QAccessibleInterface* ListBoxAccessible::child(int index) const {
    auto* list = static_cast<ListBox*>(widget());
    if (index < 0 || index >= list->count()) return nullptr;
    const auto known = lines_.find(index);
    if (known != lines_.end()) return QAccessible::accessibleInterface(known->second);
    auto* line = new LineAccessible(list, index);
    lines_.emplace(index, QAccessible::registerAccessibleInterface(line));
    return line;
}

int ListBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* line = dynamic_cast<const LineAccessible*>(child);
    if (!line || !line->isValid() || line->parent() != this) return -1;
    return line->Row();
}

QAccessibleInterface* ListBoxAccessible::childAt(int x, int y) const {
    auto* list = static_cast<ListBox*>(widget());
    const QPoint at = list->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = list->indexAt(at);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* ListBoxAccessible::focusChild() const {
    auto* list = static_cast<ListBox*>(widget());
    if (!list->hasFocus() || list->currentRow() < 0) return nullptr;
    return child(list->currentRow());
}

QAccessible::State ListBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Its current line has it.
    const auto* list = static_cast<const ListBox*>(widget());
    if (list->hasFocus() && list->currentRow() >= 0) state.focused = false;
    return state;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void* ListBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::AttributesInterface) {
        return static_cast<QAccessibleAttributesInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QList<QAccessible::Attribute> ListBoxAccessible::attributeKeys() const {
    return {QAccessible::Attribute::Custom};
}

QVariant ListBoxAccessible::attributeValue(QAccessible::Attribute key) const {
    if (key != QAccessible::Attribute::Custom) return {};
    const QHash<QString, QString> attributes{
        {QStringLiteral("setsize"), QString::number(childCount())}};
    return QVariant::fromValue(attributes);
}
#endif

}  // namespace kalvorin
