#include "list_box.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "uniform_line_delegate.h"

ListBox::ListBox(QWidget* parent, ResultOf resultOf)
    : QListWidget(parent),
      resultOf_(resultOf),
      copyLine_(AddAction("Kopiér", QKeySequence::Copy, &ListBox::CopyLine)),
      copyResult_(AddAction("Kopiér resultat", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                            &ListBox::CopyResult)),
      copyAll_(AddAction("Kopiér alle", QKeySequence(), &ListBox::CopyAll)),
      lineBoxes_(new UniformLineDelegate(this)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Without uniform sizes the list measures every line again at each append.
    setUniformItemSizes(true);
    setItemDelegate(lineBoxes_);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(model(), &QAbstractItemModel::rowsInserted, this, &ListBox::EnableActions);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ListBox::EnableActions);
    connect(model(), &QAbstractItemModel::modelReset, this, &ListBox::EnableActions);
    connect(this, &QListWidget::currentItemChanged, this, &ListBox::EnableActions);
    EnableActions();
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
    if (count() == 0) lineBoxes_->Reset();
}

void ListBox::AppendLine(const QString& line) {
    auto* item = new QListWidgetItem(line, this);
    item->setToolTip(line);

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex index = indexFromItem(item);
    lineBoxes_->Fit(option, index);

    // Said by a screen reader as the new line of the list.
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this)) {
            if (QAccessibleInterface* added = list->child(index.row())) {
                QAccessibleEvent event(added, QAccessible::ObjectCreated);
                QAccessible::updateAccessibility(&event);
            }
        }
    }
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
