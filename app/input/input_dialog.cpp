// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "input_dialog.h"

#include <QInputDialog>
#include <QLineEdit>

#include "modal_dialog.h"
#include "run_time_error.h"

namespace kalvorin {

namespace {

// The window's one input dialog, made at its first press and shown again at every press
// after. A dialog made anew for each press would load its buttons' icons anew, and every
// drawing of a freshly loaded icon leaves a copy in the toolkit's pixmap cache, keyed by
// that load, until the cache is full: some 4 KB a press up to 10 MB.
QInputDialog& DialogOf(QWidget* window) {
    if (auto* own = window->findChild<QInputDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        return *own;
    }
    auto* dialog = new QInputDialog(window);
    dialog->setInputMode(QInputDialog::TextInput);
    // Danish whatever translations the system has installed.
    dialog->setOkButtonText(QStringLiteral("OK"));
    dialog->setCancelButtonText(QStringLiteral("Annuller"));
    return *dialog;
}

}  // namespace

std::optional<QString> InputBox(QWidget* parent, const QString& prompt, const QString& title) {
    QInputDialog& dialog = DialogOf(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    // Empty, without the last entry to undo back to; shown, it gives the field the keyboard.
    dialog.setTextValue(QString());
    if (ShowModal(parent, dialog) != QDialog::Accepted) return std::nullopt;
    const QString text = dialog.textValue();
    // The field cuts what is typed or pasted into it at its length, and a field that is full
    // cannot tell its own length from a longer text cut to it: such a text is not read.
    const auto* field = dialog.findChild<QLineEdit*>();
    if (field != nullptr && text.size() >= field->maxLength()) {
        throw RunTimeError(ErrorKind::TypeMismatch);
    }
    return text;
}

}  // namespace kalvorin
