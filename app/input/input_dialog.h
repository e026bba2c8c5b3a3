// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kalvorin {

// The modal one-line input dialog: a prompt, a title, an empty text field, OK and Cancel;
// one for the window, shown again at each call. Returns the text typed on OK, nothing on
// Cancel, Escape or the close box. Raises RunTimeError (TypeMismatch) for a text that fills
// the field, which may have been cut to fit it.
std::optional<QString> InputBox(QWidget* parent, const QString& prompt, const QString& title);

}  // namespace kalvorin
