// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editor speaks Italian, its source language, to an Italian system and
// English to any other: the English translation is compiled from
// translations/quendo-words_en.ts and embedded in the program.

#include <QLocale>
#include <QTranslator>
#include <memory>

// The translation for locale, loaded; nullptr for Italian, which needs none.
std::unique_ptr<QTranslator> wordsTranslation(const QLocale& locale);
