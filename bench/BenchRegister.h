#pragma once
// Rows of a benchmark by store size: each row is named "<name>/<engine>", takes the
// size as its argument, is repeated and reported by its aggregates. Register the
// smaller stores first: each run grows the store to its size.

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>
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

inline int RunBenchmarks(int& AArgc, char** AArgv)
{
    benchmark::Initialize(&AArgc, AArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vendrix
