// From the user's input to the last repaint it causes, on a real X server: starts Xvfb and the program on it
// (screen_probe, which brings each window to the moment before the action), sends the click or the access key
// through XTest and takes the time from the input to the last Damage event of the screen before 300 ms pass
// with none. Each action is measured by click and by key, 7 runs each; the median is the figure to read.
//
//     build/bench/screen_latency [--benchmark_filter=mortgage]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The screen is taken to be still once no Damage event came for this long.
constexpr auto QuietAfterInput = std::chrono::milliseconds(300);
// Before an action: what the preparation painted and the pointer's arrival over the button are over.
constexpr auto QuietBeforeInput = std::chrono::milliseconds(200);

// Every action the probe prepares, in the order they are measured.
const char* const Scenes[] = {
    "mortgage-yearly",
    "mortgage-300",
    "mortgage-largest",
    "savings-plan",
    "savings-comparison",
    "plan401k",
    "retirement",
    "capital",
    "compound",
    "networth-open",
    "networth-calculate",
    "funds-open",
    "funds-records-table",
    "funds-current-value",
};

struct Process {
    pid_t pid = -1;
    int in = -1;  // its standard input, written here
    int out = -1; // its standard output, read here
    std::string buffered;

    // The next line it writes, or nothing when it writes none within the time.
    std::optional<std::string> ReadLine(int timeoutMs = 120000) {
        for (;;) {
            const std::size_t end = buffered.find('\n');
            if (end != std::string::npos) {
                std::string line = buffered.substr(0, end);
                buffered.erase(0, end + 1);
                return line;
            }
            pollfd ready{out, POLLIN, 0};
            if (poll(&ready, 1, timeoutMs) <= 0) {
                return std::nullopt;
            }
            char chunk[4096];
            const ssize_t n = read(out, chunk, sizeof chunk);
            if (n <= 0) {
                return std::nullopt;
            }
            buffered.append(chunk, static_cast<std::size_t>(n));
        }
    }
    void WriteLine(const std::string& line) const {
        const std::string text = line + "\n";
        if (write(in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            throw std::runtime_error("the probe stopped reading");
        }
    }
    // Waits a moment for the program to end by itself, then ends it.
    void Stop() {
        if (pid <= 0) {
            return;
        }
        for (int wait = 0; wait < 50; ++wait) {
            if (waitpid(pid, nullptr, WNOHANG) != 0) {
                pid = -1;
                return;
            }
            usleep(100000);
        }
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
};

// Starts a program with its standard input and output on pipes; its errors go to /dev/null unless
// PURSELANE_SCREEN_VERBOSE is set.
Process Start(const std::vector<std::string>& args) {
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    if (std::getenv("PURSELANE_SCREEN_VERBOSE") == nullptr) {
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    Process process;
    const int spawned = posix_spawnp(&process.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + args[0] + ": " + std::strerror(spawned));
    }
    process.in = toChild[1];
    process.out = fromChild[0];
    return process;
}

// The X server, the program on it, and the connection that sends the input and hears the repaints.
class XScreen {
public:
    XScreen() {
        // Xvfb picks a free display and writes its number on its standard output.
        xvfb_ = Start({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-terminate"});
        const std::optional<std::string> number = xvfb_.ReadLine();
        if (!number) {
            throw std::runtime_error("Xvfb did not start (scripts/setup installs it)");
        }
        const std::string name = ":" + *number;
        display_ = XOpenDisplay(name.c_str());
        if (display_ == nullptr) {
            throw std::runtime_error("cannot open display " + name);
        }
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display_, &event, &error, &major, &minor) ||
            !XDamageQueryExtension(display_, &damageEvent_, &error)) {
            throw std::runtime_error("the X server lacks XTEST or DAMAGE");
        }
        // Every drawing on the screen, in any window, is reported as it is done.
        XDamageCreate(display_, DefaultRootWindow(display_), XDamageReportRawRectangles);
        XSync(display_, False);

        setenv("DISPLAY", name.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // PURSELANE_SCREEN_WRAPPER runs the program under a profiler: "valgrind --tool=callgrind --instr-atstart=no"
        // counts the actions alone.
        std::vector<std::string> command;
        if (const char* wrapper = std::getenv("PURSELANE_SCREEN_WRAPPER")) {
            std::istringstream words(wrapper);
            for (std::string word; words >> word;) {
                command.push_back(word);
            }
        }
        command.push_back(std::string(PURSELANE_BINARY_DIR) + "/bench/screen_probe");
        probe_ = Start(command);
        const std::optional<std::string> ready = probe_.ReadLine();
        if (ready != "ready") {
            throw std::runtime_error("the program did not start on the display");
        }
    }
    ~XScreen() {
        if (probe_.pid > 0) {
            try {
                probe_.WriteLine("quit");
            } catch (const std::exception&) {
            }
            probe_.Stop();
        }
        if (display_ != nullptr) {
            XCloseDisplay(display_);
        }
        xvfb_.Stop();
    }
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // Brings the scene's window up and the pointer over the button to press; its access key.
    char Prepare(const std::string& scene) {
        probe_.WriteLine("prepare " + scene);
        const std::optional<std::string> answer = probe_.ReadLine();
        if (!answer || answer->rfind("at ", 0) != 0) {
            throw std::runtime_error(scene + ": " + answer.value_or("the program did not answer"));
        }
        std::istringstream words(answer->substr(3));
        int x = 0, y = 0;
        char key = 0;
        words >> x >> y >> key;
        if (verbose_) {
            std::fprintf(stderr, "%s: the button at %d, %d, access key %c\n", scene.c_str(), x, y, key);
        }
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        WaitForQuiet(QuietBeforeInput);
        return key;
    }

    // The click on the button under the pointer, or Alt + key; the time to the last repaint, in ms.
    double Act(bool byKey, char key) {
        const KeyCode alt = XKeysymToKeycode(display_, XK_Alt_L);
        const KeyCode letter = XKeysymToKeycode(display_, XStringToKeysym(std::string(1, key).c_str()));
        if (verbose_) {
            std::fprintf(stderr, byKey ? "Alt+%c\n" : "click\n", key);
        }
        const Clock::time_point start = Clock::now();
        if (byKey) {
            XTestFakeKeyEvent(display_, alt, True, CurrentTime);
            XTestFakeKeyEvent(display_, letter, True, CurrentTime);
            XTestFakeKeyEvent(display_, letter, False, CurrentTime);
            XTestFakeKeyEvent(display_, alt, False, CurrentTime);
        } else {
            XTestFakeButtonEvent(display_, 1, True, CurrentTime);
            XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        }
        XFlush(display_);
        const std::optional<Clock::time_point> last = WaitForQuiet(QuietAfterInput);
        if (!last) {
            throw std::runtime_error("nothing was repainted");
        }
        return Milliseconds(*last - start).count();
    }

    // Empty when the action came out as it should.
    std::string Check() {
        probe_.WriteLine("check");
        const std::string answer = probe_.ReadLine().value_or("error the program did not answer");
        return answer == "ok" ? std::string() : answer;
    }

private:
    // Reads Damage events until none came for `quiet`; the time the last one came, if any did.
    std::optional<Clock::time_point> WaitForQuiet(Clock::duration quiet) {
        std::optional<Clock::time_point> last;
        const Clock::time_point start = Clock::now();
        Clock::time_point since = start;
        for (;;) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == damageEvent_ + XDamageNotify) {
                    last = Clock::now();
                    since = *last;
                    if (verbose_) {
                        const auto& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
                        std::fprintf(stderr, "%8.3f ms damage %dx%d at %d,%d\n", Milliseconds(*last - start).count(),
                                     area.width, area.height, area.x, area.y);
                    }
                }
            }
            if (Clock::now() - start > std::chrono::seconds(60)) {
                throw std::runtime_error("the screen did not come to rest within a minute");
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(quiet - (Clock::now() - since));
            if (left.count() <= 0) {
                return last;
            }
            pollfd ready{ConnectionNumber(display_), POLLIN, 0};
            poll(&ready, 1, static_cast<int>(left.count()) + 1);
        }
    }

    Process xvfb_;
    Process probe_;
    Display* display_ = nullptr;
    int damageEvent_ = 0;
    bool verbose_ = std::getenv("PURSELANE_SCREEN_VERBOSE") != nullptr;
};

XScreen* screen = nullptr;

void Measure(benchmark::State& state, const std::string& scene, bool byKey) {
    for (auto _ : state) {
        try {
            const char key = screen->Prepare(scene);
            const double ms = screen->Act(byKey, key);
            const std::string wrong = screen->Check();
            if (!wrong.empty()) {
                state.SkipWithError(wrong.c_str());
                break;
            }
            state.SetIterationTime(ms / 1000.0);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        XScreen shown;
        screen = &shown;
        for (const char* scene : Scenes) {
            for (const bool byKey : {false, true}) {
                const std::string name = std::string(scene) + (byKey ? "/key" : "/click");
                benchmark::RegisterBenchmark(name.c_str(), Measure, std::string(scene), byKey)
                    ->Iterations(1)
                    ->Repetitions(7)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->ReportAggregatesOnly(true)
                    ->ComputeStatistics(
                        "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
                    ->ComputeStatistics(
                        "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
            }
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        screen = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screen_latency: %s\n", e.what());
        return 1;
    }
    return 0;
}
