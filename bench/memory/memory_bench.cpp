// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// Memory benchmark under an X server (Xvfb, no window manager): runs each program in turn
// and presses "Tidspunkt" with the mouse over and over, each time waiting until its dialog
// is drawn before typing 2,0441 and Enter into it, and reads the program's resident memory
// (VmRSS) on the way:
//  - per press: PRESSES presses with RYD under the left list every 100, after 100 to warm
//    up, so that the lines do not count;
//  - per error report: REPORTS presses with x typed, each report waited for until it is
//    drawn and closed with Enter, after 100 to warm up;
//  - per line kept: LINES presses more without RYD;
//  - after RYD: the same list cleared, against the memory before those lines.
// Usage: memory_bench PRESSES REPORTS LINES NAME=PROGRAM... (the first program is the one
// compared)

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Presses before anything is measured: the first dialogs load fonts, styles and caches.
constexpr int kWarmUp = 100;
// RYD every so many presses while the memory per press is measured.
constexpr int kClearEvery = 100;

double ResidentBytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) * 1024.0;
    }
    return 0.0;
}

// The next event of the types asked for on a top-level window, or nothing after 10 s; with
// a damage event, one inside the window's area.
struct Waited {
    int type = 0;
    Window window = 0;
};

class Server {
  public:
    explicit Server(Display* display) : display_(display) {}

    bool Init() {
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        int damageError = 0;
        if (!XDamageQueryExtension(display_, &damageEvent_, &damageError)) return false;
        XDamageCreate(display_, DefaultRootWindow(display_), XDamageReportRawRectangles);
        XSync(display_, False);
        return true;
    }

    // Waits for a top-level window to be mapped; returns it.
    std::optional<Window> WaitForMap() {
        std::optional<Window> mapped;
        Wait([&](const XEvent& event) {
            if (event.type != MapNotify || event.xmap.override_redirect) return false;
            mapped = event.xmap.window;
            return true;
        });
        return mapped;
    }

    // Waits for the window to draw into its area of the screen.
    bool WaitForDrawing(Window window) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window, &attributes)) return false;
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        return Wait([&](const XEvent& event) {
            if (event.type != damageEvent_ + XDamageNotify) return false;
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            return damage.area.x < x + attributes.width && x < damage.area.x + damage.area.width &&
                   damage.area.y < y + attributes.height && y < damage.area.y + damage.area.height;
        });
    }

    bool WaitForUnmap(Window window) {
        return Wait([&](const XEvent& event) {
            return event.type == UnmapNotify && event.xunmap.window == window;
        });
    }

    // Clicks the point of the window's layout at 15 twips to the pixel, where it is
    // 512 x 349: the window grows with the font, every place with it.
    void Click(Window window, int x, int y) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        int rootX = 0;
        int rootY = 0;
        Window child = 0;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_),
                              x * attributes.width / 512, y * attributes.height / 349, &rootX,
                              &rootY, &child);
        XTestFakeMotionEvent(display_, -1, rootX, rootY, 0);
        XTestFakeButtonEvent(display_, 1, True, 0);
        XTestFakeButtonEvent(display_, 1, False, 0);
        XFlush(display_);
    }

    void Type(const char* keys) {
        for (const char* key = keys; *key; ++key) {
            KeySym symbol = XK_Return;
            if (*key == ',') symbol = XK_comma;
            if (*key == 'x') symbol = XK_x;
            if (*key >= '0' && *key <= '9') symbol = XK_0 + (*key - '0');
            const KeyCode code = XKeysymToKeycode(display_, symbol);
            XTestFakeKeyEvent(display_, code, True, 0);
            XTestFakeKeyEvent(display_, code, False, 0);
        }
        XFlush(display_);
    }

    // Lets everything the program was sent be handled, as a person waits for the screen.
    void Settle() {
        usleep(300'000);
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent ignored;
            XNextEvent(display_, &ignored);
        }
    }

  private:
    template <typename Test>
    bool Wait(Test test) {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (test(event)) return true;
            }
            pollfd descriptor{ConnectionNumber(display_), POLLIN, 0};
            poll(&descriptor, 1, 10);
        }
        return false;
    }

    Display* display_;
    int damageEvent_ = 0;
};

// The middles of "Tidspunkt" and of the RYD under the left list, in the layout's pixels.
constexpr int kTidspunktX = 128;
constexpr int kTidspunktY = 84;
constexpr int kClearX = 120;
constexpr int kClearY = 232;

struct Result {
    std::string name;
    double started = 0;         // resident bytes once shown
    double perPress = 0;        // bytes a press, the lines cleared every 100
    double perReport = 0;       // bytes an error report
    double perLine = 0;         // bytes a line kept
    double afterClear = 0;      // bytes still held once the lines are cleared
    std::vector<double> curve;  // resident bytes every 1 000 presses while measured per press
};

// A dialog of the press waited for until it is drawn, then answered: false if it did not
// come, draw or go.
bool Answer(Server& server, const char* keys) {
    const std::optional<Window> dialog = server.WaitForMap();
    if (!dialog || !server.WaitForDrawing(*dialog)) return false;
    server.Type(keys);
    return server.WaitForUnmap(*dialog);
}

// One press with its dialog drawn and a line added.
bool Press(Server& server, Window window) {
    server.Click(window, kTidspunktX, kTidspunktY);
    return Answer(server, "2,0441\r");
}

// One press with its dialog drawn and answered with a letter, and the report of it drawn.
bool PressWrongly(Server& server, Window window) {
    server.Click(window, kTidspunktX, kTidspunktY);
    return Answer(server, "x\r") && Answer(server, "\r");
}

std::optional<Result> Measure(Server& server, const std::string& name, const std::string& path,
                              int presses, int reports, int lines) {
    Result result{name, 0, 0, 0, 0, 0, {}};
    const pid_t pid = fork();
    if (pid == 0) {
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    bool ok = false;
    if (const std::optional<Window> window = server.WaitForMap()) {
        ok = server.WaitForDrawing(*window);
        server.Settle();
        result.started = ResidentBytes(pid);
        const auto clear = [&] {
            server.Click(*window, kClearX, kClearY);
            server.Settle();
        };
        for (int i = 0; ok && i < kWarmUp; ++i) ok = Press(server, *window);
        clear();
        const double warm = ResidentBytes(pid);
        for (int i = 1; ok && i <= presses; ++i) {
            ok = Press(server, *window);
            if (i % kClearEvery == 0) clear();
            if (i % 1000 == 0) result.curve.push_back(ResidentBytes(pid));
        }
        clear();
        const double beforeReports = ResidentBytes(pid);
        result.perPress = (beforeReports - warm) / presses;
        for (int i = 0; ok && i < kWarmUp; ++i) ok = PressWrongly(server, *window);
        server.Settle();
        const double warmReports = ResidentBytes(pid);
        for (int i = 0; ok && i < reports; ++i) ok = PressWrongly(server, *window);
        server.Settle();
        const double beforeLines = ResidentBytes(pid);
        result.perReport = (beforeLines - warmReports) / reports;
        for (int i = 0; ok && i < lines; ++i) ok = Press(server, *window);
        server.Settle();
        const double withLines = ResidentBytes(pid);
        result.perLine = (withLines - beforeLines) / lines;
        clear();
        result.afterClear = ResidentBytes(pid) - beforeLines;
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!ok) return std::nullopt;
    return result;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PRESSES REPORTS LINES NAME=PROGRAM...\n", argv[0]);
        return 2;
    }
    const int presses = std::atoi(argv[1]);
    const int reports = std::atoi(argv[2]);
    const int lines = std::atoi(argv[3]);
    if (presses <= 0 || reports <= 0 || lines <= 0) {
        std::fprintf(stderr, "PRESSES, REPORTS and LINES must be above 0\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display: run under Xvfb\n");
        return 2;
    }
    Server server(display);
    if (!server.Init()) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    std::vector<Result> results;
    for (int i = 4; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        const std::optional<Result> result =
            Measure(server, argument.substr(0, equals), argument.substr(equals + 1), presses,
                    reports, lines);
        if (!result) {
            std::fprintf(stderr, "%s: a dialog did not open, draw or close\n",
                         argument.substr(0, equals).c_str());
            return 1;
        }
        results.push_back(*result);
    }
    std::printf(
        "%d presses with RYD every %d, after %d; %d error reports, after %d; then %d lines kept, "
        "and RYD\n",
        presses, kClearEvery, kWarmUp, reports, kWarmUp, lines);
    std::printf("%-16s %12s %16s %16s %16s %18s\n", "program", "shown", "bytes a press",
                "bytes a report", "bytes a line", "held after RYD");
    const Result& ours = results.front();
    const auto ratio = [](double a, double b) { return b != 0 ? a / b : 0.0; };
    for (const Result& result : results) {
        std::printf("%-16s %8.1f MiB %9.0f x%5.3f %9.0f x%5.3f %9.0f x%5.3f %11.2f MiB\n",
                    result.name.c_str(), result.started / 1048576.0, result.perPress,
                    ratio(ours.perPress, result.perPress), result.perReport,
                    ratio(ours.perReport, result.perReport), result.perLine,
                    ratio(ours.perLine, result.perLine), result.afterClear / 1048576.0);
    }
    for (const Result& result : results) {
        std::printf("%s, resident every 1000 presses (MiB):", result.name.c_str());
        for (const double bytes : result.curve) std::printf(" %.1f", bytes / 1048576.0);
        std::printf("\n");
    }
    std::printf("(x: %s's figure divided by the row's)\n", ours.name.c_str());
    XCloseDisplay(display);
    return 0;
}
