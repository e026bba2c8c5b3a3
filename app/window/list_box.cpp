// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "list_box.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "list_box_accessible.h"
#include "uniform_line_delegate.h"

namespace kalvorin {

namespace {

// Said when a list has been emptied.
const char kEmpty[] = "Listen er tom";

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// How many notices are kept for a screen reader that reads them late.
constexpr std::size_t kNoticesKept = 16;
#endif

}  // namespace

ListBox::ListBox(QWidget* parent, ResultOf resultOf)
    : QListWidget(parent),
      resultOf_(resultOf),
      copyLine_(AddAction("Kopiér", QKeySequence::Copy, &ListBox::CopyLine)),
      copyResult_(AddAction("Kopiér resultat", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                            &ListBox::CopyResult)),
      copyAll_(AddAction("Kopiér alle", QKeySequence(), &ListBox::CopyAll)),
      lineBoxes_(new UniformLineDelegate(this)),
      focusLater_(new QTimer(this)),
      announceLater_(new QTimer(this)) {
    QAccessible::installFactory(&ListBoxAccessible::Create);
    // Each runs once the events in hand are done.
    for (auto [timer, then] : {std::pair{focusLater_, &ListBox::FocusCurrentLine},
                               std::pair{announceLater_, &ListBox::AnnounceNow}}) {
        timer->setSingleShot(true);
        timer->setInterval(0);
        connect(timer, &QTimer::timeout, this, then);
    }
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Whole lines up and down, as a list box scrolls; pixels sideways.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(lineBoxes_);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(model(), &QAbstractItemModel::rowsInserted, this, &ListBox::EnableActions);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ListBox::EnableActions);
    connect(model(), &QAbstractItemModel::modelReset, this, &ListBox::EnableActions);
    connect(this, &QListWidget::currentItemChanged, this, &ListBox::EnableActions);
    // Emptied only by clearing it.
    connect(model(), &QAbstractItemModel::modelReset, this,
            [this] { Announce(QString::fromUtf8(kEmpty)); });
    EnableActions();
}

ListBox::~ListBox() {
    // The item view empties its model after this part of it is gone.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(this, &QListWidget::currentItemChanged, this, &ListBox::EnableActions);
    for (const QAccessible::Id notice : notices_) QAccessible::deleteAccessibleInterface(notice);
}

QAction* ListBox::AddAction(const char* text, const QKeySequence& shortcut,
                            void (ListBox::*copy)() const) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, copy);
    addAction(action);
    return action;
}

void ListBox::EnableActions() {
    copyLine_->setEnabled(currentItem() != nullptr);
    copyResult_->setEnabled(currentItem() != nullptr);
    copyAll_->setEnabled(count() > 0);
    if (count() == 0) {
        lineBoxes_->Reset();
        lineHeight_ = 0;
    }
}

void ListBox::AppendLine(const QString& line) {
    // Filled before it joins the list: an item made in the list looks for itself among all
    // the lines at each change of its text.
    auto* item = new QListWidgetItem(line);
    item->setToolTip(line);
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

    if (QAccessible::isActive()) {
        if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this)) {
            if (QAccessibleInterface* added = list->child(index.row())) {
                QAccessibleEvent event(added, QAccessible::ObjectCreated);
                QAccessible::updateAccessibility(&event);
            }
        }
        Announce(line);
    }
}

void ListBox::Announce(const QString& text) {
    if (!QAccessible::isActive()) return;
    toAnnounce_ = text;
    if (isActiveWindow()) AnnounceNow();
}

void ListBox::AnnounceNow() {
    const QString text = std::exchange(toAnnounce_, QString());
    if (text.isEmpty() || !QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, text);
    QAccessible::updateAccessibility(&event);
#else
    // A notification shown: what a screen reader on the desktop's accessibility bus
    // speaks wherever the focus is. One for each text, as it is read after the event.
    auto* notice = new SpokenNotice(this);
    notice->SetText(text);
    notices_.push_back(QAccessible::registerAccessibleInterface(notice));
    QAccessibleEvent event(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    if (notices_.size() > kNoticesKept) {
        QAccessible::deleteAccessibleInterface(notices_.front());
        notices_.pop_front();
    }
#endif
}

void ListBox::CopyLine() const {
    if (const QListWidgetItem* line = currentItem()) {
        QGuiApplication::clipboard()->setText(line->text());
    }
}

void ListBox::CopyResult() const {
    if (const QListWidgetItem* line = currentItem()) {
        const QString result = resultOf_(line->text());
        if (!result.isEmpty()) QGuiApplication::clipboard()->setText(result);
    }
}

void ListBox::CopyAll() const {
    if (count() == 0) return;
    QStringList lines;
    lines.reserve(count());
    for (int row = 0; row < count(); ++row) lines << item(row)->text();
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyLine();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_C &&
        event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        CopyResult();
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
    // After the toolkit has told of the list's own focus, which follows this event.
    if (QAccessible::isActive()) {
        focusLater_->start();
    }
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QListWidget::currentChanged(current, previous);
    // The list view would tell of the line by its own layout, which this box does not use.
    if (!focusingIn_ && QAccessible::isActive()) FocusCurrentLine();
}

void ListBox::FocusCurrentLine() {
    if (!QAccessible::isActive() || !hasFocus() || currentRow() < 0) return;
    if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this)) {
        if (QAccessibleInterface* line = list->child(currentRow())) {
            QAccessibleEvent event(line, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

bool ListBox::event(QEvent* event) {
    // After the window's activation the focus comes back: what waits is said after it.
    if (event->type() == QEvent::WindowActivate && !toAnnounce_.isEmpty()) {
        announceLater_->start();
    }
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
