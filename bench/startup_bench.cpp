// Process start to the first window painted, offscreen: the program up to its main menu, and a bare Qt
// Widgets program showing one window, side by side in one run, and both in turn for the ratio of the two.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>

extern char** environ;

namespace {

// Starts a program of the benchmark folder and waits for it; false when it could not run or failed.
bool RunToEnd(const std::string& program) {
    const std::string path = std::string(PURSELANE_BINARY_DIR) + "/bench/" + program;
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    // The platform's warnings would drown the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Run(benchmark::State& state, const std::string& program) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // One run first, so both programs start with their libraries and fonts in the file cache.
    if (!RunToEnd(program)) {
        state.SkipWithError(("cannot run " + program).c_str());
        return;
    }
    for (auto _ : state) {
        if (!RunToEnd(program)) {
            state.SkipWithError(("cannot run " + program).c_str());
            break;
        }
    }
}

void BM_BareWindow(benchmark::State& state) {
    Run(state, "bare_window");
}
void BM_StartupToMenu(benchmark::State& state) {
    Run(state, "startup_probe");
}

// Wall time of one run of a program, in milliseconds; negative when it could not run or failed.
double TimedRun(const std::string& program) {
    const auto start = std::chrono::steady_clock::now();
    if (!RunToEnd(program)) {
        return -1;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Both programs in turn in every iteration, so a machine busy with other work slows both alike and the
// ratio of the start-up to the bare program holds where the two separate figures drift apart.
void BM_StartupOverBare(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (TimedRun("bare_window") < 0 || TimedRun("startup_probe") < 0) {
        state.SkipWithError("cannot run both programs");
        return;
    }
    double bare = 0;
    double probe = 0;
    for (auto _ : state) {
        const double bareRun = TimedRun("bare_window");
        const double probeRun = TimedRun("startup_probe");
        if (bareRun < 0 || probeRun < 0) {
            state.SkipWithError("cannot run both programs");
            break;
        }
        bare += bareRun;
        probe += probeRun;
    }
    if (bare > 0) {
        state.counters["bare_ms"] = bare / static_cast<double>(state.iterations());
        state.counters["menu_ms"] = probe / static_cast<double>(state.iterations());
        state.counters["ratio"] = probe / bare;
    }
}

BENCHMARK(BM_BareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_StartupToMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_StartupOverBare)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6.0);

} // namespace

BENCHMARK_MAIN();
