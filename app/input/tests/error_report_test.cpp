// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QTest>

#include "error_report.h"
#include "run_time_error.h"

using namespace kalvorin;

// The report's words, for each kind of error and each kind of separator.
class ErrorReportTest : public QObject {
    Q_OBJECT

  private slots:
    void saysWhatIsAllowed_data();
    void saysWhatIsAllowed();
};

void ErrorReportTest::saysWhatIsAllowed_data() {
    using kalvorin::ErrorKind;
    using kalvorin::Range;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("says");

    const auto row = [](const char* name, ErrorKind kind, Range range, const char* separator,
                        const char* says) {
        QTest::newRow(name) << static_cast<int>(kind) << static_cast<int>(range)
                            << QString::fromUtf8(separator) << QString::fromUtf8(says);
    };
    row("not a number, comma", ErrorKind::TypeMismatch, Range::Unknown, ",",
        "bruger komma som decimaltegn, for eksempel 2,0441.");
    row("not a number, point", ErrorKind::TypeMismatch, Range::Unknown, ".",
        "bruger punktum som decimaltegn, for eksempel 2.0441.");
    row("not a number, Arabic separator", ErrorKind::TypeMismatch, Range::Unknown, "\u066B",
        "bruger \u201C\u066B\u201D som decimaltegn, for eksempel 2\u066B0441.");
    row("not a number, several characters", ErrorKind::TypeMismatch, Range::Unknown, "%20",
        "bruger \u201C%20\u201D som decimaltegn, for eksempel 2%200441.");
    row("not a number names the characters", ErrorKind::TypeMismatch, Range::Unknown, ",",
        "cifrene 0-9");
    row("beyond the float range", ErrorKind::Overflow, Range::Float, ",", "for stort");
    row("hours out of range", ErrorKind::Overflow, Range::Int16, ",", "fra -32768 til 32767");
    row("hours that round up", ErrorKind::Overflow, Range::Int16, "\u066B",
        "32767\u066B9999 er 32768 timer");
    row("overflow in the arithmetic", ErrorKind::Overflow, Range::Unknown, ",",
        "uden for det område");
    row("division by zero", ErrorKind::DivisionByZero, Range::Unknown, ",", "med nul");
}

void ErrorReportTest::saysWhatIsAllowed() {
    QFETCH(int, kind);
    QFETCH(int, range);
    QFETCH(QString, separator);
    QFETCH(QString, says);
    const kalvorin::RunTimeError error(static_cast<kalvorin::ErrorKind>(kind),
                                       static_cast<kalvorin::Range>(range));
    const QString message = ErrorMessage(error, separator.toStdString());
    QVERIFY2(message.contains(says), qPrintable(message));
}

QTEST_APPLESS_MAIN(ErrorReportTest)
#include "error_report_test.moc"
