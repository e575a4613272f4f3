// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word catalogue: the names the game deals from, and where each one's
// picture is.
//
// The program folder's "immagini" comes first, in the order the file system
// lists it, then each shared folder's names that no earlier folder has
// (game/SharedPictureFolders.h), then the personal folder's likewise, each
// in its order. A name in several folders is listed once, at the first
// one's place, and shows the last one's picture: a school's picture
// replaces a shipped one, and a teacher's photo replaces both.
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
#include <unordered_map>
#include <unordered_set>
#include <vector>

enum class PictureSource {
    ProgramFolder,
    SharedFolder,
    PersonalFolder
};

// A shared folder and the names listed in it, in its order.
struct FolderListing {
    std::string folder;
    std::vector<std::string> names;
};

class Catalogue {
public:
    // An empty catalogue, before one is built.
    Catalogue() = default;
    // Merges two listings, taking their names over without copying them; the
    // merge is linear in the number of names.
    // REQUIRES: programFolder ends with "/"; personalFolder does not.
    Catalogue(std::string programFolder, std::string personalFolder, std::vector<std::string> programNames,
              std::vector<std::string> personalNames, std::vector<FolderListing> shared = {},
              WordLanguage language = WordLanguage::Italian);

    const std::vector<std::string>& names() const { return names_; }
    // Moves the names out for the game to own, so that a large catalogue is
    // held once; the folders of the names stay known here.
    std::vector<std::string> takeNames() { return std::move(names_); }

    // The folder a name's picture comes from; a name the catalogue does not
    // hold is taken as the program folder's.
    PictureSource sourceOf(std::string_view name) const;
    // The path its picture is loaded from: the program folder's as the
    // board has always formed it (picturePath), or folder/name for a shared
    // or the personal folder.
    std::string picturePathOf(std::string_view name) const;

private:
    std::string programFolder_;
    std::string personalFolder_;
    WordLanguage language_ = WordLanguage::Italian;
    std::vector<std::string> names_;
    std::unordered_set<std::string> personalNames_;
    std::vector<std::string> sharedFolders_;
    // The shared folder whose picture a name shows, for names the personal
    // folder does not replace.
    std::unordered_map<std::string, std::size_t> sharedSource_;
};

// Where a folder's own copy of a name is: the program folder's as the board
// has always formed it (picturePath), or personalFolder/name. For a name the
// catalogue lists from that folder, the path its picture is loaded from.
std::string picturePathIn(PictureSource folder, const std::string& programFolder, const std::string& personalFolder,
                          std::string_view name, WordLanguage language = WordLanguage::Italian);

// Each folder's listing; a missing one lists nothing.
std::vector<FolderListing> scanSharedFolders(const std::vector<std::string>& folders);

// Scans the folders pictureFoldersInOrder names and merges them.
// personalFolder may be empty (none). REQUIRES: programFolder ends with "/".
// language chooses the program and shared folders' picture folder; the
// caller passes that language's personal folder.
Catalogue buildCatalogue(const std::string& programFolder, const std::string& personalFolder,
                         WordLanguage language = WordLanguage::Italian);
