// The recipe store at its largest: a cookbook of 30000 recipes over the 22
// types, made here. The save into the last free record is measured against
// one plain sequential read of the data file in the same run; the ratio is
// the figure that matters (target: at most 1.2).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/large_cookbook.h"
#include "platform/basic/random_access_file.h"
#include "platform/testing/test_folder.h"
#include "recipes/store/fraction_snapping.h"
#include "recipes/store/recipe_lists.h"
#include "recipes/store/recipe_record.h"
#include "recipes/store/recipe_store.h"

namespace {

using bench::Cookbook;
using bench::LargeCookbook;
using bench::ReadSequentially;
using Clock = std::chrono::steady_clock;
using bench::Median;
using bench::Seconds;

// The one recipe type that every benchmark below reads, saves into or deletes from.
constexpr int kDessertType = 9;

// Each iteration times a plain sequential read of the data file and then one save of a new recipe.
// Only the save becomes the iteration time. The record and the type's index file are then put
// back, so every iteration saves into the same last record again.
void BM_SaveIntoLastFreeRecord(benchmark::State& state) {
    auto& cookbook = Cookbook();
    auto& store = cookbook.store();
    const auto dataPath = store.DataFilePath();
    // These are the bytes of record MaxRecipeRecords before any save. They are written back after
    // each iteration, so the record is free again for the next one.
    const auto lastRecord = store.ReadRecordBytes(recipes::MaxRecipeRecords);
    // This keeps the dessert type's index file as it stands before any save.
    // LargeCookbook::restore puts it back after each iteration, so the saved "Lemon tart" entry
    // does not pile up.
    const auto index = cookbook.save(store.IndexFilePath(kDessertType));
    recipes::RecipeRecord record;
    record.ingredients[0] = "flour";

    std::vector<double> readTimes;
    std::vector<double> saveTimes;
    for (auto _ : state) {
        // The read runs right before the save in the same iteration, so both meet the same disk
        // and machine load. That keeps their ratio steady.
        const auto readStart = Clock::now();
        benchmark::DoNotOptimize(ReadSequentially(dataPath));
        const auto saveStart = Clock::now();
        const auto outcome = store.SaveNew(kDessertType, "Lemon tart", record);
        const auto saveEnd = Clock::now();
        // A save that lands in any other record measured a different search, so the run is marked
        // as failed.
        if (outcome.recordNumber != recipes::MaxRecipeRecords) state.SkipWithError("the save missed record 30000");
        readTimes.push_back(Seconds(saveStart - readStart));
        saveTimes.push_back(Seconds(saveEnd - saveStart));
        state.SetIterationTime(Seconds(saveEnd - saveStart));

        // Restoring is kept out of the timed part. Without it the next save would find the last
        // record taken.
        state.PauseTiming();
        auto file = basic::RandomAccessFile::Open(dataPath, recipes::RecipeRecordLength);
        if (!file || !file->Put(recipes::MaxRecipeRecords, lastRecord)) state.SkipWithError("cannot restore");
        LargeCookbook::restore(index);
        state.ResumeTiming();
    }
    // Medians: a save waits for the disk, whose pauses say nothing of the search.
    const double read = Median(readTimes);
    const double save = Median(saveTimes);
    state.counters["read_ms"] = read * 1000;
    state.counters["save_ms"] = save * 1000;
    // The ratio is save over read, for example 12 ms over 10 ms gives 1.2, the target's edge. A
    // zero read median gives 0 rather than a division by zero.
    state.counters["ratio"] = read > 0 ? save / read : 0;
}
// Manual time makes the reported time the save alone, over a fixed 41 iterations.
BENCHMARK(BM_SaveIntoLastFreeRecord)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);

void BM_FreeRecordSearch(benchmark::State& state) {
    auto& store = Cookbook().store();
    // This times only the search for a free record, with nothing written, so a repeated call finds
    // the same record each time.
    for (auto _ : state) benchmark::DoNotOptimize(store.FindFreeRecord());
}
BENCHMARK(BM_FreeRecordSearch)->Unit(benchmark::kMillisecond);

void BM_ReadSortedIndexOfOneType(benchmark::State& state) {
    auto& store = Cookbook().store();
    std::size_t entries = 0;
    for (auto _ : state) {
        const auto sorted = store.ReadSortedIndex(kDessertType);
        entries = sorted.size();
        benchmark::DoNotOptimize(sorted.data());
    }
    // This reports how many entries the last read returned, so the time can be judged against the
    // size of the type's index.
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ReadSortedIndexOfOneType)->Unit(benchmark::kMillisecond);

void BM_DeleteFromOneType(benchmark::State& state) {
    auto& cookbook = Cookbook();
    auto& store = cookbook.store();
    const auto index = cookbook.save(store.IndexFilePath(kDessertType));
    // at(700) is the 701st entry and throws std::out_of_range when the type has fewer. It is
    // copied before any delete, because the delete changes the index.
    const recipes::IndexEntry victim = store.ReadIndex(kDessertType).at(700);
    const auto record = store.ReadRecordBytes(victim.recordNumber);
    for (auto _ : state) {
        if (!store.Delete(kDessertType, victim.text).ok()) state.SkipWithError("the delete failed");
        state.PauseTiming();
        auto file = basic::RandomAccessFile::Open(store.DataFilePath(), recipes::RecipeRecordLength);
        // The deleted record's bytes and the index go back untimed, so each iteration deletes the
        // same entry from the same state.
        if (!file || !file->Put(victim.recordNumber, record)) state.SkipWithError("cannot restore");
        LargeCookbook::restore(index);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteFromOneType)->Unit(benchmark::kMillisecond);

void BM_FractionSnapping(benchmark::State& state) {
    const char* amounts[] = {".125", "1.34", "2", "12.37", "0.05", "1.86"};
    std::size_t i = 0;
    // i % 6 cycles through all six amounts in turn, so no single input form is measured alone.
    for (auto _ : state) benchmark::DoNotOptimize(recipes::FractionSnapping(amounts[i++ % 6]));
}
BENCHMARK(BM_FractionSnapping);

void BM_RecordCodec(benchmark::State& state) {
    recipes::RecipeRecord record;
    record.amounts[0] = "1.5";
    record.ingredients[0] = "flour";
    // A 600-character directions text makes the codec carry a long field, not only short ones.
    record.directions = std::string(600, 'd');
    const std::string bytes = recipes::EncodeRecipeRecord(record);
    for (auto _ : state) {
        benchmark::DoNotOptimize(recipes::DecodeRecipeRecord(bytes));
        benchmark::DoNotOptimize(recipes::EncodeRecipeRecord(record));
    }
}
BENCHMARK(BM_RecordCodec);

}  // namespace
