// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture a child is known by, from the shipped pictures (by word key,
// "gat-to"): children who cannot read yet find themselves by it, so a new
// child gets one no other child has while there are such.

#include "records/RecordEvent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The shipped picture a typed word names: its key ("gat-to"), or the word
// it spells ("gatto"), ignoring the case of A-Z.
std::optional<std::string> shippedPictureNamed(const std::vector<std::string>& shipped, std::string_view typed);

// The first shipped picture, in sorted order, that no child has; when every
// one is taken, the one fewest children have. Empty when nothing ships.
std::string freePicture(const std::vector<std::string>& shipped, const std::vector<Child>& children);
