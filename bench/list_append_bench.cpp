// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// Google Benchmark of a conversion in the real window on the offscreen platform, with the
// result list already holding 0, 10 000 or 100 000 lines: Space on "Tidspunkt", 2,0441
// and Enter typed into its dialog, the line appended, laid out and painted; again with the
// toolkit's accessibility on. Beside it the append alone, and the memory each line takes.

#include <benchmark/benchmark.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <malloc.h>

#include <memory>

#include "main_window.h"

using namespace kalvorin;

namespace {

// The line that fills the list, and its result.
constexpr char kLine[] = " Tid 2,0441 er 2,078056";
constexpr char kResult[] = "2,078056";

// Bytes the heap has handed out and not had back.
double HeapInUse() { return static_cast<double>(mallinfo2().uordblks); }

// The window with List1 filled to the given number of lines.
struct FilledWindow {
    explicit FilledWindow(benchmark::State& state) {
        window.show();
        if (!QTest::qWaitForWindowActive(&window)) state.SkipWithError("window not active");
        list = window.findChild<QListWidget*>(QStringLiteral("List1"));
        const auto lines = static_cast<int>(state.range(0));
        const double heapBefore = HeapInUse();
        for (int i = 0; i < lines; ++i) {
            window.AddItem(kalvorin::ResultList::List1, kLine, kalvorin::DecimalHours{kResult});
        }
        QCoreApplication::processEvents();
        if (lines > 0) {
            state.counters["bytes_per_line"] = (HeapInUse() - heapBefore) / lines;
        }
    }

    // Takes the line a run added away again, outside the timing.
    void TakeLast(benchmark::State& state) {
        state.PauseTiming();
        delete list->takeItem(list->count() - 1);
        // Twice: the first round starts the timers the removal asks for.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }

    Form1 window;
    QListWidget* list = nullptr;
};

void Conversion(benchmark::State& state) {
    FilledWindow filled(state);
    QWindow* window = filled.window.windowHandle();
    const QString typed =
        QStringLiteral(" 2") + QLocale::system().decimalPoint() + QStringLiteral("0441\r");
    for (auto _ : state) {
        const int before = filled.list->count();
        // Typed ahead, as a user does it from the keyboard.
        for (const QChar key : typed) {
            const auto code = key == QLatin1Char('\r') ? Qt::Key_Return : Qt::Key(key.unicode());
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QCoreApplication::postEvent(
                    window, new QKeyEvent(type, code, Qt::NoModifier, QString(key)));
            }
        }
        while (filled.list->count() == before) QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        filled.TakeLast(state);
    }
}
BENCHMARK(Conversion)->Arg(0)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same with the toolkit's accessibility on, as while a screen reader listens: the
// new line told and announced, the list's lines filled with it on too.
void ConversionWithAccessibility(benchmark::State& state) {
    QPlatformAccessibility* accessibility =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (accessibility == nullptr) {
        state.SkipWithError("no accessibility on this platform");
        return;
    }
    accessibility->setActive(true);
    Conversion(state);
    accessibility->setActive(false);
}
BENCHMARK(ConversionWithAccessibility)
    ->Arg(0)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);

void AppendOnly(benchmark::State& state) {
    FilledWindow filled(state);
    for (auto _ : state) {
        filled.window.AddItem(kalvorin::ResultList::List1, kLine, kalvorin::DecimalHours{kResult});
        QCoreApplication::processEvents();
        filled.TakeLast(state);
    }
}
BENCHMARK(AppendOnly)->Arg(0)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
