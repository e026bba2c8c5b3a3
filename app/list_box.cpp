#include "list_box.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

ListBox::ListBox(QWidget* parent) : QListWidget(parent), copy_(new QAction(this)) {
    setSelectionMode(QAbstractItemView::SingleSelection);

    copy_->setText(QStringLiteral("Kopiér"));
    copy_->setShortcut(QKeySequence::Copy);
    copy_->setShortcutContext(Qt::WidgetShortcut);
    copy_->setEnabled(false);
    connect(copy_, &QAction::triggered, this, &ListBox::CopySelectedLine);
    connect(this, &QListWidget::itemSelectionChanged, this,
            [this] { copy_->setEnabled(!selectedItems().isEmpty()); });
    addAction(copy_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ListBox::AppendLine(const QString& line) {
    auto* item = new QListWidgetItem(line, this);
    item->setToolTip(line);
}

void ListBox::CopySelectedLine() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) return;
    QGuiApplication::clipboard()->setText(selected.front()->text());
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    // The item view would copy the current line even when none is selected.
    if (event->matches(QKeySequence::Copy)) {
        CopySelectedLine();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
