// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "input_dialog.h"

#include <QInputDialog>

#include "modal_dialog.h"

namespace kalvorin {

std::optional<QString> InputBox(QWidget* parent, const QString& prompt, const QString& title) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    // Danish whatever translations the system has installed.
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuller"));
    if (ShowModal(parent, dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

}  // namespace kalvorin
