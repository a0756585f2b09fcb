// A shopping list at its largest, 1000 items with amounts: opening it (read,
// decode, sorted copy, grid rows) and saving it (encode, temporary file,
// sync, rename), each against one plain read of the same file in the same
// run. Both must feel instant; the ratios show what the list costs beyond
// the disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/large_cookbook.h"
#include "platform/testing/test_folder.h"
#include "shopping/store/list_file.h"
#include "shopping/store/shopping_list.h"

namespace {

using Clock = std::chrono::steady_clock;
using bench::Median;
using bench::Seconds;

// Every one of the MaxListLines items gets an amount from 1 to 12 cans. For example, item 13 gets
// 13 % 12 + 1 = 2, "2 Can(s)".
shopping::ShoppingList FullList() {
    shopping::ShoppingList list;
    for (int i = 0; i < shopping::MaxListLines; ++i)
        list.AppendItem("Grocery item number " + std::to_string(i), std::to_string(i % 12 + 1) + " Can(s)");
    return list;
}

// The medians of the plain reads and of the list work go into counters in milliseconds. The ratio
// is work over read, and 0 when the read median is 0.
void Report(benchmark::State& state, const std::vector<double>& reads, const std::vector<double>& work) {
    const double read = Median(reads);
    const double done = Median(work);
    state.counters["read_ms"] = read * 1000;
    state.counters["list_ms"] = done * 1000;
    state.counters["ratio"] = read > 0 ? done / read : 0;
}

void BM_OpenFullShoppingList(benchmark::State& state) {
    basic::testing::TestFolder folder;
    const auto path = folder.path() / "08Dec04.Lst";
    // The full list is written once before timing, so every open reads the same file. If the write
    // fails, the run ends with an error.
    if (!shopping::SaveListFile(path, FullList())) {
        state.SkipWithError("cannot write the list");
        return;
    }
    std::vector<double> reads;
    std::vector<double> opens;
    for (auto _ : state) {
        // A fresh list each iteration means every open starts from an empty list.
        shopping::ShoppingList list;
        const auto readStart = Clock::now();
        benchmark::DoNotOptimize(bench::ReadSequentially(path));
        const auto openStart = Clock::now();
        const auto opened = shopping::OpenListFile(path, list);
        const auto openEnd = Clock::now();
        // The open must report a whole read and give back exactly MaxListLines lines. Anything
        // less measures a partial open.
        if (opened.result != basic::FileRead::Read || list.LineCount() != shopping::MaxListLines)
            state.SkipWithError("the list did not open whole");
        reads.push_back(Seconds(openStart - readStart));
        opens.push_back(Seconds(openEnd - openStart));
        // Only the open counts as iteration time. The plain read is kept apart for the ratio.
        state.SetIterationTime(Seconds(openEnd - openStart));
    }
    Report(state, reads, opens);
}
BENCHMARK(BM_OpenFullShoppingList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

void BM_SaveFullShoppingList(benchmark::State& state) {
    basic::testing::TestFolder folder;
    const auto path = folder.path() / "08Dec04.Lst";
    const auto list = FullList();
    // The first save before timing gives the first iteration's read a file. After that, each read
    // takes the file the previous iteration's save wrote.
    if (!shopping::SaveListFile(path, list)) {
        state.SkipWithError("cannot write the list");
        return;
    }
    std::vector<double> reads;
    std::vector<double> saves;
    for (auto _ : state) {
        const auto readStart = Clock::now();
        benchmark::DoNotOptimize(bench::ReadSequentially(path));
        const auto saveStart = Clock::now();
        const bool saved = static_cast<bool>(shopping::SaveListFile(path, list));
        const auto saveEnd = Clock::now();
        if (!saved) state.SkipWithError("the save failed");
        reads.push_back(Seconds(saveStart - readStart));
        saves.push_back(Seconds(saveEnd - saveStart));
        // Only the save counts as iteration time.
        state.SetIterationTime(Seconds(saveEnd - saveStart));
    }
    Report(state, reads, saves);
}
BENCHMARK(BM_SaveFullShoppingList)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

}  // namespace
