// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kalvorin {

QStringList QtTranslationFolders() {
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
            QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
}

bool LoadQtTranslation(QTranslator& translator, const QLocale& locale, const QStringList& folders) {
    for (const QString& folder : folders) {
        // qtbase holds every text of Qt Core, Gui and Widgets.
        if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            return true;
        }
    }
    return false;
}

}  // namespace kalvorin
