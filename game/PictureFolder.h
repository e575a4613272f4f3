// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word catalogue's source: the names in the picture folder "immagini".
//
// Names come in the order the file system yields them (no sorting), of every
// kind of entry (hidden files and sub-folders too), when they match "*.jpg"
// ignoring letter case (matchesPicturePattern). Names are kept
// whole, whatever bytes they hold. A missing or unreadable folder gives an
// empty list and no message: the deal reports it later.

#include "core/WordLanguage.h"

#include <string>
#include <vector>

// The names in a folder of pictures, such as the personal one.
std::vector<std::string> scanPictures(const std::string& folder);

// The names in the program folder's "immagini" (or another language's folder).
// REQUIRES: programFolder ends with "/".
std::vector<std::string> scanPictureFolder(const std::string& programFolder,
                                           WordLanguage language = WordLanguage::Italian);
