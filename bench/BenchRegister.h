#pragma once
// Rows of a benchmark by store size: each row is named "<name>/<engine>", takes the
// size as its argument, is repeated and reported by its aggregates. Register the
// smaller stores first: each run grows the store to its size.

#include "BenchDatabase.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <string>
#include <vector>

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

// One side of an alternating pair: Prepare runs untimed before each timed Run.
struct TBenchSide {
    std::function<void()> Run;
    std::function<void()> Prepare;
};

// The value at AShare (0..1) of the sorted AValues, between neighbours.
inline double BenchQuantile(const std::vector<double>& AValues, double AShare)
{
    if (AValues.empty())
        return 0;
    const double at = AShare * double(AValues.size() - 1);
    const size_t low = size_t(at);
    const size_t high = std::min(low + 1, AValues.size() - 1);
    return AValues[low] + (AValues[high] - AValues[low]) * (at - double(low));
}

// Our row and its raw row in turns: each iteration times one run of each, the
// side that goes first changing every iteration, so both see the same drift of
// the machine. The iteration's time is ours (register with UseManualTime, as
// RegisterAlternating does). Counters: "Ratio" is the median of our runs over
// the median of the raw ones; "RatioLow" and "RatioHigh" are the same at the
// first and third quartiles, the spread of the repetitions; "RawMedianUs" is the
// raw row's median in microseconds and "Runs" the repetitions.
inline void Alternate(benchmark::State& ABench, const TBenchSide& ARaw, const TBenchSide& AOurs)
{
    std::vector<double> raw;
    std::vector<double> ours;
    bool rawFirst = true;
    QElapsedTimer timer;
    for (auto _ : ABench) {
        double rawSeconds = 0;
        double ourSeconds = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isRaw = (turn == 0) == rawFirst;
            const TBenchSide& side = isRaw ? ARaw : AOurs;
            if (side.Prepare)
                side.Prepare();
            timer.start();
            side.Run();
            (isRaw ? rawSeconds : ourSeconds) = double(timer.nsecsElapsed()) / 1e9;
        }
        rawFirst = !rawFirst;
        raw.push_back(rawSeconds);
        ours.push_back(ourSeconds);
        ABench.SetIterationTime(ourSeconds);
    }
    std::sort(raw.begin(), raw.end());
    std::sort(ours.begin(), ours.end());
    const auto ratio = [&](double AShare) {
        const double r = BenchQuantile(raw, AShare);
        return r > 0 ? BenchQuantile(ours, AShare) / r : 0.0;
    };
    ABench.counters["Ratio"] = ratio(0.5);
    ABench.counters["RatioLow"] = ratio(0.25);
    ABench.counters["RatioHigh"] = ratio(0.75);
    ABench.counters["RawMedianUs"] = BenchQuantile(raw, 0.5) * 1e6;
    ABench.counters["Runs"] = double(raw.size());
}

// An alternating pair "<name>/<engine>" (Alternate) of ARuns repetitions, timed
// by its own runs.
template <typename TFn>
benchmark::internal::Benchmark* RegisterAlternating(const std::string& AName, TFn AFn, int ARuns = 200)
{
    return benchmark::RegisterBenchmark((AName + "/" + BenchEngine().toStdString()).c_str(), AFn)
        ->UseManualTime()
        ->Iterations(ARuns)
        ->Unit(benchmark::kMicrosecond);
}

inline int RunBenchmarks(int& AArgc, char** AArgv)
{
    benchmark::Initialize(&AArgc, AArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vendrix
