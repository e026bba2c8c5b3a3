// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "error_report.h"

#include <QMessageBox>
#include <QWidget>

#include "modal_dialog.h"

namespace kalvorin {

namespace {

// The separator as a Danish reader says it: by name when it has one, else as it stands.
QString SeparatorName(const QString& separator) {
    if (separator == QLatin1String(",")) return QStringLiteral("komma");
    if (separator == QLatin1String(".")) return QStringLiteral("punktum");
    return QStringLiteral("\u201C%1\u201D").arg(separator);
}

QString OverflowMessage(kalvorin::Range range, const QString& separator) {
    switch (range) {
        case kalvorin::Range::Float:
            return QStringLiteral("Tallet er for stort til at kunne omregnes.");
        case kalvorin::Range::Int16:
            return QStringLiteral(
                       "Timerne skal ligge fra -32768 til 32767.\n\n"
                       "Et tal lige under grænsen kan runde op over den: 32767") +
                   separator + QStringLiteral("9999 er 32768 timer.");
        case kalvorin::Range::Unknown:
            break;
    }
    return QStringLiteral("Tallet ligger uden for det område, der kan omregnes.");
}

// The window's one report, made at its first error and shown again at every error after,
// as its one input dialog is: a report made anew would load its icons anew, and each
// drawing of a freshly loaded icon leaves a copy in the toolkit's pixmap cache.
QMessageBox& ReportOf(QWidget* window) {
    if (auto* own = window->findChild<QMessageBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *own;
    }
    return *new QMessageBox(QMessageBox::Warning, QStringLiteral("KALVORIN 2"), QString(),
                            QMessageBox::Ok, window);
}

}  // namespace

QString ErrorMessage(const kalvorin::RunTimeError& error, const std::string& decimalSeparator) {
    using kalvorin::ErrorKind;
    const QString separator = QString::fromStdString(decimalSeparator);
    switch (error.kind()) {
        case ErrorKind::TypeMismatch:
            // Built by joining, not QString::arg: "%2" before digits would read as %20.
            return QStringLiteral(
                       "Det indtastede er ikke et tal.\n\n"
                       "Skriv tallet med cifrene 0-9, eventuelt med minus foran. "
                       "Dine internationale indstillinger bruger ") +
                   SeparatorName(separator) + QStringLiteral(" som decimaltegn, for eksempel 2") +
                   separator + QStringLiteral("0441.");
        case ErrorKind::Overflow:
            return OverflowMessage(error.range(), separator);
        case ErrorKind::DivisionByZero:
            return QStringLiteral("Omregningen dividerede med nul.");
        case ErrorKind::InvalidOperation:
            return QStringLiteral("Omregningen gav en ugyldig regneoperation.");
    }
    return QString::fromUtf8(error.what());
}

void RunHandler(QWidget* window, const std::string& decimalSeparator,
                const std::function<void()>& handler) {
    try {
        handler();
    } catch (const kalvorin::RunTimeError& error) {
        QMessageBox& report = ReportOf(window);
        report.setText(ErrorMessage(error, decimalSeparator));
        // As the input dialog is shown: the keys typed on after a wrong entry answer the
        // report, and those after it go on to the window.
        ShowModal(window, report);
    }
}

}  // namespace kalvorin
