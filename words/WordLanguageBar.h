// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top of the word editor: whose language's words are shown and edited,
// one language at a time, and the language the game starts in.

#include "core/WordLanguage.h"

#include <QWidget>

class QComboBox;
class StartLanguageSetting;

class WordLanguageBar : public QWidget {
    Q_OBJECT
public:
    // startLanguage is the setting's control; the bar takes it over.
    WordLanguageBar(WordLanguage shown, StartLanguageSetting* startLanguage, QWidget* parent = nullptr);

    QComboBox* wordsChoice() const { return words_; }
    StartLanguageSetting* startLanguage() const { return startLanguage_; }

signals:
    void languageChosen(WordLanguage language);

private:
    QComboBox* words_;
    StartLanguageSetting* startLanguage_;
};
