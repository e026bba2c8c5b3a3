// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <utility>

#include "window_fixture.h"

using namespace kalvorin;
using kalvorin::testing::WindowFixture;

namespace {

// The key that types a character: a blank is Space, \n is Enter and \x1b is Escape.
std::pair<Qt::Key, QString> KeyFor(QChar typed) {
    if (typed == QLatin1Char('\n')) return {Qt::Key_Return, QStringLiteral("\r")};
    if (typed == QLatin1Char('\x1b')) return {Qt::Key_Escape, QString(typed)};
    return {Qt::Key(typed.toUpper().unicode()), QString(typed)};
}

// A key event as the window system gives it out, at the time it was typed, with the
// toolkit's auto-repeat flag.
void SendKey(QWindow* window, QEvent::Type type, QChar typed, ulong at, bool autoRepeat = false) {
    const auto [key, text] = KeyFor(typed);
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    event.setTimestamp(at);
    // As QTest sends its own: sendEvent would take the mark of the window system off.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window, &event);
}

}  // namespace

// Keys typed ahead at the window, faster than it takes them: each reaches the dialog it was
// typed for, the ones typed as a dialog closes the next press, and none is lost.
class TypedAheadKeysTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { ReadSettings(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void typedAheadKeysReachTheDialog_data();
    void typedAheadKeysReachTheDialog();
    void keysGivenToTheClosingDialogGoToTheNextPress_data();
    void keysGivenToTheClosingDialogGoToTheNextPress();
};

void TypedAheadKeysTest::typedAheadKeysReachTheDialog_data() {
    // The keys as typed, from the one that presses the focused button: a blank is Space,
    // \n is Enter and \x1b is Escape.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("list1");
    QTest::addColumn<QStringList>("list2");
    // clang-format off
    QTest::newRow("Tidspunkt by Space, then Enter")
        << "Command1" << " 2,0441\n"
        << QStringList{" Tid 2,0441 er 2,078056"} << QStringList();
    QTest::newRow("Decimaltal by Enter, then Enter")
        << "Command2" << "\n2,078056\n"
        << QStringList() << QStringList{"Tital  2,078056 er  2 t. 4 m. 41 s. "};
    QTest::newRow("Escape cancels, and the next press gets the keys after it")
        << "Command1" << " 12\x1b 1,3\n"
        << QStringList{" Tid 1,3 er 1,5"} << QStringList();
    QTest::newRow("a wrong entry's report closed by Enter, then the next press")
        << "Command1" << " x\n\n 1,3\n"
        << QStringList{" Tid 1,3 er 1,5"} << QStringList();
    QTest::newRow("a wrong entry's report closed by Space on its button, then the next press")
        << "Command1" << " x\n  1,3\n"
        << QStringList{" Tid 1,3 er 1,5"} << QStringList();
    QTest::newRow("a wrong entry's report closed by Escape, then the next press")
        << "Command2" << "\nabc\n\x1b\n1,5\n"
        << QStringList() << QStringList{"Tital  1,5 er  1 t. 30 m. 0 s. "};
    QTest::newRow("two presses, each line in its turn")
        << "Command2" << " 1,5\n\n10,45\n"
        << QStringList()
        << QStringList{"Tital  1,5 er  1 t. 30 m. 0 s. ", "Tital  10,45 er  10 t. 27 m. 0 s. "};
    // clang-format on
}

void TypedAheadKeysTest::typedAheadKeysReachTheDialog() {
    QFETCH(QString, button);
    QFETCH(QString, keys);
    QFETCH(QStringList, list1);
    QFETCH(QStringList, list2);
    // Every key is queued for the window, as the window system delivers keys typed fast,
    // before the first of them has pressed the button and so before any dialog exists.
    Control<QWidget>(button.toLatin1().constData())->setFocus();
    for (const QChar typed : Local(keys)) {
        const auto [key, text] = KeyFor(typed);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QCoreApplication::postEvent(window_->windowHandle(),
                                        new QKeyEvent(type, key, Qt::NoModifier, text));
        }
    }
    // A dialog that did not get its keys would wait for ever: close it, and fail.
    Watchdog watchdog;
    const auto localLines = [this](QStringList lines) {
        for (QString& line : lines) line = Local(line);
        return lines;
    };
    QTRY_COMPARE(QStringList(Lines("List1") + Lines("List2")),
                 QStringList(localLines(list1) + localLines(list2)));
    QVERIFY2(watchdog.closed.isEmpty(), qPrintable(watchdog.closed.join(QStringLiteral("; "))));
    QCOMPARE(Lines("List1"), localLines(list1));
    QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>(button.toLatin1().constData()));
}

void TypedAheadKeysTest::keysGivenToTheClosingDialogGoToTheNextPress_data() {
    // The keys typed after the Space that opens the first dialog, as fast as a program
    // types: all of them in one millisecond, the Space with them.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("lines");
    // The Space of the next press comes in the millisecond the first one came up, as a
    // repeat of it does, but after other keys, as no repeat does.
    // clang-format off
    QTest::newRow("two presses")
        << "1,3\n 2,5\n" << QStringList{" Tid 1,3 er 1,5", " Tid 2,5 er 2,833333"};
    // The second Enter comes up against the first, which the report has not seen.
    QTest::newRow("a wrong entry's report closed by Enter, then the next press")
        << "x\n\n 1\n"  << QStringList{" Tid 1 er 1"};
    // The Space that closes the report comes up as the next press's goes down, both
    // flagged as a repeat.
    QTest::newRow("a wrong entry's report closed by Space, then the next press")
        << "x\n  1\n"  << QStringList{" Tid 1 er 1"};
    // clang-format on
}

void TypedAheadKeysTest::keysGivenToTheClosingDialogGoToTheNextPress() {
    QFETCH(QString, keys);
    QFETCH(QStringList, lines);
    // As the window system gives out a burst typed faster than the program takes it: the
    // keys after the Enter that closes the first dialog still go to that dialog's window,
    // which is hidden by the time they are handed on, the Space of the next press among
    // them.
    Control<QWidget>("Command1")->setFocus();
    Watchdog watchdog;
    bool typed = false;
    constexpr ulong kAt = 100000;  // milliseconds since the window system started
    QTimer burst;
    burst.setInterval(5);
    QObject::connect(&burst, &QTimer::timeout, [&] {
        QDialog* dialog = OpenDialog();
        if (typed || dialog == nullptr) return;
        typed = true;
        QWindow* first = dialog->windowHandle();
        // On X the toolkit flags a key's release as a repeat when a press of that key
        // follows at the same instant, and that press too, as a key typed twice in one
        // millisecond comes.
        const QString typedKeys = Local(keys);
        bool again = !typedKeys.isEmpty() && typedKeys.front() == QLatin1Char(' ');
        SendKey(first, QEvent::KeyRelease, QLatin1Char(' '), kAt, again);
        for (qsizetype i = 0; i < typedKeys.size(); ++i) {
            SendKey(first, QEvent::KeyPress, typedKeys[i], kAt, again);
            again = i + 1 < typedKeys.size() && typedKeys[i + 1] == typedKeys[i];
            SendKey(first, QEvent::KeyRelease, typedKeys[i], kAt, again);
        }
    });
    burst.start();
    SendKey(window_->windowHandle(), QEvent::KeyPress, QLatin1Char(' '), kAt);
    for (QString& line : lines) line = Local(line);
    QTRY_COMPARE(Lines("List1"), lines);
    QVERIFY2(watchdog.closed.isEmpty(), qPrintable(watchdog.closed.join(QStringLiteral("; "))));
    QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>("Command1"));
}

QTEST_MAIN(TypedAheadKeysTest)
#include "typed_ahead_keys_test.moc"
