// What the sorted-search benchmarks share: a listing of every record timed in archive order or
// sorted as a sorted search shows it, and the sort alone timed on fresh copies of the lines.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

#include "domain/listlines.h"

namespace benchsupport {

// Times `list` (every record listed in archive order), sorted afterwards when `order` says
// so; the run fails when the lines are not `expected` in number.
inline void timeListing(benchmark::State& state, const std::function<families::ListedRecords()>& list,
                        qsizetype expected, families::ListOrder order) {
  for (auto _ : state) {
    families::ListedRecords listed = list();
    if (order == families::ListOrder::Sorted) families::sortLines(listed);
    if (listed.size() != expected) state.SkipWithError("unexpected number of lines");
    benchmark::DoNotOptimize(listed.lines.data());
  }
}

// Times the sort alone: each iteration sorts a fresh copy of `listed`, made untimed.
inline void timeSortingCopies(benchmark::State& state, const families::ListedRecords& listed) {
  for (auto _ : state) {
    state.PauseTiming();
    families::ListedRecords copy;
    copy.lines = listed.lines;
    copy.lines.detach();
    copy.records = listed.records;
    state.ResumeTiming();
    families::sortLines(copy);
    benchmark::DoNotOptimize(copy.lines.data());
  }
  state.counters["lines"] = double(listed.size());
}

}  // namespace benchsupport
