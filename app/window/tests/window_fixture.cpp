// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "window_fixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <clocale>

namespace kalvorin::testing {

void WindowFixture::ReadSettings() {
    const QString expected = qEnvironmentVariable("KALVORIN_TEST_SEPARATOR");
    QVERIFY2(!expected.isEmpty(), "KALVORIN_TEST_SEPARATOR names the run's separator");
    separator_ = expected;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        scale_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    }
    // The desktop's font, as Debian's default, as a user sets it larger, or the font the
    // layout was drawn for: Family:points.
    const QStringList font = qEnvironmentVariable("KALVORIN_TEST_FONT").split(QLatin1Char(':'));
    QVERIFY2(font.size() == 2, "KALVORIN_TEST_FONT names the run's font, as Family:points");
    const double points = font[1].toDouble();
    QVERIFY(points > 0);
    drawnFont_ = font[0] == QLatin1String("Tahoma");
    // Wine's Tahoma, from fonts-wine.
    if (drawnFont_) {
        QVERIFY(QFontDatabase::addApplicationFont(
                    QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")) >= 0);
    }
    // "default": the platform's own family, where the run cannot name one.
    const bool named = font[0] != QLatin1String("default");
    QFont desktop = named ? QFont(font[0]) : QApplication::font();
    desktop.setPointSizeF(points);
    if (named) {
        QVERIFY2(QFontInfo(desktop).family() == font[0], qPrintable(font[0] + " is not installed"));
    }
    QApplication::setFont(desktop);
    grow_ = std::max(points, 9.0) / 9.0;
    // The toolkit has set the C library's locale from the environment by now; what it
    // says must make no difference.
    qInfo("C library decimal point: '%s'", std::localeconv()->decimal_point);
    // The window must take its separator from the regional settings.
    QCOMPARE(QString::fromStdString(Form1().DecimalSeparator()), separator_);
}

void WindowFixture::OpenWindow() {
    window_ = std::make_unique<Form1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

QStringList WindowFixture::Lines(const char* list) const {
    QStringList lines;
    auto* widget = Control<QListWidget>(list);
    for (int i = 0; i < widget->count(); ++i) lines << widget->item(i)->text();
    return lines;
}

void WindowFixture::Press(const char* button, ModalScript& script) {
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
    QVERIFY2(script.Done(), qPrintable(script.failures.join(QStringLiteral("; "))));
}

void WindowFixture::Convert(const char* button, const QString& entry) {
    ModalScript script;
    script.Type(Local(entry));
    Press(button, script);
}

}  // namespace kalvorin::testing
