// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How quendo-progress writes a child's report and the record's export.

#include "records/RecordEvent.h"
#include "records/RecordReport.h"

#include <cstdint>
#include <string>

// "Anna (gat-to): 3 games, 2 won, 5 min 3 s played", then a table of words:
// games, right first time, the wrong syllables dropped on it.
std::string reportText(const Child& child, const ChildReport& report);

// The same words as CSV: word, games, right_first_time, wrong_syllables
// ("GAT 2; LI 1").
std::string reportCsv(const ChildReport& report);

// The export's header line, and an event's lines under it: one line per
// event, but a deal gives one line per row, with its word, first syllable
// and rest.
std::string exportCsvHeader();
std::string exportCsvLines(const GameRecordEvent& event, const std::string& childName);

// "2026-12-16T15:38:01.123Z".
std::string utcTimeText(std::int64_t ms);
