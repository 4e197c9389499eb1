#pragma once
// Rows of a benchmark by store size: each row is named "<name>/<engine>", takes the
// size as its argument, is repeated and reported by its aggregates. Register the
// smaller stores first: each run grows the store to its size.

#include "BenchDatabase.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace vendrix {

inline benchmark::internal::Benchmark* RegisterBySize(const char* AName, void (*AFn)(benchmark::State&), int ASize,
                                                      int ARepetitions, benchmark::TimeUnit AUnit)
{
    return benchmark::RegisterBenchmark((std::string(AName) + "/" + BenchEngine().toStdString()).c_str(), AFn)
        ->Arg(ASize)
        ->Repetitions(ARepetitions)
        ->ReportAggregatesOnly(true)
        ->Unit(AUnit);
}

// ARaw and AMeasured in turns, each timed; the counter "ratio" is the measured
// time over the raw time, which holds when the machine's speed drifts between rows.
inline void InTurns(benchmark::State& ABench, const std::function<void()>& ARaw, const std::function<void()>& AMeasured)
{
    double raw = 0, measured = 0;
    for (auto _ : ABench) {
        QElapsedTimer timer;
        timer.start();
        ARaw();
        raw += double(timer.nsecsElapsed());
        timer.restart();
        AMeasured();
        measured += double(timer.nsecsElapsed());
    }
    ABench.counters["ratio"] = measured / raw;
}

inline int RunBenchmarks(int& AArgc, char** AArgv)
{
    benchmark::Initialize(&AArgc, AArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vendrix
