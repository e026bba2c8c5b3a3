// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "input_dialog.h"

#include <QEventLoop>
#include <QInputDialog>
#include <QWindow>

#include "type_ahead.h"

std::optional<QString> InputBox(QWidget* parent, const QString& prompt, const QString& title) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    // Danish whatever translations the system has installed.
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuller"));

    // Modal to the window system and to the user, centred over the window, but without the
    // toolkit's blocking of the window, which would drop the keys typed before the dialog
    // has the keyboard: TypeAhead keeps the window from taking input instead, and hands
    // those keys to the dialog. Without a transient parent the window is not blocked; the
    // window system keeps the dialog above the program's windows all the same.
    dialog.setWindowModality(Qt::WindowModal);
    dialog.winId();
    dialog.windowHandle()->setTransientParent(nullptr);
    const TypeAhead typeAhead(parent, &dialog);

    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog.show();
    loop.exec();
    // Without a transient parent nothing hands the keyboard back to the window.
    parent->activateWindow();
    if (dialog.result() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}
