// The start-up measurement's client: it holds one X connection for the whole run and hears of
// every window mapped on the screen, so the programs it times pay for no polling of its own.
// It starts the program and the bare yardstick in turns, RUNS times each, and prints the median
// time until each shows both its windows, its resident memory one second after start, and the
// ratios with their goals.
//
//   startup_watch RUNS FOLDER PROGRAM BARE
//
// FOLDER is where both start. The display is $DISPLAY; without a window manager, every shown
// top-level window is a child of the root window, and Qt names its process in _NET_WM_PID.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto MemoryAt = std::chrono::seconds(1);
constexpr auto GiveUpAfter = std::chrono::seconds(30);
constexpr auto EndWithin = std::chrono::seconds(5);

struct Run {
    double shownMs;
    long residentKb;
};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "startup_watch: %s\n", why.c_str());
    std::exit(1);
}

pid_t Launch(const char* program, const char* folder) {
    const pid_t pid = fork();
    if (pid < 0)
        Fail("cannot fork");
    if (pid > 0)
        return pid;
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    if (chdir(folder) == 0)
        execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

long WindowPid(Display* display, Window window, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<const long*>(data);
        XFree(data);
    }
    return pid;
}

// Each run ends as a user's would, so the next one starts on what a normal end leaves: a killed
// program would leave its settings lock behind, and every start would pay for taking over a
// stale lock.
void End(pid_t pid) {
    kill(pid, SIGTERM);
    const Clock::time_point asked = Clock::now();
    while (waitpid(pid, nullptr, WNOHANG) != pid) {
        if (Clock::now() - asked > EndWithin) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A window may go before its properties are read.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

Run Measure(Display* display, const char* program, const char* folder) {
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSync(display, False);
    // What an earlier run left in the queue is not this run's.
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = Launch(program, folder);
    std::set<Window> shown;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (shown.size() < 2) {
        while (XPending(display) && shown.size() < 2) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root &&
                WindowPid(display, event.xmap.window, pidAtom) == pid) {
                shown.insert(event.xmap.window);
            } else if (event.type == UnmapNotify && event.xunmap.event == root) {
                shown.erase(event.xunmap.window);
            }
        }
        if (shown.size() >= 2)
            break;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            Fail(std::string(program) + " ended early");
        if (Clock::now() - start > GiveUpAfter)
            Fail(std::string(program) + " showed no two windows");
        poll(&connection, 1, 100);
    }
    const double shownMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_until(start + MemoryAt);
    const long residentKb = ResidentKb(pid);
    End(pid);
    return {shownMs, residentKb};
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 2];
}

Display* OpenDisplay() {
    // Xvfb may still be starting.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* display = XOpenDisplay(nullptr))
            return display;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Fail("cannot open the display");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: startup_watch RUNS FOLDER PROGRAM BARE\n", stderr);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const char* folder = argv[2];
    const char* programs[] = {argv[3], argv[4]};
    Display* display = OpenDisplay();
    XSetErrorHandler(&IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    // The two take turns, so a load on the machine falls on both alike.
    std::vector<double> times[2];
    std::vector<long> memories[2];
    for (int run = 0; run < runs; ++run) {
        for (int which = 0; which < 2; ++which) {
            const Run result = Measure(display, programs[which], folder);
            times[which].push_back(result.shownMs);
            memories[which].push_back(result.residentKb);
        }
    }
    XCloseDisplay(display);

    const double time[] = {Median(times[0]), Median(times[1])};
    const long memory[] = {Median(memories[0]), Median(memories[1])};
    std::printf("714:          %.1f ms to both windows, %ld kB resident at 1 s\n", time[0],
                memory[0]);
    std::printf("bare Qt:      %.1f ms to both windows, %ld kB resident at 1 s\n", time[1],
                memory[1]);
    std::printf("time ratio:   %.2f (goal < 1.3)\n", time[0] / time[1]);
    std::printf("memory ratio: %.2f (goal < 1.5)\n", double(memory[0]) / double(memory[1]));
    return 0;
}
