// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QAccessible>
#include <QListWidget>
#include <QRegion>

#include <deque>

class QAction;
class QTimer;

namespace kalvorin {
class UniformLineDelegate;

// A list box of result lines. Lines keep the order they were added in; one can be
// selected, and none is ever selected or scrolled to by the program. Its context menu and
// keys copy the current line as it stands (Ctrl+C), only its result (Ctrl+Shift+C), or
// every line.
class ListBox : public QListWidget {
    Q_OBJECT

  public:
    // The result of a line of this list, as "Kopiér resultat" copies it.
    using ResultOf = QString (*)(const QString& line);

    ListBox(QWidget* parent, ResultOf resultOf);
    ~ListBox() override;
    ListBox(const ListBox&) = delete;
    ListBox& operator=(const ListBox&) = delete;

    // Adds a line at the end without measuring the lines already there; its tooltip shows
    // it whole where the box is too narrow. A screen reader is told of the new line and
    // speaks it, the focus staying where it is.
    void AppendLine(const QString& line);

    void CopyLine() const;
    void CopyResult() const;
    void CopyAll() const;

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

    QAction* AddAction(const char* text, const QKeySequence& shortcut,
                       void (ListBox::*copy)() const);
    void EnableActions();

    // Has a screen reader say this once, without moving the focus: at once while the
    // window is active, else when it is active again, after the focus has come back, so
    // that what the screen reader says of the focus does not cut it off.
    void Announce(const QString& text);
    void AnnounceNow();
    // Tells a screen reader that the current line has the focus, which it then reads with
    // its place among the lines.
    void FocusCurrentLine();

    ResultOf resultOf_;
    QAction* copyLine_;
    QAction* copyResult_;
    QAction* copyAll_;
    UniformLineDelegate* lineBoxes_;
    QTimer* focusLater_;          // tells of the current line after the list's own focus
    QTimer* announceLater_;       // says what waits after the focus has come back
    mutable int lineHeight_ = 0;  // of every line, measured on the first
    QString toAnnounce_;          // waiting for the window to be active
    bool focusingIn_ = false;
    // Where the toolkit has no announcement event: the notices shown last, each kept a
    // while for the screen reader to read, which it does after the event.
    std::deque<QAccessible::Id> notices_;
};

}  // namespace kalvorin
