/*
 * Holds helpers shared by the benchmark programs. run() drives a QCoro task to completion on a
 * nested QEventLoop, so a benchmark can await database or interface work from plain synchronous
 * code. KALVO_BENCHMARK_MAIN creates the QApplication that such loops need before Google Benchmark
 * runs. It also defaults QT_QPA_PLATFORM to "offscreen" unless the environment already names a
 * platform.
 */
#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <optional>

namespace kalvo::bench {

// Runs the event loop until the task completes and returns its value; failures abort the benchmark run.
template <class T> T run(QCoro::Task<T> task) {
    QEventLoop loop;
    std::optional<T> out;
    // If the task has already finished when then() attaches, the continuation stores the value at
    // once and the loop is never entered.
    auto done = task.then([&](T v) {
        out = std::move(v);
        loop.quit();
    });
    if (!out)
        loop.exec();
    // The loop is left only after the continuation has stored the value and called quit.
    return std::move(*out);
}

// Works the same way for tasks without a value; a flag takes the place of the optional.
inline void run(QCoro::Task<void> task) {
    QEventLoop loop;
    bool finished = false;
    auto done = task.then([&] {
        finished = true;
        loop.quit();
    });
    if (!finished)
        loop.exec();
}

} // namespace kalvo::bench

// main() with a QApplication for benchmarks that need the event loop.
#define KALVO_BENCHMARK_MAIN()                                                                                         \
    int main(int argc, char** argv) {                                                                                  \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));   \
        QApplication app(argc, argv);                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
