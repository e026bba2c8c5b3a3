// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "list_box.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>

#include <algorithm>

#include "list_announcer.h"
#include "list_box_accessible.h"
#include "list_copying.h"
#include "uniform_line_delegate.h"

namespace kalvorin {

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent),
      lineBoxes_(new UniformLineDelegate(this)),
      copying_(std::make_unique<ListCopying>(this)),
      announcer_(std::make_unique<ListAnnouncer>(this)) {
    QAccessible::installFactory(&ListBoxAccessible::Create);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Whole lines up and down, as a list box scrolls; pixels sideways.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(lineBoxes_);

    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ListBox::ForgetMeasuresIfEmpty);
    connect(model(), &QAbstractItemModel::modelReset, this, &ListBox::ForgetMeasuresIfEmpty);
}

ListBox::~ListBox() {
    // The item view empties its model after this part of it is gone.
    disconnect(model(), nullptr, this, nullptr);
}

void ListBox::ForgetMeasuresIfEmpty() {
    if (count() == 0) {
        lineBoxes_->Reset();
        lineHeight_ = 0;
    }
}

void ListBox::AppendLine(const QString& line, const QString& result) {
    // Filled before it joins the list: an item made in the list looks for itself among all
    // the lines at each change of its text.
    auto* item = new QListWidgetItem(line);
    item->setToolTip(line);
    item->setData(kResultRole, result);
    addItem(item);

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = indexFromItem(item);
    const int widest = lineBoxes_->Widest();
    lineBoxes_->Fit(option, index);
    if (lineBoxes_->Widest() != widest) {
        // Every box the wider: the scroll range and the lines in view.
        updateGeometries();
        viewport()->update();
    }
    announcer_->LineAppended(index.row(), line);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    // Ctrl+C would copy the line by the item view's own means.
    if (copying_->CopyByKey(*event)) {
        event->accept();
        return;
    }
    // Shift+F10 opens the context menu as the Menu key does: Windows turns it into the
    // menu itself, X11 hands it on as a key.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        QCoreApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    // Left and right scroll a line too long for the box.
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) &&
        event->modifiers() == Qt::NoModifier) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left
                                                 ? QAbstractSlider::SliderSingleStepSub
                                                 : QAbstractSlider::SliderSingleStepAdd);
        event->accept();
        return;
    }
    // Space selects the current line; the item view would take it as the first letter of a
    // line to search for.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (QListWidgetItem* line = currentItem()) {
            setCurrentItem(line, QItemSelectionModel::ClearAndSelect);
        }
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event) {
    focusingIn_ = true;
    QListWidget::focusInEvent(event);
    focusingIn_ = false;
    announcer_->FocusedIn();
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListWidget::currentChanged(current, previous);
    // The list view would tell of the line by its own layout, which this box does not use.
    if (!focusingIn_) announcer_->CurrentLineChanged();
}

bool ListBox::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) announcer_->WindowActivated();
    return QListWidget::event(event);
}

void ListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        lineHeight_ = 0;
    }
    QListWidget::changeEvent(event);
}

QModelIndex ListBox::Line(int row) const { return model()->index(row, 0, rootIndex()); }

int ListBox::LineHeight() const {
    if (lineHeight_ == 0 && count() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        lineHeight_ = std::max(1, itemDelegate()->sizeHint(option, Line(0)).height());
    }
    return lineHeight_;
}

int ListBox::LineWidth() const { return std::max(viewport()->width(), lineBoxes_->Widest()); }

int ListBox::horizontalOffset() const { return horizontalScrollBar()->value(); }

int ListBox::verticalOffset() const { return verticalScrollBar()->value() * LineHeight(); }

int ListBox::LinesShown() const {
    return std::max(1, viewport()->height() / std::max(1, LineHeight()));
}

QRect ListBox::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.parent() != rootIndex() || index.row() >= count()) return {};
    const int height = LineHeight();
    return {-horizontalOffset(), index.row() * height - verticalOffset(), LineWidth(), height};
}

QModelIndex ListBox::indexAt(const QPoint& point) const {
    const int height = LineHeight();
    const int y = point.y() + verticalOffset();
    const int x = point.x() + horizontalOffset();
    if (height == 0 || y < 0 || x < 0 || x >= LineWidth() || y / height >= count()) return {};
    return Line(y / height);
}

void ListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.row() >= count()) return;
    const int row = index.row();
    const int shown = LinesShown();
    QScrollBar* bar = verticalScrollBar();
    int top = bar->value();
    switch (hint) {
        case PositionAtTop:
            top = row;
            break;
        case PositionAtBottom:
            top = row - shown + 1;
            break;
        case PositionAtCenter:
            top = row - shown / 2;
            break;
        case EnsureVisible:
            if (row < top) {
                top = row;
            } else if (row >= top + shown) {
                top = row - shown + 1;
            }
            break;
    }
    bar->setValue(top);
}

QModelIndex ListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers /*modifiers*/) {
    if (count() == 0) return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    const int page = LinesShown();
    int row = current;
    switch (action) {
        case MoveUp:
        case MovePrevious:
            row = current - 1;
            break;
        case MoveDown:
        case MoveNext:
            row = current + 1;
            break;
        case MovePageUp:
            row = current - page;
            break;
        case MovePageDown:
            row = current + page;
            break;
        case MoveHome:
            row = 0;
            break;
        case MoveEnd:
            row = count() - 1;
            break;
        case MoveLeft:
        case MoveRight:
            break;
    }
    return Line(std::clamp(row, 0, count() - 1));
}

void ListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const int height = LineHeight();
    const QRect area = rect.normalized();
    const int top = area.top() + verticalOffset();
    const int bottom = area.bottom() + verticalOffset();
    if (height == 0 || bottom < 0 || top >= count() * height) {
        selectionModel()->select(QItemSelection(), command);
        return;
    }
    const int first = std::max(0, top / height);
    const int last = std::min(count() - 1, bottom / height);
    selectionModel()->select(QItemSelection(Line(first), Line(last)), command);
}

QRegion ListBox::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        if (range.parent() != rootIndex()) continue;
        region += visualRect(Line(range.top())).united(visualRect(Line(range.bottom())));
    }
    return region;
}

void ListBox::doItemsLayout() {
    // Past the list view's own layout of every line.
    QAbstractItemView::doItemsLayout();  // NOLINT(bugprone-parent-virtual-call)
}

void ListBox::updateGeometries() {
    QScrollBar* vertical = verticalScrollBar();
    vertical->setSingleStep(1);
    vertical->setPageStep(LinesShown());
    vertical->setRange(0, std::max(0, count() - LinesShown()));
    QScrollBar* horizontal = horizontalScrollBar();
    // An empty list has nothing to scroll: measuring its font would load the fonts before
    // the window is shown.
    if (count() > 0) horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
    horizontal->setPageStep(viewport()->width());
    horizontal->setRange(0, std::max(0, lineBoxes_->Widest() - viewport()->width()));
    // Past the list view's, which sets the ranges from its own layout.
    QAbstractItemView::updateGeometries();  // NOLINT(bugprone-parent-virtual-call)
}

void ListBox::scrollContentsBy(int dx, int dy) {
    // The vertical step is in lines.
    viewport()->scroll(dx, dy * LineHeight());
}

void ListBox::rowsInserted(const QModelIndex& parent, int start, int end) {
    // Past the list view, which would lay out every line again.
    QAbstractItemView::rowsInserted(parent, start, end);  // NOLINT(bugprone-parent-virtual-call)
    updateGeometries();
    viewport()->update(visualRect(Line(start)).united(visualRect(Line(end))));
}

void ListBox::paintEvent(QPaintEvent* event) {
    if (count() == 0) {
        // A list with the keyboard shows it where its first line would be, as a list box
        // does, when it has no line to show it on.
        if (!hasFocus()) return;
        QPainter painter(viewport());
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.backgroundColor = palette().color(QPalette::Base);
        const int margin = style()->pixelMetric(QStyle::PM_FocusFrameVMargin, nullptr, this);
        frame.rect = QRect(0, 0, viewport()->width(), fontMetrics().height() + 2 * margin);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
        return;
    }
    const int height = LineHeight();
    if (height == 0) return;
    QPainter painter(viewport());
    const QRect area = event->rect();
    const int first = std::max(0, (area.top() + verticalOffset()) / height);
    const int last = std::min(count() - 1, (area.bottom() + verticalOffset()) / height);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex current = currentIndex();
    const bool focused = hasFocus();
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = Line(row);
        QStyleOptionViewItem line = option;
        line.rect = visualRect(index);
        line.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (selectionModel()->isSelected(index)) line.state |= QStyle::State_Selected;
        if (focused && index == current) line.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, line, index);
    }
}

}  // namespace kalvorin
