// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which picture names the game deals. A row can be completed only when its
// own first syllable, "-" and rest spell the name's word key (the drop
// rule's judgement), so a name that fails this would leave a game that can
// never end: such a name is left out of the catalogue. Left out, for
// example: "tazza.jpg" (no hyphen), "ca-sa.jpg.jpg" (the rest stops at the
// first ".jpg"). Kept: "-sa.jpg" (any empty tile completes it), "tre-.jpg"
// (an empty rest), "li-brone.JPG".

#include "core/FailureCode.h"

#include <string>
#include <string_view>

bool rowCanBeCompleted(std::string_view wordFileName);

// Why a name is left out, as a short phrase for people who curate
// pictures; empty for a name the game deals.
std::string whyLeftOut(std::string_view wordFileName);

// The same reason as a code, for a message in the user's language:
// NameWithoutHyphen, NameExtensionAgain or NameNotSpelled (its detail is
// the name's word key); Unspecified for a name the game deals.
FailureCode leftOutCode(std::string_view wordFileName);
