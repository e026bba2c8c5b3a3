// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QListWidget>
#include <QRegion>

#include <memory>

namespace kalvorin {
class ListAnnouncer;
class ListCopying;
class UniformLineDelegate;

// A list box of result lines. Lines keep the order they were added in; one can be
// selected, and none is ever selected or scrolled to by the program. What it copies is
// ListCopying's, what it tells a screen reader of its own accord ListAnnouncer's.
class ListBox : public QListWidget {
    Q_OBJECT

  public:
    explicit ListBox(QWidget* parent);
    ~ListBox() override;
    ListBox(const ListBox&) = delete;
    ListBox& operator=(const ListBox&) = delete;

    // Adds a line at the end without measuring the lines already there, with its result
    // kept beside it for "Kopiér resultat"; its tooltip shows it whole where the box is too
    // narrow. A screen reader is told of the new line and speaks it, the focus staying
    // where it is.
    void AppendLine(const QString& line, const QString& result);

    // Laid out by the box itself, every line one line high and as wide as the widest:
    // a new line costs the same in a list of any length, where the list view would lay out
    // every line again.
    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    void doItemsLayout() override;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

  private:
    int LineHeight() const;
    int LineWidth() const;
    int LinesShown() const;  // whole lines in view
    QModelIndex Line(int row) const;

    // Lets go of the lines' measures once the list is empty.
    void ForgetMeasuresIfEmpty();

    UniformLineDelegate* lineBoxes_;
    mutable int lineHeight_ = 0;  // of every line, measured on the first
    bool focusingIn_ = false;
    // Gone before the item view empties its model as it goes.
    std::unique_ptr<ListCopying> copying_;
    std::unique_ptr<ListAnnouncer> announcer_;
};

}  // namespace kalvorin
