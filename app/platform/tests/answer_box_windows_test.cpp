// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <memory>

#include "answer_box.h"
#include "platform.h"

using namespace kalvorin;

// The help as Windows shows it in a box: its options as a table whose columns line up,
// none of its texts cut or broken inside an option, and the box on the screen. Run at 96
// and at 144 DPI.
class AnswerBoxWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void keepsTheColumns();
    void cutsNoText();
};

namespace {

std::unique_ptr<QDialog> ShownHelp() {
    auto box = MakeAnswerBox(HelpText(QStringLiteral("kalvorin2"), QString()));
    box->show();
    if (!QTest::qWaitForWindowExposed(box.get())) return nullptr;
    return box;
}

}  // namespace

void AnswerBoxWindowsTest::keepsTheColumns() {
    const auto box = ShownHelp();
    QVERIFY(box);
    const QList<QGridLayout*> tables = box->findChildren<QGridLayout*>();
    QCOMPARE(tables.size(), 1);
    const QGridLayout& table = *tables.first();
    QVERIFY(table.rowCount() >= 2);
    QStringList options;
    int optionsRight = 0;
    int descriptionsLeft = -1;
    for (int row = 0; row < table.rowCount(); ++row) {
        const auto* option = qobject_cast<QLabel*>(table.itemAtPosition(row, 0)->widget());
        const auto* does = qobject_cast<QLabel*>(table.itemAtPosition(row, 1)->widget());
        QVERIFY(option && does);
        QVERIFY2(!does->text().isEmpty(), qPrintable(option->text()));
        options.append(option->text());
        optionsRight = std::max(optionsRight, option->geometry().right());
        if (descriptionsLeft < 0) descriptionsLeft = does->x();
        QCOMPARE(does->x(), descriptionsLeft);
        // One line each: a row is as high as a line of its font.
        QCOMPARE(option->y(), does->y());
    }
    QVERIFY2(optionsRight < descriptionsLeft, qPrintable(options.join(QLatin1Char('|'))));
    // Whole, and each in its own cell.
    QVERIFY2(options.contains(QStringLiteral("/?, -h, --help")), qPrintable(options.join('|')));
    QVERIFY2(options.contains(QStringLiteral("-style stil")), qPrintable(options.join('|')));
}

void AnswerBoxWindowsTest::cutsNoText() {
    const auto box = ShownHelp();
    QVERIFY(box);
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;  // the icon
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        QVERIFY2(label->height() >= needed, qPrintable(label->text()));
        if (!label->wordWrap()) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        } else {
            // A paragraph names no option, which a line could break after its dash.
            QVERIFY2(!label->text().contains(QStringLiteral(" -")), qPrintable(label->text()));
        }
    }
    const QRect screen = box->screen()->availableGeometry();
    QVERIFY2(box->frameGeometry().width() <= screen.width(), "wider than the screen");
    QVERIFY2(box->frameGeometry().height() <= screen.height(), "higher than the screen");
}

QTEST_MAIN(AnswerBoxWindowsTest)
#include "answer_box_windows_test.moc"
