// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QByteArray>
#include <QTest>

#include "window_fixture.h"

using namespace kalvorin;
using kalvorin::testing::WindowFixture;

// Both conversions through the real window: the lines they append, the titles of their
// dialogs, a report of a wrong entry and a cancelled dialog. Run under each decimal
// separator, which every one of them reads or writes.
class WindowConversionsTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { ReadSettings(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void convertsClockTimes_data();
    void convertsClockTimes();
    void titlesEachClockDialogWithTheEntryBefore();
    void convertsDecimalHours_data();
    void convertsDecimalHours();
    void titlesEveryDecimalDialogZero();
    void reportsAnErrorAndGoesOn_data();
    void reportsAnErrorAndGoesOn();
    void cancelIsQuiet_data();
    void cancelIsQuiet();
    void opensEveryDialogEmptyWithTheKeyboardInItsField();
    void refusesAnEntryTheFieldCannotHold_data();
    void refusesAnEntryTheFieldCannotHold();
};

void WindowConversionsTest::convertsClockTimes_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("instructions' example") << "2,0441"    << " Tid 2,0441 er 2,078056";
    QTest::newRow("half past one")         << "1,3"       << " Tid 1,3 er 1,5";
    QTest::newRow("ten to eleven")         << "10,45"     << " Tid 10,45 er 10,75";
    QTest::newRow("negative")              << "-2,0441"   << " Tid -2,0441 er -2,078056";
    QTest::newRow("zero")                  << "0"         << " Tid 0 er 0";
    QTest::newRow("blanks around")         << "  12,303 " << " Tid 12,303 er 12,50833";
    // More digits than seven: shown with the digits converted, not as 0,596 (one hour) and
    // 1234568 (1234568 hours).
    QTest::newRow("held as 0,595999956")   << "0,59599995" << " Tid 0,59599996 er 0,9999999";
    QTest::newRow("1234568 h 50 m")        << "1234568,5"  << " Tid 1234568,5 er 1234569";
    // clang-format on
}

void WindowConversionsTest::convertsClockTimes() {
    QFETCH(QString, entry);
    QFETCH(QString, line);
    Convert("Command1", entry);
    QCOMPARE(Lines("List1"), QStringList{Local(line)});
    QVERIFY(Lines("List2").isEmpty());
}

void WindowConversionsTest::titlesEachClockDialogWithTheEntryBefore() {
    ModalScript script;
    script.Type(Local(QStringLiteral("2,0441")));
    Press("Command1", script);
    script.Type(Local(QStringLiteral("1,3")));
    Press("Command1", script);
    script.Escape();
    Press("Command1", script);
    QCOMPARE(script.shown.size(), 3);
    QCOMPARE(script.shown[0].title, QStringLiteral("0"));
    QCOMPARE(script.shown[1].title, Local(QStringLiteral("2,0441")));
    QCOMPARE(script.shown[2].title, Local(QStringLiteral("1,3")));
    for (const auto& shown : script.shown) QCOMPARE(shown.text, QStringLiteral("Decimaltal: "));
}

void WindowConversionsTest::convertsDecimalHours_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("line");
    // clang-format off
    QTest::newRow("back from the example")
        << "2,078056" << "Tital  2,078056 er  2 t. 4 m. 41 s. ";
    QTest::newRow("held below, split as typed")
        << "10,45"    << "Tital  10,45 er  10 t. 27 m. 0 s. ";
    QTest::newRow("seconds carry into the hour")
        << "2,999986" << "Tital  2,999986 er  3 t. 0 m. 0 s. ";
    QTest::newRow("the hours typed, not their float")
        << "4096,01"  << "Tital  4096,01 er  4096 t. 0 m. 36 s. ";
    QTest::newRow("tie to even")
        << "0,00625"  << "Tital  0,00625 er  0 t. 0 m. 22 s. ";
    QTest::newRow("negative")
        << "-1,25"    << "Tital  -1,25 er  -2 t. 45 m. 0 s. ";
    QTest::newRow("lowest hour")
        << "-32768"   << "Tital  -32768 er  -32768 t. 0 m. 0 s. ";
    // clang-format on
}

void WindowConversionsTest::convertsDecimalHours() {
    QFETCH(QString, entry);
    QFETCH(QString, line);
    Convert("Command2", entry);
    QCOMPARE(Lines("List2"), QStringList{Local(line)});
    QVERIFY(Lines("List1").isEmpty());
}

void WindowConversionsTest::titlesEveryDecimalDialogZero() {
    ModalScript script;
    script.Type(Local(QStringLiteral("2,078056")));
    Press("Command2", script);
    script.Escape();
    Press("Command2", script);
    QCOMPARE(script.shown.size(), 2);
    for (const auto& shown : script.shown) {
        QCOMPARE(shown.title, QStringLiteral("0"));
        QCOMPARE(shown.text, QStringLiteral("Decimaltal: "));
    }
    QCOMPARE(Lines("List2").size(), 1);
}

void WindowConversionsTest::reportsAnErrorAndGoesOn_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");  // typed as it stands, whatever the separator
    QTest::addColumn<QString>("message");
    const bool comma = separator_ == QLatin1String(",");
    const QString name = comma ? QStringLiteral("komma")
                         : separator_ == QLatin1String(".")
                             ? QStringLiteral("punktum")
                             : QStringLiteral("\u201C%1\u201D").arg(separator_);
    const QString notANumber = QStringLiteral("bruger %1 som decimaltegn").arg(name);
    const QString tooLarge = QStringLiteral("for stort");
    const QString outOfRange = QStringLiteral("fra -32768 til 32767");
    for (const char* button : {"Command1", "Command2"}) {
        const QByteArray prefix = QByteArray(button) + ": ";
        // clang-format off
        QTest::newRow(prefix + "letters")                << button << "abc" << notANumber;
        QTest::newRow(prefix + "OK on an empty field")   << button << ""    << notANumber;
        QTest::newRow(prefix + "the other separator")
            << button << (comma ? "2.0441" : "2,0441") << notANumber;
        QTest::newRow(prefix + "beyond the float range") << button << "1e39" << tooLarge;
        // clang-format on
    }
    // clang-format off
    QTest::newRow("Command2: hours beyond 32767")
        << "Command2" << "32768"                           << outOfRange;
    QTest::newRow("Command2: hours below -32768")
        << "Command2" << Local(QStringLiteral("-32768,5")) << outOfRange;
    // clang-format on
}

void WindowConversionsTest::reportsAnErrorAndGoesOn() {
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    Convert("Command1", QStringLiteral("1,3"));
    Convert("Command2", QStringLiteral("1,5"));
    const QStringList list1 = Lines("List1");
    const QStringList list2 = Lines("List2");

    ModalScript script;
    script.Type(entry);
    script.Acknowledge();
    Press(button.toLatin1().constData(), script);
    QCOMPARE(script.shown.size(), 2);
    QCOMPARE(script.shown[1].title, QStringLiteral("KALVORIN 2"));
    QVERIFY2(script.shown[1].text.contains(message), qPrintable(script.shown[1].text));

    // Nothing appended, both lists intact, the entry field unchanged, and the window
    // still at work.
    QVERIFY(window_->isVisible());
    QCOMPARE(Lines("List1"), list1);
    QCOMPARE(Lines("List2"), list2);

    // The next error of another kind is reported with its own message alone.
    const bool wasTooLarge = message.contains(QLatin1String("for stort"));
    const QString other = wasTooLarge ? QStringLiteral("decimaltegn") : QStringLiteral("for stort");
    script.Type(wasTooLarge ? QStringLiteral("abc") : QStringLiteral("1e39"));
    script.Acknowledge();
    Press(button.toLatin1().constData(), script);
    QCOMPARE(script.shown.size(), 4);
    QVERIFY2(script.shown[3].text.contains(other) && !script.shown[3].text.contains(message),
             qPrintable(script.shown[3].text));
    QCOMPARE(Lines("List1"), list1);
    QCOMPARE(Lines("List2"), list2);

    script.Type(Local(QStringLiteral("2,75")));
    Press("Command1", script);
    QCOMPARE(script.shown.last().title, Local(QStringLiteral("1,3")));
    QCOMPARE(Lines("List1").size(), 2);
}

void WindowConversionsTest::cancelIsQuiet_data() {
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("Escape")        << "Escape";
    QTest::newRow("Cancel button") << "Annuller";
    QTest::newRow("close box")     << "close box";
    // clang-format on
}

void WindowConversionsTest::cancelIsQuiet() {
    QFETCH(QString, how);
    Convert("Command1", QStringLiteral("2,0441"));

    ModalScript script;  // a report would show up here as a second dialog
    if (how == QLatin1String("Escape")) {
        script.Escape();
    } else if (how == QLatin1String("close box")) {
        script.CloseBox();
    } else {
        script.Click(how);
    }
    Press("Command1", script);
    QCOMPARE(script.shown.size(), 1);
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 2,0441 er 2,078056"))});

    // The entry field is unchanged: the next dialog shows the same title.
    script.Escape();
    Press("Command1", script);
    QCOMPARE(script.shown[1].title, Local(QStringLiteral("2,0441")));
}

void WindowConversionsTest::opensEveryDialogEmptyWithTheKeyboardInItsField() {
    // The first dialog is left with a text typed and the keyboard on Annuller, and
    // cancelled from there.
    ModalScript script;
    script.While([] {
        QDialog* dialog = OpenDialog();
        QTest::keyClicks(dialog->findChild<QLineEdit*>(), QStringLiteral("12"));
        for (auto* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Annuller")) button->setFocus();
        }
    });
    script.Click(QStringLiteral("Annuller"));
    Press("Command1", script);

    QString text = QStringLiteral("unread");
    bool keyboardInField = false;
    bool undoable = true;
    QStringList captions;
    script.While([&] {
        QDialog* dialog = OpenDialog();
        auto* field = dialog->findChild<QLineEdit*>();
        text = field->text();
        keyboardInField = dialog->focusWidget() == field;
        undoable = field->isUndoAvailable();
        for (auto* button : dialog->findChildren<QPushButton*>()) captions << button->text();
    });
    script.Type(Local(QStringLiteral("1,3")));
    Press("Command1", script);
    QCOMPARE(text, QString());
    QVERIFY(keyboardInField);
    QVERIFY(!undoable);
    captions.sort();
    QCOMPARE(captions, (QStringList{QStringLiteral("Annuller"), QStringLiteral("OK")}));
    QCOMPARE(script.shown[1].title, QStringLiteral("0"));
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 1,3 er 1,5"))});
}

void WindowConversionsTest::refusesAnEntryTheFieldCannotHold_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("blanks");  // pasted ahead of the number
    QTest::addColumn<bool>("refused");
    // The field holds 32767 characters; the number is 6 long.
    for (const char* button : {"Command1", "Command2"}) {
        const QByteArray prefix = QByteArray(button) + ": ";
        // clang-format off
        QTest::newRow(prefix + "a megabyte, cut to the field") << button << 1'000'000 << true;
        QTest::newRow(prefix + "one more than the field")      << button << 32'762    << true;
        QTest::newRow(prefix + "the field's length")           << button << 32'761    << true;
        QTest::newRow(prefix + "one short of the field")       << button << 32'760    << false;
        // clang-format on
    }
}

void WindowConversionsTest::refusesAnEntryTheFieldCannotHold() {
    QFETCH(QString, button);
    QFETCH(int, blanks);
    QFETCH(bool, refused);
    Convert("Command1", QStringLiteral("1,3"));
    Convert("Command2", QStringLiteral("1,5"));
    const QStringList list1 = Lines("List1");
    const QStringList list2 = Lines("List2");

    // Blanks around a number are read past: cut anywhere in them, the text left would
    // still be the number, and converted.
    const QString number = Local(QStringLiteral("2,0441"));
    ModalScript script;
    script.Paste(number + QString(blanks, QLatin1Char(' ')));
    if (refused) script.Acknowledge();
    Press(button.toLatin1().constData(), script);
    const bool left = button == QLatin1String("Command1");
    if (!refused) {
        QCOMPARE(script.shown.size(), 1);
        QCOMPARE(Lines("List1").size(), list1.size() + (left ? 1 : 0));
        QCOMPARE(Lines("List2").size(), list2.size() + (left ? 0 : 1));
        QVERIFY(Lines(left ? "List1" : "List2").last().contains(number));
        return;
    }
    QCOMPARE(script.shown.size(), 2);
    QCOMPARE(script.shown[1].title, QStringLiteral("KALVORIN 2"));
    QVERIFY2(script.shown[1].text.startsWith(QStringLiteral("Det indtastede er ikke et tal.")),
             qPrintable(script.shown[1].text));
    QCOMPARE(Lines("List1"), list1);
    QCOMPARE(Lines("List2"), list2);
    // The entry field unchanged, and the next dialog empty and at work.
    script.Type(Local(QStringLiteral("2,75")));
    Press("Command1", script);
    QCOMPARE(script.shown.last().title, Local(QStringLiteral("1,3")));
    QCOMPARE(Lines("List1").size(), list1.size() + 1);
}

QTEST_MAIN(WindowConversionsTest)
#include "window_conversions_test.moc"
