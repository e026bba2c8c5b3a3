#include "error_report.h"

#include <QMessageBox>
#include <QWidget>

QString ErrorMessage(const kalvorin::RunTimeError& error, char decimalSeparator) {
    using kalvorin::ErrorKind;
    switch (error.kind()) {
        case ErrorKind::TypeMismatch: {
            const bool comma = decimalSeparator == ',';
            return QStringLiteral(
                       "Det indtastede er ikke et tal.\n\n"
                       "Dine internationale indstillinger bruger %1 som decimaltegn, "
                       "for eksempel %2.")
                .arg(comma ? QStringLiteral("komma") : QStringLiteral("punktum"),
                     comma ? QStringLiteral("2,0441") : QStringLiteral("2.0441"));
        }
        case ErrorKind::Overflow:
            return QStringLiteral("Tallet ligger uden for det område, der kan omregnes.");
        case ErrorKind::DivisionByZero:
            return QStringLiteral("Omregningen dividerede med nul.");
        case ErrorKind::InvalidOperation:
            return QStringLiteral("Omregningen gav en ugyldig regneoperation.");
    }
    return QString::fromUtf8(error.what());
}

void RunHandler(QWidget* window, char decimalSeparator, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const kalvorin::RunTimeError& error) {
        QMessageBox::warning(window, QStringLiteral("KALVORIN 2"),
                             ErrorMessage(error, decimalSeparator));
    }
}
