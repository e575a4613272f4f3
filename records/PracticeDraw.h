// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game deals for whoever plays, as Game::setWordDraw takes it:
//
//     game.setWordDraw(practiceWordDraw(records.store(), child.id,
//                                       teacherSettings.distinctWordsWithoutChild()));
//
// With no child (an empty id): ten different words with different rests
// when the teacher asked for them, else the game's own ten independent
// draws. With a child: the words the teacher chose for it (all, or its
// themes); with adaptive practice on, each deal planned by PracticePlanner
// from the child's games as the store has them at that deal, so the words
// it missed come back and those it reads rest; with it off, the game's own
// draws from the chosen words.
//
// The draw uses the store on the thread that deals, at every deal; the
// store must outlive the draw. The games reach the store through the
// writer's thread, so a game just ended may be missing at the next deal.
// A store that cannot be read never stops a deal: the child's settings
// fall back to the defaults, and a deal plans from the last history read.

#include "game/DealDraws.h"
#include "records/RecordStore.h"

#include <string>

WordDraw practiceWordDraw(RecordStore& store, const std::string& childId, bool distinctWithoutChild);
