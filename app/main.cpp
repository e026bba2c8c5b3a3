#include <QApplication>

#include "main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("dk.kalvorin.Kalvorin2"));
    Form1 window;
    window.show();
    return application.exec();
}
