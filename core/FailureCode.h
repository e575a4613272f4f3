// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What went wrong, named for the program's top floor, which says it in the
// user's language: a lower floor knows what failed, never the language of
// the person reading. Each code lists the details an Exception carries with
// it, in order; what() keeps an English text for logs and tests.

#include <string>
#include <vector>

enum class FailureCode {
    Unspecified, // no code: what() is all there is

    // Files. The Exception's systemError holds the errno where one applies.
    NameTaken,          // path
    CannotOpen,         // path
    CannotCreateFolder, // folder
    CannotWrite,        // path
    CannotRemove,       // path
    CannotRename,       // path
    FileChanged,        // path: something else wrote it since it was read

    // A photo read to make a word picture.
    PhotoMissing,       // path
    PhotoNotAFile,      // path
    PhotoTooLarge,      // path, width, height
    PhotoUnknownFormat, // path
    PhotoDamaged,       // path
    PhotoUnreadable,    // path

    // A JPEG as the game decodes it.
    PictureTooLarge,  // width, height
    PictureNotJpeg,   //
    PictureTruncated, //
    PictureColours,   // colours the board cannot show (CMYK)
    PictureDamaged,   //

    // A picture name the game leaves out.
    NameWithoutHyphen,  //
    NameExtensionAgain, // ".jpg" again after the hyphen
    NameNotSpelled,     // the word key

    // A word as the teacher typed it.
    WordEmpty,
    WordWithoutLetter,   // word
    WordCharacter,       // word, the character
    WordEdgeSeparator,   // word, the space or hyphen at its start or end
    WordDoubleSeparator, // word, the two spaces or hyphens side by side
    WordTooLong,         // word
    WordRowIncomplete,   // picture name
    WordSavedOtherwise,  // picture name, then each name the word is saved under already

    // A word's voice.
    VoiceNotPlayable, // not a WAV the game plays

    // The syllable patterns of a language.
    HyphenationMissing, // pattern file
};

// A failure as the top floor words it.
struct Failure {
    FailureCode code = FailureCode::Unspecified;
    std::vector<std::string> details;
    int systemError = 0; // the errno behind it, or 0
    bool operator==(const Failure&) const = default;
};
