// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "main_window.h"
#include "modal_script.h"
#include "separator_setting.h"

using namespace kalvorin;

// The regional settings' decimal separator changed while the program runs: each press
// reads and writes with the separator the settings give as it starts.
class RegionalSeparatorTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void followsAChangeBetweenPresses();
    void keepsOnePressToOneSeparator();

  private:
    void Press(const char* button, ModalScript& script);
    QStringList Lines(const char* list) const;

    std::unique_ptr<SeparatorSetting> setting_;
    std::unique_ptr<Form1> window_;
};

void RegionalSeparatorTest::init() {
    setting_ = std::make_unique<SeparatorSetting>();
    QVERIFY(setting_->Set(QStringLiteral(",")));
    window_ = std::make_unique<Form1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void RegionalSeparatorTest::cleanup() {
    window_.reset();
    setting_.reset();
}

void RegionalSeparatorTest::Press(const char* button, ModalScript& script) {
    QTest::mouseClick(window_->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    QVERIFY2(script.failures.isEmpty(), qPrintable(script.failures.join(QStringLiteral("; "))));
}

QStringList RegionalSeparatorTest::Lines(const char* list) const {
    QStringList lines;
    const auto* widget = window_->findChild<QListWidget*>(QLatin1String(list));
    for (int i = 0; i < widget->count(); ++i) lines << widget->item(i)->text();
    return lines;
}

void RegionalSeparatorTest::followsAChangeBetweenPresses() {
    ModalScript script;
    script.Type(QStringLiteral("1,3"));
    script.Type(QStringLiteral("2,078056"));
    script.Type(QStringLiteral("2.0441"));
    script.Type(QStringLiteral("1.5"));
    script.Type(QStringLiteral("2.0441"));  // the point, now that the comma is back
    script.Acknowledge();
    Press("Command1", script);
    Press("Command2", script);
    QVERIFY(setting_->Set(QStringLiteral(".")));
    Press("Command1", script);
    Press("Command2", script);
    QVERIFY(setting_->Set(QStringLiteral(",")));
    Press("Command1", script);

    QVERIFY(script.Done());
    QCOMPARE(Lines("List1"), QStringList({" Tid 1,3 er 1,5", " Tid 2.0441 er 2.078056"}));
    QCOMPARE(Lines("List2"), QStringList({"Tital  2,078056 er  2 t. 4 m. 41 s. ",
                                          "Tital  1.5 er  1 t. 30 m. 0 s. "}));
    // Each dialog's title, the entry before, in the separator of its own press.
    QCOMPARE(script.shown.size(), 6);
    QCOMPARE(script.shown[2].title, QStringLiteral("1.3"));
    QCOMPARE(script.shown[4].title, QStringLiteral("2,0441"));
    QVERIFY2(script.shown[5].text.contains(QStringLiteral("bruger komma som decimaltegn")),
             qPrintable(script.shown[5].text));
}

void RegionalSeparatorTest::keepsOnePressToOneSeparator() {
    ModalScript script;
    // The settings change while the dialog is up; the press goes on with the comma it
    // started with, the next one has the point.
    script.While([this] { QVERIFY(setting_->Set(QStringLiteral("."))); });
    script.Type(QStringLiteral("1,3"));
    script.Type(QStringLiteral("2.75"));
    Press("Command1", script);
    Press("Command1", script);
    QVERIFY(script.Done());
    QCOMPARE(Lines("List1"), QStringList({" Tid 1,3 er 1,5", " Tid 2.75 er 3.25"}));
    QCOMPARE(script.shown[0].title, QStringLiteral("0"));
    QCOMPARE(script.shown.last().title, QStringLiteral("1.3"));
}

QTEST_MAIN(RegionalSeparatorTest)
#include "regional_separator_test.moc"
