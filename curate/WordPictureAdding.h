// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quendo-pictures add: a teacher's photo or drawing becomes a word picture
// in a picture folder (the personal one unless told otherwise), named from
// the word (game/WordPictureName.h) and made by picture/WordPictureMaker.h.
// A folder holds each word once: a word saved under another split ("pau-ra"
// when "pa-ura" is added) or in other letters' case is the same word, and
// replacing it replaces that name too.

#include "core/WholeFileWriter.h"
#include "core/WordLanguage.h"

#include <string>
#include <string_view>
#include <vector>

struct AddedWordPicture {
    std::string name;
    std::string path;
    // The names the word had before in the folder, under another split,
    // which the new picture replaced.
    std::vector<std::string> replaced;
};

// The word is in the folder already under another name. An EFileExists, so
// that a caller who asks before replacing asks about this too; its details
// (FailureCode::WordSavedOtherwise) are the new name, then those names.
class EWordSavedOtherwise : public EFileExists {
public:
    using EFileExists::EFileExists;
};

// Creates folder when it is missing. On any refusal or failure nothing is
// written (the folder is not created either) and an Exception says why:
// EWordNotUsable for the word, EFileExists for a name taken (with Refuse),
// EWordSavedOtherwise for the word under another name (with Refuse),
// EHyphenationMissing when the language's syllable patterns are missing,
// others for the photo or the writing. A word without the teacher's "-" is
// split by the language's rules.
// With Replace, the word's other names give way once the new picture is
// written: the first one's voice moves to the new name unless that has a
// voice already, and every other file of theirs is removed.
// REQUIRES: a QGuiApplication exists (for the image readers' plugins).
AddedWordPicture addWordPicture(const std::string& photoPath, std::string_view word, const std::string& folder,
                                ExistingFile existing, WordLanguage language = WordLanguage::Italian);

// The pictures in folder that the game deals as the word of name, with
// another name: another split, or other capitals ("Pau-ra.JPG"). Sorted.
std::vector<std::string> otherNamesOfWord(const std::string& folder, std::string_view name);
