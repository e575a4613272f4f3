// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quendo-pictures add: a teacher's photo or drawing becomes a word picture
// in a picture folder (the personal one unless told otherwise), named from
// the word (game/WordPictureName.h) and made by picture/WordPictureMaker.h.

#include "core/WholeFileWriter.h"
#include "core/WordLanguage.h"

#include <string>
#include <string_view>

struct AddedWordPicture {
    std::string name;
    std::string path;
};

// Creates folder when it is missing. On any refusal or failure nothing is
// written (the folder is not created either) and an Exception says why:
// EWordNotUsable for the word, EFileExists for a name taken (with Refuse),
// EHyphenationMissing when the language's syllable patterns are missing,
// others for the photo or the writing. A word without the teacher's "-" is
// split by the language's rules.
// REQUIRES: a QGuiApplication exists (for the image readers' plugins).
AddedWordPicture addWordPicture(const std::string& photoPath, std::string_view word, const std::string& folder,
                                ExistingFile existing, WordLanguage language = WordLanguage::Italian);
