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
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>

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
// exchanged with the server behind it. Linux's abstract sockets have a name but no file.
bool LocalSocketAnswers(const QByteArray& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const auto offset = static_cast<qsizetype>(abstract ? 1 : 0);
    if (path.size() + offset >= static_cast<qsizetype>(sizeof address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path + offset, path.constData(), static_cast<size_t>(path.size()));
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) +
                               static_cast<size_t>(path.size() + offset) + (abstract ? 0 : 1));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool answers =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(socket);
    return answers;
}

// A display on this machine is asked at its sockets, as libxcb looks for them: the
// abstract one, then the file. A connection of our own would cost a round trip to the
// server before Qt's connection made its own. A display elsewhere, or one found at
// neither socket, is asked through a connection.
bool X11Answers(const QString& display) {
    const QByteArray name = display.toLocal8Bit();
    char* host = nullptr;
    int number = 0;
    int screen = 0;
    if (xcb_parse_display(name.constData(), &host, &number, &screen) == 0) {
        return false;
    }
    const bool local = std::strcmp(host, "") == 0 || std::strcmp(host, "unix") == 0;
    std::free(host);
    if (local) {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
        if (LocalSocketAnswers(path, true) || LocalSocketAnswers(path, false)) {
            return true;
        }
    }
    // Found at no socket, libxcb's own attempt decides.
    xcb_connection_t* connection = xcb_connect(name.constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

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
    return LocalSocketAnswers(QFile::encodeName(path), false);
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

std::optional<QString> MissingDisplayWith(const QString& platformOption,
                                          const QString& displayOption,
                                          const QProcessEnvironment& environment,
                                          const std::function<QStringList()>& pluginFolders) {
    QStringList reasons;
    for (const QString& platform : Platforms(platformOption, environment)) {
        if (platform == QLatin1String("xcb")) {
            const bool given = !displayOption.isEmpty();
            const QString variable = given ? QStringLiteral("-display") : QStringLiteral("DISPLAY");
            const QString display =
                given ? displayOption : environment.value(QStringLiteral("DISPLAY"));
            if (display.isEmpty()) {
                reasons.append(QStringLiteral("%1 er ikke sat").arg(variable));
            } else if (X11Answers(display)) {
                return std::nullopt;
            } else {
                reasons.append(
                    QStringLiteral("ingen X-skærm svarer på %1=%2").arg(variable, display));
            }
        } else if (platform.startsWith(QLatin1String("wayland"))) {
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
    return QStringLiteral(
               "kalvorin2: KALVORIN 2 kræver et grafisk skrivebord, men fandt ingen "
               "skærm: %1.\n")
        .arg(reasons.join(QStringLiteral(", og ")));
}

}  // namespace

std::optional<QString> MissingDisplay(const QString& platformOption, const QString& displayOption,
                                      const QProcessEnvironment& environment,
                                      const QStringList& platformPluginFolders) {
    return MissingDisplayWith(platformOption, displayOption, environment,
                              [&platformPluginFolders] { return platformPluginFolders; });
}

std::optional<QString> MissingDisplay(const QString& platformOption, const QString& displayOption,
                                      const QProcessEnvironment& environment) {
    return MissingDisplayWith(platformOption, displayOption, environment,
                              [&environment] { return PlatformPluginFolders(environment); });
}

}  // namespace kalvorin
