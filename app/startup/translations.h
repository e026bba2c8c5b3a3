// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QLocale>
#include <QStringList>

class QTranslator;

namespace kalvorin {

// The folders Qt's own translations are looked for in: Qt's installed ones (Debian's
// qt6-translations-l10n), then translations/ beside the executable, where the Windows
// build ships them. Needs the application object, for the executable's folder.
QStringList QtTranslationFolders();

// Loads Qt's translation of its own texts (the context menu of a text field, the buttons
// of a dialog) for the language of the locale from the first folder that has it. The
// program's own texts are Danish in the code and need none. False when no folder has one
// for that language; Qt's texts then stay in English.
bool LoadQtTranslation(QTranslator& translator, const QLocale& locale, const QStringList& folders);

}  // namespace kalvorin
