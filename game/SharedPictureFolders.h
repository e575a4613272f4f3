// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A school's shared word library: "quendo/immagini" under each folder of
// $XDG_DATA_DIRS (a school's disk image, a mounted share). The catalogue
// reads them after the program folder and before the personal folder
// (pictureFoldersInOrder).

#include "core/WordLanguage.h"

#include <string>
#include <vector>

// The shared picture folders, in the order $XDG_DATA_DIRS lists them
// ("/usr/local/share:/usr/share" when it is unset or empty); relative
// entries are ignored, as the base directory rules ask. The program
// folder's own picture folder, where a package puts it under a data
// folder, is left out: it is read first anyway.
// REQUIRES: programFolder ends with "/".
// language chooses the picture folder's name ("immagini", "immagini-en" ...).
std::vector<std::string> sharedPictureFolders(const char* xdgDataDirs, const std::string& programFolder,
                                              WordLanguage language = WordLanguage::Italian);

// Every folder the catalogue reads, in order: the program folder (its
// "immagini"), the shared folders of this process's $XDG_DATA_DIRS, the
// personal folder (none when empty). A later folder's picture replaces an
// earlier one's of the same name, which keeps the earlier folder's place in
// the list. The game and the word editor both list their folders here.
struct PictureFolderList {
    std::string programFolder; // ends with "/"
    std::vector<std::string> shared;
    std::string personalFolder;
};
PictureFolderList pictureFoldersInOrder(const std::string& programFolder, const std::string& personalFolder,
                                        WordLanguage language = WordLanguage::Italian);
