// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QHelpEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "list_box.h"

#include "window_fixture.h"

using namespace kalvorin;
using kalvorin::testing::WindowFixture;

// A result list as a view: its lines in the order they came, one selected at most, each
// line's box as wide as the widest, and a long list laid out and scrolled line by line by
// the box itself. Run under each scale and font size, which the lines' boxes follow.
class ListBoxTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { ReadSettings(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void listsKeepOrderAndOneSelection();
    void fitsEveryLineAndShowsItWhole();
    void scrollsALongListLineByLine();
};

void ListBoxTest::listsKeepOrderAndOneSelection() {
    Convert("Command1", QStringLiteral("2,75"));
    Convert("Command1", QStringLiteral("1,3"));
    auto* list = Control<QListWidget>("List1");
    QVERIFY(!list->isSortingEnabled());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(Lines("List1"), QStringList({Local(" Tid 2,75 er 3,25"), Local(" Tid 1,3 er 1,5")}));

    // A click selects the line under it, and only that one.
    QVERIFY(list->selectedItems().isEmpty());
    for (int row : {1, 0}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(row)});
        QCOMPARE(list->currentRow(), row);
    }
}

void ListBoxTest::fitsEveryLineAndShowsItWhole() {
    Convert("Command2", QStringLiteral("0"));
    Convert("Command2", QStringLiteral("-32768"));
    auto* list = Control<QListWidget>("List2");
    // The longer line, added later, widens every line's box to its own width: it can be
    // scrolled into view whole.
    const int needed = list->fontMetrics().horizontalAdvance(list->item(1)->text());
    QTRY_VERIFY(list->visualItemRect(list->item(1)).width() >= needed);
    QCOMPARE(list->visualItemRect(list->item(0)).width(),
             list->visualItemRect(list->item(1)).width());
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    // A line too long for its box shows whole as its tooltip, over the line.
    const QPoint over = list->visualItemRect(list->item(1)).center();
    QHelpEvent help(QEvent::ToolTip, over, list->viewport()->mapToGlobal(over));
    QCoreApplication::sendEvent(list->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), list->item(1)->text());
    // And the list scrolled nowhere by itself.
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    QCOMPARE(list->horizontalScrollBar()->value(), 0);
}

void ListBoxTest::scrollsALongListLineByLine() {
    // More lines than the box shows: its own layout, not the list view's, places them, and
    // the item view's keys, clicks and scroll bar must go through it.
    auto* list = Control<ListBox>("List1");
    constexpr int kLines = 40;
    for (int row = 0; row < kLines; ++row) {
        list->AppendLine(Local(QStringLiteral(" Tid %1,3 er %1,5").arg(row)),
                         Local(QStringLiteral("%1,5").arg(row)));
    }
    const int height =
        list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top();
    QVERIFY(height > 0);
    const int shown = list->viewport()->height() / height;
    QVERIFY2(shown > 1 && 2 * shown < kLines, qPrintable(QString::number(shown)));
    // The scroll bar counts whole lines, and the appends scrolled nowhere.
    QScrollBar* bar = list->verticalScrollBar();
    QCOMPARE(bar->maximum(), kLines - shown);
    QCOMPARE(bar->pageStep(), shown);
    QCOMPARE(bar->value(), 0);

    list->setFocus();
    list->setCurrentRow(0);
    // Down past the lowest line in view scrolls by one line.
    for (int step = 0; step < shown; ++step) QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), shown);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(list->visualItemRect(list->item(shown)).top(), (shown - 1) * height);
    // End: the last line, at the bottom of the box.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentRow(), kLines - 1);
    QCOMPARE(bar->value(), kLines - shown);
    QCOMPARE(list->visualItemRect(list->item(kLines - 1)).top(), (shown - 1) * height);
    // A click on the top line in view picks the line shown there.
    const int top = bar->value();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(4, height / 2));
    QCOMPARE(list->currentRow(), top);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(top)});
    // Page Up goes a box of lines up, and the box follows.
    QTest::keyClick(list, Qt::Key_PageUp);
    QCOMPARE(list->currentRow(), top - shown);
    QCOMPARE(bar->value(), top - shown);
    // The scroll bar dragged to the end shows the last lines.
    bar->setValue(bar->maximum());
    QCOMPARE(list->indexAt(QPoint(4, (shown - 1) * height + height / 2)).row(), kLines - 1);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(bar->value(), 0);
}

QTEST_MAIN(ListBoxTest)
#include "list_box_test.moc"
