// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's own picture folder, where a teacher adds words without
// administrator rights: "quendo/immagini" in the user's data folder of the
// XDG base directories.

#include "core/WordLanguage.h"

#include <string>

// $XDG_DATA_HOME/quendo/immagini, or $HOME/.local/share/quendo/immagini when
// XDG_DATA_HOME is unset, empty or not an absolute path. Empty when HOME is
// not an absolute path either: there is then no personal folder. No "/" at
// the end. Another language's words have "immagini-en" and the like there.
std::string personalPictureFolder(WordLanguage language = WordLanguage::Italian);

// The same rule over given values; nullptr stands for an unset variable.
std::string personalPictureFolderFrom(const char* xdgDataHome, const char* home,
                                      WordLanguage language = WordLanguage::Italian);
