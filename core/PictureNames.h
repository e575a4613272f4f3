// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where word pictures live and how their names are read: every word is a
// picture in the folder "immagini", and its name spells the word followed by
// ".jpg". The game, the picture display and quendo-pictures all go through
// here, so the convention is written once.

#include "core/WordLanguage.h"

#include <string>
#include <string_view>

// The folder of Italian words, the game's first language. The words of
// another language live beside it, in "immagini-" and the language's code:
// "immagini-en", "immagini-fr", "immagini-de", "immagini-es", in the program
// folder and in the personal folder alike.
inline constexpr std::string_view kPictureFolderName = "immagini";
inline constexpr std::string_view kPictureExtension = ".jpg";
// A teacher's recording of the word stands beside its picture with this
// extension in place of the picture's.
inline constexpr std::string_view kVoiceExtension = ".wav";

// Whether a bare name matches "*.jpg" ignoring the case of a-z, as the
// folder listing matches names.
bool matchesPicturePattern(std::string_view name);

// The name less its last four bytes, the extension (".jpg" in any letter
// case) it is assumed to end with; empty for a name no longer than that.
std::string wordKey(std::string_view wordFileName);

// The word a name spells, as it is read aloud: its key without the "-"
// that parts its syllables ("ca-sa.jpg" gives "casa").
std::string spelledWord(std::string_view wordFileName);

// The recorded voice for a picture: the same path with its ".jpg", in any
// letter case, replaced by ".wav"; empty when the path is no picture's.
std::string voiceFileFor(std::string_view picturePath);

// The name of the picture folder of a language's words.
std::string pictureFolderNameOf(WordLanguage language);

// The picture folder of a program folder. REQUIRES: programFolder ends with "/".
std::string pictureFolderOf(const std::string& programFolder, WordLanguage language = WordLanguage::Italian);

// The path the board loads a word's picture from. The program folder ends
// with "/" and another one follows, so messages show "//" before the folder
// name; that doubled "/" names the same file.
std::string picturePath(const std::string& programFolder, std::string_view wordFileName,
                        WordLanguage language = WordLanguage::Italian);
