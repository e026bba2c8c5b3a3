// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// Start-up benchmark under an X server (Xvfb): starts each program in turn, in alternating
// order, and measures the time from exec until the server maps its top-level window (under
// a window manager, the frame it puts the window in), until the program first draws into
// its window (its first frame, seen as damage to the screen), and its resident memory once
// shown.
// For the program itself it also clicks "Tidspunkt" and measures the time until the dialog
// is mapped.
// Usage: startup_bench RUNS NAME=PROGRAM... (the first program is the one compared)

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    std::string name;
    std::string path;
    std::vector<double> startMs;
    std::vector<double> frameMs;
    std::vector<double> memoryMiB;
    std::vector<double> dialogMs;
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Waits for the next top-level window to be mapped; returns it, or nothing after 10 s.
std::optional<Window> WaitForMap(Display* display) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) return event.xmap.window;
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, 10);
    }
    return std::nullopt;
}

double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0.0;
}

bool HasWmState(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    if (XGetWindowProperty(display, window, wmState, 0, 0, False, AnyPropertyType, &type, &format,
                           &items, &after, &data) != Success) {
        return false;
    }
    if (data) XFree(data);
    return type != None;
}

// The program's own window: the mapped one itself without a window manager, else the one
// in its frame that the window manager has marked with WM_STATE.
Window ClientWindow(Display* display, Window window) {
    if (HasWmState(display, window)) return window;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window client = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !client; ++i) {
            const Window found = ClientWindow(display, children[i]);
            if (HasWmState(display, found)) client = found;
        }
        if (children) XFree(children);
    }
    return client ? client : window;
}

void Click(Display* display, Window window, int x, int y) {
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
}

// The window's area on the screen.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Area ScreenArea(Display* display, Window window) {
    XWindowAttributes attributes{};
    Area area;
    if (!XGetWindowAttributes(display, window, &attributes)) return area;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &area.x, &area.y,
                          &child);
    area.width = attributes.width;
    area.height = attributes.height;
    return area;
}

// Waits for the first drawing inside the area, as damage to the root window reports it
// (the server itself draws nothing there: Qt's windows have no background of their own);
// nothing after 10 s.
std::optional<Clock::time_point> WaitForDrawing(Display* display, int damageEvent, Area area) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify) continue;
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (damage.area.x < area.x + area.width && area.x < damage.area.x + damage.area.width &&
                damage.area.y < area.y + area.height &&
                area.y < damage.area.y + damage.area.height) {
                return Clock::now();
            }
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, 10);
    }
    return std::nullopt;
}

bool RunOnce(Display* display, int damageEvent, Program& program, bool clickDialog) {
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::optional<Window> window = WaitForMap(display);
    const auto mapped = Clock::now();
    bool ok = window.has_value();
    if (ok) {
        program.startMs.push_back(Milliseconds(mapped - start));
        const Window client = ClientWindow(display, *window);
        if (const auto drawn = WaitForDrawing(display, damageEvent, ScreenArea(display, client))) {
            program.frameMs.push_back(Milliseconds(*drawn - start));
        }
        // Let it settle after its first frame before reading its memory.
        usleep(300'000);
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent ignored;
            XNextEvent(display, &ignored);
        }
        program.memoryMiB.push_back(ResidentMiB(pid));
        if (clickDialog) {
            // The middle of "Tidspunkt"
            Click(display, client, 88 + 40, 72 + 12);
            const auto clicked = Clock::now();
            if (WaitForMap(display))
                program.dialogMs.push_back(Milliseconds(Clock::now() - clicked));
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return ok;
}

struct Summary {
    double median = 0;
    double low = 0;   // 25th percentile
    double high = 0;  // 75th percentile
};

Summary Summarise(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        return values[static_cast<std::size_t>(q * (values.size() - 1) + 0.5)];
    };
    return {at(0.5), at(0.25), at(0.75)};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        programs.push_back(
            {argument.substr(0, equals), argument.substr(equals + 1), {}, {}, {}, {}});
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display: run under Xvfb\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    // Every drawing on the screen, each rectangle as it is drawn.
    XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
    XSync(display, False);

    // One warm-up run each, so that every program starts with the same files cached.
    for (Program& program : programs) {
        Program warmUp = program;
        RunOnce(display, damageEvent, warmUp, false);
    }
    for (int run = 0; run < runs; ++run) {
        // Alternating order: each program goes first as often as the others.
        for (std::size_t k = 0; k < programs.size(); ++k) {
            Program& program = programs[(k + static_cast<std::size_t>(run)) % programs.size()];
            if (!RunOnce(display, damageEvent, program, &program == &programs.front())) {
                std::fprintf(stderr, "%s did not map a window\n", program.name.c_str());
                return 1;
            }
        }
    }

    const Summary oursStart = Summarise(programs.front().startMs);
    const Summary oursFrame = Summarise(programs.front().frameMs);
    const Summary oursMemory = Summarise(programs.front().memoryMiB);
    std::printf("%d runs each; median [25th-75th percentile]\n", runs);
    std::printf("%-16s %26s %26s %24s\n", "program", "exec to mapped window", "exec to first frame",
                "resident memory");
    for (const Program& program : programs) {
        const Summary start = Summarise(program.startMs);
        const Summary frame = Summarise(program.frameMs);
        const Summary memory = Summarise(program.memoryMiB);
        std::printf(
            "%-16s %7.1f ms [%5.1f-%5.1f] x%5.3f %7.1f ms [%5.1f-%5.1f] x%5.3f %6.1f MiB "
            "[%4.1f-%4.1f] x%5.3f\n",
            program.name.c_str(), start.median, start.low, start.high,
            oursStart.median / start.median, frame.median, frame.low, frame.high,
            oursFrame.median / frame.median, memory.median, memory.low, memory.high,
            oursMemory.median / memory.median);
        if (program.frameMs.size() != program.startMs.size()) {
            std::printf("  (%s: a first frame seen in %zu of %zu runs)\n", program.name.c_str(),
                        program.frameMs.size(), program.startMs.size());
        }
    }
    const Summary dialog = Summarise(programs.front().dialogMs);
    std::printf("click on Tidspunkt to mapped dialog: %.1f ms [%.1f-%.1f] over %zu clicks\n",
                dialog.median, dialog.low, dialog.high, programs.front().dialogMs.size());
    std::printf("(x: %s's median divided by the row's)\n", programs.front().name.c_str());
    XCloseDisplay(display);
    return 0;
}
