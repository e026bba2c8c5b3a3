// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

// Reference for the start-up benchmark: a bare Qt window holding the program's widgets in
// their places, with no logic, icon or accessibility of its own.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("KALVORIN 2"));
    window.resize(512, 349);
    // Wrapped text of the instructions' length.
    auto* label =
        new QLabel(QStringLiteral("Decimaltal ").repeated(19) + QStringLiteral("Tid"), &window);
    label->setWordWrap(true);
    label->setGeometry(80, 8, 385, 57);
    const struct {
        const char* caption;
        QRect place;
    } buttons[] = {{"Tidspunkt", {88, 72, 81, 25}},
                   {"Decimaltal", {360, 72, 97, 25}},
                   {"SLUT", {248, 280, 49, 33}},
                   {"RYD", {88, 216, 65, 33}},
                   {"RYD", {392, 216, 65, 33}}};
    for (const auto& button : buttons) {
        (new QPushButton(QString::fromLatin1(button.caption), &window))->setGeometry(button.place);
    }
    (new QListWidget(&window))->setGeometry(88, 120, 161, 69);
    (new QListWidget(&window))->setGeometry(288, 120, 169, 69);
    window.show();
    return application.exec();
}
