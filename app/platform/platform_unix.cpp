// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QGuiApplication>
#include <QLocale>

#include <cstdio>

#include <X11/Xlib.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform.h"

namespace kalvorin {

namespace {

void Write(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

QStringList ProgramArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

bool AsksForHelp(const QString& /*argument*/) { return false; }

QString HelpText(const QString& program, const QString& qtOptionLines) {
    return QStringLiteral(
               "Brug: %1 [TILVALG]\n"
               "Omregner tid mellem tidspunkt (H,MMSS) og decimaltimer, i et vindue.\n"
               "\n"
               "Tilvalg:\n"
               "  -h, --help       Vis denne hjælp og slut\n"
               "  -v, --version    Vis programmets version og slut\n"
               "\n"
               "Tilvalg, som Qt selv læser (med én eller to streger, værdien som\n"
               "næste argument; kun -style og -stylesheet også som -style=stil):\n")
               .arg(program) +
           qtOptionLines +
           QStringLiteral(
               "\n"
               "Programmet kræver et grafisk skrivebord (X11 eller Wayland).\n"
               "Afslutningsstatus: 0 når alt gik godt, 1 når ingen skærm kunne nås,\n"
               "2 ved forkert brug.\n"
               "Se også kalvorin2(1).\n");
}

QString MistakeText(const QString& program, const QString& complaint) {
    return QStringLiteral("%1: %2\nSe '%1 --help'.\n").arg(program, complaint);
}

void ShowAnswer(const QString& text) { Write(stdout, text); }

void ShowComplaint(const QString& text) { Write(stderr, text); }

std::string RegionalDecimalSeparator() {
    // Taken from the system locale itself: one rebuilt from its name loses the user's own
    // number format.
    return QLocale::system().decimalPoint().toStdString();
}

// The toolkit reads no such setting of the Linux desktops: the focus is shown once the
// keyboard has been used.
bool FocusAlwaysShown() { return false; }

void ReturnFreedMemory() {
    // Xlib keeps a record of each request of its own (the toolkit names its windows through
    // it) until a reply comes back through it, which the toolkit, reading the connection
    // itself, asks for only every 65,000 requests or so. A day's records lie among the lines
    // and hold their pages; one round trip lets them go.
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (Display* display = x11->display()) XSync(display, False);
    }
#if defined(__GLIBC__)
    // glibc gives back only the free memory at the top of its heaps by itself; the rest of
    // the free pages it keeps until asked.
    malloc_trim(0);
#endif
}

}  // namespace kalvorin
