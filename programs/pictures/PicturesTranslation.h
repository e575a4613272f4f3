// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quendo-pictures speaks the user's language (core/UserLanguage.h): its
// texts are written in Italian and translated in translations/, each
// language compiled into the program. Italian loads its own file too, for
// the plural forms.

#include "core/WordLanguage.h"

#include <QTranslator>
#include <memory>

// The language's translation, loaded; nullptr when it cannot be, and the
// program then speaks its source Italian.
std::unique_ptr<QTranslator> picturesTranslation(WordLanguage language);
