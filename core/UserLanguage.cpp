// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UserLanguage.h"

WordLanguage userLanguageOf(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
        // Only the first subtag counts, cut at '-' or '_' and lowered: "fr-CA" and "FR_ca" both
        // give "fr".
        const QString code = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (const std::optional<WordLanguage> language = languageOfCode(code.toStdString()))
            return *language;
    }
    return WordLanguage::Italian;
}
