// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "display_check.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace kalvorin {

namespace {

// The platforms Qt tries, in order: the -platform option, else the choice of the
// environment.
QStringList Platforms(const QString& platformOption, const QProcessEnvironment& environment) {
    QString names = platformOption;
    if (names.isEmpty()) {
        names = QtPlatformChoice(environment);
    }
    QStringList platforms;
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        platforms.append(name.section(QLatin1Char(':'), 0, 0));
    }
    return platforms;
}

// Whether something listens on a local socket: the kernel answers a connect, so nothing is
// exchanged with the server behind it.
bool LocalSocketAnswers(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answers;
}

// What the X server told in its answer to the connection, of the screen Qt will use.
struct XScreen {
    bool connected = false;
    std::shared_ptr<void> connection;  // open while someone holds it
    int rootDepth = 0;
    xcb_visualid_t rootVisual = 0;
    int visualDepth = 0;  // of the -visual asked for, 0 when the screen has none such
};

XScreen AskXServer(const QByteArray& display, std::optional<xcb_visualid_t> visual) {
    XScreen result;
    int number = 0;
    xcb_connection_t* connection = xcb_connect(display.constData(), &number);
    result.connected = xcb_connection_has_error(connection) == 0;
    if (result.connected) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < number && screens.rem > 0; ++i) {
            xcb_screen_next(&screens);
        }
        if (screens.rem > 0) {
            const xcb_screen_t* screen = screens.data;
            result.rootDepth = screen->root_depth;
            result.rootVisual = screen->root_visual;
            for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0;
                 xcb_depth_next(&depths)) {
                for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
                     xcb_visualtype_next(&visuals)) {
                    if (visual && visuals.data->visual_id == *visual) {
                        result.visualDepth = depths.data->depth;
                    }
                }
            }
        } else {
            result.connected = false;
        }
    }
    result.connection = std::shared_ptr<void>(
        connection, [](void* open) { xcb_disconnect(static_cast<xcb_connection_t*>(open)); });
    return result;
}

// How long the X server has to answer the connection. A server on this machine answers in
// a millisecond, one over a slow remote link in a second or two; a person waits a few
// seconds for a window before taking it for hung. Qt's own connection would wait forever
// for a server that takes the connection and never answers.
constexpr std::chrono::seconds x_server_wait{5};

// Asks the X server in a thread of its own, so that one that never answers is given up on;
// the thread is left to end with the program.
std::optional<XScreen> AskXServerInTime(const QByteArray& display,
                                        std::optional<xcb_visualid_t> visual) {
    std::packaged_task<XScreen()> ask([display, visual] { return AskXServer(display, visual); });
    std::future<XScreen> answer = ask.get_future();
    std::thread(std::move(ask)).detach();
    if (answer.wait_for(x_server_wait) != std::future_status::ready) {
        return std::nullopt;
    }
    return answer.get();
}

QString Hex(std::uint32_t value) {
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr;
    return QStringLiteral("0x") + QString::fromLatin1(digits.data(), end - digits.data());
}

QString Decimal(int value) {
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

// The least depth Qt paints in: below it Qt's raster engine has no image format for the
// window and its painters fail.
constexpr int least_depth = 15;

// A Wayland compositor listens on a local socket: the name alone is looked up in
// XDG_RUNTIME_DIR, as the Wayland client library does.
bool WaylandAnswers(const QString& socketName, const QProcessEnvironment& environment) {
    QString path = socketName;
    if (!QDir::isAbsolutePath(path)) {
        const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
        if (runtime.isEmpty()) {
            return false;
        }
        path = runtime + QLatin1Char('/') + socketName;
    }
    return LocalSocketAnswers(QFile::encodeName(path));
}

bool HasWaylandPlugin(const QStringList& folders) {
    return std::any_of(folders.begin(), folders.end(), [](const QString& folder) {
        return !QDir(folder).entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
    });
}

}  // namespace

QString QtPlatformChoice(const QProcessEnvironment& environment) {
    // As Qt chooses on Linux: QT_QPA_PLATFORM, else the session type's, with X11 to fall
    // back on.
    QString names = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (names.isEmpty()) {
        const QString desktop = environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")) +
                                environment.value(QStringLiteral("XDG_SESSION_DESKTOP"));
        const bool wayland =
            environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") &&
            !desktop.contains(QLatin1String("gnome"), Qt::CaseInsensitive);
        names = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
    return names;
}

QStringList PlatformPluginFolders(const QProcessEnvironment& environment) {
    QStringList folders = environment.value(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"))
                              .split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return folders;
}

namespace {

QString NoDisplayLine(const QString& reasons) {
    return QStringLiteral(
               "kalvorin2: KALVORIN 2 kræver et grafisk skrivebord, men fandt ingen "
               "skærm: %1.\n")
        .arg(reasons);
}

std::optional<QString> MissingDisplayWith(const QString& platformOption,
                                          const QString& displayOption,
                                          std::optional<std::uint32_t> visualOption,
                                          const QProcessEnvironment& environment,
                                          const std::function<QStringList()>& pluginFolders,
                                          std::shared_ptr<void>& hold) {
    QStringList reasons;
    for (const QString& platform : Platforms(platformOption, environment)) {
        if (platform == QLatin1String("xcb")) {
            const bool given = !displayOption.isEmpty();
            const QString variable = given ? QStringLiteral("-display") : QStringLiteral("DISPLAY");
            const QString display =
                given ? displayOption : environment.value(QStringLiteral("DISPLAY"));
            if (display.isEmpty()) {
                reasons.append(QStringLiteral("%1 er ikke sat").arg(variable));
                continue;
            }
            const QString where = QStringLiteral("%1=%2").arg(variable, display);
            // Once the server answers, Qt starts on it and tries no other platform: what
            // it cannot show the window on is refused here, not passed on.
            const std::optional<XScreen> screen =
                AskXServerInTime(display.toLocal8Bit(), visualOption);
            if (!screen) {
                return NoDisplayLine(QStringLiteral("X-skærmen på %1 svarede ikke inden for "
                                                    "%2 sekunder")
                                         .arg(where, Decimal(x_server_wait.count())));
            }
            if (!screen->connected) {
                reasons.append(QStringLiteral("ingen X-skærm svarer på %1").arg(where));
                continue;
            }
            if (visualOption && screen->visualDepth == 0) {
                return QStringLiteral(
                           "kalvorin2: KALVORIN 2 kan ikke åbne sit vindue med -visual %1: "
                           "X-skærmen på %2 har intet visual med det id; dens eget er %3.\n")
                    .arg(Hex(*visualOption), where, Hex(screen->rootVisual));
            }
            const int depth = visualOption ? screen->visualDepth : screen->rootDepth;
            if (depth < least_depth) {
                const QString shown = visualOption ? QStringLiteral("visual %1 på X-skærmen på %2")
                                                         .arg(Hex(*visualOption), where)
                                                   : QStringLiteral("X-skærmen på %1").arg(where);
                return QStringLiteral(
                           "kalvorin2: KALVORIN 2 kræver en skærm med mindst %1 bit "
                           "farvedybde, men %2 har %3 bit.\n")
                    .arg(Decimal(least_depth), shown, Decimal(depth));
            }
            hold = screen->connection;
            return std::nullopt;
        }
        if (platform.startsWith(QLatin1String("wayland"))) {
            // WAYLAND_SOCKET hands over a connection that is already open.
            if (environment.contains(QStringLiteral("WAYLAND_SOCKET"))) {
                return std::nullopt;
            }
            const QString variable = QStringLiteral("WAYLAND_DISPLAY");
            const QString socketName = environment.value(variable, QStringLiteral("wayland-0"));
            const bool answers = WaylandAnswers(socketName, environment);
            if (answers && HasWaylandPlugin(pluginFolders())) {
                return std::nullopt;
            }
            if (answers) {
                reasons.append(QStringLiteral(
                    "Qt's Wayland-platform er ikke installeret (pakken qt6-wayland)"));
            } else if (environment.contains(variable)) {
                reasons.append(QStringLiteral("ingen Wayland-compositor svarer på %1=%2")
                                   .arg(variable, socketName));
            } else {
                reasons.append(QStringLiteral("%1 er ikke sat").arg(variable));
            }
        } else {
            // Offscreen, a frame buffer, VNC: Qt reports those itself.
            return std::nullopt;
        }
    }
    if (reasons.isEmpty()) {
        return std::nullopt;
    }
    return NoDisplayLine(reasons.join(QStringLiteral(", og ")));
}

}  // namespace

std::optional<QString> MissingDisplay(const QString& platformOption, const QString& displayOption,
                                      std::optional<std::uint32_t> visualOption,
                                      const QProcessEnvironment& environment,
                                      const QStringList& platformPluginFolders) {
    std::shared_ptr<void> hold;
    return MissingDisplayWith(
        platformOption, displayOption, visualOption, environment,
        [&platformPluginFolders] { return platformPluginFolders; }, hold);
}

std::optional<QString> MissingDisplay(const QString& platformOption, const QString& displayOption,
                                      std::optional<std::uint32_t> visualOption,
                                      const QProcessEnvironment& environment,
                                      std::shared_ptr<void>& hold) {
    return MissingDisplayWith(
        platformOption, displayOption, visualOption, environment,
        [&environment] { return PlatformPluginFolders(environment); }, hold);
}

}  // namespace kalvorin
