// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a tile dropped on a slot completes its row. The judgement looks
// at texts only: the tile's syllable, "-" and the row's rest must spell the
// row's word key, ignoring letter case as the board changes it (so the
// board's letter case never matters, accented letters included) and byte
// for byte otherwise.

#include <string_view>

bool dropCompletesRow(std::string_view tileText, std::string_view restText, std::string_view gameWord);
