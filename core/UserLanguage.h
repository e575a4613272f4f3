// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language a program speaks to its user: the first of the system's
// languages, in the order the user prefers them (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG), that it has texts for; Italian, its own language,
// when it has none of them.

#include "core/WordLanguage.h"

#include <QStringList>

// uiLanguages: as QLocale::system().uiLanguages() gives them ("fr-CA", "fr").
WordLanguage userLanguageOf(const QStringList& uiLanguages);
