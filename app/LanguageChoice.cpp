// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageChoice.h"

#include "app/LanguageComboBox.h"
#include "lang/Language.h"
#include "lang/LanguageFileName.h"
#include "lang/LanguageList.h"

namespace {

// The list file's name is appended straight to programFolder, so the folder is expected to end
// with its separator.
constexpr const char* kLanguageList = "lingue.txt";

} // namespace

void openLanguageList(LanguageComboBox& combo, const std::string& programFolder)
{
    // Emptied before reading, so a read that throws leaves no entries from an earlier opening;
    // setItems keeps the text both times.
    combo.setItems({});
    combo.setItems(readLanguageList(programFolder + kLanguageList));
    combo.show();
    combo.showPopup();
}

void chooseLanguage(LanguageComboBox& combo, TLanguage& translator, const std::string& programFolder)
{
    // An empty result means the text names no language file, and the translator is left as it was.
    if (const auto fileName = languageFileName(programFolder, combo.text())) {
        translator.setLanguageFile(*fileName);
        translator.Translate();
    }
    // Reached only when the translation returned normally.
    combo.hide();
}
