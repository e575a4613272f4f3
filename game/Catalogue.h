// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word catalogue: the names the game deals from, and where each one's
// picture is.
//
// The program folder's "immagini" comes first, in the order the file system
// lists it, then the personal folder's names that it lacks, in their order.
// A name in both folders is listed once, at the program folder's place, and
// shows the personal picture: a teacher's photo replaces a shipped one.
// Names whose row could never be completed are left out (DealableNames.h).
// A missing or unreadable folder gives no names, silently.
//
// For the window: build it once at start with
//     buildCatalogue(programFolder(), personalPictureFolder())
// fill the memo from names(), deal from names(), and load the picture of a
// game word from picturePathOf(word).

#include "core/WordLanguage.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

enum class PictureSource {
    ProgramFolder,
    PersonalFolder
};

class Catalogue {
public:
    // An empty catalogue, before one is built.
    Catalogue() = default;
    // Merges two listings, taking their names over without copying them; the
    // merge is linear in the number of names.
    // REQUIRES: programFolder ends with "/"; personalFolder does not.
    Catalogue(std::string programFolder, std::string personalFolder, std::vector<std::string> programNames,
              std::vector<std::string> personalNames, WordLanguage language = WordLanguage::Italian);

    const std::vector<std::string>& names() const { return names_; }
    // Moves the names out for the game to own, so that a large catalogue is
    // held once; the folders of the names stay known here.
    std::vector<std::string> takeNames() { return std::move(names_); }

    // The folder a name's picture comes from; a name the catalogue does not
    // hold is taken as the program folder's.
    PictureSource sourceOf(std::string_view name) const;
    // The path its picture is loaded from: the program folder's as the
    // board has always formed it (picturePath), or personalFolder/name.
    std::string picturePathOf(std::string_view name) const;

private:
    std::string programFolder_;
    std::string personalFolder_;
    WordLanguage language_ = WordLanguage::Italian;
    std::vector<std::string> names_;
    std::unordered_set<std::string> personalNames_;
};

// Where a folder's own copy of a name is: the program folder's as the board
// has always formed it (picturePath), or personalFolder/name. For a name the
// catalogue lists from that folder, the path its picture is loaded from.
std::string picturePathIn(PictureSource folder, const std::string& programFolder, const std::string& personalFolder,
                          std::string_view name, WordLanguage language = WordLanguage::Italian);

// Scans both folders and merges them. personalFolder may be empty (none).
// REQUIRES: programFolder ends with "/".
// language chooses the program folder's picture folder.
Catalogue buildCatalogue(const std::string& programFolder, const std::string& personalFolder,
                         WordLanguage language = WordLanguage::Italian);
