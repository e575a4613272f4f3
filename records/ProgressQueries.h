// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The questions of the teacher's progress view, written once for both
// stores. They read only indexes (see RecordSchema): a child's games from
// events_child_game, its rows from dealt_words_child_word with the first
// drop of each from events_game_row, the wrong syllables from
// events_wrong_drops.

#include "records/PlayedGames.h"
#include "records/SqlConnection.h"

#include <string>
#include <vector>

ChildRecord queryChildRecord(SqlConnection& connection, const std::string& childId);

// For every child and each of the words (keys, as recorded), the rows of the
// last three games where the word came up, in no particular order.
std::vector<WordInGame> queryRecentWordGames(SqlConnection& connection, const std::vector<std::string>& words);
