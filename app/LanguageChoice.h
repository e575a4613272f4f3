// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language choice on the board: the flag opens the list of languages
// read from lingue.txt, and every pick or edit of the list's text applies the
// language it names through the translator, then hides the list.

#include <string>

class LanguageComboBox;
class TLanguage;

// Empties the list (its text stays), fills it from lingue.txt in
// programFolder, shows it and drops it down. A file that cannot be read
// throws EInOutError before the list is shown.
void openLanguageList(LanguageComboBox& combo, const std::string& programFolder);

// Points translator at the language file the combo's text names and runs
// it, then hides the combo. A text that names no file translates nothing;
// the combo hides all the same. An error of the translation leaves it shown.
void chooseLanguage(LanguageComboBox& combo, TLanguage& translator, const std::string& programFolder);
