// Start-up: a new program loading and showing its start window, headless;
// the real program started to its first painted window beside the smallest
// Qt Widgets window that shows a line of text (bench/minimal_text_window), in
// the same run (target: at most 1.3 times that window); and that window beside
// the smallest window of all (bench/minimal_window), which shows what reading
// the desktop's fonts and drawing text cost on the machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "platform/testing/scripted_desktop.h"
#include "platform/testing/test_folder.h"
#include "shell/application.h"

extern char** environ;

namespace {

void BM_StartUp(benchmark::State& state) {
    basic::testing::TestFolder folder;
    for (auto _ : state) {
        platform::testing::ScriptedDesktop desktop;
        platform::Runtime runtime(desktop.services(), desktop.windows, basic::ProgramFolder(folder.path()));
        shell::Application app(runtime);
        app.Start();
        benchmark::DoNotOptimize(app.vars.StartWidth);
    }
}
BENCHMARK(BM_StartUp);

using Clock = std::chrono::steady_clock;

// Seconds from starting the program to its end after the first paint, or a
// negative number when it did not end that way.
double SecondsToFirstPaint(const char* program, const std::vector<std::string>& environment) {
    std::vector<char*> env;
    for (const std::string& entry : environment) env.push_back(const_cast<char*>(entry.c_str()));
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &quiet, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Starts program and baseline in turns, each to its first paint; reports both
// medians (the baseline's under baselineName) and the median of the pairs'
// ratios.
void MeasureAgainst(benchmark::State& state, const char* programFile, const char* baselineFile,
                    const char* baselineName) {
    basic::testing::TestFolder home;
    const std::string homeText = home.path().string();
    const std::vector<std::string> environment{"HOME=" + homeText,
                                               "XDG_DATA_HOME=" + homeText + "/data",
                                               "XDG_CONFIG_HOME=" + homeText + "/config",
                                               "XDG_RUNTIME_DIR=" + homeText,
                                               "QT_QPA_PLATFORM=offscreen",
                                               "PANTRIVO_EXIT_WHEN_SHOWN=1"};
    // The first start makes the data folder; each program starts once unmeasured.
    if (SecondsToFirstPaint(programFile, environment) < 0 || SecondsToFirstPaint(baselineFile, environment) < 0) {
        state.SkipWithError("a program did not end after its first paint");
        return;
    }
    std::vector<double> program;
    std::vector<double> baseline;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double baselineSeconds = SecondsToFirstPaint(baselineFile, environment);
        const double programSeconds = SecondsToFirstPaint(programFile, environment);
        if (baselineSeconds < 0 || programSeconds < 0) {
            state.SkipWithError("a program did not end after its first paint");
            return;
        }
        baseline.push_back(baselineSeconds);
        program.push_back(programSeconds);
        ratios.push_back(programSeconds / baselineSeconds);
        state.SetIterationTime(programSeconds);
    }
    state.counters["program_ms"] = Median(program) * 1000;
    state.counters[baselineName] = Median(baseline) * 1000;
    // Each pair runs back to back, so the machine's load changes the two alike:
    // the median of the pairs' ratios stays steady where the two medians drift.
    state.counters["ratio"] = Median(ratios);
}

// Every window with text reads the desktop's fonts and lays out and draws
// text before its first paint: the program is measured against the least
// window that does, so the ratio tells what the program itself adds.
void BM_StartUpToFirstPaintAgainstOneLineTextWindow(benchmark::State& state) {
    MeasureAgainst(state, PANTRIVO_PROGRAM, PANTRIVO_MINIMAL_TEXT_WINDOW, "text_window_ms");
    state.SetLabel("target: ratio at most 1.3");
}
BENCHMARK(BM_StartUpToFirstPaintAgainstOneLineTextWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);

// No target: how far above the smallest window one with a line of text
// starts on this machine (the font configuration read, one text laid out and
// drawn), for reading the figures above.
void BM_TextWindowToFirstPaintAgainstMinimalQtWindow(benchmark::State& state) {
    MeasureAgainst(state, PANTRIVO_MINIMAL_TEXT_WINDOW, PANTRIVO_MINIMAL_WINDOW, "minimal_ms");
    state.SetLabel("no target");
}
BENCHMARK(BM_TextWindowToFirstPaintAgainstMinimalQtWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21);

}  // namespace
