// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// A translation that cannot be loaded leaves the source text: the game's
// Italian, Qt's English.
std::unique_ptr<QTranslator> loaded(const QString& name, const QString& folder)
{
    auto translation = std::make_unique<QTranslator>();
    // When loading fails nothing is installed, and the source text stays.
    if (!translation->load(name, folder))
        return nullptr;
    QCoreApplication::installTranslator(translation.get());
    return translation;
}

} // namespace

GameTranslation::~GameTranslation()
{
    remove();
}

bool GameTranslation::choose(WordLanguage language)
{
    // Choosing the same language again loads nothing and posts no LanguageChange event.
    if (chosen_ == language)
        return false;
    // The old translators come out first, since an installed translator would otherwise keep
    // answering ahead of the new ones.
    remove();
    chosen_ = language;
    const QString code = QString::fromLatin1(languageCode(language));
    // The game's own translations are compiled into the resources under :/i18n.
    game_ = loaded("quendo_" + code, QStringLiteral(":/i18n"));
    // Qt's own texts come from the installed Qt's translation folder, and may be missing there.
    qt_ = loaded("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

void GameTranslation::remove()
{
    for (std::unique_ptr<QTranslator>* translation : {&game_, &qt_}) {
        // A translation that failed to load was never installed, so only present ones are removed.
        if (*translation)
            QCoreApplication::removeTranslator(translation->get());
        translation->reset();
    }
}
