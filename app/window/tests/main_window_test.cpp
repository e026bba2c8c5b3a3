// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "window_fixture.h"

using namespace kalvorin;
using kalvorin::testing::WindowFixture;

// The window's buttons and controls, pressed through the keyboard and the mouse: the tab
// order, the keys that press a button, the lists cleared, the quit, and a window that takes
// nothing while its dialog is open.
class MainWindowTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { ReadSettings(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void visitsControlsInTabOrder();
    void hasNoDefaultButtonAndNoAccessKeys();
    void showsTheIcon();
    void pressesTheFocusedButtonFromTheKeyboard_data();
    void pressesTheFocusedButtonFromTheKeyboard();
    void takesNoInputWhileTheDialogIsOpen();
    void clicksOnTheWindowChangeNothingWhileTheDialogIsOpen();
    void keepsTheDialogWithItsWindow();
    void clearsOnlyItsOwnList();
    void quitsWithoutAQuestion();
};

void MainWindowTest::visitsControlsInTabOrder() {
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Command1"));
    QStringList visited;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"List1", "List2", "Command2", "Command3", "Command4", "Command5",
                                   "Command1"}));
}

void MainWindowTest::hasNoDefaultButtonAndNoAccessKeys() {
    for (auto* button : window_->findChildren<QPushButton*>()) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->text().contains(QLatin1Char('&')));
    }
    // Enter in a list presses nothing.
    ModalScript script;
    QTest::keyClick(Control<QWidget>("List1"), Qt::Key_Return);
    QVERIFY(script.shown.isEmpty());
}

void MainWindowTest::showsTheIcon() {
    const QList<QSize> sizes = window_->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
}

void MainWindowTest::pressesTheFocusedButtonFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    // clang-format off
    QTest::newRow("Space")        << int(Qt::Key_Space);
    QTest::newRow("Enter")        << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    // clang-format on
}

void MainWindowTest::pressesTheFocusedButtonFromTheKeyboard() {
    QFETCH(int, key);
    ModalScript script;
    script.Type(Local(QStringLiteral("2,75")));
    auto* button = Control<QPushButton>("Command1");
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key(key));
    QVERIFY2(script.Done(), qPrintable(script.failures.join(QStringLiteral("; "))));
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 2,75 er 3,25"))});
}

void MainWindowTest::takesNoInputWhileTheDialogIsOpen() {
    Convert("Command1", QStringLiteral("1,3"));
    ModalScript script;
    script.While([this] {
        // Clicks on RYD and SLUT, and a key for the window, while the dialog waits.
        QTest::mouseClick(Control<QPushButton>("Command4"), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>("Command3"), Qt::LeftButton);
        QTest::keyClick(Control<QWidget>("Command2"), Qt::Key_Space);
        QCloseEvent close;
        QCoreApplication::sendEvent(window_->windowHandle(), &close);
    });
    script.Type(Local(QStringLiteral("2,75")));
    Press("Command1", script);
    QVERIFY(window_->isVisible());
    QCOMPARE(Lines("List1"), QStringList({Local(" Tid 1,3 er 1,5"), Local(" Tid 2,75 er 3,25")}));
    // The Space went to the dialog's field, not to Decimaltal.
    QVERIFY(Lines("List2").isEmpty());
}

void MainWindowTest::clicksOnTheWindowChangeNothingWhileTheDialogIsOpen() {
    Convert("Command1", QStringLiteral("1,3"));
    auto* list = Control<QListWidget>("List1");
    ModalScript script;
    script.While([this, list] {
        // As the window system delivers them: to the window, which picks the control under
        // the pointer and would give it the focus before the control itself sees the click.
        for (const char* name : {"Command3", "Command4"}) {
            auto* button = Control<QWidget>(name);
            QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                              button->mapTo(window_.get(), button->rect().center()));
        }
        const QRect line = list->visualItemRect(list->item(0));
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                          list->viewport()->mapTo(window_.get(), line.center()));
    });
    script.Escape();
    Press("Command1", script);
    QVERIFY(window_->isVisible());
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 1,3 er 1,5"))});
    QVERIFY(list->selectedItems().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>("Command1"));
    // No control became a native window of its own, which the window system would hand
    // the clicks to directly.
    for (auto* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(!control->testAttribute(Qt::WA_NativeWindow), qPrintable(control->objectName()));
    }
}

void MainWindowTest::keepsTheDialogWithItsWindow() {
    QWindow* owner = nullptr;
    bool minimisedTogether = false;
    bool restoredTogether = false;
    ModalScript script;
    script.While([&] {
        QDialog* dialog = OpenDialog();
        owner = dialog->windowHandle()->transientParent();
        // Minimised alone, as a window manager lets a user: the window goes with it, and
        // the dialog comes back with the window.
        dialog->showMinimized();
        minimisedTogether = window_->isMinimized();
        window_->showNormal();
        restoredTogether = dialog->isVisible() && !dialog->isMinimized();
    });
    script.Type(Local(QStringLiteral("1,3")));
    Press("Command1", script);
    // Owned by the window: on Windows, its owner window; on X11, transient for the window
    // itself.
    QCOMPARE(owner, window_->windowHandle());
    QVERIFY(minimisedTogether);
    QVERIFY(restoredTogether);
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 1,3 er 1,5"))});
}

void MainWindowTest::clearsOnlyItsOwnList() {
    // On empty lists a clear does nothing at all.
    QTest::mouseClick(Control<QPushButton>("Command4"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>("Command5"), Qt::LeftButton);

    Convert("Command1", QStringLiteral("1,3"));
    Convert("Command2", QStringLiteral("1,5"));
    QTest::mouseClick(Control<QPushButton>("Command4"), Qt::LeftButton);
    QVERIFY(Lines("List1").isEmpty());
    QCOMPARE(Lines("List2"), QStringList{Local(QStringLiteral("Tital  1,5 er  1 t. 30 m. 0 s. "))});

    Convert("Command1", QStringLiteral("1,3"));
    QTest::mouseClick(Control<QPushButton>("Command5"), Qt::LeftButton);
    QVERIFY(Lines("List2").isEmpty());
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 1,3 er 1,5"))});
}

void MainWindowTest::quitsWithoutAQuestion() {
    QVERIFY(QApplication::quitOnLastWindowClosed());
    Convert("Command1", QStringLiteral("1,3"));
    ModalScript script;  // any question would show up here
    QTest::mouseClick(Control<QPushButton>("Command3"), Qt::LeftButton);
    QVERIFY(!window_->isVisible());
    QVERIFY(script.shown.isEmpty());

    // The close box, likewise.
    window_->show();
    QVERIFY(window_->close());
    QVERIFY(!window_->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
