// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own texts (screen-reader names, announcements, the exit
// question, "Chi gioca?") in one of the five languages with words: the one
// chosen on the flag or given at start. Until one is, they are Italian,
// their source language, and nothing is loaded. The texts are compiled from
// translations/quendo_XX.ts into the program; Qt's own (the error box's
// button, the list's edit menu) come from Qt's installed translations. The
// captions belong to the language files and stay out of this.

#include "core/WordLanguage.h"

#include <QTranslator>
#include <memory>
#include <optional>

class GameTranslation {
public:
    GameTranslation() = default;
    // Takes its translations out of the application again.
    ~GameTranslation();
    GameTranslation(const GameTranslation&) = delete;
    GameTranslation& operator=(const GameTranslation&) = delete;

    // Installs language's texts in place of those before; false, and
    // nothing done, when they are installed already. The application tells
    // its windows with a LanguageChange event, posted.
    bool choose(WordLanguage language);
    // The language the texts speak: Italian until one is chosen.
    WordLanguage language() const { return chosen_.value_or(WordLanguage::Italian); }

private:
    void remove();

    std::optional<WordLanguage> chosen_;
    std::unique_ptr<QTranslator> game_;
    std::unique_ptr<QTranslator> qt_;
};
