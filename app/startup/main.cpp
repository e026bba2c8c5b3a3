// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QApplication>
#include <QTranslator>

#include <memory>

#include "end_requests.h"
#include "main_window.h"
#include "start_up.h"
#include "translations.h"

int main(int argc, char* argv[]) {
    std::shared_ptr<void> displayHold;
    if (const auto status = kalvorin::EndBeforeWindow(argc, argv, displayHold)) {
        return *status;
    }
    // Before Qt starts its threads.
    kalvorin::EndRequests endRequests;
    // Only while Qt starts its platform; a fault after that aborts as Qt's faults do.
    const QtMessageHandler qtMessages = qInstallMessageHandler(&kalvorin::PlatformStartMessage);
    QApplication application(argc, argv);
    displayHold.reset();
    qInstallMessageHandler(qtMessages);
    kalvorin::EndWithoutScreen();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.kalvorin.Kalvorin2"));
    QTranslator qtTexts;
    kalvorin::Form1 window;
    window.show();
    // Ended from outside (another program, the session), the program ends at once, as SLUT
    // ends it, with a dialog up too: every event loop ends, the dialog's among them, and the
    // lists go with the window.
    endRequests.Watch([] { QCoreApplication::exit(0); });
    // Qt's own texts (its dialogs' buttons, the fields' context menus) are needed only
    // once the window is up, so the translation does not delay it.
    if (kalvorin::LoadQtTranslation(qtTexts, QLocale(), kalvorin::QtTranslationFolders())) {
        QCoreApplication::installTranslator(&qtTexts);
    }
    return application.exec();
}
