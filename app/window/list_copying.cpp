// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "list_copying.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStringList>

namespace kalvorin {

ListCopying::ListCopying(QAbstractItemView* list)
    : list_(list),
      copyLine_(AddAction("Kopiér", QKeySequence::Copy, &ListCopying::CopyLine)),
      copyResult_(AddAction("Kopiér resultat", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                            &ListCopying::CopyResult)),
      copyAll_(AddAction("Kopiér alle", QKeySequence(), &ListCopying::CopyAll)) {
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    QAbstractItemModel* lines = list->model();
    connect(lines, &QAbstractItemModel::rowsInserted, this, &ListCopying::EnableActions);
    connect(lines, &QAbstractItemModel::rowsRemoved, this, &ListCopying::EnableActions);
    connect(lines, &QAbstractItemModel::modelReset, this, &ListCopying::EnableActions);
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ListCopying::EnableActions);
    EnableActions();
}

QAction* ListCopying::AddAction(const char* text, const QKeySequence& shortcut,
                                void (ListCopying::*copy)() const) {
    // Owned here: they leave the list's menu with the copying.
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, copy);
    list_->addAction(action);
    return action;
}

void ListCopying::EnableActions() {
    const bool current = list_->currentIndex().isValid();
    copyLine_->setEnabled(current);
    copyResult_->setEnabled(current);
    copyAll_->setEnabled(list_->model()->rowCount(list_->rootIndex()) > 0);
}

bool ListCopying::CopyByKey(const QKeyEvent& key) const {
    if (key.matches(QKeySequence::Copy)) {
        CopyLine();
        return true;
    }
    if (key.key() == Qt::Key_C && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        CopyResult();
        return true;
    }
    return false;
}

void ListCopying::CopyLine() const {
    const QModelIndex line = list_->currentIndex();
    if (line.isValid()) QGuiApplication::clipboard()->setText(line.data().toString());
}

void ListCopying::CopyResult() const {
    const QModelIndex line = list_->currentIndex();
    if (!line.isValid()) return;
    const QString result = line.data(kResultRole).toString();
    if (!result.isEmpty()) QGuiApplication::clipboard()->setText(result);
}

void ListCopying::CopyAll() const {
    const QAbstractItemModel* model = list_->model();
    const int count = model->rowCount(list_->rootIndex());
    if (count == 0) return;
    QStringList lines;
    lines.reserve(count);
    for (int row = 0; row < count; ++row) {
        lines << model->index(row, 0, list_->rootIndex()).data().toString();
    }
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace kalvorin
