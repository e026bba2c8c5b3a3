// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "copied_result.h"

#include <QTest>

using namespace kalvorin;

Q_DECLARE_METATYPE(kalvorin::LineResult)

// What "Kopiér resultat" copies of the result a line keeps.
class CopiedResultTest : public QObject {
    Q_OBJECT

  private slots:
    void copiesTheResultAlone_data();
    void copiesTheResultAlone();
};

void CopiedResultTest::copiesTheResultAlone_data() {
    QTest::addColumn<LineResult>("result");
    QTest::addColumn<QString>("copied");
    const auto hours = [](const char* text) { return LineResult{DecimalHours{text}}; };
    const auto time = [](int h, int m, int s) {
        return LineResult{ClockTime{static_cast<std::int16_t>(h), static_cast<std::int16_t>(m),
                                    static_cast<std::int16_t>(s)}};
    };
    // clang-format off
    // Decimal hours as the line writes them, whatever the separator.
    QTest::newRow("decimal hours")               << hours("2,078056")      << "2,078056";
    QTest::newRow("negative decimal hours")      << hours("-1,5")          << "-1,5";
    QTest::newRow("a point")                     << hours("2.078056")      << "2.078056";
    QTest::newRow("the Arabic separator")        << hours("2\u066B078056") << "2\u066B078056";
    QTest::newRow("a separator of two")          << hours("2::078056")     << "2::078056";
    QTest::newRow("an exponent")                 << hours("1,234568E+07")  << "1,234568E+07";
    // A time as a duration, minutes and seconds in two digits.
    QTest::newRow("a duration")                  << time(2, 4, 41)         << "2:04:41";
    QTest::newRow("zero")                        << time(0, 0, 0)          << "0:00:00";
    QTest::newRow("hours of five digits")        << time(32767, 59, 59)    << "32767:59:59";
    // The hour below, the minutes and seconds counted up from it.
    QTest::newRow("a negative duration")         << time(-2, 45, 0)        << "-1:15:00";
    QTest::newRow("a second before zero")        << time(-1, 59, 59)       << "-0:00:01";
    QTest::newRow("the lowest hour")             << time(-32768, 0, 0)     << "-32768:00:00";
    QTest::newRow("the lowest hour and some")    << time(-32768, 0, 36)    << "-32767:59:24";
    // Sixty carries, as it would on a clock.
    QTest::newRow("60 seconds")                  << time(1, 59, 60)        << "2:00:00";
    QTest::newRow("60 minutes")                  << time(0, 60, 0)         << "1:00:00";
    // clang-format on
}

void CopiedResultTest::copiesTheResultAlone() {
    QFETCH(LineResult, result);
    QFETCH(QString, copied);
    QCOMPARE(CopiedResult(result), copied);
}

QTEST_APPLESS_MAIN(CopiedResultTest)
#include "copied_result_test.moc"
