// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor speaks the language of the system when it is one of the five
// the game has words in (Italian, its source language, English, French,
// German, Spanish) and Italian to any other. Its own texts are compiled from
// translations/quendo-words_XX.ts and embedded in the program; Qt's texts
// (the file dialog, Yes and No) come from Qt's installed translations
// (Debian's qt6-translations-l10n), so that no dialog speaks another
// language than the window.

#include "core/WordLanguage.h"

#include <QLocale>
#include <QTranslator>
#include <memory>

// The language the editor speaks on a system of this locale: the first of
// its interface languages that is one of the five, else Italian.
WordLanguage editorLanguage(const QLocale& system);

// The editor's own texts in language, loaded; nullptr for Italian, which
// needs none.
std::unique_ptr<QTranslator> wordsTranslation(WordLanguage language);

// Qt's own texts in language; nullptr when they are not installed.
std::unique_ptr<QTranslator> qtTranslation(WordLanguage language);

// Both, installed in the application for as long as it lives.
class EditorTranslations {
public:
    explicit EditorTranslations(const QLocale& system);
    ~EditorTranslations();
    EditorTranslations(const EditorTranslations&) = delete;
    EditorTranslations& operator=(const EditorTranslations&) = delete;

    WordLanguage language() const { return language_; }

private:
    WordLanguage language_;
    QLocale previousDefault_;
    std::unique_ptr<QTranslator> words_;
    std::unique_ptr<QTranslator> qt_;
};
