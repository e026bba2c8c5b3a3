// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// What clearing a list hands back to the system besides the lines: the records Xlib keeps
// of the toolkit's requests through it, which a day of dialogs named through Xlib leaves
// among the lines. On an X server of the test's own.

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <malloc.h>

#include "platform.h"

namespace kalvorin {
namespace {

// Titles set, each a request of Xlib's, as a dialog's native window is named at each press.
constexpr int kTitles = 5000;

long long HeapInUse() { return static_cast<long long>(mallinfo2().uordblks); }

}  // namespace

class ReturnedMemoryTest : public QObject {
    Q_OBJECT

  private slots:
    void lettingGoOfXlibsRecords();
};

void ReturnedMemoryTest::lettingGoOfXlibsRecords() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ReturnFreedMemory();
    const long long before = HeapInUse();
    for (int i = 0; i < kTitles; ++i) {
        window.setWindowTitle(QString::number(i));
        // Sent, as the event loop sends a press's requests.
        QCoreApplication::processEvents();
    }
    window.setWindowTitle(QString());
    QCoreApplication::processEvents();
    const long long kept = HeapInUse() - before;
    // At least a pointer and a sequence number a request: otherwise this Xlib keeps none.
    if (kept < kTitles * 16LL) QSKIP("the heap in use shows no record kept of the titles");
    ReturnFreedMemory();
    const long long left = HeapInUse() - before;
    qInfo("heap in use after %d titles: %lld bytes more; once handed back: %lld", kTitles, kept,
          left);
    // Under a quarter: a few KB of the toolkit's own may come and go meanwhile.
    QVERIFY2(left < kept / 4, "Xlib's records were still held once the memory was handed back");
}

}  // namespace kalvorin

QTEST_MAIN(kalvorin::ReturnedMemoryTest)
#include "returned_memory_test.moc"
