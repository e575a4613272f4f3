// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound effects, made here from a few bell-like tones rather
// than shipped as recordings: nothing to license, nothing to load.

#include "sound/PcmSound.h"

// A right drop: two quick rising notes, short enough to leave room for the
// word that follows.
PcmSound happyChime();
// A wrong drop: two soft falling notes, quiet, never a buzzer.
PcmSound gentleChime();
// The game won: a rising arpeggio that ends on a held chord.
PcmSound cheerfulChime();
