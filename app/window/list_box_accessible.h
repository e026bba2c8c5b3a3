// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QPointer>

#include <map>

namespace kalvorin {

class ListBox;

// What a screen reader sees of a list box: the list and one item for each of its lines.
// The lines' objects are made when asked for and kept by row, so that a line appended to
// a long list costs the same as one appended to a short one. One object has the focus:
// the current line while the list has the keyboard, else the list. Where the toolkit passes
// an object's attributes on (Qt 6.8 and later), the list gives its number of lines as
// "setsize": a screen reader that remembers the lines it last counted in a list (Orca 48,
// for a minute, a line appended since notwithstanding) reads that number afresh.
class ListBoxAccessible : public QObject,
                          public QAccessibleWidget
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                          public QAccessibleAttributesInterface
#endif
{
  public:
    explicit ListBoxAccessible(ListBox* list);
    ~ListBoxAccessible() override;
    ListBoxAccessible(const ListBoxAccessible&) = delete;
    ListBoxAccessible& operator=(const ListBoxAccessible&) = delete;

    // Installed as the accessibility factory for every ListBox.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    void* interface_cast(QAccessible::InterfaceType type) override;
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;
#endif

  private:
    // Lets go of the lines' objects from this row on, whose rows are no longer theirs.
    void ForgetFrom(int row);

    mutable std::map<int, QAccessible::Id> lines_;
};

}  // namespace kalvorin
