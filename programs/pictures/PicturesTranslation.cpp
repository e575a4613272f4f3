// SPDX-License-Identifier: GPL-3.0-or-later
#include "programs/pictures/PicturesTranslation.h"

#include <QString>

std::unique_ptr<QTranslator> picturesTranslation(WordLanguage language)
{
    auto translation = std::make_unique<QTranslator>();
    // The resource name ends with the language's code from languageCode.
    const QString file = QStringLiteral(":/i18n/quendo-pictures_%1.qm").arg(QString::fromUtf8(languageCode(language)));
    // The translator is discarded when no such resource loads, so the caller gets nullptr rather
    // than an empty translator.
    if (!translation->load(file))
        return nullptr;
    return translation;
}
