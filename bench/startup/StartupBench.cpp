// startup_bench: how long the game takes to put its window on the screen, against the floor of
// a bare Qt window that paints one picture, and how much memory each holds at that moment.
//
// Each program starts under a private Xvfb with no window manager. The time runs from just
// before the program is executed to the X server's MapNotify of its window (title given, at
// least 100 x 100); at that moment the program is stopped and its peak resident size (VmHWM)
// read. Floor and game run alternately, one warm-up each and then --runs measured runs each,
// so that a busy machine weighs on both alike.
//
//   startup_bench [--display N] [--runs N] [--floor PROGRAM] [--game PROGRAM] [--title TITLE]
//                 [--baseline PROGRAM]
//
// --baseline runs another build of the game in the floor's place, with the game's arguments and
// title: side by side, a change's effect stands out of the machine's noise.
// PROGRAM defaults to startup_floor and vexlet beside this program; TITLE, the game window's
// title, to the one the game shows at start. The game runs on a data
// folder, config home and runtime folder of its own, made fresh for each benchmark. The runtime
// folder is on /dev/shm when there is one: on a desktop it is a memory file system, and the
// single-instance lock written there is synced to disk otherwise.
#include "MapWatcher.h"
#include "PrivateXServer.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = MapWatcher::Clock;

namespace {

struct Program {
    std::string label;
    std::string title;
    std::vector<std::string> arguments; // arguments[0] is the executable
    std::vector<double> milliseconds;
    std::vector<double> peakMiB;
};

struct Sample {
    double milliseconds;
    double peakMiB;
};

pid_t Launch(const std::vector<std::string>& arguments, const fs::path& log) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Peak resident set of a process in MiB, from /proc; 0 when it cannot be read.
double PeakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

// Asks the program to end as the desktop would, and makes sure it has.
void Finish(pid_t pid) {
    kill(pid, SIGTERM);
    kill(pid, SIGCONT);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

Sample RunOnce(MapWatcher& watcher, const Program& program, const fs::path& log) {
    watcher.Discard();
    const auto start = Clock::now();
    const pid_t pid = Launch(program.arguments, log);
    if (pid < 0)
        throw std::runtime_error("cannot start " + program.arguments[0]);
    const auto mapped = watcher.WaitForWindow(program.title, 100, start + std::chrono::seconds(30));
    kill(pid, SIGSTOP); // hold the memory figure where it was when the window appeared
    const double peak = PeakMiB(pid);
    Finish(pid);
    if (!mapped)
        throw std::runtime_error(program.label + ": no window \"" + program.title +
                                 "\" within 30 s (see " + log.string() + ")");
    return {std::chrono::duration<double, std::milli>(*mapped - start).count(), peak};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

[[noreturn]] void Usage() {
    std::fprintf(stderr, "usage: startup_bench [--display N] [--runs N] [--floor PROGRAM] "
                         "[--game PROGRAM] [--title TITLE] [--baseline PROGRAM]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char* argv[]) {
    // A desktop session always has a session bus, and every Qt program asks for it while it
    // shows its first window. Without one the asking forks a bus launcher that is not there:
    // measure as on a desktop, under a private bus, when one can be had.
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr &&
        std::getenv("STARTUP_BENCH_NO_BUS") == nullptr) {
        setenv("STARTUP_BENCH_NO_BUS", "1", 1); // once only, whatever happens below
        std::string self = fs::canonical("/proc/self/exe").string();
        std::vector<char*> again = {const_cast<char*>("dbus-run-session"), const_cast<char*>("--"),
                                    self.data()};
        again.insert(again.end(), argv + 1, argv + argc);
        again.push_back(nullptr);
        execvp(again[0], again.data());
        // No dbus-run-session: measure without a bus.
    }
    unsetenv("STARTUP_BENCH_NO_BUS");
    // The watcher must see the MapNotify when it comes, not when a busy machine next gives it a
    // turn: run it ahead of everything else where allowed (the programs measured do not inherit
    // this).
    sched_param ahead{};
    ahead.sched_priority = 1;
    if (sched_setscheduler(0, SCHED_FIFO | SCHED_RESET_ON_FORK, &ahead) != 0)
        std::fprintf(stderr, "startup_bench: running at normal priority (%s)\n",
                     std::strerror(errno));
    const fs::path here = fs::canonical("/proc/self/exe").parent_path();
    int display = 60;
    int runs = 11;
    std::string floorProgram = (here / "startup_floor").string();
    std::string gameProgram = (here / "vexlet").string();
    std::string gameTitle = "Vexlet: Default Phrasebook";
    std::string baselineProgram;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            Usage();
        const std::string value = argv[++i];
        if (option == "--display")
            display = std::atoi(value.c_str());
        else if (option == "--runs")
            runs = std::max(1, std::atoi(value.c_str()));
        else if (option == "--floor")
            floorProgram = value;
        else if (option == "--game")
            gameProgram = value;
        else if (option == "--title")
            gameTitle = value;
        else if (option == "--baseline")
            baselineProgram = value;
        else
            Usage();
    }

    char scratchName[] = "/tmp/startup-bench-XXXXXX";
    if (mkdtemp(scratchName) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const fs::path scratch = scratchName;
    for (const char* folder : {"config", "data"})
        fs::create_directory(scratch / folder);
    char memoryName[] = "/dev/shm/startup-bench-XXXXXX";
    const fs::path runtime = fs::is_directory("/dev/shm") && mkdtemp(memoryName) != nullptr
                                 ? fs::path(memoryName)
                                 : scratch / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);

    int status = 0;
    try {
        PrivateXServer server(display, "1280x1024x24");
        setenv("DISPLAY", server.Name().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        unsetenv("VEXLET_TEST_REPORT");
        // The English start, whose title is awaited, whatever the desktop's language.
        unsetenv("LANGUAGE");
        unsetenv("LC_ALL");
        setenv("LC_MESSAGES", "C", 1);
        unsetenv("SESSION_MANAGER");
        MapWatcher watcher(server.Name());

        const std::string data = (scratch / "data").string();
        std::vector<Program> programs = {
            {"floor", "Vexlet floor", {floorProgram, "Vexlet floor"}, {}, {}},
            {"game", gameTitle, {gameProgram, "--data-dir", data}, {}, {}},
        };
        if (!baselineProgram.empty())
            programs[0] = {"base", gameTitle, {baselineProgram, "--data-dir", data}, {}, {}};
        std::printf("%-6s %4s %10s %10s\n", "", "run", "map ms", "VmHWM MiB");
        for (int run = 0; run <= runs; ++run) {
            for (Program& program : programs) {
                const Sample sample = RunOnce(watcher, program, scratch / (program.label + ".log"));
                if (run == 0)
                    continue; // warm-up: fills the caches and makes the game's first-start files
                program.milliseconds.push_back(sample.milliseconds);
                program.peakMiB.push_back(sample.peakMiB);
                std::printf("%-6s %4d %10.1f %10.1f\n", program.label.c_str(), run,
                            sample.milliseconds, sample.peakMiB);
                std::fflush(stdout);
            }
        }
        const double floorMs = Median(programs[0].milliseconds);
        const double gameMs = Median(programs[1].milliseconds);
        const double floorMiB = Median(programs[0].peakMiB);
        const double gameMiB = Median(programs[1].peakMiB);
        std::printf("\nmedians over %d runs each\n", runs);
        std::printf("%-6s %8.1f ms  %6.1f MiB\n", programs[0].label.c_str(), floorMs, floorMiB);
        std::printf("game   %8.1f ms  %6.1f MiB\n", gameMs, gameMiB);
        std::printf("ratio  %8.2f     %+6.1f MiB\n", gameMs / floorMs, gameMiB - floorMiB);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        status = 1;
    }
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    fs::remove_all(runtime, ignored);
    return status;
}
