// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTest>

#include "window_fixture.h"

using namespace kalvorin;
using kalvorin::testing::WindowFixture;

// What a result list copies, from its context menu and its keys: the current line, its
// result alone, or every line. Run under each decimal separator, which the lines and their
// results are written with.
class ListCopyingTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { ReadSettings(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void copiesFromTheContextMenu_data();
    void copiesFromTheContextMenu();
    void copiesNothingFromAnEmptyList();
    void keysCopyAndSelectTheCurrentLine();
};

void ListCopyingTest::copiesFromTheContextMenu_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");  // the current line, highlighted but not selected
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("copied");
    // clang-format off
    QTest::newRow("Kopiér: the line as it stands")
        << "List1" << 0 << "Kopiér"          << " Tid 2,0441 er 2,078056";
    QTest::newRow("Kopiér: its trailing blank too")
        << "List2" << 1 << "Kopiér"          << "Tital  -1,25 er  -2 t. 45 m. 0 s. ";
    QTest::newRow("Kopiér resultat: decimal hours")
        << "List1" << 0 << "Kopiér resultat" << "2,078056";
    QTest::newRow("Kopiér resultat: negative decimal hours")
        << "List1" << 1 << "Kopiér resultat" << "-1,5";
    QTest::newRow("Kopiér resultat: a duration")
        << "List2" << 0 << "Kopiér resultat" << "2:04:41";
    // -2 h + 45 min: a quarter past one, before zero.
    QTest::newRow("Kopiér resultat: a negative duration")
        << "List2" << 1 << "Kopiér resultat" << "-1:15:00";
    QTest::newRow("Kopiér alle: one line each")
        << "List1" << 1 << "Kopiér alle"     << " Tid 2,0441 er 2,078056\n Tid -1,3 er -1,5";
    // clang-format on
}

void ListCopyingTest::copiesFromTheContextMenu() {
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, entry);
    QFETCH(QString, copied);
    Convert("Command1", QStringLiteral("2,0441"));
    Convert("Command1", QStringLiteral("-1,3"));
    Convert("Command2", QStringLiteral("2,078056"));
    Convert("Command2", QStringLiteral("-1,25"));
    auto* widget = Control<QListWidget>(list.toLatin1().constData());
    widget->selectionModel()->setCurrentIndex(widget->model()->index(row, 0),
                                              QItemSelectionModel::NoUpdate);
    QVERIFY(widget->selectedItems().isEmpty());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    const QList<QAction*> actions = widget->actions();
    QStringList entries;
    for (const QAction* action : actions) entries << action->text();
    QCOMPARE(entries, QStringList({"Kopiér", "Kopiér resultat", "Kopiér alle"}));
    QAction* chosen = actions.at(entries.indexOf(entry));
    QVERIFY(chosen->isEnabled());
    chosen->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), Local(copied));
    // Copying selected nothing and changed no line.
    QVERIFY(widget->selectedItems().isEmpty());
    QCOMPARE(Lines("List1").size() + Lines("List2").size(), 4);
}

void ListCopyingTest::copiesNothingFromAnEmptyList() {
    auto* list = Control<QListWidget>("List1");
    const auto enabled = [list] {
        QList<bool> states;
        for (QAction* action : list->actions()) states << action->isEnabled();
        return states;
    };
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    for (QAction* action : list->actions()) action->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    Convert("Command1", QStringLiteral("1,3"));
    QCOMPARE(enabled(), QList<bool>({false, false, true}));  // no current line yet
    list->setCurrentRow(0);
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    QTest::mouseClick(Control<QPushButton>("Command4"), Qt::LeftButton);
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
}

void ListCopyingTest::keysCopyAndSelectTheCurrentLine() {
    Convert("Command1", QStringLiteral("2,0441"));
    Convert("Command1", QStringLiteral("1,3"));
    auto* list = Control<QListWidget>("List1");
    // The dialog gone, the window has the keyboard again, on the button pressed.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Command1"));
    QTest::keyClick(Control<QWidget>("Command1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    // The focus highlights the first line and selects nothing.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->selectedItems().isEmpty());

    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             Local(QStringLiteral(" Tid 2,0441 er 2,078056")));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Local(QStringLiteral("2,078056")));

    // Space selects the current line; it does not move to the next line that starts with a
    // blank, as every line here does.
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().front(), list->item(0));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Local(QStringLiteral(" Tid 1,3 er 1,5")));
}

QTEST_MAIN(ListCopyingTest)
#include "list_copying_test.moc"
