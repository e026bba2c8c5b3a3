// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "list_announcer.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <utility>

#include "list_leaf_accessible.h"

namespace kalvorin {

namespace {

// Said when a list has been emptied.
const char kEmpty[] = "Listen er tom";

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// How many notices are kept for a screen reader that reads them late.
constexpr std::size_t kNoticesKept = 16;

// A notice that a screen reader speaks as soon as it is shown, without the focus moving:
// the new line of a list, or that the list is empty. Its text is the notice's name.
class SpokenNotice : public ListLeafAccessible<QWidget> {
  public:
    using ListLeafAccessible::ListLeafAccessible;

    void SetText(const QString& text) { text_ = text; }

    bool isValid() const override { return !list_.isNull(); }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? text_ : QString();
    }
    QRect rect() const override {
        if (!list_) return {};
        return {list_->mapToGlobal(QPoint(0, 0)), list_->size()};
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    QString text_;
};
#endif

}  // namespace

ListAnnouncer::ListAnnouncer(QAbstractItemView* list)
    : list_(list), focusLater_(new QTimer(this)), announceLater_(new QTimer(this)) {
    // Each runs once the events in hand are done.
    for (auto [timer, then] : {std::pair{focusLater_, &ListAnnouncer::FocusCurrentLine},
                               std::pair{announceLater_, &ListAnnouncer::AnnounceNow}}) {
        timer->setSingleShot(true);
        timer->setInterval(0);
        connect(timer, &QTimer::timeout, this, then);
    }
    // Emptied only by clearing it.
    connect(list->model(), &QAbstractItemModel::modelReset, this,
            [this] { Announce(QString::fromUtf8(kEmpty)); });
}

ListAnnouncer::~ListAnnouncer() {
    for (const QAccessible::Id notice : notices_) QAccessible::deleteAccessibleInterface(notice);
}

void ListAnnouncer::LineAppended(int row, const QString& line) {
    if (!QAccessible::isActive()) return;
    if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(list_)) {
        if (QAccessibleInterface* added = list->child(row)) {
            QAccessibleEvent event(added, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&event);
        }
    }
    Announce(line);
}

void ListAnnouncer::FocusedIn() {
    if (QAccessible::isActive()) focusLater_->start();
}

void ListAnnouncer::CurrentLineChanged() {
    if (QAccessible::isActive()) FocusCurrentLine();
}

void ListAnnouncer::WindowActivated() {
    if (!toAnnounce_.isEmpty()) announceLater_->start();
}

void ListAnnouncer::Announce(const QString& text) {
    if (!QAccessible::isActive()) return;
    toAnnounce_ = text;
    if (list_->isActiveWindow()) AnnounceNow();
}

void ListAnnouncer::AnnounceNow() {
    const QString text = std::exchange(toAnnounce_, QString());
    if (text.isEmpty() || !QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(list_, text);
    QAccessible::updateAccessibility(&event);
#else
    // A notification shown: what a screen reader on the desktop's accessibility bus
    // speaks wherever the focus is. One for each text, as it is read after the event.
    auto* notice = new SpokenNotice(list_);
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

void ListAnnouncer::FocusCurrentLine() {
    const int row = list_->currentIndex().row();
    if (!QAccessible::isActive() || !list_->hasFocus() || row < 0) return;
    if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(list_)) {
        if (QAccessibleInterface* line = list->child(row)) {
            QAccessibleEvent event(line, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }
}

}  // namespace kalvorin
