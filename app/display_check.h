#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

struct CommandLine;

// Whether the window system Qt is about to be asked for can be reached, decided before
// Qt tries (Qt aborts with a core dump when it cannot). Returns the one Danish line for
// standard error when no display answers, naming the variables that were looked at;
// nothing when one answers or when the platform needs no display (offscreen, Windows).
std::optional<QString> MissingDisplay(const CommandLine& commandLine,
                                      const QProcessEnvironment& environment);
